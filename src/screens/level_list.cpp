/*
 * Runs the level map: it sorts the levels, marks how far the player has come and fills the page of
 * a chosen level. Indices into the sorted list are compared with max_lvl and passed to
 * ScoreKeeper, so the order must stay fixed after onStart. SetStuff redraws the map from max_lvl,
 * the scores and the current save, while setLevelInfo opens a page and sets up its difficulty
 * buttons. Score changes reach the screen through the subscription made in onStart.
 */
#include "screens/level_list.h"

#include <algorithm>

#include "content/catalogues/level_mod.h"
#include "content/catalogues/level_store.h"
#include "controls/buttons/my_button.h"
#include "controls/buttons/my_selectable.h"
#include "controls/runes/level_list_toy_button_driver.h"
#include "controls/widget_parts.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/util/get.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "saves/multi_level_state_saver.h"
#include "saves/save_game.h"
#include "saves/save_state.h"
#include "screens/set_level_panel.h"
#include "stats/runes/rune.h"

namespace ombrevale {
namespace {

constexpr int beta_level_cap = 4;
constexpr int every_level = 99;
constexpr int first_level_with_skills = 2;

}  // namespace

void LevelList::onStart() {
    level_cap = beta_mode ? beta_level_cap : Central::last_level;
    // Stable, so levels that share a number keep the order in which they were listed.
    std::ranges::stable_sort(levels, {}, &Level::number);
    setTestMode();
    started = true;
    ScoreKeeper::onScoreUpdate.subscribe(this, &LevelList::onScoreUpdate);
    if (level_panel) level_panel->Init();
}

int LevelList::getMaxLvl() const {
    // In test mode this is a fixed high number, not a valid index into the levels; getActualMaxLvl
    // still gives the real progress.
    return test_mode ? every_level : max_lvl;
}

void LevelList::setMaxLvl(int level) {
    // With the beta cap of 4, a request for 7 stores 4, which leaves indices 0 to 4. Until onStart
    // has chosen the cap, the member's default applies.
    max_lvl = std::min(level, level_cap);
}

// Null when current_lvl is outside the list, so callers must test it. The pointer goes into the
// vector and holds only while that is not resized or reordered.
Level* LevelList::currentLevel() {
    const int index = Central::Instance->current_lvl;
    return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}

void LevelList::SetDifficulty(Difficulty difficulty) {
    // The choice is stored in the level itself in any game state; only the label waits for the map
    // to be showing.
    if (Level* level = currentLevel()) level->difficulty = difficulty;
    if (Central::Instance->state == GameState::LevelList) SetDifficultyLabel();
}

void LevelList::SetDifficultyLabel() {
    const Level* level = currentLevel();
    if (level && difficulty_label) difficulty_label->text = Get::getDifficultyText(level->difficulty);
}

void LevelList::setLevelInfo(int level) {
    setShown(info_panel, level != -1);
    level_panel->object().setActive(true);
    if (level == -1) return;

    // Every opened page starts with the XP requirement in force, so a toggle lasts only until the
    // next page opens.
    Peripheral::Instance->no_xp_req = false;
    setNoXpReqText();
    level_panel->setLevelName(level);
    // Works from Central's current_lvl and not from the argument, so the two must agree by now.
    initDifficultyButtons();
}

void LevelList::SetStuff() {
    setLvl();
    setScore();
    setUpgradeFlag();
    setShown(showForTutorial, max_lvl == 0);
    for (int index = 0; index < std::ssize(levels); ++index) refreshLevelButton(index);
    setStartQuestion();
}

void LevelList::setStartQuestion() {
    if (!start_question) return;
    // Only a level left at a saved wave is lost by starting another; a new game has none.
    const Ref<MultiLevelStateSaver> saver = Central::Instance->game_saver;
    const SaveGame* slot = saver ? saver->getCurrentGame() : nullptr;
    // No saver or no current game counts as nothing left unfinished.
    const bool unfinished = slot && slot->getCurrentWave() != SaveState::unused;
    start_question->term = unfinished ? "Map - Start Question Unfinished" : "Map - Start Question";
}

void LevelList::refreshLevelButton(int index) {
    const Level& level = levels[index];
    if (!level.button) return;
    MyButton& button = *level.button;

    // With max_lvl at 3, levels 0 to 3 are reached and those from 4 on are locked. Index 0 is let
    // through by itself, whatever max_lvl is.
    const bool reached = index <= max_lvl || index == 0;
    // The highest level reached stops at the last one, which is won too once it has a score.
    const bool won = index < max_lvl || (index == max_lvl && ScoreKeeper::Instance->checkIfAlreadyHaveScore(index));
    // Exactly one of these three cases holds for any index, so each button gets one picture.
    if (won) setLevelButton(button, StateType::No);
    if (index == max_lvl && !won) setLevelButton(button, StateType::Yes);
    if (index > max_lvl) setLevelButton(button, StateType::NoResources);

    // Set both ways: the slot played before may have come further.
    const bool open = reached && !level.disabled;
    button.my_button->interactable = open;
    button.ShowSelectedAccent(open);

    // The marker moves only to the highest level reached, and only if that is open; otherwise it
    // stays as it was. It is hidden once that level is won, and on a test level outside test mode.
    if (open && index == max_lvl && button.selected_accent && CurrentLevelVisual) {
        CurrentLevelVisual->setPosition(button.selected_accent->position());
        CurrentLevelVisual->setActive(!won && (test_mode || !level.test_mode));
    }
}

// The state only selects a picture here: Yes for the level to play next, No for a finished one and
// NoResources for a locked one. Another value leaves the picture alone.
void LevelList::setLevelButton(const MyButton& button, StateType look) const {
    Sprite& picture = button.my_button->get<Image>()->sprite;
    if (look == StateType::Yes) picture = level_button_image;
    if (look == StateType::No) picture = finished_level_button_image;
    if (look == StateType::NoResources) picture = locked_level_button_image;
}

void LevelList::initDifficultyButtons() {
    const int level = Central::Instance->current_lvl;
    const auto settings = LevelStore::getLevelSettings(level);
    // Takes the last setting as the highest difficulty, so this relies on the order in which the
    // store returns them.
    const Difficulty highest = settings.empty() ? Difficulty::Null : settings.back()->difficulty;
    const bool has_insane = highest == Difficulty::Insane;
    const bool has_hard = has_insane || highest == Difficulty::Hard;
    const bool has_choice = highest != Difficulty::Normal;
    // Insane needs a score on Hard for this same level, or test mode; until then its button shows
    // but cannot be pressed.
    const bool insane_open = test_mode || ScoreKeeper::Instance->checkIfAlreadyHaveScore(level, Difficulty::Hard);

    setDifficultyButton(2, has_insane, has_insane && insane_open, false);
    setDifficultyButton(1, has_hard, has_hard, false);
    setDifficultyButton(0, has_choice, has_choice, has_choice);
    // A level that has only Normal shows no buttons, so its difficulty is set here directly.
    if (!has_choice) SetDifficulty(Difficulty::Normal);
}

void LevelList::setDifficultyButton(int index, bool active, bool interactable, bool selected) {
    // The index follows the order of the toggles in the group; `at` throws if the group holds too
    // few.
    MySelectable& button = *difficulty_buttons->toggles.at(index);
    button.SetInteractable(interactable);
    button.object().setActive(active);
    button.setSelected(selected);
}

void LevelList::setScore() {
    if (current_score_text) current_score_text->text = std::to_string(ScoreKeeper::Instance->getTotalScore());
}

void LevelList::setLvl() {
    SaveGame* slot = Central::Instance->game_saver->getCurrentGame();
    if (current_lvl_text && slot) current_lvl_text->text = slot->getDescription(true);
}

void LevelList::setUpgradeFlag() {
    const auto can_upgrade = [](const std::shared_ptr<Rune>& rune) { return rune->CanUpgradeASpecialSkill(); };
    // The level is tested first, so below index 2 the flag stays hidden whatever the runes could
    // do. With no runes it is hidden too.
    setShown(special_skill_upgrade_flag,
             max_lvl >= first_level_with_skills && std::ranges::any_of(Central::Instance->hero_toy_stats, can_upgrade));
}

// The score passed in is not used, because setScore reads the total afresh.
void LevelList::onScoreUpdate(int /*score*/) {
    if (special_skill_button_driver) special_skill_button_driver->CheckUpgrades();
    setScore();
    setUpgradeFlag();
}

void LevelList::toggleNoXpReq() {
    // The setting itself lives in Peripheral; the label of the same name here only shows it and is
    // optional.
    Peripheral::Instance->no_xp_req = !Peripheral::Instance->no_xp_req;
    setNoXpReqText();
}

void LevelList::setNoXpReqText() {
    if (no_xp_req) no_xp_req->text = Peripheral::Instance->no_xp_req ? "No XP Req: True" : "No XP Req: False";
}

void LevelList::toggleTestMode() {
    // Ignored before onStart, which applies the initial value of test_mode itself.
    if (!started) return;
    test_mode = !test_mode;
    setTestMode();
}

void LevelList::setTestMode() {
    setShown(preload_levels, test_mode);
    if (test_mode) return;
    // Reached only with test mode off, and touches only the levels marked as test levels.
    for (const Level& level : levels) {
        if (level.test_mode) level.DisableMe();
    }
}

}  // namespace ombrevale
