/*
 * Walks through the menus, the map and the display inside a level by taps, and checks what they
 * show and where they lead. The tests run on short levels whose numbers are known: nobody defends
 * the castle in most of them, so each wave of two soldiers costs two health, and the saved waves
 * can be told apart by wave number and health. After a step that could leave the game paused or
 * stuck, expectPlayable taps on to prove that it still runs.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "flow/central.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "platform/audio/audio.h"
#include "platform/core/time.h"
#include "platform/data/json.h"
#include "platform/data/terms.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "play/by_hand_test.h"
#include "screens/dynamic_loading_background.h"
#include "screens/eagle_eyes.h"
#include "screens/level_list.h"
#include "screens/motion/fade_me.h"
#include "towers/island_button.h"

namespace ombrevale {
namespace {

using MenusTest = ByHandTest;

bool isUsable(const Object& button) {
    // Tells whether a button would react, not whether it is shown. The object must have a Button.
    return button.get<Button>()->interactable;
}

TEST_F(MenusTest, FromTheTitleToAWinAndTheNextLevel) {
    boot();
    click("slot_1/card");
    waitFor(GameState::LevelList);
    EXPECT_TRUE(isShown("start_here"));
    // In a new slot only the first level is open, and the market stays hidden until that level is
    // won.
    EXPECT_FALSE(isUsable(find("level_1")));
    EXPECT_FALSE(isShown("open_market"));

    enterLevel(0);
    EXPECT_EQ(textOf("health_status"), "20");
    EXPECT_EQ(textOf("dreams_status"), "900");
    click("island_1");
    click("build_sensible_tower");
    click("build_sensible_tower");
    EXPECT_TRUE(island("island_1").my_toy);
    // Compared with the level's own value and not with a price, so the tower's cost may change
    // without touching the test.
    EXPECT_EQ(textOf("dreams_status"), toText(level().dreams));
    EXPECT_LT(level().dreams, 900);

    winLevel();
    EXPECT_EQ(textOf("won_score"), std::to_string(ScoreKeeper::Instance->getTotalScore()));
    click("won_continue");
    waitFor(GameState::LevelList);
    EXPECT_FALSE(isShown("start_here"));
    EXPECT_TRUE(isShown("open_market"));
    enterLevel(1);
    expectPlayable();
}

TEST_F(MenusTest, ALostLevelOffersTheWavesThatWereSaved) {
    openMap(1);
    enterLevel(1);
    loseLevel();
    // The level was lost in its first wave, so there is no saved wave to go back to.
    EXPECT_FALSE(isShown("lost_back_one/button"));
    click("lost_restart");
    expectPlayable();
    EXPECT_EQ(textOf("health_status"), "20");

    playWave();
    playWave();
    loseLevel();
    // Two waves are over, so one step back leads to wave 1, and a second step would lead to the
    // start, which restart already covers.
    EXPECT_FALSE(isShown("lost_back_two/button"));
    click("lost_back_one/button");
    expectPlayable();
    EXPECT_EQ(moon().current_wave, 1);
    // The 18 left after the first wave, and neither the 16 after the second nor the 1 that
    // loseLevel set.
    EXPECT_EQ(textOf("health_status"), "18");

    loseLevel();
    click("lost_to_map");
    waitFor(GameState::LevelList);
    enterLevel(0);
    expectPlayable();
}

TEST_F(MenusTest, GoingBackFromTheMenuPlaysOnAtNormalSpeed) {
    openMap(1);
    enterLevel(1);
    // Two finished waves, so that going back one still lands on a saved wave, which the second
    // button then restarts.
    for (int wave = 0; wave < 2; ++wave) playWave();
    for (const char* button : {"menu_back_one", "menu_restart_wave"}) {
        SCOPED_TRACE(button);
        click("start_wave");
        runFor(1);
        click("fast_forward");
        ASSERT_EQ(Time::scale(), 2);
        click("open_menu");
        click(button);
        // Pausing and resuming gives back the speed it found, so the check for 1 in here fails if
        // fast forward was left on.
        expectPlayable();
        EXPECT_EQ(Time::scale(), 1);
        // The ring marks fast forward as on, so it has to go out together with the speed.
        EXPECT_EQ(find("fast_forward/ring").get<Image>()->color.a, 0);
    }
}

TEST_F(MenusTest, TheMenuGoesBackWithoutFlashingTheLoadingScreen) {
    openMap(1);
    enterLevel(1);
    for (int wave = 0; wave < 3; ++wave) playWave();
    // The order matters. Restarting the fourth wave stays at 3, and going back two from there
    // leads to 1.
    for (const auto& [button, wave] : {std::pair{"menu_restart_wave", 3}, {"menu_back_two", 1}}) {
        click("start_wave");
        runFor(1);
        click("open_menu");
        click(button);
        const auto& screen = *DynamicLoadingBackground::Instance->parent->canvas_group;
        // Here the wait is meant to run out: for its whole length the loading screen must not show
        // even faintly.
        EXPECT_FALSE(waitUntil([&] { return screen.alpha > 0; }, 1));
        expectPlayable();
        EXPECT_EQ(moon().current_wave, wave);
    }
}

TEST_F(MenusTest, EveryQuestionOfTheMenuCanBeCancelledInMidWave) {
    openMap();
    enterLevel(0);
    click("start_wave");
    runFor(1);
    // The name builds the ids of both buttons: restart gives menu_restart and
    // confirm_restart/page/no.
    for (const std::string name : {"restart", "to_map", "quit"}) {
        SCOPED_TRACE(name);
        click("open_menu");
        EXPECT_EQ(Time::scale(), 0);
        click("menu_" + name);
        // While the question is open, the menu behind it must not take a tap.
        EXPECT_FALSE(canTap(find("menu_continue")));
        click("confirm_" + name + "/page/no");
        click("menu_continue");
        expectPlayable();
    }
    // The wave must still come to its end after three interruptions, and the end brings the wave
    // button back.
    EXPECT_TRUE(waitUntil([] { return isShown("start_wave"); }, 240));
}

TEST_F(MenusTest, EveryQuestionOfTheMenuCanBeAnsweredYes) {
    openMap();
    enterLevel(0);
    // One wave is played first, as otherwise a restart to wave 0 would change nothing that could
    // be seen.
    playWave();
    click("open_menu");
    click("menu_restart");
    click("confirm_restart/page/yes");
    expectPlayable();
    EXPECT_EQ(moon().current_wave, 0);

    click("open_menu");
    click("menu_to_map");
    click("confirm_to_map/page/yes");
    // Goes by way of the title, so that the slot is opened anew. The first level saves no wave,
    // and so the map opens and the level can be entered from it.
    click("to_title");
    click("slot_0/card");
    enterLevel(0);
    expectPlayable();

    click("open_menu");
    click("menu_quit");
    click("confirm_quit/page/yes");
    EXPECT_TRUE(engine->quitting());
}

// A level left for the map is resumed by its slot until another level starts from the map, and then only from a wave
// of that level: the first level saves none.
TEST_F(MenusTest, TheSlotResumesOnlyTheLevelPlayedLast) {
    // Level 2 is not among the levels that the fixture shortens, so this test shortens it itself.
    defineLevel("twin_brooks", std::vector<std::string>(4, waveOf("Soldier", 2)), 900, 20);
    const auto leaveForTheMap = [this] {
        click("open_menu");
        click("menu_to_map");
        click("confirm_to_map/page/yes");
        waitFor(GameState::LevelList);
    };
    struct Case {
        int next, waves;
        bool resumed;
    };
    openMap(2);
    // Level 2 is left at a saved wave each time. Then level 1 is left after one wave and resumes
    // at wave 1; level 1 left before any wave is over resumes nothing, and neither does level 0
    // after a wave. In the last two cases level 2 must not come back either.
    for (const auto& [next, waves, resumed] : {Case{1, 1, true}, Case{1, 0, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(fmt::format("level {} after {} waves", next, waves));
        // Only the first case ends inside a level, the one that was resumed. The others end on the
        // map.
        if (state() == GameState::InGame) leaveForTheMap();
        central().level_list->setMaxLvl(2);
        central().changeState(GameState::LevelList, "Start");
        enterLevel(2);
        playWave();
        leaveForTheMap();
        enterLevel(next);
        for (int wave = 0; wave < waves; ++wave) playWave();
        leaveForTheMap();
        click("to_title");
        click("slot_0/card");
        // A fixed time and not a wait for a state, since two of the cases must show that no level
        // opens by itself.
        runFor(3);
        EXPECT_EQ(state(), resumed ? GameState::InGame : GameState::LevelList);
        if (resumed) {
            EXPECT_EQ(std::tuple(central().current_lvl, moon().current_wave), std::tuple(next, waves));
        }
    }
}

// Starting a level replaces only a level left at a saved wave, and the question says so only when there is one.
TEST_F(MenusTest, TheStartQuestionNamesAnUnfinishedLevelOnlyWhenThereIsOne) {
    // Opens the level's page, reads the question and backs out by No, so that nothing is started
    // and the map is as it was for the next call.
    const auto question = [this](int level) {
        click(fmt::format("level_{}", level));
        click("play_level");
        const std::string text = textOf("confirm_start/page/question");
        click("confirm_start/page/no");
        click("close_level");
        return text;
    };
    const std::string plain = "The level starts from its first wave.";
    const std::string replacing = "The level starts from its first wave, and replaces the level you left unfinished.";
    boot();
    click("slot_1/card");
    waitFor(GameState::LevelList);
    EXPECT_EQ(question(0), plain);

    defineLevel("twin_brooks", std::vector<std::string>(4, waveOf("Soldier", 2)), 900, 20);
    // Boots again and opens slot 0, which has more levels open but no level left unfinished.
    openMap(2);
    EXPECT_EQ(question(2), plain);
    enterLevel(2);
    // The finished wave is what makes level 2 count as unfinished. Entering and leaving alone
    // would save nothing.
    playWave();
    click("open_menu");
    click("menu_to_map");
    click("confirm_to_map/page/yes");
    waitFor(GameState::LevelList);
    EXPECT_EQ(question(1), replacing);
}

TEST_F(MenusTest, ASlotIsDeletedOnlyAfterAYes) {
    openMap();
    // The text of a slot without progress, read before the win so that the title's card can be
    // compared with it.
    const std::string new_game = textOf("slot_name");
    enterLevel(0);
    winLevel();
    click("won_continue");
    click("to_title");
    click("title_quit");
    // Both questions are answered No first, and the slot must come through with its progress.
    click("confirm_quit/page/no");
    click("slot_0/delete");
    click("confirm_delete/page/no");
    EXPECT_NE(textOf("slot_0/card/level"), new_game);

    click("slot_0/delete");
    click("confirm_delete/page/yes");
    EXPECT_EQ(textOf("slot_0/card/level"), new_game);
    click("slot_0/card");
    waitFor(GameState::LevelList);
    // The deleted slot starts over: level 1 is locked again and has lost its accent.
    EXPECT_FALSE(isUsable(find("level_1")));
    EXPECT_EQ(find("level_1/accent").get<Image>()->color.a, 0);
}

TEST_F(MenusTest, TheEndingFollowsTheLastLevelOnly) {
    // Gives the path of a button's picture, by which the map shows how a level stands.
    const auto look = [](const std::string& button) { return find(button).get<Image>()->sprite.path(); };
    const std::string finished = "GUI/Buttons/level_finished";
    openMap(8);
    enterLevel(8);
    winLevel();
    click("won_continue");
    // Level 8 is not the last, so its win leads back to the map, where level 9 is now the one to
    // play.
    EXPECT_EQ(state(), GameState::LevelList);
    EXPECT_EQ(look("level_9"), "GUI/Buttons/level_current");
    EXPECT_TRUE(isShown("level_marker"));

    enterLevel(9);
    winLevel();
    click("won_continue");
    EXPECT_EQ(state(), GameState::WonGame);
    click("ending_to_map");
    // Every level shows its star, and none is left to play next; all can be played again.
    for (int level = 0; level <= Central::last_level; ++level) {
        EXPECT_EQ(look(fmt::format("level_{}", level)), finished) << level;
        EXPECT_TRUE(isUsable(find(fmt::format("level_{}", level)))) << level;
    }
    EXPECT_FALSE(isShown("level_marker"));
    // Winning the last level must not push the progress on to a level that does not exist.
    EXPECT_EQ(Central::Instance->level_list->getActualMaxLvl(), Central::last_level);
    enterLevel(0);
    expectPlayable();
}

TEST_F(MenusTest, ALevelsPageOffersItsDifficultiesAndOnePreview) {
    openMap(9);
    click("level_0");
    // The first level offers no choice of difficulty.
    EXPECT_FALSE(isShown("difficulties/normal"));
    click("close_level");

    click("level_8");
    EXPECT_FALSE(isShown("preview_0"));
    EXPECT_TRUE(isShown("preview_8"));
    click("difficulties/insane");
    // The tap on insane has no effect as long as hard has not been won on this level.
    EXPECT_EQ(central().getCurrentDifficultyLevel(), Difficulty::Normal);
    click("difficulties/hard");
    // A second tap on the chosen difficulty must keep it, and so must answering No to the start.
    click("difficulties/hard");
    click("play_level");
    click("confirm_start/page/no");
    EXPECT_EQ(central().getCurrentDifficultyLevel(), Difficulty::Hard);
    click("close_level");

    // Stands in for a win on hard, after which the same tap on insane is accepted.
    ScoreKeeper::Instance->setScoreDetails({{Difficulty::Hard, 8, 1}});
    click("level_8");
    click("difficulties/insane");
    EXPECT_EQ(textOf("chosen_difficulty"), Terms::get("Difficulty 3"));
}

TEST_F(MenusTest, TheSpeedButtonsWorkOnceAWaveRuns) {
    openMap(1);
    enterLevel(1);
    click("fast_forward");
    // Before the first wave the tap leaves the speed as it is.
    EXPECT_EQ(Time::scale(), 1);

    click("start_wave");
    click("fast_forward");
    EXPECT_EQ(Time::scale(), 2);
    click("ingame_pause/pause");
    click("ingame_pause/pause");
    // Resuming returns to the speed from before the pause, not to 1.
    EXPECT_EQ(Time::scale(), 2);

    press(find("fast_forward_hold").position2D());
    EXPECT_EQ(Time::scale(), 5);
    // Takes the buttons away while the finger is still down. Letting go must then end at 1, and
    // neither stay at 5 nor return to the 2 from before.
    EagleEyes::Instance->SetActiveFFButtons(false);  // As when the level waits for its next wave.
    release();
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(MenusTest, TheDisplayFollowsTheWave) {
    openMap(1);
    enterLevel(1);
    EXPECT_TRUE(find("time_of_day/day").get<Image>()->enabled());
    // No countdown runs before the first wave, so the timer is empty.
    EXPECT_EQ(textOf("wave_timer/seconds"), "");
    const std::string first_wave = textOf("wave_count");

    click("start_wave");
    EXPECT_FALSE(isShown("start_wave"));
    // A reference, so that each poll below reads the colour of that moment.
    const Color& hurt = find("hurt").get<Image>()->color;
    // The flash fades again, so it has to be caught near its peak while the wave runs. The sign
    // for saving follows when the wave is over.
    ASSERT_TRUE(waitUntil([&] { return hurt.a > 0.9f; }, 240));
    screenshot("hurt");
    EXPECT_TRUE(waitUntil([] { return find("saving").get<CanvasGroup>()->alpha > 0.9f; }));
    runFor(2);
    EXPECT_EQ(hurt.a, 0);
    EXPECT_EQ(find("saving").get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(textOf("health_status"), "18");
    EXPECT_NE(textOf("wave_count"), first_wave);
    // The timer counts in whole seconds: with TIME at 31.7 and the next wave due at 51 it shows
    // 20.
    EXPECT_EQ(textOf("wave_timer/seconds"), toText(level().next_wave_time - std::floor(level().TIME)));
}

TEST_F(MenusTest, SoundSettingsCarryOverFromTheTitleToTheMenu) {
    boot();
    click("title_sound/mute");
    click("title_music/mute");
    click("title_settings");
    click("volume_plus");
    click("volume_minus");
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.9f);
    click("close_settings");

    click("slot_0/card");
    enterLevel(0);
    click("open_menu");
    // Sound and music were both muted on the title. Only the sound is turned on again, so the
    // music must stay muted.
    click("menu_sound/unmute");
    EXPECT_TRUE(isShown("menu_sound/mute"));
    EXPECT_FALSE(Noisemaker::Instance->isMute());
    EXPECT_TRUE(isShown("menu_music/unmute"));
    EXPECT_TRUE(Noisemaker::Instance->isMusicMute());
}

TEST_F(MenusTest, TheTapGateLetsOnlyItsControlAndTheMenuThrough) {
    openMap();
    enterLevel(0);
    // Lets Pause through, for two taps.
    EagleEyes::Instance->SetUIFilter("InGame", "Pause", 2);
    click("start_wave");
    // The tap on the wave button was swallowed, so the button is still there.
    EXPECT_TRUE(isShown("start_wave"));
    click("open_menu");
    click("menu_continue");
    // Pauses and resumes, which are the two taps allowed. Had the menu's taps counted as well,
    // this would already fail.
    expectPlayable();

    click("open_menu");  // The limit is used up, and that blocks even the menu.
    EXPECT_FALSE(EagleEyes::Instance->menu);
}

TEST_F(MenusTest, TheDeveloperControlsNeedTheirOption) {
    for (const bool developer : {false, true}) {
        // Set before the boot, so that each round starts with its own setting.
        options.developer = developer;
        boot();
        EXPECT_EQ(isShown("test_mode"), developer);
        // Without the option there is no such button, and waiting for it would throw.
        if (developer) click("test_mode");
        EXPECT_EQ(isShown("premade_games"), developer);
        screenshot("developer_title");
        click("slot_0/card");
        EXPECT_EQ(isShown("give_points"), developer);
        enterLevel(0);
        EXPECT_EQ(isShown("tweens"), developer);
        screenshot("developer_level");
    }
}

TEST_F(MenusTest, TheFirstOfTwoElementsOfOneNameIsKept) {
    startEngine();
    // Both buckets hold a twin, but only the one in bucket a has the child first. Getting that
    // child back proves that the earlier twin was kept, and the log must name the clash.
    Scene::build(Json::parse(R"({"EagleEyes": {"enabled": false, "GUI_states": [{"bucket": "a"}, {"bucket": "b"}]},
        "children": {"a": {"children": {"twin": {"children": {"first": {}}}}}, "b": {"children": {"twin": {}}}}})",
                             "test"));
    EXPECT_TRUE(logged("twin"));
    EXPECT_EQ(EagleEyes::Instance->PlaceElement("twin"), &find("first"));
}

/// A screen and a language in which players have read the display.
struct Shape {
    const char* name;
    int width;
    int height;
    const char* language;
};

class InLevelDisplay : public ByHandTest, public testing::WithParamInterface<Shape> {
protected:
    // Runs after the ByHandTest constructor and before the test boots, so the short levels are
    // defined and the window opens in this shape.
    InLevelDisplay() {
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.language = Terms::languageFromCode(GetParam().language).value();
    }
};

TEST_P(InLevelDisplay, TellsTheDifficultyAmongItsCountersAndNotAsASpeed) {
    openMap(2);
    click("level_1");
    click("difficulties/hard");
    // Kept from the level's page, to compare with the icon shown inside the level.
    const Sprite shield = find("difficulties/hard/icon").get<Image>()->sprite;
    click("play_level");
    click("confirm_start/page/yes");
    waitFor(GameState::InGame);
    ASSERT_TRUE(waitUntil([] { return isShown("start_wave"); }));
    click("start_wave");
    click("fast_forward");
    // Fast forward is on, so the speed controls are in use while the difficulty is looked at.
    ASSERT_EQ(Time::scale(), 2);
    screenshot(fmt::format("difficulty_{}", GetParam().name));

    // The same shield as the one that was tapped to choose it, and its name beside it.
    const Object& difficulty = find("ingame_difficulty_text/difficulty");
    const Ref<Object> icon = difficulty.find("icon");
    ASSERT_TRUE(icon) << "no shield beside it";
    EXPECT_EQ(icon->get<Image>()->sprite, shield);
    EXPECT_EQ(textOf("ingame_difficulty_text/difficulty"), Terms::get("Difficulty 2"));
    // One of the row of counters, as far from the one before it as they are from each other, and well clear of the
    // speed buttons.
    const float counters_gap = find("wave_count").shownRect().min.x - find("wish_status").shownRect().max.x;
    // From the right edge of the wave counter to the left edge of the difficulty, the same way as
    // the gap between the two counters before it.
    const float gap = difficulty.shownRect().min.x - find("wave_count").shownRect().max.x;
    EXPECT_NEAR(gap, counters_gap, 0.05f);
    // More than four such gaps must separate it from the pause button, so that it reads as a
    // counter and not as a speed.
    EXPECT_GT(find("ingame_pause/pause").shownRect().min.x - difficulty.shownRect().max.x, 4 * counters_gap);
    EXPECT_THAT(clippedTexts(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, InLevelDisplay,
                         testing::Values(Shape{"wide", 1920, 1080, "en"}, Shape{"tablet", 1024, 768, "ko"},
                                         Shape{"phone", 2340, 1080, "pt-BR"}),
                         [](const auto& test) { return test.param.name; });

}  // namespace

}  // namespace ombrevale
