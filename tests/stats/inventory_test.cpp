/*
 * Checks how wishes and potions are stacked, limited, saved, used and collected in a running
 * arena. A wish enters the inventory directly or by tapping a dropped collectible, and using it
 * changes a level stat, the health or a tower's experience. Stacks are told apart by type and
 * strength, so a potion must be used with the strength it was added with. Waits are chosen just
 * before and just after a moment of change, at different game speeds, to tell game time from real
 * time.
 */
#include "stats/wishes/inventory.h"
#include "controls/items/my_wish_button.h"
#include "flow/moon.h"
#include "flow/score_keeper.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/wishes/variable_stat.h"
#include "support/tower_test.h"
#include "towers/collectibles/effect_button.h"
#include "towers/collectibles/wish_maker.h"
#include "towers/collectibles/wishes.h"

namespace ombrevale {
namespace {

class InventoryTest : public TowerTest {
protected:
    // The inventory belongs to the level, so the arena has to be entered before it can be reset.
    void SetUp() override {
        enterArena();
        inventory().InitWishes();
        moon().SetWishDials({});
    }

    static Inventory& inventory() { return *level().my_inventory; }
    static bool use(WishType type, float strength = 1) { return inventory().UseWish(Wish{type, strength, 0.0f}); }

    static Object& dropOne(WishType type, Vec2 place) {
        WishMaker::Instance->onWishMake({Wish{type, 1000.0f}}, Vec3{place, 0});
        // Relies on the new collectible being the last child of its container.
        return *Wishes::Instance->object().childList().back();
    }
};

// The damage potions form two stacks, four of strength 1 and two of strength 0.25. Adding -1 takes
// one away and returns the new count, 3. Taking 4 from a wish of 3.5 is refused.
TEST_F(InventoryTest, WishesPoolAndPotionsStackByStrengthAndSurviveASave) {
    inventory().AddWish(WishType::Sensible, 3.5f, 1);
    for (const float strength : {1.0f, 0.25f, 1.0f}) inventory().AddWish(WishType::MoreDamage, strength, 2);
    EXPECT_FALSE(inventory().SubtractWish(WishType::Sensible, 4));
    EXPECT_EQ(inventory().AddWish(WishType::MoreDamage, 1, -1), 3);

    inventory().setWishList(inventory().getWishList());
    const std::vector<Wish> held = inventory().getWishList();
    ASSERT_EQ(held.size(), 3U);
    EXPECT_EQ(held[0].strength, 3.5f);
    EXPECT_EQ(held[1].count, 3);
    EXPECT_EQ(held[2].strength, 0.25f);
}

// The counts add up past the range of int three times over. Both the stack and the tally must stop
// at the largest value instead of wrapping round.
TEST_F(InventoryTest, CountsFromADamagedSaveStopAtTheLargestWholeNumber) {
    constexpr int most = std::numeric_limits<int>::max();
    ScoreKeeper::Instance->setPossibleWishes({});
    Wish saved{WishType::MoreDamage, 1, 0.0f};
    saved.count = most;
    inventory().setWishList({saved, saved});
    inventory().AddWish(WishType::MoreDamage, 1, most);

    EXPECT_EQ(inventory().GetWishCount(WishType::MoreDamage), most);
    const WishDial* tally = ScoreKeeper::Instance->getPossibleWish(WishType::MoreDamage);
    ASSERT_NE(tally, nullptr);
    EXPECT_EQ(tally->count, most);
}

TEST_F(InventoryTest, AFullInventoryKeepsNothingUntilASlotIsFreed) {
    // Each strength opens a new stack, so this counts the slots. The limit of 100 ends the test if
    // the inventory never fills.
    int stacks = 0;
    while (inventory().AddWish(WishType::MoreHealth, static_cast<float>(stacks + 1), 1) > 0) ASSERT_LT(++stacks, 100);
    EXPECT_GE(stacks, 6);

    // Health is full, so the potion is refused and stays in its slot. After a loss of 5 the potion
    // of strength 2 restores 2, from 995 to 997, and its slot becomes free.
    EXPECT_FALSE(use(WishType::MoreHealth, 2));
    level().AdjustHealth(-5);
    EXPECT_TRUE(use(WishType::MoreHealth, 2));
    EXPECT_EQ(level().health, 997);
    EXPECT_GT(inventory().AddWish(WishType::MoreXP, 1, 1), 0);
}

TEST_F(InventoryTest, ADamagePotionBoostsHitsForThirtyGameSecondsOneAtATime) {
    HitMe& monster = placeDummy({});
    const auto hit = [&monster] { return monster.MassMe(std::vector<float>{35, 0}); };
    const float plain = hit();
    inventory().AddWish(WishType::MoreDamage, 1, 2);
    EXPECT_TRUE(use(WishType::MoreDamage));
    EXPECT_FALSE(use(WishType::MoreDamage));
    EXPECT_EQ(inventory().GetWishCount(WishType::MoreDamage), 1);

    // The pause shows that the 40 seconds do not count. At the Fast speed, twice the normal one,
    // 14.5 and 15.5 seconds are 29 and 31 of game time, either side of the potion's 30.
    level().Pause(true);
    runFor(40);
    level().ChangeTime(TimeScale::Fast);
    runFor(14.5f);
    EXPECT_FLOAT_EQ(hit(), plain * 1.3f);
    runFor(1);
    EXPECT_FLOAT_EQ(hit(), plain);
}

// A quarter of 10 is 2.5, of which 2 are paid, a little after the gain itself. The remaining half
// is not paid when the potion ends.
TEST_F(InventoryTest, ADreamPotionPaysItsShareOfGainsInWholeDreams) {
    inventory().AddWish(WishType::MoreDreams, 1, 1);
    ASSERT_TRUE(use(WishType::MoreDreams));
    level().addDreams(10, {}, true);
    EXPECT_EQ(level().dreams, 1010);
    runFor(3.1f);
    EXPECT_EQ(level().dreams, 1012);

    // The used potion keeps its entry while it works and loses it after 30 seconds; here 3.1 + 28
    // = 31.1 have passed.
    EXPECT_EQ(inventory().wishes.size(), 2U);
    runFor(28);
    EXPECT_EQ(level().dreams, 1012);
    EXPECT_EQ(inventory().wishes.size(), 1U);
}

TEST_F(InventoryTest, ABoostDoesNotOutliveItsLevel) {
    inventory().AddWish(WishType::MoreDamage, 1, 1);
    ASSERT_TRUE(use(WishType::MoreDamage));
    load("LoadStartLevelSnapshot");
    // A stat of 1 is the value without any boost.
    EXPECT_EQ(level().getStat(WishType::MoreDamage)->getStat(), 1);
}

TEST_F(InventoryTest, AnEmptiedStackIsNeitherUsableNorRestored) {
    inventory().AddWish(WishType::MoreDamage, 1, 1);
    ASSERT_TRUE(use(WishType::MoreDamage));
    const std::vector<Wish> saved = inventory().getWishList();
    // Ends the running boost by hand, so that the refusal below comes from the empty stack and not
    // from the rule of one potion at a time.
    level().getStat(WishType::MoreDamage)->effects.clear();
    EXPECT_FALSE(use(WishType::MoreDamage));

    inventory().setWishList(saved);
    EXPECT_EQ(inventory().wishes.size(), 1U);
}

TEST_F(InventoryTest, AnArmedExperiencePotionGoesToTheTappedTowerOnce) {
    const Toy& toy = buildTower("sensible_tower", 4);
    toy.rune->setMaxLevel(3);
    inventory().AddWish(WishType::MoreXP, 1, 1);
    inventory().AddWish(WishType::MoreXP, 0.25f, 1);
    step();
    tap(inventory().getWishButton(WishType::MoreXP)->object());
    screenshot("towers_experience_potion");

    // The first tap spends the armed potion and selects no island. The second selects the island
    // and gives nothing, although another potion is still held.
    tap(island(4).object());
    EXPECT_EQ(toy.rune->xp, 50);
    EXPECT_EQ(Monitor::Instance->island_selected, "BAD");
    tap(island(4).object());
    EXPECT_EQ(toy.rune->xp, 50);
    EXPECT_EQ(Monitor::Instance->island_selected, "island_4");
}

TEST_F(InventoryTest, AKillPaysDreamsAndExperienceAndItsWishIsCollectedByATap) {
    const Toy& toy = buildTower("vexing_tower", 1);
    toy.rune->setMaxLevel(3);
    HitMe& monster = send("Soldier", 1);
    monster.stats.inventory = {Wish{WishType::MoreHealth, 1000.0f}};
    ASSERT_TRUE(waitUntil([] { return inUse("Wishes/MoreHealth") == 1; }));
    EXPECT_EQ(level().dreams, 955);
    EXPECT_FLOAT_EQ(toy.rune->dmg_xp, 20);

    runFor(0.7f);
    screenshot("towers_collectible");
    tap(*Wishes::Instance->object().child(0));
    EXPECT_EQ(inventory().GetWishCount(WishType::MoreHealth), 1);
    // The collected object goes out of use, so it can neither be tapped again nor expire.
    EXPECT_EQ(inUse("Wishes/MoreHealth"), 0);
}

// The pause does not use up its time, and the faster speed does not shorten it: it is still there
// after 7.8 real seconds and gone after 8.2.
TEST_F(InventoryTest, ACollectibleDriftsInwardsAndLastsEightRealSecondsOfPlay) {
    const Object& wish = dropOne(WishType::MoreHealth, {-8, 4});
    level().Pause(true);
    runFor(10);
    level().ChangeTime(TimeScale::SuperFastPress);
    runFor(7.8f);
    EXPECT_TRUE(wish.activeSelf());
    EXPECT_GT(wish.position().x, -5);
    EXPECT_LT(wish.position().y, 1);
    runFor(0.4f);
    EXPECT_FALSE(wish.activeSelf());
}

}  // namespace

}  // namespace ombrevale
