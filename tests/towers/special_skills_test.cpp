#include "content/catalogues/tower_store.h"
#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "platform/drawing/camera.h"
#include "saves/records/mine_saver.h"
#include "saves/records/special_skill_saver.h"
#include "screens/selection/monitor.h"
#include "stats/rune.h"
#include "stats/skill_master.h"
#include "stats/special_skill.h"
#include "stats/unit_stats.h"
#include "support/field_test.h"
#include "towers/island_button.h"
#include "towers/skills/effect_cloud.h"
#include "towers/skills/sentient_cloud.h"
#include "towers/skills/totems.h"
#include "towers/toy.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

using enum EffectType;

constexpr EffectType map_skills[] = {AirAttack, Meteor, Frost, Teleport, Plague, Bees};

class SpecialSkills : public FieldTest {
protected:
    void SetUp() override { startLevel(1); }

    static SkillMaster& roster() { return *level().my_skillmaster; }
    static SpecialSkill& slot(EffectType type) { return *roster().getSkill(type); }
    static bool isArmed(EffectType type) { return slot(type).my_interactable->am_active; }
    static Ref<Totems> mines() { return slot(Bees).get<Totems>(); }

    /// A hero that holds its fire, or the castle.
    Toy& hero(RuneType type) {
        if (type == RuneType::Castle) return *level().castle;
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

    void arm(EffectType type) {
        slot(type).SetRemainingTime(0);
        tap("skill_" + enumName(type));
    }

    void cast(EffectType type, Vec2 place) {
        arm(type);
        press(place);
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
        frog->setInitMass(skill == Plague ? 9 : 500);
        const int start = frog->my_ai->Path.at(0).ID;
        if (skill) cast(*skill, pointOnPath(arena + (skill == Bees ? 0.03f : 0)));
        runFor(3);
        const Outcome outcome{(1 - frog->getHP()) * frog->GetInitMass(),
                              static_cast<float>(frog->my_ai->Path.at(0).ID - start), defense(*frog, Force)};
        kill(*frog);
        for (Lava* zone : inPlay<Lava>()) zone->KillMe();
        return outcome;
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
    float weaker = 0;
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        learn(type);
        const Outcome outcome = fight(type);
        EXPECT_FALSE(isArmed(type));
        EXPECT_EQ(slot(type).getState(), StateType::NoResources);

        EXPECT_EQ(outcome.damage > 0, type != Teleport);
        if (type == AirAttack || type == Meteor || type == Frost) {
            EXPECT_GT(outcome.damage, std::exchange(weaker, outcome.damage));
        }
        if (type == Teleport || type == Frost || type == Meteor) {
            EXPECT_LT(outcome.way, type == Teleport ? -5 : control.way / 2);
        }
        if (type == Plague) {
            EXPECT_LT(outcome.defense, 0.6f * control.defense);
        }
    }
}

TEST_P(EachMapSkill, TakesTheTapFromAnIslandAndCanBeCalledOff) {
    const EffectType type = GetParam();
    learn(type);
    arm(type);
    EXPECT_EQ(Pointer::hitAt(Camera::worldToScreen(find("island_4").position2D())).get(), &slot(type).object());
    EXPECT_EQ(Monitor::Instance->my_spyglass->isDisabledByDragButton(), type != Plague && type != Bees);

    tap("skill_" + enumName(type));
    EXPECT_FALSE(isArmed(type));
    EXPECT_FALSE(Monitor::Instance->my_spyglass->isDisabledByDragButton());
    EXPECT_EQ(slot(type).getState(), StateType::Yes);
}

TEST_P(EachMapSkill, LeavesNothingBehindForTheNextLevel) {
    learn(GetParam());
    spawn("Bird", arena + 0.1f)->setInitMass(500);
    cast(GetParam(), pointOnPath(arena));
    arm(GetParam());
    startLevel(2);
    EXPECT_FALSE(isArmed(GetParam()));
    EXPECT_TRUE(inPlay<Lava>().empty());
    EXPECT_TRUE(mines()->getSavers().empty());
}

INSTANTIATE_TEST_SUITE_P(Skills, EachMapSkill, testing::ValuesIn(map_skills),
                         [](const auto& each) { return enumName(each.param); });

TEST_F(SpecialSkills, AMeteorThrowsLightAndHeavyAlikeAndEarnsForItsHero) {
    learn(Meteor);
    const Ref<HitMe> light = spawn("Frog", arena);
    const Ref<HitMe> heavy = spawn("Frog", arena);
    light->setInitMass(100);
    heavy->setInitMass(900);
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
    EXPECT_TRUE(isArmed(Bees));
    tapAt(pointOnPath(arena));
    cast(Bees, pointOnPath(0.3f));
    runFor(8);

    const std::vector<MineSaver> saved = mines()->getSavers();
    ASSERT_EQ(saved.size(), 7U);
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
        EXPECT_NEAR(level().health, level().max_health - 1 + 3 * rate, 1e-4);
    }
}

TEST_F(SpecialSkills, ArchitectLowersPricesUntilTheLevelIsLeft) {
    const auto price = [] { return Central::Instance->getToy("vexing_tower")->cost_type->amount; };
    const float full = price();
    for (const float share : {0.95f, 0.92f, 0.89f, 0.85f}) {
        learn(Architect);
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
    EXPECT_EQ(roster().in_inventory, (std::vector{Meteor, AirAttack, Frost, Teleport}));
    EXPECT_FALSE(isShown("skill_Frost")) << "chosen, but not learned";

    roster().setInventory(SpecialSkillSaver{Meteor, 3}, true);
    level().Pause(true);
    runFor(5);
    EXPECT_NEAR(roster().getInventory().front().remaining_time, 3, 0.05);
    level().Pause(false);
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

TEST_F(SpecialSkills, OtherCloudsCanTakeOverASlot) {
    learn(Teleport);
    slot(Teleport).my_interactable = find("tiny_cloud").get<TinyCloud>();
    EXPECT_LT(fight(Teleport).way, -5);

    const Ref<EffectCloud> panic = slot(EMP).get<EffectCloud>();
    panic->effect_type = Teleport;
    panic->rune_type = RuneType::Vexing;
    panic->cloud_type = EffectCloudType::PanicAttack;
    slot(Teleport).my_interactable = panic;
    EXPECT_LT(fight(Teleport).way, -5);
    EXPECT_EQ(slot(Teleport).getState(), StateType::Yes);
}

TEST_F(SpecialSkills, ASentientCloudSendsAZoneAfterEachGroupUntilItIsDead) {
    learn(Bees);
    slot(Bees).my_interactable = find("sentient_cloud").get<SentientCloud>();
    const std::array groups{spawn("Bird", 0.1f), spawn("Bird", 0.7f)};
    for (HitMe* bird : groups) bird->setInitMass(5000);
    cast(Bees, {});
    runFor(4);
    EXPECT_EQ(inPlay<Lava>().size(), 2U);
    for (const HitMe* bird : groups) EXPECT_LT(bird->getHP(), 1);

    kill(*groups[0]);
    runFor(0.6f);
    EXPECT_EQ(inPlay<Lava>().size(), 1U);
}

}  // namespace

}  // namespace ombrevale
