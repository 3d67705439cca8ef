#include "play/by_hand_test.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/system/files.h"
#include "platform/widgets/text.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/core/time.h"
#include "screens/level_list.h"

namespace ombrevale {
namespace {

constexpr float longest_wave = 240;

void require(bool happened, const std::string& what) {
    if (!happened) throw std::runtime_error("waited in vain for " + what);
}

}  // namespace

ByHandTest::ByHandTest() {
    const std::string level = Files::read(options.assets_folder + "/../tests/play/short_level.json").value();
    for (const char* name : {"pillow_meadow", "millpond", "twin_brooks", "last_oasis", "midnight_gate"}) {
        writeAsset(fmt::format("levels/{}.json", name), level);
    }
}

GameState ByHandTest::state() {
    return Central::Instance->state;
}

std::string ByHandTest::textOf(const std::string& path) {
    return find(path).getInChildren<Text>()->shownText();
}

void ByHandTest::click(const std::string& path) {
    require(waitUntil([&] { return canTap(find(path)); }, 5), path + " to come within reach");
    tap(path);
}

void ByHandTest::waitFor(GameState wanted) {
    require(waitUntil([wanted] { return state() == wanted; }), enumName(wanted));
    runFor(0.3f);  // The screen's fade.
}

void ByHandTest::openMap(int reached_level) {
    boot();
    click("slot_0/card");
    Central::Instance->level_list->setMaxLvl(reached_level);
    Central::Instance->changeState(GameState::LevelList, "Start");
    waitFor(GameState::LevelList);
}

void ByHandTest::enterLevel(int level) {
    click(fmt::format("level_{}", level));
    click("play_level");
    click("confirm_start/page/yes");
    waitFor(GameState::InGame);
    require(waitUntil([] { return isShown("start_wave"); }), "the wave button");
}

void ByHandTest::playWave() {
    const int wave = Moon::Instance->current_wave;
    click("start_wave");
    // Holding the countdown keeps the next wave from setting off while these monsters still walk.
    const auto over = [wave] {
        Peripheral::Instance->next_wave_time = std::floor(Peripheral::Instance->TIME) + 20;
        return Moon::Instance->current_wave > wave && Peripheral::Instance->monstersOnField() == 0;
    };
    require(waitUntil(over, longest_wave), "the end of the wave");
}

void ByHandTest::winLevel() {
    while (Moon::Instance->current_wave < Moon::Instance->GetWaveCount()) playWave();
    waitFor(GameState::Won);
}

void ByHandTest::loseLevel() {
    Peripheral::Instance->SetHealth(1, false);
    click("start_wave");
    require(waitUntil([] { return state() == GameState::Lost; }, longest_wave), "the castle to fall");
    waitFor(GameState::Lost);
}

void ByHandTest::expectPlayable() {
    waitFor(GameState::InGame);
    const float time = Peripheral::Instance->TIME;
    runFor(0.2f);
    EXPECT_GT(Peripheral::Instance->TIME, time);
    click("ingame_pause/pause");
    EXPECT_EQ(Time::scale(), 0);
    click("ingame_pause/pause");
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace ombrevale
