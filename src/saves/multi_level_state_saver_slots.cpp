/*
 * Runs the slot panel and the files in the save folder. Enabling the component sets the folder,
 * refuses a file to slots with unusable names and copies the premade games out of the resources.
 * Choosing a slot unloads the previous one, checks the new one's file and moves the game to the
 * stored wave or to the level list. Deletion takes two steps, with `selected_game_to_delete`
 * holding the choice between question and answer. A slot number outside the list gives a null
 * pointer from `getGame`, which its callers test.
 */
#include <fmt/format.h>

#include <algorithm>

#include "controls/buttons/my_save_game_button.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/util/get.h"
#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "platform/system/files.h"
#include "platform/widgets/text.h"
#include "saves/multi_level_state_saver.h"
#include "saves/save_names.h"
#include "saves/save_state.h"
#include "screens/eagle_eyes.h"
#include "screens/level_list.h"
#include "services/tracker.h"

namespace ombrevale {
namespace {

std::string premadeFile(const std::string& name) {
    return *Get::preloadgame_location + name + Get::saveGameExtension;
}

/// Answers why the file in a premade game's place has to stay there, or nothing. As with a slot, one that was read and
/// refused is set aside, and one that could not even be opened is kept.
std::optional<std::string> whatKeepsItsPlace(const std::string& file) {
    // A readable file may be written over, even one whose text differs from the resource, and so
    // may a place that is empty.
    if (Files::read(file, SaveGameObject::largest_file) || Files::lastError() == std::errc::no_such_file_or_directory)
        return std::nullopt;
    // `invalid_argument` is taken to mean a file that was read and refused. With any other error
    // the contents are unknown, so the file stays where it is and the reason is handed back.
    if (Files::lastError() != std::errc::invalid_argument) return "it could not be opened: " + Files::lastReason();
    const std::optional<std::string> aside = SaveGame::setAside(file);
    if (!aside) return "it could not be read, nor set aside";
    Log::error(fmt::format("{} could not be read, and is kept as {}", file, *aside));
    return std::nullopt;
}

/// Answers why it could not, or nothing.
std::optional<std::string> copyToSaveFolder(const std::string& name, const std::vector<SaveGame>& slots) {
    if (!isPlainFileName(name)) return "it is no plain file name";
    // Slots and premade games share one folder, so a copy under a slot's name would land on the
    // player's file.
    if (std::ranges::any_of(slots, [&](const SaveGame& slot) { return slot.summary.name == name; }))
        return "a save slot has that name";
    const std::optional<std::string> text = Resources::text("Preload/" + name);
    if (!text) return "there is no such resource";
    const std::string file = premadeFile(name);
    const bool there = Files::exists(file);
    // An identical copy is left alone, so enabling the component again does not rewrite it. A
    // failed read compares unequal and goes on to `whatKeepsItsPlace`.
    if (there && Files::read(file, SaveGameObject::largest_file) == text) return std::nullopt;
    std::optional<std::string> failure = there ? whatKeepsItsPlace(file) : std::nullopt;
    if (!failure && !Files::writeAtomically(file, *text)) failure = Files::lastReason();
    if (failure) SaveGame::noteFailedSave(file, *failure);
    return failure;
}

}  // namespace

void MultiLevelStateSaver::onEnable() {
    *Get::savegame_location = *Get::preloadgame_location = Files::dataFolder() + "/";
    for (ombrevale::SaveGame& game : games) game.summary.savegame_version = savegame_version;
    refuseBadNames();
    DumpPremadeSaveGames();
}

std::vector<std::string> MultiLevelStateSaver::saveNames() const {
    std::vector<std::string> names;
    for (const ombrevale::SaveGame& game : games) names.push_back(game.summary.name);
    names.insert(names.end(), preloaded_games.begin(), preloaded_games.end());
    return names;
}

void MultiLevelStateSaver::refuseBadNames() {
    const std::vector<std::optional<std::string>> problems = saveNameProblems(saveNames());
    // Positions follow `saveNames`, slots first: with 3 slots, problem 2 belongs to the last slot
    // and problem 3 to the first premade game, which has no slot to refuse.
    for (std::size_t i = 0; i < problems.size(); ++i) {
        if (!problems[i]) continue;
        Log::fault(fmt::format("MultiLevelStateSaver on \"{}\": {}", object().path(), *problems[i]));
        // A premade game that is no plain file name is never written, and one that repeats is written over itself.
        if (i < games.size()) games[i].refuseFile();
    }
}

// The pointer goes into `games`, so it holds only until that vector changes size. `no_slot` is
// negative and so gives null.
SaveGame* MultiLevelStateSaver::getGame(int id) {
    return id >= 0 && id < std::ssize(games) ? &games[id] : nullptr;
}

Ref<MySaveGameButton> MultiLevelStateSaver::getButton(int id) const {
    return id >= 0 && id < std::ssize(savegame_buttons) ? savegame_buttons[id] : nullptr;
}

int MultiLevelStateSaver::getCurrentLevel() {
    return getCurrentGame() ? getCurrentGame()->getCurrentLevel() : -1;
}

void MultiLevelStateSaver::SelectSaveGame(int id) {
    ombrevale::SaveGame* game = getGame(id);
    if (!game) return Log::error("There is no save slot " + std::to_string(id));
    // Looked up before the number changes, since `getCurrentGame` goes by it. Choosing the current
    // slot again unloads that slot as well.
    if (ombrevale::SaveGame* previous = getCurrentGame()) previous->Unload();
    current_savegame_id = id;
    game->CheckFile();
    if (const Ref<MySaveGameButton> button = getButton(id)) button->SetSelectedToy(false);
    if (savegame_panel) savegame_panel->setActive(false);

    Central& central = *Central::Instance;
    central.forgetPlayer();
    central.level_list->setMaxLvl(game->getMaxLevel());
    // A stored wave counts only if its level exists and its state is valid; otherwise the player
    // gets the level list.
    if (game->getCurrentWave() != SaveState::unused) {
        central.changeState(GameState::Loading, "LoadSnapshot");
    } else {
        central.changeState(GameState::LevelList, "ToMap");
    }
}

void MultiLevelStateSaver::toggleSaveGamePanel() {
    EnableMe(false);
}

// The argument is ignored: each call flips the panel, and opening it refreshes the labels.
void MultiLevelStateSaver::EnableMe(bool /*set*/) {
    if (!savegame_panel) return;
    savegame_panel->setActive(!savegame_panel->activeSelf());
    if (savegame_panel->activeSelf()) Init();
}

void MultiLevelStateSaver::Init() {
    for (int id = 0; id < std::ssize(games); ++id) InitButton(id);
}

void MultiLevelStateSaver::InitButton(int id) {
    ombrevale::SaveGame* game = getGame(id);
    if (!game) return;
    game->CheckFile();
    const Ref<MySaveGameButton> button = getButton(id);
    if (button && button->level) button->level->text = game->getDescription(false);
    if (button && button->score) button->score->text = game->getScoreText();
}

void MultiLevelStateSaver::SelectGameToDelete(int id) {
    EagleEyes::Instance->DisplayConfirmPanel(MenuButton::DeleteGame, id != no_slot);
    selected_game_to_delete = id;
}

void MultiLevelStateSaver::DeleteSelectedGame() {
    // Copied first, because taking the question back sets the field to `no_slot`, and
    // `DeleteSaveGame` would then find no slot.
    const int id = selected_game_to_delete;
    SelectGameToDelete(no_slot);
    Noisemaker::clickIfPresent(DeleteSaveGame(id) ? ClickType::Action : ClickType::Error);
}

bool MultiLevelStateSaver::DeleteSaveGame(int id) {
    ombrevale::SaveGame* game = getGame(id);
    if (!game || !game->DeleteFile()) return false;
    InitButton(id);
    return true;
}

bool MultiLevelStateSaver::ForceSaveGame(int id, const std::string& raw_text) {
    Log::error("USING FORCE SAVE GAME\n");
    return getGame(id) && getGame(id)->ForceGame(raw_text);
}

bool MultiLevelStateSaver::DumpPremadeSaveGames() const {
    return std::ranges::all_of(preloaded_games, [this](const std::string& name) {
        const std::optional<std::string> failure = copyToSaveFolder(name, games);
        if (failure) Tracker::ThrowNonFatal("Failed to dump preloaded game (" + name + ") : " + *failure);
        return !failure;
    });
}

bool MultiLevelStateSaver::CopyPremadeSaveGame(int id, const std::string& preload) {
    ombrevale::SaveGame* game = getGame(id);
    // The tests run from left to right, so the name is checked before a path is made of it, and
    // the slot is reloaded only once the file is known to exist.
    if (!game || !isPlainFileName(preload) || !Files::exists(premadeFile(preload)) ||
        !game->ReloadFile(premadeFile(preload)))
        return false;
    InitButton(id);
    return true;
}

}  // namespace ombrevale
