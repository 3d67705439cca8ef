/*
 * Casts the heroes' skills at monsters on a running level and measures what becomes of them. A
 * test first calls learn, which has the skill's hero or the castle raise it and puts its button in
 * the row, then cast, which taps that button and aims on the field. fight and fightCrowd wrap the
 * cast into a measurement and clear their monsters and zones away afterwards. The parameterised
 * tests run for each skill aimed at the map, the others look at one skill's own rules, and the
 * last fixture covers the clouds behind the developer option.
 */
#include "content/catalogues/tower_store.h"
#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "monsters/modifiers/modifier.h"
#include "platform/drawing/camera.h"
#include "saves/records/mine_saver.h"
#include "saves/records/special_skill_saver.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "stats/unit_stats.h"
#include "support/field_test.h"
#include "towers/island_button.h"
#include "towers/skills/sentient_cloud.h"
#include "towers/skills/totems.h"
#include "towers/toy.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

using enum EffectType;

// The roster test below relies on this order: with Meteor already in, AirAttack, Frost and
// Teleport fill the four places.
constexpr EffectType map_skills[] = {AirAttack, Meteor, Frost, Teleport, Plague, Bees};

class SpecialSkills : public FieldTest {
protected:
    void SetUp() override { startLevel(1); }

    static SkillMaster& roster() { return *level().my_skillmaster; }
    static SpecialSkill& slot(EffectType type) { return *roster()._getSkill(type); }
    static bool isArmed(EffectType type) { return slot(type).my_interactable->am_active; }
    static Ref<Totems> mines() { return slot(Bees).get<Totems>(); }

    /// A hero that holds its fire, or the castle.
    Toy& hero(RuneType type) {
        if (type == RuneType::Castle) return *level().castle;
        // This lookup adds an empty entry before size() is read, so the first hero goes to
        // island_1 and the second to island_2.
        Ref<Toy>& toy = heroes_[type];
        if (!toy) {
            toy = &buildToy(TowerStore::getBasicName(type, ToyType::Hero), "island_" + std::to_string(heroes_.size()));
            toy->DisableMe();
        }
        return *toy;
    }

    /// Raises the skill by a level, and makes it the only one in the row.
    void learn(EffectType type) {
        roster().resetInventory();
        hero(slot(type).rune_type).rune->GiveSpecialSkill(type);
        runFor(0.6f);
    }

    // Ends the recharge first, since a tap on a recharging skill arms nothing. The button must be
    // in the row, so learn comes before.
    void arm(EffectType type) {
        slot(type).SetRemainingTime(0);
        tap("skill_" + enumName(type));
    }

    void cast(EffectType type, Vec2 place) {
        arm(type);
        press(place);
        // An air attack is aimed by a stroke; without this move it would stay armed and uncast.
        if (type == AirAttack) moveTo(place + Vec2{1.5f, 0});
        release();
    }

    struct Outcome {
        float damage = 0;
        float way = 0;  ///< Waypoints gained.
        float defense = 0;
    };

    /// Three seconds of an over-healthy frog, with or without the skill cast on it.
    Outcome fight(std::optional<EffectType> skill) {
        const Ref<HitMe> frog = spawn("Frog", arena);
        // An unset skill compares unequal to Plague, so the control frog gets 500 too. Damage is
        // only compared with 0, so the different masses do not matter to it.
        frog->setInitMass(skill == Plague ? 9 : 500);
        const int start = frog->my_ai->Path.at(0).ID;
        // Mines go a little further along the road, at 0.53 against the frog's 0.5, so that it
        // walks into them.
        if (skill) cast(*skill, pointOnPath(arena + (skill == Bees ? 0.03f : 0)));
        runFor(3);
        // getHP is a share, 1 when unhurt: 0.9 left of a mass of 500 makes 50 damage. It is read
        // before the kill below.
        const Outcome outcome{(1 - frog->getHP()) * frog->GetInitMass(),
                              static_cast<float>(frog->my_ai->Path.at(0).ID - start), defense(*frog, Force)};
        kill(*frog);
        for (Lava* zone : inPlay<Lava>()) zone->KillMe();
        return outcome;
    }

    /// The damage that one cast does to a column of frogs; for the teleport, how many it throws back.
    float fightCrowd(EffectType skill) {
        std::map<HitMe*, int> starts;
        // The column reaches from 0.3 to 0.532, since 29 steps of 0.008 make 0.232. It covers the
        // arena at 0.5, while mines cast at 0.6 lie ahead of the whole column.
        for (int i = 0; i < 30; ++i) {
            HitMe* frog = spawn("Frog", 0.3f + 0.008f * static_cast<float>(i));
            frog->setInitMass(500);
            starts[frog] = frog->my_ai->Path.at(0).ID;
        }
        cast(skill, pointOnPath(skill == Bees ? arena + 0.1f : arena));
        // The teleport is judged early, before the frogs it threw back can walk past their
        // starting waypoints again.
        runFor(skill == Teleport ? 0.3f : 4);
        float done = 0;
        for (const auto& [frog, start] : starts) {
            done += skill == Teleport ? static_cast<float>(frog->my_ai->Path.at(0).ID < start) : 1 - frog->getHP();
        }
        for (HitMe* frog : onField("Frog")) kill(*frog);
        for (Lava* zone : inPlay<Lava>()) zone->KillMe();
        for (Arrow* mine : inPlay<Arrow>()) mine->MakeMeDie(false);
        runFor(1);
        return done;
    }

    static constexpr float arena = 0.5f;

private:
    std::map<RuneType, Ref<Toy>> heroes_;
};

class EachMapSkill : public SpecialSkills, public testing::WithParamInterface<EffectType> {};

TEST_P(EachMapSkill, HasItsEffectAtEveryLevel) {
    const EffectType type = GetParam();
    const Outcome control = fight({});
    ASSERT_EQ(control.damage, 0);
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        learn(type);
        const Outcome outcome = fight(type);
        EXPECT_FALSE(isArmed(type));
        EXPECT_EQ(slot(type).getState(), StateType::NoResources);

        EXPECT_EQ(outcome.damage > 0, type != Teleport);
        if (type == Teleport || type == Frost || type == Meteor) {
            // A teleported frog must end more than five waypoints behind its start. Frost and
            // Meteor must more than halve the way: if the control gained 10, fewer than 5.
            EXPECT_LT(outcome.way, type == Teleport ? -5 : control.way / 2);
        }
        if (type == Plague) {
            EXPECT_LT(outcome.defense, 0.6f * control.defense);
        }
    }
}

TEST_P(EachMapSkill, DoesMoreToACrowdWithEveryLevel) {
    const EffectType type = GetParam();
    float weaker = 0;
    for (int level = 1; level <= 4; ++level) {
        learn(type);
        const float done = fightCrowd(type);
        // exchange hands over the previous level's result and stores this one, so each level is
        // measured against the one before, and the first against 0.
        EXPECT_GT(done, std::exchange(weaker, done)) << "level " << level;
    }
}

TEST_P(EachMapSkill, TakesTheTapFromAnIslandAndCanBeCalledOff) {
    const EffectType type = GetParam();
    learn(type);
    arm(type);
    // While armed, the skill's own object catches the pointer even above an island, so the tap
    // casts instead of selecting.
    EXPECT_EQ(Pointer::hitAt(Camera::worldToScreen(find("island_4").position2D())).get(), &slot(type).object());
    EXPECT_EQ(Monitor::Instance->my_spyglass->isDisabledByDragButton(), type != Plague && type != Bees);

    tap("skill_" + enumName(type));
    EXPECT_FALSE(isArmed(type));
    EXPECT_FALSE(Monitor::Instance->my_spyglass->isDisabledByDragButton());
    // Calling it off costs no recharge: the state is Yes, not the NoResources that follows a cast.
    EXPECT_EQ(slot(type).getState(), StateType::Yes);
}

TEST_P(EachMapSkill, LeavesNothingBehindForTheNextLevel) {
    learn(GetParam());
    spawn("Bird", arena + 0.1f)->setInitMass(500);
    cast(GetParam(), pointOnPath(arena));
    // The cast leaves effects on the field and this arms the skill again, so the level ends with
    // both to clear away.
    arm(GetParam());
    startLevel(2);
    EXPECT_FALSE(isArmed(GetParam()));
    EXPECT_TRUE(inPlay<Lava>().empty());
    EXPECT_TRUE(mines()->getSavers().empty());
}

INSTANTIATE_TEST_SUITE_P(Skills, EachMapSkill, testing::ValuesIn(map_skills),
                         [](const auto& each) { return enumName(each.param); });

TEST_F(SpecialSkills, AnImmuneMonsterIsNeitherHurtNorThrownBack) {
    // The plague is left out: its sickness knows no defense.
    for (const EffectType type : {AirAttack, Meteor, Frost, Teleport, Bees}) {
        learn(type);
        const Ref<HitMe> frog = spawn("Frog", arena);
        // A defense of 1 takes away the whole effect of its kind. Teleport is listed as well,
        // since being thrown back is resisted separately from damage.
        frog->defenses = {{Force, 1}, {VexingForce, 1}, {Magic, 1}, {Teleport, 1}};
        const int start = frog->my_ai->Path.at(0).ID;
        cast(type, pointOnPath(arena + 0.03f));
        runFor(4);
        EXPECT_EQ(frog->getHP(), 1) << enumName(type);
        EXPECT_TRUE(type != Teleport || frog->my_ai->Path.at(0).ID > start);
        kill(*frog);
    }
}

TEST_F(SpecialSkills, AMeteorThrowsLightAndHeavyAlikeAndEarnsForItsHero) {
    learn(Meteor);
    const Ref<HitMe> light = spawn("Frog", arena);
    const Ref<HitMe> heavy = spawn("Frog", arena);
    light->setInitMass(100);
    heavy->setInitMass(900);
    // The impact lies 1 below both frogs, so they are thrown the same way; a ninefold mass must
    // not shorten the throw.
    const Vec2 impact = pointOnPath(arena) - Vec2{0, 1};
    const float xp = hero(RuneType::Sensible).rune->xp;
    cast(Meteor, impact);
    runFor(1);
    EXPECT_GT(distance(light->position2D(), impact), 4);
    EXPECT_LT(distance(light->position2D(), heavy->position2D()), 0.3f);
    EXPECT_GT(hero(RuneType::Sensible).rune->xp, xp);
    EXPECT_TRUE(waitUntil([&] { return light->hasArrived(); }, 60));
}

TEST_F(SpecialSkills, APlagueTakesEachLiveMonsterOnceAndNoOthers) {
    learn(Plague);
    cast(Plague, {});
    EXPECT_EQ(slot(Plague).getState(), StateType::Yes) << "no monster has come yet";

    std::vector<Ref<HitMe>> monsters;
    for (int i = 0; i < 10; ++i) monsters.push_back(spawn("Bird", 0.05f * static_cast<float>(i)));
    // Birds 0 to 2 stay alive, so three zones are due, one on each of them.
    for (int i = 3; i < 10; ++i) kill(*monsters[i]);
    cast(Plague, {});
    EXPECT_EQ(inPlay<Lava>().size(), 3U);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(monsters[i]->lavas.size(), i < 3 ? 1U : 0U);
}

TEST_F(SpecialSkills, AnAirAttackNeedsAStrokeAndSpreadsAlongIt) {
    learn(AirAttack);
    arm(AirAttack);
    tapAt({});
    EXPECT_TRUE(isArmed(AirAttack));

    press({-3, 0});
    moveTo({4, 0}, 14);
    release();
    runFor(1);
    std::vector<float> places;
    for (const Lava* zone : inPlay<Lava>()) places.push_back(zone->position().x);
    std::ranges::sort(places);
    ASSERT_EQ(places.size(), 7U);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(places[i], i - 3, 1) << i;

    runFor(3);
    // An empty stroke casts nothing, while a stroke of length 2 gives the same seven zones as the
    // one of length 7 above.
    roster().SimulateSkill({}, AirAttack);
    runFor(1);
    EXPECT_TRUE(inPlay<Lava>().empty());
    roster().SimulateSkill({{0, 0}, {2, 0}}, AirAttack);
    runFor(1);
    EXPECT_EQ(inPlay<Lava>().size(), 7U);
}

TEST_F(SpecialSkills, MinesNeedARoadReplaceTheOldestAndKeepTheirOrder) {
    learn(Bees);
    cast(Bees, find("island_4").position2D());
    // Off the road the cast is refused and the skill stays armed, so the next tap lays mines
    // without arming again.
    EXPECT_TRUE(isArmed(Bees));
    tapAt(pointOnPath(arena));
    cast(Bees, pointOnPath(0.3f));
    runFor(8);

    const std::vector<MineSaver> saved = mines()->getSavers();
    ASSERT_EQ(saved.size(), 7U);
    // Two casts lay five mines each, numbered 1 to 10, and seven may lie at once. The oldest three
    // make way, which leaves 4 to 10.
    EXPECT_EQ(saved.front().order, 4);
    Central::softClearLevel();
    ASSERT_TRUE(mines()->getSavers().empty());
    mines()->loadTotems(saved);
    runFor(1);
    const std::vector<MineSaver> restored = mines()->getSavers();
    ASSERT_EQ(restored.size(), 7U);
    EXPECT_EQ(restored.back().order, 10);
    EXPECT_EQ(restored.back().x_pos, saved.back().x_pos);
}

TEST_F(SpecialSkills, RenewHealsAHurtCastleByItselfAtEveryLevel) {
    level().AdjustHealth(-1);
    runFor(5);
    ASSERT_EQ(level().health, level().max_health - 1);
    for (const float rate : {0.025f, 0.0275f, 0.03f, 0.033f}) {
        level().AdjustHealth(10);
        runFor(2.1f);
        learn(Renew);
        EXPECT_FALSE(isArmed(Renew));
        level().AdjustHealth(-1);
        runFor(5);
        // Five seconds heal three portions: at 0.025 that is 0.075, so the castle stands at its
        // maximum less 0.925.
        EXPECT_NEAR(level().health, level().max_health - 1 + 3 * rate, 1e-4);
    }
}

TEST_F(SpecialSkills, RenewAnswersEveryNewWound) {
    learn(Renew);
    for (int wound = 0; wound < 3; ++wound) {
        level().AdjustHealth(-0.05f);
        runFor(8);
        EXPECT_EQ(level().health, level().max_health) << wound;
    }
}

TEST_F(SpecialSkills, ArchitectLowersPricesUntilTheLevelIsLeft) {
    const auto price = [] { return Central::Instance->getToy("vexing_tower")->cost_type->amount; };
    const float full = price();
    for (const float share : {0.95f, 0.92f, 0.89f, 0.85f}) {
        learn(Architect);
        // Loading the skills again must not take the discount twice: the price stays a share of
        // the full one, so 100 would become 95, then 92, 89 and 85.
        level().castle->rune->LoadSpecialSkills();
        Peripheral::ClearAll(SelectedType::Null, "");
        EXPECT_NEAR(price(), full * share, 1);
    }
    roster().resetSkills();
    EXPECT_EQ(price(), full);
}

TEST_F(SpecialSkills, MinesRechargeAndDiscountSurviveAMidLevelSave) {
    const float full_price = Central::Instance->getToy("vexing_tower")->cost_type->amount;
    learn(Bees);
    // Given straight to the rune, because learn would empty the row and take the mines' button out
    // of it.
    level().castle->rune->GiveSpecialSkill(Architect);
    runFor(0.6f);
    cast(Bees, pointOnPath(arena));
    slot(Bees).SetRemainingTime(500);
    beatWave();
    const float recharge = slot(Bees).remaining_time;

    stopEngine();
    selectSlot();
    waitForState(GameState::InGame);
    step();
    EXPECT_EQ(mines()->getSavers().size(), 5U);
    EXPECT_GE(slot(Bees).remaining_time, recharge) << "the save was made at the last kill";
    EXPECT_LT(slot(Bees).remaining_time, 495);
    EXPECT_TRUE(isShown("skill_Bees"));
    EXPECT_LT(Central::Instance->getToy("vexing_tower")->cost_type->amount, full_price);
}

TEST_F(SpecialSkills, TheRosterHoldsFourAndRechargesOnlyWhileTheGameRuns) {
    learn(Meteor);
    for (const EffectType type : map_skills) roster().setInventory(type, true);
    // The loop finds Meteor already in, adds three more and is refused Plague and Bees, as the
    // four places are taken.
    EXPECT_EQ(roster().in_inventory, (std::vector{Meteor, AirAttack, Frost, Teleport}));
    EXPECT_FALSE(isShown("skill_Frost")) << "chosen, but not learned";

    roster().setInventory(SpecialSkillSaver{Meteor, 3}, true);
    level().Pause(true);
    runFor(5);
    EXPECT_NEAR(roster().getInventory().front().remaining_time, 3, 0.05);
    level().Pause(false);
    // Paused time does not count, so about 3 seconds are left. After 2.5 the tap still fails; 0.6
    // more brings the recharge to its end.
    runFor(2.5f);
    tap("skill_Meteor");
    EXPECT_FALSE(isArmed(Meteor));
    runFor(0.6f);
    tap("skill_Meteor");
    EXPECT_TRUE(isArmed(Meteor));

    hero(RuneType::Sensible).rune->resetSkills(Meteor, true);
    step();
    EXPECT_FALSE(isShown("skill_Meteor"));
}

/// The clouds that only the developer controls cast.
class SpareClouds : public SpecialSkills {
protected:
    void SetUp() override {
        // Set before the base class starts the level, so that the level comes up with the option
        // on.
        options.developer = true;
        SpecialSkills::SetUp();
    }
};

TEST_F(SpareClouds, ATinyCloudThrowsMonstersBack) {
    const Ref<HitMe> frog = spawn("Frog", arena);
    const int start = frog->my_ai->Path.at(0).ID;
    tap("try_tiny_cloud");
    tapAt(pointOnPath(arena));
    runFor(3);
    EXPECT_LT(frog->my_ai->Path.at(0).ID, start - 5);
}

TEST_F(SpareClouds, AShortCircuitCloudSuspendsTheGadgetsInsideIt) {
    const Ref<HitMe> inside = spawn("Ghost", arena);
    const Ref<HitMe> outside = spawn("Ghost", 0.05f);
    tap("try_effect_cloud");
    tapAt(pointOnPath(arena));
    runFor(0.8f);
    screenshot("short_circuit_cloud");
    EXPECT_GT(inside->enemy_tech.at(0)->disabled_timer, 0);
    EXPECT_LE(outside->enemy_tech.at(0)->disabled_timer, 0);
}

TEST_F(SpareClouds, ASentientCloudNeedsItsHeroAndHuntsEachGroupUntilItIsDead) {
    const SentientCloud& cloud = *find("sentient_cloud").get<SentientCloud>();
    tap("try_sentient_cloud");
    EXPECT_FALSE(cloud.am_active);

    hero(RuneType::Vexing);
    const std::array groups{spawn("Bird", 0.1f), spawn("Bird", 0.5f)};
    for (HitMe* bird : groups) bird->setInitMass(5000);
    tap("try_sentient_cloud");
    tapAt({});
    // Birds this far apart count as two groups, and each gets a zone of its own.
    EXPECT_NE(cloud.getCluster(groups[0]->object().id()), cloud.getCluster(groups[1]->object().id()));
    EXPECT_EQ(inPlay<Lava>().size(), 2U);
    EXPECT_TRUE(waitUntil([&] { return groups[0]->getHP() < 1 && groups[1]->getHP() < 1; }, 10));
    screenshot("sentient_cloud");

    kill(*groups[0]);
    runFor(0.6f);
    EXPECT_EQ(inPlay<Lava>().size(), 1U);

    tap("try_sentient_cloud");
    startLevel(2);
    EXPECT_FALSE(cloud.am_active);
}

}  // namespace

}  // namespace ombrevale
