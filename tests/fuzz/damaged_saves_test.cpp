/*
 * Plays a real game to get a sound save, then has each damaged copy of it loaded in a freshly
 * booted game. A copy must either be set aside unchanged or lead to a game that can start a level,
 * play and save again.
 */
#include "flow/central.h"
#include "flow/peripheral.h"
#include "fuzz/fuzz_test.h"
#include "platform/system/files.h"
#include "saves/multi_level_state_saver.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

class DamagedSaves : public FuzzTest {
protected:
    /// A game three waves into a late level, with towers of every family, a wreck and potions.
    std::string soundSave() {
        // An ASSERT cannot be used here, because it returns without a value.
        EXPECT_TRUE(enter(8));
        for (const char* kind :
             {"sensible_tower", "airy_tower", "vexing_tower", "sensible_city", "sensible_tower_ghost", "modulator"}) {
            buildToy(kind, pointOnPath(0.1f));
        }
        island("island_9").MakeDeadIsland(10'000);
        for (const WishType wish : {WishType::Sensible, WishType::MoreXP, WishType::MoreHealth})
            level().my_inventory->AddWish(wish, 1, 2);
        for (int wave = 0; wave < 3; ++wave) beatWave();
        return Files::read(slot().summary.getFileName()).value();
    }

    /// The save is either put aside whole, or played on without a fault and then read again.
    const Trial resume = [this](const std::string& save) {
        const std::string file = options.data_folder + "/slot0.json";
        ASSERT_TRUE(Files::writeAtomically(file, save));
        boot();
        central().game_saver->SelectSaveGame(0);
        if (Files::exists(file + ".unreadable-1")) {
            EXPECT_EQ(Files::read(file + ".unreadable-1"), save);
            EXPECT_TRUE(logged("slot0.json"));
            return;
        }
        if (awaitLoad()) playOn();
        if (central().state != GameState::LevelList) central().changeState(GameState::LevelList, "ToMap");
        // A damaged save may report a highest level outside the range, so it is clamped before a
        // level is chosen.
        central().setCurrentLevel(std::clamp(central().getMaxLevel(), 0, Central::last_level));
        central().changeState(GameState::Loading, "NewLevel");
        EXPECT_TRUE(awaitLoad()) << "no level can be started";
        playOn();
        // This boot meets the file as the game has since left it, which must now be readable.
        boot();
        EXPECT_FALSE(Files::exists(file + ".unreadable-1"));
    };
};

TEST_F(DamagedSaves, ArePlayedOnOrPutAside) {
    // The save is built once, before the first attempt empties the data folder, and the cases
    // share its text.
    fuzz(12, soundSave(), resume);
}

}  // namespace
}  // namespace ombrevale
