/*
 * Applies slows, freezes, fear, burns, teleports, transformations and auras to spawned monsters
 * and checks their strength, their timing and that they end cleanly. Most tests call the monster's
 * effect methods directly with an array of numbers, let game time pass, and read mass, speed,
 * defenses or visible auras. The helpers at the top give the common effects fixed settings.
 * afflict() and stateOf() serve the last test, which stacks effects on a monster, ends its life,
 * and compares the reused monster with a fresh one.
 */
#include "flow/zoo.h"
#include "monsters/abilities/wish_catcher.h"
#include "monsters/modifiers/speed.h"
#include "monsters/modifiers/stun.h"
#include "monsters/visuals/effect_visuals.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "screens/floating/hit_me_status_bar.h"
#include "stats/runes/rune.h"
#include "support/field_test.h"
#include "towers/toy.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

using enum EffectType;

class StatusEffects : public FieldTest {
protected:
    void SetUp() override { startLevel(1); }

    static void frighten(HitMe& monster, float seconds) { monster.FearMe(std::array{seconds}); }
    static void burn(HitMe& monster) { monster.DOTMe(std::array{-1.75f, 2.0f}, nullptr, 1); }
    static void convert(HitMe& monster, float seconds) { monster.TransformMe(std::array{50.0f, seconds, 40.0f}, 1); }
    // The number of the waypoint that the monster heads for next. It grows towards the castle and
    // falls when the monster is driven back. at() throws if the route is empty.
    static int progress(const HitMe& monster) { return monster.my_ai->Path.at(0).ID; }

    // All of these last longer than the 0.3 seconds the caller waits, so they are still at work
    // when the life ends and have to be undone by the ending itself.
    static void afflict(HitMe& monster) {
        monster.SpeedMe(std::array{50.0f, 1.0f, 60.0f}, EffectSubType::Null, false);
        monster.WeakenMe(std::array{50.0f, 60.0f}, true);
        monster.FearMe(std::array{60.0f, 1.0f, 1.0f, 2.0f});
        monster.EMPMe(std::array{60.0f}, true);
        burn(monster);
        convert(monster, 60);
    }

    /// Everything that an effect could leave behind.
    static std::string stateOf(const HitMe& monster) {
        const AI& steering = *monster.my_ai;
        // One string lets a single comparison cover every value, and a failure prints both states
        // in full.
        std::string state = fmt::format(
            "hp {} of {}, speed {}, stunned {}, goal {}, turns {}, radius {}, drag {}, tag {}, grey {}, solid {}, "
            "butterfly {}",
            monster.getHP(), monster.GetInitMass(), steering.speed, steering.isStunned(), steering.player->id(),
            steering.orient, monster.get<CircleCollider>()->radius, monster.my_rigidbody->drag(), monster.object().tag,
            monster.sprite_renderer->color.r, monster.my_collider->enabled(), monster.am_transformed);
        for (const Defense& each : monster.defenses) state += fmt::format(", defense {}", each.strength);
        // The disabled time is included because a disruption could otherwise keep an ability
        // suspended in the next life.
        for (const Modifier* tech : monster.enemy_tech)
            state += fmt::format(", tech {} {}", tech->is_active, tech->disabled_timer);
        for (const MonsterType aura : enumValues<MonsterType>())
            state += shows(monster, aura) ? ", " + enumName(aura) : "";
        return state;
    }
};

TEST_F(StatusEffects, DefensesReduceDamageAndImmunityEndsAHit) {
    const Ref<HitMe> monster = spawn("SuperSoldier");
    for (const RuneType rune : {RuneType::Sensible, RuneType::Airy, RuneType::Fast, RuneType::Castle}) {
        const float before = monster->my_rigidbody->mass();
        hit(*monster, rune, fixedSkill(Force, 3.5f));
        // Each hit of 3.5 gets through as only 0.5 of mass, whichever of the four runes carries
        // it.
        EXPECT_NEAR(before - monster->my_rigidbody->mass(), 0.5f, 1e-4) << enumName(rune);
    }

    monster->SetDefense(Force, 1);
    monster->SetDefense(Teleport, 1);
    EXPECT_EQ(hit(*monster, RuneType::Sensible, fixedSkill(Force, 100)), 0);
    // Fear comes after a Teleport to which the monster is now immune. The hit ends there, so no
    // fear modifier may turn up in the list checked below.
    monster->HurtMe(*bundleOf(RuneType::Vexing, {fixedSkill(Teleport, 1), fixedSkill(Fear, 1)}), nullptr, Null);
    monster->HurtMe(*bundleOf(RuneType::Sensible, {fixedSkill(Stun, 90), fixedSkill(Laser, 1)}), nullptr, Null);
    EXPECT_NEAR(monster->my_rigidbody->mass(), 6, 1e-4);
    EXPECT_TRUE(monster->modifiers.empty());

    const Ref<HitMe> airship = spawn("AssemblyPlane");
    for (int i = 0; i < 20; ++i) hit(*airship, RuneType::Sensible, fixedSkill(Transform, 1));
    EXPECT_FALSE(airship->am_transformed);
}

TEST_F(StatusEffects, ASlowHoldsThroughCornersAndPausesAndThenWearsOff) {
    const Ref<HitMe> monster = spawn("Plane", 0);
    runFor(0.5f);
    // A slow of 75 percent for 6 seconds leaves a quarter of the speed, which is why the distance
    // below is held under 0.3 of the normal one.
    EXPECT_NEAR(monster->SpeedMe(std::array{75.0f, 1.0f, 6.0f}, EffectSubType::Null, false), 0.9f, 1e-4);
    monster->my_ai->AmHit();
    level().Pause(true);
    // The paused 10 seconds must not use up the slow. Only 1 + 4 = 5 of its 6 seconds have passed
    // when the aura is checked, and the next 3 take it past the end.
    runFor(10);
    level().Pause(false);
    runFor(1);
    EXPECT_LT(travel(*monster, 4), 4 * 0.3f * monster->my_ai->speed);
    EXPECT_TRUE(shows(*monster, MonsterType::Speed));

    runFor(3);
    EXPECT_GT(travel(*monster, 2), 2 * 0.7f * monster->my_ai->speed);
    EXPECT_FALSE(shows(*monster, MonsterType::Speed));
}

TEST_F(StatusEffects, AFreezeStopsAndWeakens) {
    const Ref<HitMe> monster = spawn("Turtle");
    monster->SpeedMe(std::array{10.0f, 1.0f, 3.0f, 100.0f, 1.0f, 3.0f}, EffectSubType::Freeze, false);
    EXPECT_LT(travel(*monster, 2), 0.05f);
    // The turtle's defense of 0.5 drops to 0.3 of itself, which is 0.15.
    EXPECT_NEAR(defense(*monster, Force), 0.5f * 0.3f, 1e-5);
    EXPECT_TRUE(shows(*monster, MonsterType::Freeze));
}

TEST_F(StatusEffects, SlowsReuseOneModifierOfEachKind) {
    const Ref<HitMe> monster = spawn("Turtle");
    const auto slows = [&] {
        // The word class is needed here because using enum makes plain Speed mean the EffectType
        // value.
        return std::ranges::count_if(monster->modifiers, [](const Ref<Modifier>& each) {
            return dynamic_cast<const class Speed*>(each.get()) != nullptr;
        });
    };
    for (int i = 0; i < 3; ++i) {
        monster->SpeedMe(std::array{50.0f, 1.0f, 2.0f}, EffectSubType::Null, false);
        monster->SpeedMe(std::array{20.0f, 1.0f, 2.0f}, EffectSubType::Null, true);
    }
    // Six calls leave two modifiers, one for each value of the last argument. The slow of 20
    // percent came last, so 0.8 of the speed remains rather than a product of both.
    EXPECT_EQ(slows(), 2);
    EXPECT_FLOAT_EQ(monster->my_ai->current_speed, 0.8f * monster->my_ai->speed) << "the last slow holds";
    monster->SpeedMe(std::array{50.0f, 1.0f, 2.0f}, EffectSubType::Null, false);
    EXPECT_EQ(slows(), 2);
}

TEST_F(StatusEffects, TheMildSlowGivesTheSpeedBack) {
    const Ref<HitMe> monster = spawn("Frog");
    monster->object().add<class Stun>()->Init(*monster->my_ai, 1);
    EXPECT_FLOAT_EQ(monster->my_ai->speed, 1.53f * 5 / 6);
    runFor(1.5f);
    // The comparison is exact, so the old speed must come back without a rounding error from
    // undoing the 5/6.
    EXPECT_EQ(monster->my_ai->speed, 1.53f);
}

TEST_F(StatusEffects, WeakeningsMultiplyAndEndOneByOne) {
    const Ref<HitMe> monster = spawn("Turtle");
    monster->WeakenMe(std::array{50.0f, 1.0f}, false);
    monster->WeakenMe(std::array{20.0f, 2.0f}, true);
    // Both together keep 0.5 * 0.8 = 0.4 of the defense. After 1.1 seconds only the 20 percent is
    // left, giving 0.8, and after 2.2 seconds neither.
    for (const float kept : {0.4f, 0.8f, 1.0f}) {
        EXPECT_FLOAT_EQ(defense(*monster, Magic), 0.5f * kept);
        runFor(1.1f);
    }
}

TEST_F(StatusEffects, FearTurnsAMonsterBackAndLeavesAResistanceThatFades) {
    const Ref<HitMe> monster = spawn("Soldier", 0.5f);
    const int start = progress(*monster);
    // Repeated frights build up resistance: after the fourth, the defense against fear stands at
    // 0.6.
    for (int i = 0; i < 4; ++i) frighten(*monster, 3);
    EXPECT_FLOAT_EQ(defense(*monster, Fear), 0.6f);
    runFor(2.9f);
    // Just before the 3 seconds are over the monster has gone back by more than one waypoint. In
    // the 9 seconds after that it makes up the ground and passes its starting point, while the
    // resistance fades.
    EXPECT_LT(progress(*monster), start - 1);
    runFor(9);
    EXPECT_GT(progress(*monster), start);
    EXPECT_NEAR(defense(*monster, Fear), 0.01f, 0.001);
}

TEST_F(StatusEffects, MassPanicSpreadsAndEndsWithItsMonster) {
    const Ref<HitMe> neighbour = spawn("Frog", 0.5f);
    const Ref<HitMe> monster = spawn("Soldier", 0.5f);
    // Only the soldier is frightened directly. The frog at the same place can catch the fear only
    // from the zone around the soldier, and that zone must go when the soldier dies.
    monster->FearMe(std::array{3.0f, 1.0f, 1.0f, 2.0f});
    step(3);
    EXPECT_TRUE(shows(*neighbour, MonsterType::Fear));
    kill(*monster);
    EXPECT_TRUE(inPlay<Lava>().empty());
}

TEST_F(StatusEffects, TeleportUsesThePathOfThePresentLife) {
    // Starts over on a level with a second path, in place of the level 1 that SetUp started.
    startLevel(9);
    for (const int path : {0, 1}) {
        const Ref<HitMe> monster = spawn("Soldier", 0.8f, path);
        // From 0.8 of the path, going back by 0.8 leads to its very start. On the second round the
        // position must be taken from path 1, even if the monster walked path 0 in an earlier
        // life.
        EXPECT_FLOAT_EQ(monster->TeleportMe(std::array{-0.8f, 4.0f}), 0.6f);
        EXPECT_EQ(monster->position2D(), pointOnPath(0, path));
        monster->TeleportMe(std::array{-0.8f, 4.0f});
        // The second teleport in a row leaves the monster fully immune to further ones.
        EXPECT_EQ(defense(*monster, Teleport), 1);
        kill(*monster);
    }
    // Without a path there is nowhere to go back to, so the call must report 0.
    const Ref<HitMe> pathless = level().makeMonster("Soldier", 0, 0, 0);
    EXPECT_EQ(pathless->TeleportMe(std::array{-0.8f, 4.0f}), 0);
}

TEST_F(StatusEffects, ABurnTicksForItsTimeAndCanBeLitAgain) {
    const Ref<HitMe> monster = spawn("Bird");
    // Each burn takes about 0.5 of mass. The second is lit on the same monster after the first has
    // gone out, so the loss adds up.
    for (const float left : {10.5f, 10.0f}) {
        burn(*monster);
        EXPECT_TRUE(shows(*monster, MonsterType::DOT));
        runFor(3);
        EXPECT_NEAR(monster->my_rigidbody->mass(), left, 0.07);
        EXPECT_FALSE(shows(*monster, MonsterType::DOT));
    }
}

TEST_F(StatusEffects, ABurnOutlivesTheTowerThatLitIt) {
    Toy& tower = buildToy("vexing_tower", pointOnPath(0.9f));
    tower.rune->setMaxLevel(5);
    const Ref<HitMe> monster = spawn("Bird", 0);
    monster->DOTMe(std::array{-1.75f, 2.0f}, tower.firearm, 1);
    runFor(0.5f);
    // Experience on the rune shows that the burn had already begun to credit the tower before it
    // is sold.
    EXPECT_GT(tower.rune->xp, 0);
    level().sellToy(tower, 0);
    runFor(3);
    // The result is the same 10.5 as for a burn without any tower, so the sale neither stops the
    // remaining ticks nor changes them.
    EXPECT_NEAR(monster->my_rigidbody->mass(), 10.5f, 0.07);
}

TEST_F(StatusEffects, AButterflyKeepsItsShareOfHealthAndTurnsBackWhole) {
    const Ref<HitMe> monster = spawn("Frog");
    const Ref<HitMeStatusBar> bar = monster->object().getInChildren<HitMeStatusBar>();
    convert(*monster, 2);
    // 40 percent of the frog's mass of 9 is 3.6.
    EXPECT_FLOAT_EQ(monster->GetInitMass(), 3.6f);
    EXPECT_FALSE(bar->my_status_bar->activeSelf()) << "an unhurt butterfly shows no bar";
    wound(*monster, 0.9f);
    runFor(1.5f);
    // A second transformation while the first is running must not prolong it: 1.5 + 0.6 seconds
    // pass the original 2, and the frog is back in spite of the 60 asked for here.
    convert(*monster, 60);
    runFor(0.6f);

    EXPECT_FALSE(monster->am_transformed);
    // The wound of 0.9 left 2.7 of 3.6, which is three quarters, and the frog gets three quarters
    // of its own 9.
    EXPECT_NEAR(monster->my_rigidbody->mass(), 9 * 0.75f, 1e-4);
    // The bar shows only the living half: a share of 0.75 lies midway between death at 0.5 and
    // full health at 1.
    EXPECT_NEAR(bar->my_status_bar->localScale().x, 0.5f, 1e-4);
    EXPECT_EQ(monster->get<CircleCollider>()->radius, 0.3f);
    EXPECT_EQ(monster->my_ai->speed, 1.53f);
    EXPECT_EQ(monster->object().rotation(), 0);
}

TEST_F(StatusEffects, AButterflyWearsItsAurasWhereItsFormDoes) {
    const Ref<HitMe> monster = spawn("Soldier");
    monster->SpeedMe(std::array{50.0f, 1.0f, 60.0f}, EffectSubType::Null, false);
    const AuraType& slow = monster->my_visuals->GetAura(MonsterType::Speed);
    ASSERT_EQ(slow.type, MonsterType::Speed);
    // The height can only be followed on an aura that has a center object and is not marked as
    // centered.
    ASSERT_TRUE(slow.center && !slow.centered);
    const auto height = [&] { return slow.center->localPosition().y; };
    runFor(0.5f);
    const float walking = height();
    convert(*monster, 1);
    runFor(0.5f);
    // The slow outlasts the butterfly, so the same aura has to move to the butterfly's height and
    // later return to the walking one.
    EXPECT_FLOAT_EQ(height(), 0.4f) << "walking " << walking;
    runFor(1);
    EXPECT_FALSE(monster->am_transformed);
    EXPECT_FLOAT_EQ(height(), walking);
}

TEST_F(StatusEffects, AWishCatcherRaisesTheLootForAWhile) {
    const auto catcher = Scene::create("tower")->add<class WishCatcher>();
    const Ref<HitMe> monster = spawn("Ghost");
    catcher->Init(*monster, std::array{20.0f, 1.0f, 1.5f});
    // The ghost's own chance of 0.05 is raised by both factors, to 0.225, and three more entries
    // join the one it had.
    EXPECT_FLOAT_EQ(monster->stats.inventory.at(0).percent, 0.05f * 1.8f * 2.5f);
    EXPECT_EQ(monster->stats.inventory.size(), 4U);
    runFor(2.1f);
    ASSERT_EQ(monster->stats.inventory.size(), 1U);

    catcher->Init(*monster, std::array{20.0f, 60.0f});
    // This time 60 seconds are asked for, so only switching the catcher off can have ended the
    // effect.
    catcher->object().setActive(false);
    EXPECT_EQ(monster->stats.inventory.at(0).percent, 0.05f) << "it ends with its tower";
}

TEST_F(StatusEffects, AnAuraWithoutAPictureOfItsOwnEndsToo) {
    const Ref<HitMe> monster = spawn("Soldier");
    monster->EnableVisuals(MonsterType::Null, 0.25f);
    runFor(0.7f);
    // The aura outlasts the 0.25 seconds asked for: it still shows at 0.7 seconds and must be gone
    // by 1.7.
    EXPECT_TRUE(shows(*monster, MonsterType::Null));
    runFor(1);
    EXPECT_FALSE(shows(*monster, MonsterType::Null));
}

TEST_F(StatusEffects, EachAuraEndsOnItsOwnTimeAndASlowIsOnlyEverLengthened) {
    const Ref<HitMe> monster = spawn("Soldier");
    monster->EnableVisuals(MonsterType::Speed, 3);
    monster->EnableVisuals(MonsterType::Fear, 1);
    runFor(0.5f);
    monster->EnableVisuals(MonsterType::Weaken, 1.5f);
    // This would end at 1 second, before the 3 already granted, so it must change nothing.
    monster->EnableVisuals(MonsterType::Speed, 0.5f);
    runFor(0.7f);
    // At 1.2 seconds fear, set for 1, is over, while the weakening that began at 0.5 runs until 2.
    // At 2.2 only the slow remains.
    EXPECT_FALSE(shows(*monster, MonsterType::Fear));
    EXPECT_TRUE(shows(*monster, MonsterType::Weaken));
    runFor(1);
    EXPECT_FALSE(shows(*monster, MonsterType::Weaken));
    EXPECT_TRUE(shows(*monster, MonsterType::Speed));
    // Renewed at 2.2 seconds, the slow now lasts until 4.2 instead of 3: it is still seen at 3.7
    // and gone at 4.4.
    monster->EnableVisuals(MonsterType::Speed, 2);
    runFor(1.5f);
    EXPECT_TRUE(shows(*monster, MonsterType::Speed)) << "renewed";
    runFor(0.7f);
    EXPECT_FALSE(shows(*monster, MonsterType::Speed));
    EXPECT_FALSE(monster->my_visuals->amEnabled());
}

TEST_F(StatusEffects, AnAuraEndsAfterItsHolderWasHiddenAWhile) {
    const Ref<HitMe> monster = spawn("Soldier");
    monster->EnableVisuals(MonsterType::Weaken, 1);
    Object& holder = monster->my_visuals->object();
    // Hiding the holder must not strand the aura. It may still show half a second after the holder
    // returns, but has to end within the second that follows.
    holder.setActive(false);
    runFor(0.5f);
    holder.setActive(true);
    runFor(0.5f);
    EXPECT_TRUE(shows(*monster, MonsterType::Weaken));
    runFor(1);
    EXPECT_FALSE(shows(*monster, MonsterType::Weaken));
}

TEST_F(StatusEffects, NothingIsCarriedIntoTheNextLife) {
    // Two ways for a life to end: an ordinary death, and all objects being returned at once, where
    // the level's list of targets is emptied by hand.
    const std::function<void(HitMe&)> endings[] = {kill, [](HitMe&) {
                                                       Zoo::Instance->returnAll();
                                                       level().targets = {};
                                                   }};
    for (const char* kind : {"Ghost", "Plane", "SuperSoldier", "TestUnit"}) {
        for (const auto& end : endings) {
            const Ref<HitMe> monster = spawn(kind);
            const std::string fresh = stateOf(*monster);
            // Each kind gets time to use its ability first, so that a raised shield or a cloak is
            // also among the things to undo. The std::string makes this compare text and not
            // pointers.
            runFor(kind == std::string("Ghost") ? 4.2f : 6.2f);  // Cloaked, or shielded.
            afflict(*monster);
            runFor(0.3f);
            end(*monster);

            // The comparison counts only if the spawn hands out the very same monster again.
            ASSERT_EQ(spawn(kind).get(), monster.get());
            EXPECT_EQ(stateOf(*monster), fresh) << kind;
            EXPECT_TRUE(inPlay<Lava>().empty()) << kind;
            // Covering more than one second's worth of distance in 2 seconds rules out a slow, a
            // stun or a fright that still holds it back.
            EXPECT_GT(travel(*monster, 2), monster->my_ai->speed) << kind;
            EXPECT_EQ(monster->getHP(), 1) << kind;
            // Kills the second life as well, so that the monster is free to be handed out again in
            // the next round.
            kill(*monster);
        }
    }
}

}  // namespace

}  // namespace ombrevale
