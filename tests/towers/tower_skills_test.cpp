/*
 * Compares what towers do to monsters with and without their skills. Each measurement boots the
 * game anew, so that two runs differ only in skill, speed or time of day, and then either sends a
 * column past one tower, summing what happens to it in an Ordeal, or puts a dummy beside it and
 * reads the damage. The brawl at the end sets many towers against many kinds of monsters at top
 * speed, sells and casts in between, and checks that one seed repeats its outcome and that no
 * effect outlives its level.
 */
#include <algorithm>

#include "flow/central.h"
#include "flow/moon.h"
#include "flow/sun.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/enemy_type.h"
#include "monsters/modifiers/modifier.h"
#include "monsters/movement/ai.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "stats/skills/stat_bit.h"
#include "stats/wishes/inventory.h"
#include "support/tower_test.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

using enum EffectType;

/// What a column of monsters went through on its way past a tower.
struct Ordeal {
    float damage = 0;
    float lost_defense = 0;
    float delay = 0;  ///< How much less far they got than they could have.
    // The three times add up over the column: two monsters transformed for one second make 2.
    float seconds_transformed = 0;
    float seconds_retreating = 0;
    float seconds_disrupted = 0;
};

// A row names a tower, the skill under test and the Ordeal field that must grow with it. The
// prerequisite is learned in the control run as well, so the difference is owed to the skill
// alone.
struct SkillCase {
    const char* tower;
    EffectType skill;
    float Ordeal::*effect;
    EffectType prerequisite = Null;
    const char* monster = "Soldier";
};

const SkillCase skill_cases[] = {
    {"sensible_tower", Force, &Ordeal::damage},
    {"sensible_tower", Range, &Ordeal::damage},
    {"sensible_tower", ReloadTime, &Ordeal::damage},
    {"sensible_tower", Laser, &Ordeal::damage},
    {"sensible_tower", Sparkles, &Ordeal::damage, Laser},
    {"sensible_tower", Diffuse, &Ordeal::damage},
    {"sensible_tower", Transform, &Ordeal::seconds_transformed, Diffuse},
    {"airy_tower", Force, &Ordeal::damage},
    {"airy_tower", Range, &Ordeal::delay},
    {"airy_tower", ReloadTime, &Ordeal::damage, Calamity},
    {"airy_tower", Speed, &Ordeal::delay},
    {"airy_tower", Calamity, &Ordeal::damage},
    {"airy_tower", Swarm, &Ordeal::damage, Calamity},
    {"airy_tower", Weaken, &Ordeal::lost_defense},
    {"airy_tower", Foil, &Ordeal::seconds_disrupted, Weaken, "MechSoldier"},
    {"vexing_tower", VexingForce, &Ordeal::damage},
    {"vexing_tower", Range, &Ordeal::damage},
    {"vexing_tower", ReloadTime, &Ordeal::damage},
    {"vexing_tower", Focus, &Ordeal::damage},
    {"vexing_tower", Fear, &Ordeal::seconds_retreating, Focus},
    {"vexing_tower", Critical, &Ordeal::damage, Focus},
    {"vexing_tower", RapidFire, &Ordeal::damage},
    {"vexing_tower", DOT, &Ordeal::damage, RapidFire},
};

class TowerSkillsTest : public TowerTest {
protected:
    Ordeal marchPast(const std::string& kind, const std::string& picture) {
        constexpr int column = 16;
        constexpr int frames_apart = 30;
        constexpr int frames = 1500;
        Ordeal ordeal;
        std::vector<HitMe*> monsters;
        for (int frame = 0; frame < frames; ++frame) {
            // The last of the 16 enters at frame 450, 15 times 30, which leaves it about 1050
            // frames to pass the tower.
            if (frame % frames_apart == 0 && monsters.size() < column) monsters.push_back(&send(kind, 100));
            step();
            for (const HitMe* monster : monsters) observe(*monster, ordeal);
            if (frame == frames / 4 && !picture.empty()) screenshot(picture);
        }
        // damageTo gives a monster's total so far, so it is added once at the end, unlike the
        // effects gathered frame by frame.
        for (const HitMe* monster : monsters) ordeal.damage += damageTo(*monster);
        return ordeal;
    }

private:
    static void observe(const HitMe& monster, Ordeal& ordeal) {
        if (!monster.isAlive()) return;
        const float frame = Engine::virtual_frame;
        const AI& steering = *monster.my_ai;
        // The distance lost in this frame: at speed 2 but moving at 0.5, a frame of 0.02 adds
        // 0.03. Direction does not count, so a monster that walks back at full speed adds nothing.
        ordeal.delay += (steering.speed - monster.my_rigidbody->velocity().length()) * frame;
        // Added per frame and not per second, so it compares only between runs of equally many
        // frames, as marchPast makes them.
        ordeal.lost_defense += Get::GetDefense(monster.init_defenses, Force) - Get::GetDefense(monster.defenses, Force);
        if (monster.am_transformed) ordeal.seconds_transformed += frame;
        if (steering.player->position().x < 0) ordeal.seconds_retreating += frame;
        for (const Modifier* tech : monster.enemy_tech) {
            if (tech->disabled_timer > 0) ordeal.seconds_disrupted += frame;
        }
    }
};

class EverySkillTest : public TowerSkillsTest, public testing::WithParamInterface<SkillCase> {
protected:
    float effectAt(int skill_level) {
        const SkillCase& tested = GetParam();
        enterArena();
        Toy& toy = buildTower(tested.tower, 2);
        if (tested.prerequisite != Null) learn(toy, tested.prerequisite);
        // With 0 steps this learns nothing, which makes the control run.
        learn(toy, tested.skill, skill_level);
        return marchPast(tested.monster, skill_level == 3 ? "skill_" + enumName(tested.skill) : "").*tested.effect;
    }
};

TEST_P(EverySkillTest, ShowsItsEffectAgainstATowerWithoutIt) {
    const float control = effectAt(0);
    const float first = effectAt(1);
    const float mastered = effectAt(3);
    EXPECT_GT(first, control);
    // The mastered skill is held against the control, not the first level: a control of 200 asks
    // for more than 210. With a control of 0, anything above it will do.
    EXPECT_GT(mastered, control * 1.05f);
}

INSTANTIATE_TEST_SUITE_P(Trees, EverySkillTest, testing::ValuesIn(skill_cases),
                         [](const auto& tested) { return tested.param.tower + ("_" + enumName(tested.param.skill)); });

TEST_F(TowerSkillsTest, FastForwardChangesLittleOfWhatATowerDoes) {
    const auto damageAt = [this](const char* tower, EffectType skill, TimeScale speed) {
        enterArena();
        learn(buildTower(tower, 4), skill);
        const HitMe& monster = placeDummy(island(4).position2D() + Vec2{1.8f, 0});
        level().ChangeTime(speed);
        // Dividing by the scale gives both speeds the same 30 seconds of game time; at a scale of
        // 3 the run would last 10.
        runFor(30 / Time::scale());
        return damageTo(monster);
    };
    // A reload ends with a frame, and at top speed a frame is a sixth of the shortest reload here.
    for (const auto& [tower, skill] : {std::pair{"sensible_tower", Force},
                                       {"sensible_tower", Laser},
                                       {"sensible_tower", Diffuse},
                                       {"airy_tower", Calamity},
                                       {"vexing_tower", Focus}}) {
        // The faster run may differ by 15 percent either way. If a tower did no damage at normal
        // speed, the quotient would not be a finite number and the check would fail.
        EXPECT_NEAR(damageAt(tower, skill, TimeScale::SuperFastPress) / damageAt(tower, skill, TimeScale::Normal), 1,
                    0.15f)
            << enumName(skill);
    }
}

TEST_F(TowerSkillsTest, OwlArrowsHitHarderOnlyAtNight) {
    const auto damageDone = [this](const char* tower, int owl_level, TimeName time) {
        enterArena();
        // The city has to stand before the night tower can be bought, and it carries the Owl skill
        // that the night tower takes over.
        learn(buildTower("sensible_city", 10), Owl, owl_level);
        buildTower(tower, 4);
        Sun::Instance->setCurrentDayTime(time);
        const HitMe& monster = placeDummy(island(4).position2D() + Vec2{2, 0});
        runFor(5);
        return damageTo(monster);
    };
    for (const char* tower : {"sensible_tower_ghost", "slow_ghost"}) {
        // Both runs start from a fresh boot and play out alike, so by day the damage must match
        // exactly, not nearly.
        EXPECT_EQ(damageDone(tower, 1, TimeName::Day), damageDone(tower, 0, TimeName::Day)) << tower;
        // By night 100 damage must become 130 to 150.
        EXPECT_NEAR(damageDone(tower, 1, TimeName::Night) / damageDone(tower, 0, TimeName::Night), 1.4f, 0.1f) << tower;
    }
}

TEST_F(TowerSkillsTest, AnImmuneMonsterStaysUntouched) {
    enterArena();
    const std::vector<std::tuple<const char*, EffectType, EffectType>> towers{{"sensible_tower", Diffuse, Transform},
                                                                              {"sensible_tower", Laser, Sparkles},
                                                                              {"vexing_tower", Focus, Fear},
                                                                              {"vexing_tower", RapidFire, DOT},
                                                                              {"airy_tower", Calamity, Swarm}};
    int number = 1;
    for (const auto& [kind, first, second] : towers) {
        Toy& toy = buildTower(kind, number++);
        learn(toy, first, 3);
        learn(toy, second, 3);
    }
    HitMe& monster = send("TestUnit");
    monster.init_defenses = monster.defenses = {{Force, 1}, {Magic, 1}, {Fear, 1}, {Transform, 1}};
    const Object* goal = monster.my_ai->player;

    // The wait ends at arrival or at the first sign of an effect, and the check after it tells
    // which it was. A changed target is how fear would show.
    EXPECT_TRUE(waitUntil(
        [&] {
            return monster.hasArrived() || damageTo(monster) > 0 || monster.am_transformed ||
                   monster.my_ai->player != goal;
        },
        90));
    EXPECT_TRUE(monster.hasArrived());
    // Shots must have landed, or the monster would be untouched merely because nobody fired.
    EXPECT_GT(island(1).my_toy->my_tower_stats->hits, 0);
}

/// Every tower with every branch of skills, against every monster.
class BrawlTest : public TowerTest {
protected:
    struct Build {
        const char* kind;
        std::vector<EffectType> skills;
    };

    static void rebuildTowers() {
        static const std::vector<Build> builds{{"sensible_tower", {Laser, Sparkles}},
                                               {"vexing_tower", {Focus, Fear, Critical}},
                                               {"airy_tower", {Calamity, Swarm}},
                                               {"sensible_tower_hero", {Diffuse, Transform, Range}},
                                               {"vexing_tower_hero", {RapidFire, DOT}},
                                               {"airy_tower_hero", {Weaken, Foil, EMP}},
                                               {"sensible_tower_ghost", {}},
                                               {"slow_ghost", {}},
                                               {"time_ghost", {}},
                                               {"sensible_city", {Owl}}};
        // The night towers are paid in Sensible wishes, so the stock is filled up before each
        // rebuild.
        level().my_inventory->AddWish(WishType::Sensible, 15, 1);
        // Counting down begins the city on island 10 before the night towers on 7 to 9. An island
        // that still holds its tower is passed over, so only gaps are filled.
        for (int number = std::ssize(builds); number > 0; --number) {
            if (island(number).isBlocked()) continue;
            Toy& toy = beginTower(builds[number - 1].kind, number);
            // Raises each skill to level 3 from where it is: from 1 it takes two steps, from a
            // negative level three. A hero bought back keeps its rune and may need none.
            for (const EffectType skill : builds[number - 1].skills)
                learn(toy, skill, 3 - std::max(0, toy.rune->getLevel(skill)));
        }
    }

    /// Casts a hero's skill on the road, a level higher each time it comes round.
    static void castSkill(int round) {
        static constexpr std::array skills{AirAttack, Meteor, Frost, Teleport, Plague, Bees};
        const EffectType skill = skills[round % skills.size()];
        // A weapon whose rune knows the skill raises it, up to level 4; with six skills, each
        // comes round every sixth round.
        for (const Ref<Firearm>& weapon : level().firearms) {
            Rune& rune = *weapon->toy->rune;
            if (rune.HasUpgrade(skill) && rune.getLevel(skill) < 4) rune.GiveSpecialSkill(skill);
        }
        level().my_skillmaster->SimulateSkill({pointOnPath(0.1f), pointOnPath(0.2f)}, skill);
        level().ChangeTime(TimeScale::SuperFastPress);
    }

    /// Answers the dreams that the kills paid.
    float brawl(int rounds) {
        enterArena();
        level().ChangeTime(TimeScale::SuperFastPress);
        const std::vector<EnemyType> kinds = enumValues<EnemyType>();
        for (int round = 0; round < rounds; ++round) {
            rebuildTowers();
            for (std::size_t kind = 1; kind < kinds.size(); ++kind) {
                send(enumName(kinds[kind]));
                step(3);
            }
            castSkill(round);
            if (round == 1) screenshot("towers_brawl");
            // The draw can fall on an island without a tower, whose my_toy is null; then nothing
            // is sold.
            if (Toy* sold = island(Random::integer(1, 11)).my_toy) level().sellToy(*sold, 0);
            level().Pause(true);
            step(5);
            level().Pause(false);
            step(10);
        }
        return level().dreams;
    }

    static void expectNothingLeft() {
        for (const char* key : {"Arrows/", "_lava", "decoy"}) EXPECT_EQ(inUse(key), 0) << key;
        EXPECT_EQ(level().monstersOnField(), 0);
    }
};

TEST_F(BrawlTest, ALongOneAtTopSpeedRunsCleanAndLeavesNothingBehind) {
    brawl(30);
    EXPECT_TRUE(waitUntil([] { return level().monstersOnField() == 0; }, 60));
    runFor(4);
    EXPECT_EQ(inUse("Arrows/"), inUse("totem_arrow"));  // Mines wait for the next wave.
    EXPECT_EQ(inUse("_lava"), 0);
    EXPECT_FALSE(logged("Could not find"));
}

TEST_F(BrawlTest, OneSeedGivesOneOutcomeAndLeavingEndsEveryEffect) {
    const float dreams = brawl(4);
    const float health = level().health;
    // The second brawl boots the game again; a random draw outside the seeded sequence would show
    // up as a different balance or health.
    EXPECT_EQ(brawl(4), dreams);
    EXPECT_EQ(level().health, health);

    // Leaving is to end what is under way, so it leaves while a zone burns.
    for (const char* kind : {"Soldier", "Tank", "Soldier"}) send(kind);
    ASSERT_TRUE(waitUntil([] { return inUse("_lava") > 0; }, 30));
    startLevel(1);
    expectNothingLeft();

    // The same objects, in their next life, are plain towers and healthy monsters.
    const Toy& toy = buildTower("airy_tower", 3);
    const HitMe& monster = send("Soldier");
    step(2);
    EXPECT_EQ(toy.rune->level, 0);
    EXPECT_EQ(inUse("_lava"), 0);
    EXPECT_EQ(damageTo(monster), 0);
    // Modifiers stay with their pooled monster, so one still active here would come from an
    // earlier life.
    EXPECT_TRUE(std::ranges::none_of(monster.modifiers, [](const Modifier* modifier) { return modifier->is_active; }));
}

}  // namespace

}  // namespace ombrevale
