/*
 * Checks the small helpers that the rest of the game leans on: lookups and rounding in Get, text
 * filling, enum parsing, list and copy functions, and the containers MyArray and EnemyList. Plain
 * TEST cases need no engine. Those built on Helpers start one, because they use scene objects,
 * game time, random draws or pictures.
 */
#include "flow/util/clone_util.h"
#include "flow/util/enum_util.h"
#include "flow/util/get.h"
#include "flow/util/list_util.h"
#include "flow/util/my_array.h"
#include "flow/util/show.h"
#include "monsters/enemy_list.h"
#include "stats/wishes/wish.h"
#include "stats/wishes/wish_dial.h"
#include "support/engine_test.h"

namespace ombrevale {

namespace {

TEST(Get, TheLastDefenseOfAnEffectsClassCounts) {
    const std::vector<Defense> defenses{{EffectType::Magic, 0.2f}, {EffectType::Fear, 1}, {EffectType::Magic, 0.6f}};
    EXPECT_EQ(Get::GetDefense(defenses, EffectType::Frost), 0.6f);
    EXPECT_EQ(Get::GetDefense(defenses, EffectType::Fear), 1);
    EXPECT_EQ(Get::GetDefense(defenses, EffectType::Laser), 0);
}

TEST(Get, RoundsHalvesToEvenInStepsThatDependOnThePlace) {
    EXPECT_EQ(Get::Round(0.25f, 0), 0.2f);
    EXPECT_EQ(Get::Round(0.35f, 0), 0.4f);
    EXPECT_EQ(Get::Round(-0.25f, 0), -0.2f);
    EXPECT_EQ(Get::Round(1.26f, 1), 1.25f);
    // Negative zero compares equal to zero, so only the sign bit tells them apart.
    EXPECT_FALSE(std::signbit(Get::Round(-0.01f, 0)));
}

TEST(Get, TwilightCountsAsTheHalfOfDayItLeadsInto) {
    EXPECT_TRUE(Get::Equals(TimeName::Night, TimeName::Dusk));
    EXPECT_TRUE(Get::Equals(TimeName::Dawn, TimeName::Day));
    EXPECT_FALSE(Get::Equals(TimeName::Dawn, TimeName::Dusk));
}

// Width is counted in characters: the two Korean ones take six bytes in UTF-8 yet get one space to
// reach 3. Longer text is not cut. Placeholders are indexes from zero, so <1> is "5", and <3>,
// past the end, stays as written.
TEST(Texts, PadByCharactersAndFillPlaceholdersFromZero) {
    EXPECT_EQ(Get::Padded("abc", 5, true), "  abc");
    EXPECT_EQ(Get::Padded("피해", 3, false), "피해 ");
    EXPECT_EQ(Get::Padded("abcdef", 5, true), "abcdef");
    EXPECT_EQ(Show::FixText("Use <1> wishes. So far: <2>. <3>", {"a", "5", "2"}), "Use 5 wishes. So far: 2. <3>");
    EXPECT_EQ(Show::ToPercent(0.3f), "30%");
}

// Names are case-sensitive and numbers may have spaces around them. Whatever is no member, such as
// 5, -1, a fraction, empty text or a number too large, gives the fallback.
TEST(EnumUtil, TakesOnlyExactNamesAndMemberNumbers) {
    using enum Difficulty;
    const std::pair<const char*, Difficulty> cases[] = {
        {"Hard", Hard},  {"hard", Normal}, {" 3 ", Insane},
        {"0", Null},     {"5", Normal},    {"-1", Normal},
        {"2.0", Normal}, {"", Normal},     {"99999999999999", Normal},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(EnumUtil::EnumFromString(text, Normal), expected) << text;
}

// Dials are equal when their type is, whatever their count: adding MoreXP with 7 changes nothing
// in size, and asking to remove it with 9 finds the one with 1.
TEST(Lists, FindRecordsByTheirOwnComparisonAndCopyThemDeeply) {
    std::vector<WishDial> dials{{WishType::MoreXP, 1}};
    ListUtil::Add(dials, {WishType::MoreXP, 7});
    EXPECT_EQ(dials.size(), 1U);
    EXPECT_TRUE(ListUtil::Remove(dials, {WishType::MoreXP, 9}));
    EXPECT_FALSE(ListUtil::Remove(dials, {WishType::MoreXP, 9}));

    const std::vector wishes{std::make_shared<Wish>("moredamage")};
    const auto copies = CloneUtil::copyList(wishes);
    EXPECT_NE(copies[0], wishes[0]);
    EXPECT_EQ(copies[0]->type, WishType::MoreDamage);
    EXPECT_FALSE(copies[0]->absolute);
}

class Helpers : public EngineTest {
protected:
    Helpers() { startEngine(); }
    static Ref<DogTag> member() { return Scene::create("member")->add<DogTag>(); }
};

// Slots read first, second, third. Removing second frees slot 1, which late takes, so second
// returns as a fourth member and the length grows from 3 to 7.
TEST_F(Helpers, MembersOfAnArrayKeepTheirSlotsUntilItIsCompacted) {
    MyArray<DogTag> array(3);
    const Ref<DogTag> first = member(), second = member(), third = member();
    for (DogTag* tag : {first, second, third, first->object().add<DogTag>()}) array.addByID(tag);
    EXPECT_EQ(array.max_count, 3) << "a second component of one object is no new member";

    array.removeByID(second);
    const Ref<DogTag> late = member();
    array.addByID(late);
    EXPECT_EQ(array[1], late);

    array.addByID(second);
    EXPECT_EQ(array.array_length(), 7);

    late->object().destroy();
    // The destroyed object is gone after a step. reOrder then closes its gap, leaving first,
    // third, second.
    step();
    array.reOrder();
    EXPECT_EQ(array.max_count, 3);
    EXPECT_EQ(array[1], third);

    first->object().setActive(false);
    EXPECT_EQ(array.cleanInactiveAndGetCount(), 2);
    EXPECT_FALSE(array[0]);
}

// One second passes at normal speed and one at scale 0, so the age is 1. The null monster added
// under the same number does not disturb it, and an unknown number gives 0.
TEST_F(Helpers, MonstersAgeOnlyWhileTheGameRuns) {
    EnemyList list;
    list.addMonster(7, member());
    list.addMonster(7, nullptr);
    runFor(1);
    Time::setScale(0);
    runFor(1);
    EXPECT_NEAR(list.getID(7), 1, 0.05);
    EXPECT_EQ(list.getID(8), 0);
}

TEST_F(Helpers, NormalDrawsSpreadByAThirdAndStayInRange) {
    constexpr int draws = 4000;
    float squares = 0;
    for (int i = 0; i < draws; ++i) {
        const float draw = Get::RandomNormal();
        ASSERT_LE(std::abs(draw), 1);
        squares += draw * draw;
    }
    // The root mean square estimates the spread around zero. With 4000 draws its usual error is
    // about 0.004, so a tolerance of 0.02 leaves ample room for chance.
    EXPECT_NEAR(std::sqrt(squares / draws), 0.333, 0.02);
}

TEST_F(Helpers, AMissingPictureFallsBackOnTheEmptySlot) {
    EXPECT_EQ(Get::getSprite("No/such").path(), "GUI/Inventory/empty_inventory_slot");
    EXPECT_EQ(Get::getIslandSprite(EnvType::DarkForest, IslandType::Temporary).path(),
              "Levels/Islands/dark_forest_temporary_island");
    EXPECT_EQ(Get::getIslandSprite(EnvType::DarkDesert, IslandType::Either).path(),
              "Levels/Islands/desert_permanent_island");
}

}  // namespace

}  // namespace ombrevale
