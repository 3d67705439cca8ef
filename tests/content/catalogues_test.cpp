/*
 * Holds the game's catalogues to known answers: level caps and modifiers, tower prices, monster
 * health and experience, colours, pictures and terms. The fixture starts the engine for each test,
 * and a test that alters what a catalogue hands out can call `startEngine` again to begin afresh.
 * The expected figures follow the game's data, so a change of balance may have to be made here as
 * well.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "content/catalogues/asset_visual_store.h"
#include "content/catalogues/catalogue_check.h"
#include "content/catalogues/enemy_store.h"
#include "content/catalogues/level_store.h"
#include "content/catalogues/tower_store.h"
#include "content/catalogues/visual_store.h"
#include "monsters/enemy_stats.h"
#include "platform/data/terms.h"
#include "platform/widgets/image.h"
#include "support/engine_test.h"

namespace ombrevale {

namespace {

using R = RuneType;

class Catalogues : public EngineTest {
protected:
    Catalogues() { startEngine(); }
    static AssetVisualStore& pictures() {
        if (!AssetVisualStore::Instance) Scene::instantiate("Managers/AssetVisualStore");
        return *AssetVisualStore::Instance;
    }
};

TEST_F(Catalogues, LevelCapsRiseWithTheCampaign) {
    using enum Difficulty;
    // Each row ends with the cap it expects. The kind of toy matters as well as the rune: at level
    // 0 on Normal, a Sensible tower of the normal kind may reach 1, but its hero 0.
    const std::tuple<int, Difficulty, RuneType, ToyType, int> cases[] = {
        {0, Normal, R::Sensible, ToyType::Normal, 1}, {0, Normal, R::Sensible, ToyType::Hero, 0},
        {-1, Null, R::Sensible, ToyType::Hero, 1},    {2, Hard, R::Airy, ToyType::Hero, 1},
        {2, Normal, R::Vexing, ToyType::Normal, 0},   {2, Test, R::SensibleCity, ToyType::Normal, 1},
        {5, Insane, R::Airy, ToyType::Hero, 4},       {5, Insane, R::Slow, ToyType::Temporary, 0},
        {8, Normal, R::Vexing, ToyType::Normal, 6},   {8, Normal, R::Castle, ToyType::Hero, 1},
        {9, Hard, R::Vexing, ToyType::Hero, 10},      {12, Normal, R::Airy, ToyType::Normal, 10},
    };
    for (const auto& [level, difficulty, rune, toy, cap] : cases) {
        EXPECT_EQ(LevelStore::getMaxLevel(level, difficulty, rune, toy), cap) << level << " " << enumName(rune);
    }
}

TEST_F(Catalogues, LevelModifiersAreSharedForTheLengthOfOneGame) {
    EXPECT_EQ(LevelStore::getLevelSettings(0).size(), 1U);
    EXPECT_EQ(LevelStore::getLevelMod(0, Difficulty::Hard)->ToString(),
              "dream_0.3|lull_mult_1.2|interval_mult_1.2|percent_lvl_xp_per_wave_5");
    EXPECT_EQ(LevelStore::getLevelMod(1, Difficulty::Hard)->ToString(),
              "lull_mult_1.05|interval_mult_1.05|percent_lvl_xp_per_wave_4");

    // The change is made through one fetch and seen through the next, so both give the same
    // object. Only the second start of the engine brings back the -0.4.
    LevelStore::getLevelMod(3, Difficulty::Normal)->sensible_wish_uplift = -99;
    EXPECT_EQ(LevelStore::getLevelMod(3, Difficulty::Normal)->sensible_wish_uplift, -99);
    startEngine();
    EXPECT_EQ(LevelStore::getLevelMod(3, Difficulty::Normal)->sensible_wish_uplift, -0.4f);
}

TEST_F(Catalogues, TowersArePricedInTheCurrencyOfTheirClass) {
    // The kind of toy can change the currency alone: `sensible_tower` costs 40 dreams as a normal
    // tower and 40 wishes as a temporary one. The last column is the ammunition, -1 in each row
    // but the ghost's.
    const std::tuple<RuneType, ToyType, const char*, CostType, float, int> cases[] = {
        {R::Sensible, ToyType::Normal, "sensible_tower", CostType::Dreams, 40, -1},
        {R::Sensible, ToyType::Temporary, "sensible_tower", CostType::Wishes, 40, -1},
        {R::Airy, ToyType::Hero, "airy_tower_hero", CostType::AiryHeroPoint, 1, -1},
        {R::Slow, ToyType::Temporary, "slow_ghost", CostType::Wishes, 5, 20},
        {R::Castle, ToyType::Hero, "castle", CostType::Dreams, 9999, -1},
    };
    for (const auto& [rune, toy, name, currency, price, ammo] : cases) {
        const auto kind = TowerStore::getBasicStats(rune, toy);
        EXPECT_EQ(std::tie(kind->name, kind->cost_type->type, kind->cost_type->amount, kind->ammo),
                  std::tie(name, currency, price, ammo));
    }
    EXPECT_EQ(TowerStore::getBasicName(R::FakeCastle, ToyType::Normal), "castle");
    EXPECT_EQ(TowerStore::getXpReqs(ToyType::Hero, R::Castle).back(), 0);
    EXPECT_EQ(TowerStore::getXpReqs(ToyType::Hero, R::Airy).back(), 3120);
}

TEST_F(Catalogues, MonstersShowTheHealthThatTheirMassGives) {
    // The list follows the order of `enumValues`, so a new enemy type needs its figure at the
    // matching place, or the figures after it no longer line up.
    std::vector<int> health;
    for (const EnemyType type : enumValues<EnemyType>()) health.push_back(EnemyStore::getHealth(type));
    EXPECT_EQ(health, (std::vector{0,  86,  43, 43, 57,  43,  43,  57,  86,  57,  64, 64,
                                   50, 157, 86, 71, 114, 100, 100, 129, 121, 214, 71}));
    EXPECT_FLOAT_EQ(EnemyStore::getEffectiveMass(EnemyType::AssemblyPlane), 60);
    EXPECT_FLOAT_EQ(EnemyStore::getEffectiveMass(EnemyType::Soldier), 3.6f);
    // Two masses added up: 7 / 0.825 + 4 is about 12.48 and 4.5 / 0.875 + 4 about 9.14, together
    // some 21.63.
    EXPECT_FLOAT_EQ(enemyStats(EnemyType::SturdyTank).getModifiedMass(), 7 / 0.825f + 4 + (4.5f / 0.875f + 4));
    EXPECT_EQ(EnemyStore::getDefenseAmount(0.35f), 2);
    EXPECT_EQ(EnemyStore::getDefenseAmount(0.3f), -1);
    EXPECT_EQ(EnemyStore::getEnemyDescription(EnemyType::Null), "Null: Some random enemy, I don't know.");
}

TEST_F(Catalogues, AMonsterNeverPaysMoreExperienceThanItsPool) {
    enemyStats frog(EnemyType::Frog);
    frog.SetXp(10);
    // The share is taken of the first 10, then cut to what is left: 0.8 pays 8, 0.3 would pay 3
    // but only 2 remain, and after that there is nothing.
    EXPECT_EQ(frog.getXp(0.8f), 8);
    EXPECT_EQ(frog.getXp(0.3f), 2);
    EXPECT_EQ(frog.getXp(0.3f), 0);

    frog.point_factor = 5;
    enemyStats copy = frog.DeepClone();
    // The added 0.5 joins the copy's own strength of 1 and makes 1.5, while the original keeps its
    // 1, so the two inventories are separate.
    copy.addWish({WishType::MoreDreams, 0.5f, 0.0f});
    EXPECT_EQ(copy.point_factor, 0);
    EXPECT_EQ(copy.inventory.size(), 4U);
    EXPECT_EQ(copy.getWish(WishType::MoreDreams)->strength, 1.5f);
    EXPECT_EQ(frog.getWish(WishType::MoreDreams)->strength, 1);
}

TEST_F(Catalogues, DuskBorrowsTheColoursOfDawn) {
    EXPECT_EQ(VisualStore::getTimeOfDay(EnvType::Forest, TimeName::Dusk).bg_color.b, 1.0811965f);
    EXPECT_EQ(VisualStore::getTimeOfDay(EnvType::DarkDesert, TimeName::Dawn).glowy_color, Color::white());
    EXPECT_TRUE(logged("Could not find a time of day for DarkDesert Dawn"));
}

TEST_F(Catalogues, AMissingStageFallsBackOnTheBasicPicture) {
    EXPECT_EQ(pictures().getSprite(R::Slow, ToyType::Temporary, TowerSpriteType::Diffuse2ndSkill, false)->type,
              TowerSpriteType::Basic);
    EXPECT_FALSE(pictures().getSprite(R::Slow, ToyType::Temporary, TowerSpriteType::Basic, true));
    EXPECT_EQ(TowerStore::getPreviewSprite(R::Null, ToyType::Null), pictures().selected_island_sprite);
}

TEST_F(Catalogues, ADialCountsDownAndIgnoresImpossibleTimes) {
    const Ref<Image> dial = Scene::create("dial")->add<Image>();
    // The frame is 60 times the share of time gone by: 15 left of 30 gives `round_30`. The last
    // three rows are impossible times, which leave the frame as it was, so their answer depends on
    // the third row coming just before them.
    const std::tuple<float, float, const char*> steps[] = {
        {30, 30, "round_0"},  {0, 30, "round_60"}, {15, 30, "round_30"},
        {40, 30, "round_30"}, {0, 0, "round_30"},  {-1, 0, "round_30"},
    };
    for (const auto& [left, whole, frame] : steps) {
        pictures().setTime(dial, left, whole, true);
        EXPECT_TRUE(dial->sprite.path().ends_with(frame)) << left << " of " << whole;
        EXPECT_TRUE(dial->object().activeSelf());
    }
    pictures().setTime(dial, -1, 30, true);
    EXPECT_FALSE(dial->object().activeSelf());
}

TEST_F(Catalogues, TheMapsButtonsCallTheirPagesByThePagesOwnTitles) {
    const auto lower = [](std::string text) {
        // `std::tolower` is undefined for negative values other than EOF, and a plain char can be
        // negative in accented and Korean terms.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const Language before = Terms::language();
    for (const char* code : {"en", "pt-BR", "ko"}) {
        Terms::setLanguage(Terms::languageFromCode(code).value());
        for (const auto& [button, title] :
             {std::pair{"Map - Hero Skills", "Hero Skills"}, {"Map - Rewards", "Rewards List"}}) {
            EXPECT_TRUE(lower(Terms::get(title)).starts_with(lower(Terms::get(button)))) << code << " " << button;
        }
    }
    Terms::setLanguage(before);
}

TEST_F(Catalogues, TheCheckPassesOnTheGamesDataAndNamesAMissingTerm) {
    Terms::check();
    checkCatalogues();

    // The engine is stopped before the file is replaced, so the next start works from the emptied
    // units and the check has names to report.
    stopEngine();
    writeAsset("terms/units.json", "{}");
    startEngine();
    checkCatalogues();
    EXPECT_TRUE(takeFault(" - Label\""));
    EXPECT_TRUE(takeFault(" - String\""));
}

}  // namespace

}  // namespace ombrevale
