/*
 * Plays the game the way a player does, through taps and waits, as building blocks for the play
 * tests. A tap waits until its control can be reached, and a control that never comes within reach
 * throws, which ends the test at the step that failed. The steps lean on each other's end state:
 * the map is opened by a boot, a level is entered from the map, and waves are called from inside
 * the level.
 */
#include "play/by_hand_test.h"

#include <fmt/core.h>

#include <stdexcept>

#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/core/time.h"
#include "platform/widgets/text.h"
#include "screens/level_list.h"

namespace ombrevale {
namespace {

constexpr float longest_wave = 240;
constexpr const char* short_wave = R"({"time_start": "Day", "time_end": "Day", "points": 10,
    "wavelets": [{"interval": 1, "end_wait": 20, "enemies": [{"name": "Soldier", "c": 2, "p": 0}]}]})";

void insist(bool happened, const std::string& what) {
    if (!happened) throw std::runtime_error("waited in vain for " + what);
}

}  // namespace

ByHandTest::ByHandTest() {
    // Four equal waves per level. The 900 and the 20 are what dreams_status and health_status show
    // when a level starts.
    for (const char* name : {"pillow_meadow", "millpond", "last_oasis", "midnight_gate"}) {
        defineLevel(name, std::vector<std::string>(4, short_wave), 900, 20);
    }
}

GameState ByHandTest::state() {
    return central().state;
}

std::string ByHandTest::textOf(const std::string& path) {
    return find(path).getInChildren<Text>()->shownText();
}

void ByHandTest::click(const std::string& path) {
    insist(waitUntil([&] { return canTap(find(path)); }, 5), path + " to come within reach");
    tap(path);
}

void ByHandTest::waitFor(GameState wanted) {
    waitForState(wanted);
    runFor(0.3f);  // The screen's fade.
}

void ByHandTest::openMap(int reached_level) {
    boot();
    click("slot_0/card");
    // Raised before the map state is entered, so that the map opens with this progress already
    // set.
    central().level_list->setMaxLvl(reached_level);
    central().changeState(GameState::LevelList, "Start");
    waitFor(GameState::LevelList);
}

void ByHandTest::enterLevel(int index) {
    click(fmt::format("level_{}", index));
    click("play_level");
    click("confirm_start/page/yes");
    waitFor(GameState::InGame);
    insist(waitUntil([] { return isShown("start_wave"); }), "the wave button");
}

void ByHandTest::playWave() {
    // Read before the tap, because the wave counts as over only once current_wave has passed this
    // value and the field is empty.
    const int wave = moon().current_wave;
    click("start_wave");
    // Holding the countdown keeps the next wave from setting off while these monsters still walk.
    const auto over = [wave] {
        // Set again at each poll: with TIME at 31.7 the next wave is due at 51, and that moment
        // keeps moving ahead until the field is empty.
        level().next_wave_time = std::floor(level().TIME) + 20;
        return moon().current_wave > wave && level().monstersOnField() == 0;
    };
    insist(waitUntil(over, longest_wave), "the end of the wave");
}

void ByHandTest::winLevel() {
    while (moon().current_wave < moon().GetWaveCount()) playWave();
    waitFor(GameState::Won);
}

void ByHandTest::loseLevel() {
    // Two soldiers take the health only from 20 to 18, so without this cut the wave would not lose
    // the level.
    level().SetHealth(1, false);
    click("start_wave");
    insist(waitUntil([] { return state() == GameState::Lost; }, longest_wave), "the castle to fall");
    waitFor(GameState::Lost);
}

void ByHandTest::expectPlayable() {
    waitFor(GameState::InGame);
    const float time = level().TIME;
    runFor(0.2f);
    EXPECT_GT(level().TIME, time);
    click("ingame_pause/pause");
    EXPECT_EQ(Time::scale(), 0);
    // The second tap resumes, so the level runs on for whatever the test does next.
    click("ingame_pause/pause");
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace ombrevale
