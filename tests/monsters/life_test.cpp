/*
 * Follows monsters through a whole life on real levels: being hurt, paying out, reaching the
 * castle, hiding, turning, and being handed out again after death. MonsterLife tests single rules
 * with one or two monsters, and each starts the level it needs. Monsters are reused, so several
 * tests kill one and spawn the same kind again to see that nothing of the old life remains.
 * EveryMap then sends every kind down every path of ten levels and measures how far each strays.
 */
#include "content/catalogues/enemy_store.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/zoo.h"
#include "monsters/body.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "monsters/visuals/enemy_animator.h"
#include "monsters/visuals/fancy_enemy_animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "screens/floating/hit_me_status_bar.h"
#include "support/field_test.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

class MonsterLife : public FieldTest {};

TEST_F(MonsterLife, DiesBelowHalfItsMassAndPaysOnce) {
    startLevel(1);
    const Ref<HitMe> monster = spawn("TestUnit");
    const float dreams = level().dreams;
    int drops = 0;
    HitMe::onMakeWish.subscribe(monster.get(), [&](const std::vector<Wish>&, Vec3) { ++drops; });

    // The numbers fit a full mass of 6, of which the upper 3 are the living half. This hit takes
    // 1.8 of those 3, which earns 6 tenths and leaves 4.2, or 0.7 of full health.
    EXPECT_NEAR(wound(*monster, 1.8f), 6, 1e-4);
    // 4.2 + 2 would pass the full mass of 6, so the heal is dropped whole instead of being cut to
    // fit.
    wound(*monster, -2);
    EXPECT_NEAR(monster->getHP(), 0.7f, 1e-5) << "a heal beyond full health is dropped";
    // From 4.2 down to the limit of 3 only 1.2 is left to earn, which is 4 tenths of the living
    // half, although the hit itself takes 1.8.
    EXPECT_NEAR(wound(*monster, 1.8f), 4, 1e-4) << "only the living half earns";
    step();

    EXPECT_FALSE(monster->isAlive());
    EXPECT_EQ(wound(*monster, 1), 0);
    // A further hit and a second Die come after the death, and neither may add to the 5 dreams or
    // to the single drop.
    monster->Die(true);
    EXPECT_EQ(level().dreams, dreams + 5);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(level().monstersOnField(), 0);
    EXPECT_FALSE(level().targets.containsInArrayByID(monster));
}

TEST_F(MonsterLife, RegrowsAfterAHitThatAllowsIt) {
    startLevel(1);
    const Ref<HitMe> monster = spawn("TestUnit");
    monster->MassMe(std::array{7.0f, 2.0f});
    runFor(3);
    // Regrowth is caught on its way at 3 seconds, with the mass near 5, and must have reached
    // exactly full health by 4.2 seconds.
    EXPECT_NEAR(monster->my_rigidbody->mass(), 5, 0.05);
    runFor(1.2f);
    EXPECT_EQ(monster->getHP(), 1);
}

TEST_F(MonsterLife, CostsTheCastleOneHealthEvenWhenKnockedOutAndBackIn) {
    startLevel(1);
    const float health = level().health;
    const float dreams = level().dreams;
    const Ref<HitMe> monster = spawn("Soldier", 0.95f);
    ASSERT_TRUE(waitUntil([&] { return monster->hasArrived(); }));
    // After arriving, the monster is pushed back out to 0.8 of the path and then in to its end,
    // which would count as a second arrival if arrivals were not remembered.
    for (const float share : {0.8f, 1.0f}) {
        monster->object().setPosition(pointOnPath(share));
        step(5);
    }
    runFor(1.2f);
    EXPECT_FALSE(monster->isAlive());
    EXPECT_EQ(level().health, health - 1);
    EXPECT_EQ(level().dreams, dreams);
}

TEST_F(MonsterLife, NeitherPaysNorHurtsWhileWavesAreBalanced) {
    startLevel(1);
    LevelBalancer::Instance->am_enabled = true;
    // Both figures are taken together, since a kill would change the dreams and an arrival the
    // health.
    const std::pair before{level().health, level().dreams};
    kill(*spawn("Soldier"));
    const Ref<HitMe> invader = spawn("Soldier", 0.95f);
    ASSERT_TRUE(waitUntil([&] { return !invader->isAlive(); }));
    EXPECT_EQ(std::pair(level().health, level().dreams), before);
}

TEST_F(MonsterLife, ComesBackFromBeyondItsSightButNotFromFarBelowTheMap) {
    startLevel(1);
    const Ref<HitMe> thrown = spawn("Plane");
    thrown->object().setPosition(Vec2{0, level().diagonal + 10});
    const Ref<HitMe> fallen = spawn("Soldier");
    fallen->object().setPosition(Vec2{0, -25});
    runFor(1.1f);
    EXPECT_FALSE(fallen->isAlive());

    // This spawn can receive the soldier that has just died far below the map, so anything kept
    // from that life could end the new one at once.
    EXPECT_TRUE(spawn("Soldier", 0)->isAlive()) << "the path of its last life does not count";
    EXPECT_TRUE(waitUntil([&] { return thrown->hasArrived(); }, 90));
}

TEST_F(MonsterLife, LeavesAloneAZoneThatWasReissued) {
    startLevel(1);
    const Ref<HitMe> monster = spawn("Soldier");
    const Ref<Lava> zone = Zoo::Instance->take<Lava>("Wishes/plague_lava", true);
    zone->Init(EffectType::Plague, 1, bundleOf(RuneType::Vexing, {}), 5, true, nullptr);
    // The monster's entry is made between two calls of Init, so it stands for the zone's first
    // use. The second Init makes the entry out of date, and the monster's death must not switch
    // off a zone that now serves someone else.
    monster->lavas.emplace_back(*zone);
    zone->Init(EffectType::Plague, 1, bundleOf(RuneType::Vexing, {}), 5, true, nullptr);
    kill(*monster);
    EXPECT_TRUE(zone->object().activeSelf());
}

TEST_F(MonsterLife, WalkersHideUnderAnOverpassForThatLifeOnly) {
    startLevel(5);
    const Ref<HitMe> flier = spawn("TinyFly", 0);
    const Ref<HitMe> walker = spawn("Soldier", 0);
    ASSERT_TRUE(waitUntil(
        [&] {
            // This is checked on each poll, so the flier must stay unhidden for the whole time the
            // walker needs to reach the overpass.
            EXPECT_FALSE(flier->my_body->amHidden());
            return walker->my_body->amHidden();
        },
        60));
    EXPECT_EQ(hit(*walker, RuneType::Airy, fixedSkill(EffectType::Speed, 50)), 0);
    ASSERT_TRUE(waitUntil([&] { return !walker->my_body->amHidden(); }));
    // Waiting for a second overpass makes the walker die while hidden, the state that could leak
    // into its next life.
    ASSERT_TRUE(waitUntil([&] { return walker->my_body->amHidden(); }, 60));

    kill(*walker);
    // The test means something only if the very same object comes back.
    ASSERT_EQ(spawn("Soldier", 0).get(), walker.get());
    EXPECT_TRUE(walker->my_body->takesHits());
    EXPECT_EQ(walker->object().layer(), 12);
}

TEST_F(MonsterLife, FacesTheWayItWalksOnceThatHasHeld) {
    startLevel(1);
    const Ref<HitMe> monster = spawn("TestUnit");
    monster->my_ai->setEnabled(false);
    // Sets a velocity by hand, which needs the steering switched off, lets it hold for the given
    // time, and checks that both animators agree on the direction.
    const auto faces = [&](Vec2 velocity, float seconds) {
        monster->my_rigidbody->setVelocity(velocity);
        runFor(seconds);
        EXPECT_EQ(monster->get<FancyEnemyAnimator>()->getCurrentDir(), monster->my_ai->animator->getCurrentDir());
        return monster->my_ai->animator->getCurrentDir();
    };
    EXPECT_EQ(faces({-1, 0}, 0.3f), Vec2(-1, 0));
    // 0.14 seconds is too short for the new heading to count, so the monster still faces left.
    EXPECT_EQ(faces({0, 1}, 0.14f), Vec2(-1, 0));
    EXPECT_EQ(faces({0.85f, -1}, 0.3f), Vec2(0, -1));
    // With the flag set, the sideways direction wins although 0.85 is less than 1. The walking
    // monster above, with the same proportions, faces along the larger part.
    EXPECT_EQ(nearestOfFour({0.85f, 1}, true), Vec2(1, 0));
    EXPECT_EQ(nearestOfEight({-1, -1}), Vec2(-0.5f, -0.5f));
}

TEST_F(MonsterLife, AFlierFacesNoWayUntilItIsGivenAKindOfPicture) {
    startLevel(1);
    const Ref<HitMe> flier = spawn("TinyFly");
    flier->my_ai->setEnabled(false);
    EnemyAnimator& animator = *flier->my_ai->animator;
    flier->my_rigidbody->setVelocity({0, 1});
    runFor(0.3f);
    EXPECT_EQ(animator.getCurrentDir(), Vec2(1, 0));

    // Until a type is set the direction stays at (1, 0) even when flying straight up. The same
    // velocity gives (0, 1) afterwards.
    animator.setAnimationType(AnimationType::Animate_Sprite_4Dir);
    flier->my_rigidbody->setVelocity({0, 1});
    runFor(0.3f);
    EXPECT_EQ(animator.getCurrentDir(), Vec2(0, 1));
}

TEST_F(MonsterLife, TurnsToItsNextPointOnRequest) {
    startLevel(1);
    AI& steering = *spawn("Soldier")->my_ai;
    steering.setEnabled(false);
    steering.object().setRotation(steering.GetForwardDirection() + 120);
    // The turn runs as a routine over several frames. Within 0.6 seconds it has to close a gap of
    // 120 degrees to less than 3 and bring the speed back to normal.
    steering.startRoutine(steering.OrientMe());
    runFor(0.6f);
    EXPECT_NEAR(deltaAngle(steering.object().rotation(), steering.GetForwardDirection()), 0, 3);
    EXPECT_EQ(steering.current_speed, steering.speed);
}

TEST_F(MonsterLife, CountsAKnockOnlyWhenItIsWellOffItsHeading) {
    startLevel(1);
    AI& steering = *spawn("Soldier")->my_ai;
    runFor(0.5f);
    ASSERT_FALSE(steering.Path.empty());
    // Also just inside and just outside the knock angle, where only the exact angles tell.
    const std::vector<std::pair<float, bool>> offsets{{-7, false},    {7, false},    {-9.7f, false}, {9.7f, false},
                                                      {-10.3f, true}, {10.3f, true}, {-13, true},    {13, true}};
    for (const auto& [off, knocked] : offsets) {
        // The flag is cleared before each offset, so that a knock found in one round cannot carry
        // over into the next.
        steering.setHit(false);
        steering.object().setRotation(steering.GetForwardDirection() + off);
        step();
        EXPECT_EQ(steering.isHit(), knocked) << off;
    }
}

class EveryMap : public FieldTest, public testing::WithParamInterface<int> {
protected:
    static float offRoad(const HitMe& monster) {
        const Vec3 place = monster.position();
        return distance(WaypointMultiPathfinder::Instance->FindClosestNode(monster.my_ai->path, place)->position(),
                        place);
    }
};

TEST_P(EveryMap, EveryKindKeepsToEveryPathAndReachesTheCastle) {
    startLevel(GetParam());
    // Each arrival costs one health, so the castle needs enough to outlast every monster sent in
    // this test.
    level().SetInitHealth(1000);
    std::vector<Ref<HitMe>> monsters;
    for (int path = 0; path < std::ssize(WaypointMultiPathfinder::Instance->paths); ++path) {
        for (const EnemyType kind : enumValues<EnemyType>()) {
            if (kind == EnemyType::Null) continue;
            monsters.push_back(spawn(enumName(kind), 0, path));
            EXPECT_EQ(monsters.back()->GetInitMass(), EnemyStore::getMass(kind)) << enumName(kind);
        }
    }

    // Keyed by the kind's name, so each entry holds the worst distance over all paths of the
    // level.
    std::map<std::string, float> strayed;
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const HitMe* monster : monsters) {
                float& farthest = strayed[monster->stats.name];
                // Distances are sampled on every fifth frame only, as each one searches the path
                // for its closest node.
                if (monster->isAlive() && Time::frame() % 5 == 0) farthest = std::max(farthest, offRoad(*monster));
            }
            return level().monstersOnField() == 0;
        },
        120));
    EXPECT_EQ(level().health, 1000 - static_cast<float>(monsters.size()));
    for (const auto& [kind, farthest] : strayed) EXPECT_LT(farthest, 0.8f) << kind;
}

// The upper end of Range is left out, so this runs levels 0 to 9.
INSTANTIATE_TEST_SUITE_P(Levels, EveryMap, testing::Range(0, 10));

}  // namespace

}  // namespace ombrevale
