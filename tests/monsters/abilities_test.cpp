/*
 * Puts monsters with special abilities on a running level 1 and checks what their abilities do to
 * health, to the wave's count and to the objects in play. Tests spawn monsters, let game time pass
 * with runFor or waitUntil, and then compare. stand() switches steering off so that a monster
 * stays a fixed target, while spawn() leaves it walking. shoot() relies on shootAt(), which plays
 * 0.3 seconds of the game for each arrow, so other timers run on during a volley.
 */
#include "content/levels/wave.h"
#include "flow/moon.h"
#include "flow/util/get.h"
#include "monsters/abilities/decoy.h"
#include "monsters/abilities/distractor.h"
#include "monsters/body.h"
#include "monsters/dog_tag.h"
#include "platform/drawing/sprite_renderer.h"
#include "support/field_test.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/arrow_name.h"

namespace ombrevale {

namespace {

class Abilities : public FieldTest {
protected:
    void SetUp() override { startLevel(1); }

    /// Fires a real arrow from close by, and answers whether the monster was hurt.
    bool shoot(const HitMe& monster) {
        const float before = monster.getHP();
        shootAt(monster.object());
        return monster.getHP() < before;
    }

    void shootAt(Object& target) {
        const auto skills = bundleOf(RuneType::Fast, {fixedSkill(EffectType::Force, 0.2f)});
        const Vec3 from = target.position() + Vec3{0, 1.1f, 0};
        const Ref<Arrow> arrow =
            Get::MakeArrow(ArrowName(ArrowType::Slow), from, target.position(), skills, -1, nullptr, false);
        arrow->object().setActive(true);
        runFor(0.3f);
        // The arrow is retired whether or not it struck, so that a miss cannot interfere with the
        // next shot.
        arrow->MakeMeDie(false);
    }

    Ref<HitMe> stand(const std::string& kind, float share = 0.3f) {
        const Ref<HitMe> monster = spawn(kind, share);
        monster->my_ai->setEnabled(false);
        return monster;
    }
};

TEST_F(Abilities, TanksNestAndCountInTheirWave) {
    // The chained assignment sets both planned and the wave's count to 5. Four nested tanks die,
    // yet the count must stay at 5 through the first three deaths and end at 4.
    const int planned = moon().getWave(1)->enemies_left = 5;
    spawn("ImpossibleTank")->my_ai->my_dogtag->wave = 1;
    for (const char* kind : {"ImpossibleTank", "SturdyTank", "Tank", "TinyTank"}) {
        ASSERT_EQ(level().monstersOnField(), 1) << kind;
        EXPECT_EQ(moon().getWave(1)->enemies_left, planned);
        kill(*onField(kind).at(0));
    }
    EXPECT_EQ(level().monstersOnField(), 0);
    EXPECT_EQ(moon().getWave(1)->enemies_left, planned - 1);
}

TEST_F(Abilities, AnUnknownKindIsNotCounted) {
    const int planned = moon().getWave(1)->enemies_left = 5;
    const Ref<HitMe> tank = spawn("Tank");
    tank->my_ai->my_dogtag->wave = 1;
    // No monster goes by this name, so the tank's death must lower the count from 5 to 4 as if
    // nothing had been inside.
    tank->get<Distractor>()->decoy = "Teapot";
    kill(*tank);
    EXPECT_EQ(moon().getWave(1)->enemies_left, planned - 1);
}

TEST_F(Abilities, ATurtleHealsItsNeighboursAndSplitsInEveryLifeAndLevel) {
    // The darts of the first round stay on the field, so the second round on the same level finds
    // 8 + 8 = 16. Loading the snapshot clears them, and the third finds 8 again.
    for (const auto& [next_level, darts] : {std::pair{false, 8U}, {false, 16U}, {true, 8U}}) {
        if (next_level) load("LoadStartLevelSnapshot");
        const Ref<HitMe> near = stand("Frog");
        // Both frogs get the same wound, but this one stands away from the turtle, so only healing
        // by the turtle can open a gap between them.
        const Ref<HitMe> far = stand("Frog", 0.7f);
        wound(*near, 2);
        wound(*far, 2);
        const Ref<HitMe> turtle = stand("Turtle");
        runFor(1.5f);
        EXPECT_GT(near->getHP(), far->getHP() + 0.02f);
        kill(*turtle);
        EXPECT_EQ(onField("TinyPlane").size(), darts);
    }
}

TEST_F(Abilities, ADisruptionSuspendsAbilitiesAndIsNeverShortened) {
    const Ref<HitMe> tank = spawn("Tank");
    tank->EMPMe(std::array{3.0f}, true);
    tank->EMPMe(std::array{1.0f, 1.0f, -5.0f, 4.5f}, false);
    // Were the 3 seconds replaced by this 0.5, the disruption would be over when the tank dies at
    // 2 seconds, and a smaller tank would appear.
    tank->EMPMe(std::array{0.5f}, true);
    runFor(2);
    kill(*tank);
    EXPECT_EQ(level().monstersOnField(), 0);
}

TEST_F(Abilities, AnAbilityThatWaitsForDeathActsOnceADisruptionIsOver) {
    const Ref<HitMe> tank = spawn("Tank");
    runFor(0.5f);
    tank->EMPMe(std::array{0.5f}, true);
    runFor(1);
    kill(*tank);
    EXPECT_EQ(onField("TinyTank").size(), 1U);
}

TEST_F(Abilities, ArrowsPassThroughACloakedGhost) {
    const Ref<HitMe> ghost = stand("Ghost");
    EXPECT_TRUE(shoot(*ghost));
    ASSERT_TRUE(waitUntil([&] { return ghost->object().tag == "Invisible"; }));
    EXPECT_FALSE(shoot(*ghost));
    runFor(1.5f);
    EXPECT_TRUE(shoot(*ghost));
}

TEST_F(Abilities, AShieldTakesThreeArrowsAndIsNeverShared) {
    const Ref<HitMe> first = stand("SuperSoldier");
    // The head start of 4 seconds keeps the two soldiers' shields out of step.
    runFor(4);
    const Ref<HitMe> second = stand("SuperSoldier", 0.7f);
    ASSERT_TRUE(waitUntil([&] { return !first->my_body->takesHits(); }));
    for (int arrow = 0; arrow < 3; ++arrow) EXPECT_FALSE(shoot(*first));
    EXPECT_TRUE(shoot(*first));

    // The second takes the fallen shield, and still has it when the first raises one again.
    ASSERT_TRUE(waitUntil([&] { return inPlay<Decoy>().size() == 2; }, 8));
    // Shields are counted as Decoy objects: two in play means one for each soldier, and the first
    // one's death may remove only its own.
    kill(*first);
    EXPECT_EQ(inPlay<Decoy>().size(), 1U);
    EXPECT_TRUE(waitUntil([&] { return second->my_body->takesHits(); }, 3));
}

TEST_F(Abilities, DecoysAreCappedSoakUpArrowsAndLeaveTheFieldClear) {
    const Ref<HitMe> robot = stand("MechSoldier");
    const Ref<Distractor> thrower = robot->get<Distractor>();
    ASSERT_TRUE(waitUntil([&] { return inPlay<Decoy>().size() == 2; }));
    thrower->MakeDecoysRightNow();
    EXPECT_EQ(inPlay<Decoy>().size(), 3U);

    const Ref<Decoy> decoy = inPlay<Decoy>().front();
    runFor(2);
    for (int arrow = 0; arrow < 2; ++arrow) {
        // The decoy is put back at 0.7 of the path before each arrow, well away from the robot at
        // 0.3.
        decoy->object().setPosition(pointOnPath(0.7f));
        shootAt(decoy->object());
    }
    EXPECT_FALSE(decoy->activeAndEnabled());
    thrower->MakeDecoysRightNow();
    // The same object is thrown again after it was used up, so it must come back active and fully
    // opaque.
    EXPECT_TRUE(decoy->activeAndEnabled());
    EXPECT_EQ(decoy->sprite->color.a, 1);

    kill(*robot);
    runFor(5.1f);
    EXPECT_EQ(level().monstersOnField(), 0);
}

}  // namespace

}  // namespace ombrevale
