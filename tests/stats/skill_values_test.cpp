/*
 * Pins the numbers that StatBit, StatSum and StaticStat give for skills: values by level, recharge
 * times, detail vectors and prices. skillAt makes a bare skill and raises it one level at a time,
 * while the tests on whole towers take a rune from runeWith and read its stats or its stat_sum.
 * expectNear compares two vectors entry by entry within 0.001. The fixture starts the engine
 * without the game, and the price test needs no fixture at all.
 */
#include "stats/runes/static_rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "stats/skills/static_stat.h"
#include "support/engine_test.h"
#include "support/runes.h"

namespace ombrevale {

namespace {

using R = RuneType;
using E = EffectType;
using Numbers = std::vector<float>;

class SkillValues : public EngineTest {
protected:
    SkillValues() { startEngine(); }

    /// A skill without a rune, raised step by step.
    static StatBit skillAt(RuneType rune, EffectType effect, int level) {
        // LevelUp and setLevel are not interchangeable here, because the recharge time depends on
        // the levels passed on the way. A level of 0 skips the loop and leaves the skill as built.
        StatBit skill({}, rune, effect, true, {}, StaticStat::getInitRechargeTime(effect), 0, false);
        while (skill.level < level) skill.LevelUp();
        return skill;
    }

    static void expectNear(std::span<const float> actual, const Numbers& expected) {
        // ASSERT_EQ leaves this helper at once, which keeps the loop from reading past the shorter
        // list. It does not end the calling test, which goes on with its next case.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "entry " << i;
    }
};

TEST_F(SkillValues, GrowWithTheLevel) {
    // The lists hold levels 0 to 3. Force grows by a fixed 0.528, so level 3 is 1.1 + 3 * 0.528 =
    // 2.684, and the Sensible reload time falls by 0.096 a level, from 0.8 to 0.512. Critical
    // follows no straight line.
    const std::tuple<RuneType, EffectType, Numbers> cases[] = {
        {R::Sensible, E::Force, {1.1f, 1.628f, 2.156f, 2.684f}},
        {R::Sensible, E::ReloadTime, {0.8f, 0.704f, 0.608f, 0.512f}},
        {R::Castle, E::Renew, {1, 2, 4, 5}},
        {R::Vexing, E::Critical, {1, 1.52f, 1.8f, 2.56f}},
        {R::SensibleCity, E::Owl, {0, 0, 0, 0}},
        {R::Airy, E::ReloadTime, {3, 1.08f, 0.1f, 0.1f}},  // The table alone would go below zero.
    };
    for (const auto& [rune, effect, values] : cases) {
        SCOPED_TRACE(enumName(effect));
        const StatBit skill = skillAt(rune, effect, 0);
        // The skill stays at level 0 throughout: get() reads its own level, and get(n) looks at
        // another one without raising it.
        expectNear(Numbers{skill.get(), skill.get(1), skill.get(2), skill.get(3)}, values);
    }
}

TEST_F(SkillValues, RechargeDependsOnTheLevelsPassed) {
    const std::pair<EffectType, Numbers> cases[] = {
        {E::Meteor, {80, 74, 69, 64, 60}}, {E::Frost, {60, 56, 52, 48, 45}}, {E::Teleport, {20, 19, 17, 16, 15}},
        {E::Bees, {30, 28, 26, 24, 23}},   {E::Laser, {0, 0, 0, 0, 0}},
    };
    for (const auto& [effect, times] : cases) {
        Numbers actual;
        for (int level = 0; level <= 4; ++level) actual.push_back(skillAt(R::Sensible, effect, level).recharge_time);
        // The times are whole numbers, so they can be compared exactly.
        EXPECT_EQ(actual, times) << enumName(effect);
    }
    // Four single steps took Meteor from 80 to 60, but one jump to the same level gives 55.
    StatBit jumped = skillAt(R::Sensible, E::Meteor, 0);
    jumped.setLevel(4);
    EXPECT_EQ(jumped.recharge_time, 55);
}

TEST_F(SkillValues, FixedSkillsKeepWhatTheyWereGiven) {
    StatBit weaken(E::Weaken, 7, StatBit::permanent_level, false);
    EXPECT_EQ(weaken.getStats()[1], 1000);
    weaken.setLevel(2);
    // The skill was built with permanent_level, and moving it to an ordinary level does not clear
    // the flag.
    EXPECT_TRUE(weaken.permanent);
    EXPECT_FALSE(weaken.cost);
    // At level 2 the value is 2.6 and not the 7 passed to the constructor. Once very_dumb is set,
    // get returns that 7, even when asked for another level.
    EXPECT_FLOAT_EQ(weaken.get(), 2.6f);
    weaken.very_dumb = true;
    EXPECT_EQ(weaken.get(1), 7);
}

TEST_F(SkillValues, DetailVectorsKeepTheirLayout) {
    // Readers of getStats pick numbers by position, so moving an entry breaks them without a
    // compile error; this table catches that, and a changed length too. The empty row for Magic
    // demands an empty vector.
    const std::tuple<RuneType, EffectType, int, Numbers> cases[] = {
        {R::Airy, E::Speed, 0, {45, 1.5f, 0.75f}},
        {R::Null, E::Stun, 2, {2.6f, 7.0f / 6, 7}},
        {R::Null, E::Explode_Force, 0, {1, 2.75f}},
        {R::Sensible, E::Laser, 0, {1.1f, 0}},
        {R::Sensible, E::Laser, 2, {2.806f, 0}},
        {R::Sensible, E::Sparkles, 2, {7, 1.36f, 0.38f}},
        {R::Sensible, E::Diffuse, 2, {0.842f, 0.8f, 1.516f, 0.71512f, 0.4f, 1.1f}},
        {R::Sensible, E::Transform, 1, {30, 5.04f, 60}},
        {R::Sensible, E::AirAttack, 2, {7.2f, 3, 12, 64, 2}},
        {R::Sensible, E::Meteor, 1, {35, 1, 850, 74, 2.5f}},
        {R::Sensible, E::Meteor, 4, {165, 1, 1600, 46, 4}},
        {R::Airy, E::Calamity, 2, {3.8f, 0.7f, 8.7f, 4.2f}},
        {R::Airy, E::Swarm, 3, {8.2f, 2.25f, 6, 1.5f}},
        {R::Airy, E::Weaken, 2, {45, 3.375f}},
        {R::Airy, E::Foil, 1, {0.5f, 0.5f, 8.7f, 2}},
        {R::Airy, E::WishCatcher, 1, {20, 3.9f}},
        {R::Airy, E::Frost, 3, {9600, 95, 8, 1, 39, 3, 3}},
        {R::Airy, E::EMP, 2, {1.696f, 3.392f, 0, 4.5f}},
        {R::Airy, E::Teleport, 1, {-0.8f, 1.5f, 19, 2.5f}},
        {R::Airy, E::Teleport, 4, {-1, 3.5f, 7, 4.3f}},
        {R::Vexing, E::Focus, 2, {0.72f, 8.415f, 0.54f}},
        {R::Vexing, E::Fear, 1, {2.46f}},
        {R::Vexing, E::Critical, 2, {1.2f, 3.6f, 0.25714f}},
        {R::Vexing, E::RapidFire, 1, {3, 0.966f, 1.1075f, 1.51316f, 0.596f, 0.84f}},
        {R::Vexing, E::DOT, 1, {-6.3f, 3.5f}},
        {R::Vexing, E::Plague, 4, {25, 0.7f, 1, 50, 31}},
        {R::Vexing, E::Bees, 4, {12, 80, 27, 9}},
        {R::Castle, E::Renew, 2, {0.0275f, 2}},
        {R::Castle, E::Architect, 3, {11}},
        {R::SensibleCity, E::Owl, 2, {80}},
        {R::Null, E::Magic, 1, {}},
    };
    for (const auto& [rune, effect, level, numbers] : cases) {
        // Laser, Meteor and Teleport appear at more than one level, so the effect alone would not
        // tell which row failed.
        SCOPED_TRACE(enumName(effect) + " at level " + std::to_string(level));
        expectNear(skillAt(rune, effect, level).getStats(), numbers);
    }

    // The given 50 leads the vector, and the Freeze subtype makes it six entries long where the
    // plain Speed rows have three.
    StatBit freeze(E::Speed, 50, 1, false);
    freeze.very_dumb = true;
    freeze.effect_sub_type = EffectSubType::Freeze;
    expectNear(freeze.getStats(), {50, 0.5f, 0.5f, 1.5f, 35, 3});
}

TEST_F(SkillValues, TheWaitAfterABurstShrinksWithTheReload) {
    // Three arrows 0.2 s apart, then a wait of 0.91316 s at the plain 1.75 s reload, in proportion at any other.
    const auto waitAfterBurst = [](const StatBit& skill) { return skill.getStats()[3] - 0.6f; };
    // The same burst with no, one and three reload steps, so that the proportion is also tested
    // away from 1.75 s.
    for (const auto& steps : {std::initializer_list<E>{E::RapidFire},
                              {E::RapidFire, E::ReloadTime},
                              {E::RapidFire, E::ReloadTime, E::ReloadTime, E::ReloadTime}}) {
        const auto rune = runeWith(R::Vexing, ToyType::Normal, steps);
        const float reload = rune->stat_sum->getReloadTime();
        EXPECT_NEAR(waitAfterBurst(*rune->getStat(E::RapidFire)), 0.91316f * reload / 1.75f, 1e-4f) << reload;
    }
    // No rune stands behind this skill. 0.8 is the Sensible reload time at level 0, and the wait
    // comes to 0.91316 * 0.8 / 1.75, about 0.417 s.
    EXPECT_NEAR(waitAfterBurst(skillAt(R::Sensible, E::RapidFire, 1)), 0.91316f * 0.8f / 1.75f, 1e-4f)
        << "a reload time of exactly 0.8";
}

TEST_F(SkillValues, AHitScalesStrengthsButNotTimesAndOnlyImmunityStopsAFinisher) {
    StatBit transform = skillAt(R::Sensible, E::Transform, 3);
    transform.finisher = true;
    // The second argument is the defense. The third entry is a time and stays 40 at both values,
    // while the strengths drop to 0 at a defense of 1. The last entry, 0.66 at half defense, is
    // gone at the full one.
    expectNear(transform.getModifiedStats(2, 0.5f), {50, 3.96f, 40, 0.66f});
    expectNear(transform.getModifiedStats(2, 1), {0, 0, 40, 0});
}

TEST_F(SkillValues, FocusAddsToRangeAndReloadButReplacesTheDamageOfAHit) {
    const auto rune = runeWith(R::Vexing, ToyType::Normal, {E::Focus});
    const StatSum& bundle = *rune->stat_sum;
    EXPECT_FLOAT_EQ(bundle.getRange(), 3.596f);
    // The reload time has two readings: the default leaves Focus out, and false adds its 0.54 to
    // the 1.75.
    EXPECT_FLOAT_EQ(bundle.getReloadTime(), 1.75f);
    EXPECT_FLOAT_EQ(bundle.getReloadTime(false), 2.29f);
    EXPECT_FLOAT_EQ(bundle.getPrimary(), 2.75f + 5.775f);
    // A hit takes the 5.775 of Focus alone, and half of it is 2.8875. Starting from the sum of
    // 8.525 would give 4.2625.
    expectNear(bundle.getModifiedPrimaryStats(0.5f), {2.8875f, 0});
}

TEST_F(SkillValues, ACopiedBundleStandsAloneAndOutlivesItsRune) {
    auto rune = runeWith(R::Airy, ToyType::Normal);
    // Set to 2 so that the 1 expected in the copy shows that clone() does not carry the factor
    // over.
    rune->stat_sum->factor = 2;
    const auto copy = rune->stat_sum->clone();
    const auto without_range = copy->cloneAndRemoveStat(E::Range);
    // The rune is changed and released after both copies were taken, so a link back to it would
    // show in the values below.
    rune->Upgrade(E::Range, false, true);
    rune.reset();
    EXPECT_EQ(copy->factor, 1);
    EXPECT_EQ(copy->getRange(), 2.25f);
    expectNear(copy->getModifiedPrimaryStats(0), {45, 1.5f, 0.75f});
    // The bundle that lost its Range skill answers -2, not 0. The range of 2.25 above shows that
    // the removal left its source whole.
    EXPECT_EQ(without_range->getRange(), -2);
    EXPECT_EQ(copy->getSubStatSum(E::Force)->stats.size(), 1U);
}

TEST_F(SkillValues, TreesFollowTheKindOfTower) {
    // The numbers are the skills of a normal tower and of a hero. Heroes have two more for
    // Sensible and Vexing and three more for Airy; in the other rows both kinds have the same
    // number.
    const std::tuple<RuneType, std::size_t, std::size_t> sizes[] = {
        {R::Sensible, 7, 9}, {R::Airy, 8, 11}, {R::Vexing, 8, 10},
        {R::Castle, 2, 2},   {R::Time, 4, 4},  {R::Modulator, 0, 0},
    };
    for (const auto& [rune, tower, hero] : sizes) {
        EXPECT_EQ(runeWith(rune, ToyType::Normal)->stats.size(), tower) << enumName(rune);
        EXPECT_EQ(runeWith(rune, ToyType::Hero)->stats.size(), hero) << enumName(rune);
    }
    EXPECT_EQ(runeWith(R::Sensible, ToyType::Hero)->getRange(), 2.75f);
    // The Owl of a Slow tower belongs to SensibleCity, so the rune_type of a skill need not be
    // that of the rune holding it.
    EXPECT_EQ(runeWith(R::Slow, ToyType::Temporary)->getStat(E::Owl)->rune_type, R::SensibleCity);
    expectNear(runeWith(R::Time, ToyType::Temporary)->getStat(E::Speed)->getStats(), {70, 0.5f, 0.5f});
}

TEST(Prices, FollowTheSkillAndTheRune) {
    // These are sums of single prices: 20 + 30 + 40 = 90 for Laser, and 40 + 60 + 80 + 100 = 280
    // for Meteor.
    EXPECT_EQ(StaticStat::getCumulativeCost(R::Sensible, E::Laser, 3)->amount, 90);
    EXPECT_EQ(StaticStat::getCumulativeCost(R::Vexing, E::Fear, 3)->amount, 105);
    EXPECT_EQ(StaticStat::getCumulativeCost(R::Sensible, E::Meteor, 4)->amount, 280);
    EXPECT_EQ(StaticStat::getCumulativeCost(R::Airy, E::Teleport, 4)->amount, 260);
    EXPECT_EQ(StaticStat::getCumulativeCost(R::Castle, E::Renew, 4)->amount, 420);
    // For no steps the result is empty rather than a cost of 0, so a caller has to test it before
    // reading the amount.
    EXPECT_FALSE(StaticStat::getCumulativeCost(R::Sensible, E::Laser, 0));
    EXPECT_EQ(StaticStat::getCost(R::Sensible, E::Meteor, -1).amount, 100);
    EXPECT_EQ(StaticStat::getCost(R::Airy, E::EMP, 0).amount, 18);
    EXPECT_EQ(StaticStat::getCost(R::Airy, E::EMP, 0).type, CostType::Dreams);

    // Wishes are rounded to whole numbers, with a half going to the even neighbour: 2.5 gives 2,
    // but 3.5 gives 4. Score points keep their fraction.
    EXPECT_EQ(Cost(CostType::Wishes, 2.5f).amount, 2);
    EXPECT_EQ(Cost(CostType::Wishes, 3.5f).amount, 4);
    EXPECT_EQ(Cost(CostType::ScorePoint, 12.7f).amount, 12.7f);
}

}  // namespace

}  // namespace ombrevale
