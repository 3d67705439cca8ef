/*
 * Plays short fights in a simulated arena and checks what the weapons did to the monsters. A
 * typical test builds a tower on a numbered island, places monsters at offsets from it, steps the
 * engine frame by frame, and then compares damage, shots, ammunition or target pointers. Time
 * passes only through calls such as step, runFor, waitUntil and countHits, so their order relative
 * to building, learning and selling is part of what is tested. The last test needs no arena and
 * compares two distance functions directly.
 */
#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "flow/sun.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/abilities/decoy.h"
#include "platform/drawing/line_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "saves/records/toy_saver.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "support/tower_test.h"
#include "towers/tower_stats.h"
#include "towers/weapons/area_effector.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/laser.h"
#include "towers/weapons/lava.h"
#include "towers/weapons/reach.h"

namespace ombrevale {
namespace {

// SetUp enters an arena before each test. Tests that need several independent runs call enterArena
// again for each of them.
class WeaponsTest : public TowerTest {
protected:
    void SetUp() override { enterArena(); }

    static Vec2 beside(const Toy& toy, Vec2 offset) { return toy.position2D() + offset; }

    Toy& buildLaser() {
        Toy& toy = buildTower("sensible_tower", 4);
        learn(toy, EffectType::Laser);
        return toy;
    }

    /// The frames, of so many seconds, in which the monster was hurt.
    int countHits(const HitMe& monster, float seconds) {
        int hits = 0;
        // This loop steps the engine itself, so calling countHits also moves the fight on by that
        // many seconds. Successive calls measure successive stretches.
        for (int frame = 0; frame < roundToInt(seconds / Engine::virtual_frame); ++frame) {
            const float before = damageTo(monster);
            step();
            // Two hits within one frame raise the damage once and count as one, so the result
            // equals the number of hits only while they fall in different frames.
            if (damageTo(monster) > before) ++hits;
        }
        return hits;
    }
};

TEST_F(WeaponsTest, EachRulePicksItsOwnTarget) {
    Toy& toy = buildTower("sensible_tower", 4);
    // The oldest monster of all stands 5 away. A rule that ignored the reach would pick it as the
    // oldest, or now and then at random.
    placeDummy(beside(toy, {5, 0}));
    std::vector<const Object*> in_range;
    for (const Vec2 offset : {Vec2{2, 0}, Vec2{0, 1}, Vec2{-1.5f, 0}}) {
        // A step before each placement gives the monsters different ages. Their distances are 2, 1
        // and 1.5, so oldest, closest and newest are three different monsters.
        step();
        in_range.push_back(&placeDummy(beside(toy, offset)).object());
    }
    Firearm& weapon = *toy.firearm;

    weapon.getOldestEnemy();
    EXPECT_EQ(weapon.myTarget, in_range[0]);
    weapon.getNewestEnemy();
    EXPECT_EQ(weapon.myTarget, in_range[2]);
    weapon.getClosestEnemy();
    EXPECT_EQ(weapon.myTarget, in_range[1]);
    // The current target is passed over: from the monster at distance 1, a second call must move
    // on to the one at 1.5, not stay or jump to the one at 2.
    weapon.getClosestEnemy();
    EXPECT_EQ(weapon.myTarget, in_range[2]);
    for (int draw = 0; draw < 20; ++draw) {
        const Object* last = weapon.myTarget;
        weapon.getRandomEnemy();
        EXPECT_NE(weapon.myTarget, last);
        EXPECT_EQ(std::ranges::count(in_range, weapon.myTarget.get()), 1);
    }
}

TEST_F(WeaponsTest, EveryArmedKindAffectsWalkersAndFliers) {
    buildTower("sensible_city", 10);
    for (const char* kind : {"sensible_tower", "airy_tower", "vexing_tower", "sensible_tower_hero", "airy_tower_hero",
                             "vexing_tower_hero", "sensible_tower_ghost", "slow_ghost", "time_ghost"}) {
        for (const char* monster_kind : {"Soldier", "Plane"}) {
            Toy& toy = buildTower(kind, 1);
            HitMe& monster = send(monster_kind, 100);
            // Not each kind has to do damage. A non-empty stats string also counts as an effect.
            EXPECT_TRUE(
                waitUntil([&] { return monster.IsHurt() || !toy.my_tower_stats->getConciseString().empty(); }, 8))
                << kind << " against " << monster_kind;
            monster.Die(false);
            // The next round builds on island 1 again, so this tower has to go first.
            level().sellToy(toy, 0);
            runFor(11);
        }
    }
}

TEST_F(WeaponsTest, AReloadUpgradeShootsFasterAtOnce) {
    Toy& toy = buildTower("vexing_tower", 4);
    const HitMe& monster = placeDummy(beside(toy, {2, 0}));
    const int before = countHits(monster, 10);
    learn(toy, EffectType::ReloadTime, 2);
    // The bound is integer arithmetic: 7 hits before give 21 / 2 = 10, so at least 11 are needed
    // after. No time passes between learning and counting, so a delayed upgrade would cost hits
    // here.
    EXPECT_GT(countHits(monster, 10), before * 3 / 2);
}

TEST_F(WeaponsTest, ARapidFireTowerShootsNoLessForAShorterReload) {
    struct Row {
        TimeName time;
        int reload_steps;
        float reload;
        int shots;
    };
    std::vector<Row> rows;
    for (const TimeName time : {TimeName::Night, TimeName::Day}) {
        for (int steps = 0; steps <= 3; ++steps) {
            enterArena();
            Sun::Instance->setCurrentDayTime(time);
            Toy& toy = buildTower("vexing_tower", 4);
            learn(toy, EffectType::RapidFire);
            learn(toy, EffectType::ReloadTime, steps);
            placeDummy(beside(toy, {2, 0}));
            // Only the difference is kept, so the row holds the shots of these 30 seconds alone.
            const int before = toy.my_tower_stats->shots_fired;
            runFor(30);
            rows.push_back({time, steps, toy.firearm->reload_time, toy.my_tower_stats->shots_fired - before});
        }
    }
    // By day a reload is shorter, so the rows of both times fall into one order.
    std::ranges::stable_sort(rows, std::greater{}, &Row::reload);
    std::string table;
    for (const Row& row : rows) {
        table += fmt::format("{} with {} reload upgrades, {:.3f} s: {} shots in 30 s\n", enumName(row.time),
                             row.reload_steps, row.reload, row.shots);
    }
    // Rows run from the longest reload to the shortest, so comparing neighbours is enough to show
    // that shots never drop along the whole order. A failure prints all the rows.
    for (std::size_t row = 1; row < rows.size(); ++row) EXPECT_GE(rows[row].shots, rows[row - 1].shots) << table;
}

TEST_F(WeaponsTest, ATowerFightsAsOneBuiltInTheTimeOfDayItTurnsTo) {
    struct Case {
        const char* kind;
        EffectType skill;
        TimeName built;
        TimeName turned;
        float seconds;          // Night towers run out of ammunition.
        int slack = 1;          // Towers at different places in their rhythm; with bursts, up to a burst less one.
        bool restored = false;  // Its rune comes from a save, and hears of the turn after its weapon.
    };
    const Case cases[] = {
        {"sensible_tower", EffectType::Null, TimeName::Night, TimeName::Day, 30},
        {"sensible_tower", EffectType::Null, TimeName::Day, TimeName::Night, 30},
        {"sensible_tower", EffectType::Null, TimeName::Night, TimeName::Day, 30, 1, true},
        {"vexing_tower", EffectType::Null, TimeName::Night, TimeName::Day, 30},
        {"vexing_tower", EffectType::RapidFire, TimeName::Night, TimeName::Day, 30, 2},
        {"vexing_tower", EffectType::RapidFire, TimeName::Day, TimeName::Night, 30, 2},
        {"airy_tower", EffectType::Null, TimeName::Night, TimeName::Day, 30},
        {"sensible_tower_ghost", EffectType::Null, TimeName::Day, TimeName::Night, 12},
        {"time_ghost", EffectType::Null, TimeName::Day, TimeName::Night, 12},
    };
    // Shots, or pulses, over the same stretch after the same start.
    const auto fight = [&](const Case& row, TimeName built, TimeName fights) {
        // Each run starts in a new arena with the same city, tower and monster, so runs of one
        // case differ only in their times of day.
        enterArena();
        buildTower("sensible_city", 10);
        Sun::Instance->setCurrentDayTime(built);
        Toy& toy = buildTower(row.kind, 4);
        if (row.skill != EffectType::Null) learn(toy, row.skill);
        if (row.restored) toy.loadSnapshot(toy.getSnapshot());
        placeDummy(beside(toy, {1.5f, 0}));
        // The tower is already partway through its rhythm when the time changes. In the run
        // without a change, the same time is simply set again at this point.
        runFor(3.3f);
        Sun::Instance->setCurrentDayTime(fights);
        const int before = toy.my_tower_stats->shots_fired;
        int pulses = 0;
        for (int frame = 0; frame < roundToInt(row.seconds / Engine::virtual_frame); ++frame) {
            // The state is read before the step, so a pulse counts only in the frame that switches
            // it on. One that lasts many frames counts once, and one already on at the start does
            // not count.
            const Ref<AreaEffector> pulse = toy.firearm->area_effector;
            const bool was_on = pulse && pulse->amEnabled();
            step();
            if (pulse && pulse->amEnabled() && !was_on) ++pulses;
        }
        // Weapons with an area effector are measured in pulses, the others in shots.
        return toy.firearm->area_effector ? pulses : toy.my_tower_stats->shots_fired - before;
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{} {} built by {}{}", row.kind, enumName(row.skill), enumName(row.built),
                                 row.restored ? ", restored" : ""));
        const int fresh = fight(row, row.turned, row.turned);
        const int turned = fight(row, row.built, row.turned);
        // The control run never changes its time. If it matched the fresh one, a tower that
        // ignored the turn would pass the next check as well.
        EXPECT_NE(fight(row, row.built, row.built), fresh) << "the time of day makes no difference here";
        EXPECT_NEAR(turned, fresh, row.slack);
    }
}

TEST_F(WeaponsTest, AnArrowWhoseMonsterDiesDoesNotChaseItsNextLife) {
    Toy& toy = buildTower("sensible_tower", 4);
    HitMe& monster = placeDummy(beside(toy, {2.3f, 0}));
    ASSERT_TRUE(waitUntil([] { return inUse("sensible_arrow") == 1; }));
    monster.Die(false);
    // The new monster must be the same object as the dead one, now on the other side of the tower.
    // Otherwise a stale pointer in the arrow could not lead to it and the test would prove
    // nothing.
    ASSERT_EQ(&placeDummy(beside(toy, {-4, 0})), &monster);
    runFor(1);
    EXPECT_EQ(damageTo(monster), 0);
    EXPECT_EQ(inUse("sensible_arrow"), 0);
}

TEST_F(WeaponsTest, EveryExplosiveArrowShovesTheNeighboursOfItsHit) {
    Toy& hero = buildTower("sensible_tower_hero", 4);
    placeDummy(beside(hero, {2, 0}));
    step();
    HitMe& neighbour = placeDummy({});
    for (int shot = 1; shot <= 5; ++shot) {
        const Vec2 start = beside(hero, {2.15f, -0.1f});
        // The neighbour starts 0.15 to the right of the target and at rest before each shot, so a
        // positive x velocity can only come from that shot's push away from the hit.
        neighbour.object().setPosition(start);
        neighbour.my_rigidbody->setVelocity({});
        ASSERT_TRUE(waitUntil([&] { return hero.my_tower_stats->hits == shot; }));
        EXPECT_GT(neighbour.my_rigidbody->velocity().x, 0.05f) << shot;
        // Everything in the monsters' transform is stopped, the target included, so one push does
        // not drift into the next round.
        for (Object* monster : level().monsters_transform->childList()) monster->get<RigidBody>()->setVelocity({});
    }
}

TEST_F(WeaponsTest, ABlastFindsTheMonstersOfEveryNewLevel) {
    // The first round runs in the arena from SetUp, the second in level 1, entered at the end of
    // the first. Tower and monsters are built anew in each.
    for (const int next_level : {1, 0}) {
        const Toy& hero = buildTower("sensible_tower_hero", 4);
        placeDummy(beside(hero, {2, 0}));
        step();
        const HitMe& neighbour = placeDummy(beside(hero, {2.15f, -0.1f}));
        ASSERT_TRUE(waitUntil([&] { return hero.my_tower_stats->hits > 0; }));
        EXPECT_GT(neighbour.my_rigidbody->velocity().x, 0.05f);
        startLevel(next_level);
    }
}

TEST_F(WeaponsTest, ALaserTicksTenTimesASecondButNotOnACloakedMonsterNorInAPause) {
    Toy& toy = buildLaser();
    const HitMe& monster = placeDummy(beside(toy, {2, 0}));
    // The first tick lands in the frame in which the weapon aims the beam.
    step();
    EXPECT_GT(damageTo(monster), 0);
    // Ten ticks a second over 2 seconds make 20, give or take one at the edges of the stretch.
    EXPECT_NEAR(countHits(monster, 2), 20, 1);
    level().Pause(true);
    EXPECT_EQ(countHits(monster, 1), 0);
    level().Pause(false);
    // The cloak is played by a disabled collider. The pause is lifted first, so the missing hits
    // are due to the collider alone.
    monster.getCollider()->setEnabled(false);
    EXPECT_EQ(countHits(monster, 1), 0);
}

TEST_F(WeaponsTest, ALaserIsDrawnToADecoyWithoutHarm) {
    Toy& toy = buildLaser();
    const Ref<Object> decoy = Zoo::Instance->getObject("Monsters/Helpers/default_decoy", true);
    decoy->setParent(level().monsters_transform);
    decoy->setPosition(beside(toy, {1, 0}));
    runFor(0.5f);
    EXPECT_EQ(toy.firearm->laser->myTarget, decoy);
}

TEST_F(WeaponsTest, TheBeamEndsWithItsSkillAndWithItsTower) {
    Toy& toy = buildLaser();
    // This reference outlives the reset and the sale below. It is still the right laser at the end
    // only because the rebuilt tower is checked to be the same object.
    const Laser& laser = *toy.firearm->laser;
    placeDummy(beside(toy, {2, 0}));
    step(3);
    ASSERT_TRUE(laser.myTarget);
    toy.ResetSkills();
    step(3);
    EXPECT_TRUE(laser.line_renderer->points.empty());

    learn(toy, EffectType::Laser);
    // The beam is lit again before the sale, so that the sale has something to end.
    step(3);
    level().sellToy(toy, 0);
    runFor(1);
    ASSERT_EQ(&buildTower("sensible_tower", 4), &toy);
    EXPECT_FALSE(laser.myTarget);
    EXPECT_TRUE(laser.line_renderer->points.empty());
}

TEST_F(WeaponsTest, PulsesKeepTheirRhythmFromTheMomentTheTowerStands) {
    buildTower("sensible_city", 10);
    placeDummy(island(4).position2D() + Vec2{1, 0});
    Firearm& weapon = *buildTower("time_ghost", 4).firearm;
    // Four and a half reloads hold five pulses, at 0, 1, 2, 3 and 4 reloads, when the first comes
    // at once. The extra half keeps the check away from the edge of a pulse.
    runFor(weapon.reload_time * 4.5f);
    EXPECT_EQ(weapon.Ammo(), 20 - 5 * weapon.ammo_per_shot);

    const HitMe& monster = placeDummy(island(7).position2D() + Vec2{1, 0});
    const float reload_time = buildTower("airy_tower", 7).firearm->reload_time;
    runFor(reload_time * 0.55f);
    // A pulse fills the first half of each reload. This stretch, from 0.55 to 0.95 of a reload,
    // lies wholly in the quiet half.
    EXPECT_EQ(countHits(monster, reload_time * 0.4f), 0);
    // Here lava_damage_frequency is the time between ticks, and the first tick comes with the
    // pulse, hence the rounding up. With a reload of 2 s and 0.3 s between ticks, 1 / 0.3 gives 4
    // ticks, at 0, 0.3, 0.6 and 0.9.
    EXPECT_EQ(countHits(monster, reload_time), ceilToInt(reload_time / 2 / Get::lava_damage_frequency));
}

TEST_F(WeaponsTest, AZoneTicksFourTimesASecondInsideItsShapeAndReturns) {
    const HitMe& inside = placeDummy({1.99f, 0});
    // The corner is about 2.69 from the centre, outside a circle of radius 2 but inside a box that
    // reaches 2 each way.
    const HitMe& in_corner = placeDummy({-1.9f, 1.9f});
    const auto force = std::make_shared<StatBit>(EffectType::Force, 2, 1, false);
    force->very_dumb = true;

    // The circle must come first: damage adds up over both rounds, so a corner hurt by the box
    // would spoil the check for the circle.
    for (const bool box : {false, true}) {
        Lava& zone = *Zoo::Instance->take<Lava>("Wishes/meteor_lava", true);
        zone.box = box;
        zone.SetLocation(nullptr, {}, 2);
        zone.Init(EffectType::Meteor, 1, std::make_shared<StatSum>(1, 0, std::vector{force}, RuneType::Sensible), 0.99f,
                  true, nullptr);
        // In 0.99 s ticks fall at 0, 0.25, 0.5 and 0.75. Counting for 2 s also shows that none
        // follow once the zone has ended.
        EXPECT_EQ(countHits(inside, 2), 4);
        EXPECT_EQ(damageTo(in_corner) > 0, box);
        EXPECT_FALSE(zone.object().activeSelf());
    }
}

TEST(ReachTest, TheQuickDistanceSidesWithTheExactOneAtEveryEdge) {
    // Points on the axes and the diagonals, a float to either side of the reach, and with one offset at the reach
    // while the other grows: where the shortcut would be wrong if the exact distance could round below an offset.
    const Vec2 centre{3.7f, -12.25f};
    for (const float reach : {0.5f, 1.0f, 2.25f, 3.3f, 7.1f, 160.0f}) {
        std::vector<Vec2> offsets;
        for (const float along : {reach, std::nextafter(reach, 0.0f), std::nextafter(reach, 2 * reach)}) {
            for (const float across : {0.0f, 1e-4f, 0.01f, 0.3f * reach, along / std::sqrt(2.0f), along}) {
                // Each pair is turned by quarter turns, so both axes and both signs take the role
                // of the longer offset.
                offsets.insert(offsets.end(), {{along, across}, {-across, along}, {-along, -across}, {across, -along}});
            }
        }
        for (const Vec2 offset : offsets) {
            const Vec2 monster = centre + offset;
            // Adding the centre rounds the point, so the exact distance is measured from the
            // rounded point and not taken from the offset.
            const float exact = distance(monster, centre);
            const float quick = distanceWithin(monster, centre, reach);
            SCOPED_TRACE(testing::Message() << reach << " at " << offset.x << ", " << offset.y);
            EXPECT_EQ(quick < reach, exact < reach);
            EXPECT_EQ(quick > reach, exact > reach);
            // Beyond the reach the quick distance need only be larger than the reach. Within it,
            // or exactly at it, it must equal the exact one to the last bit.
            if (quick <= reach) {
                EXPECT_EQ(quick, exact);
            }
        }
    }
}

}  // namespace

}  // namespace ombrevale
