#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "saves/save_game.h"

namespace ombrevale {

class MySaveGameButton;

/// The save manager: owns the slots, and decides what each kind of save holds and each kind of load brings back.
class MultiLevelStateSaver final : public Component {
public:
    static constexpr int no_slot = -1;

    /// Raised after every save.
    static inline Event<> onSaveCompleteStartWave;

    std::string savegame_version;
    std::vector<ombrevale::SaveGame> games;
    std::vector<std::string> preloaded_games;  ///< The premade games, for developers.
    Ref<Object> savegame_panel;
    std::vector<Ref<MySaveGameButton>> savegame_buttons;
    int current_savegame_id = no_slot;

    void SaveGame(SaveWhen type);
    /// False, with nothing changed, when there is no such state to load.
    bool LoadGame(SaveWhen type);
    void MidLevelTestSaveGame() { SaveGame(SaveWhen::MidLevel); }

    /// Plays a slot: resumes its level, or shows the level list.
    void SelectSaveGame(int id);
    /// Null while no slot is selected.
    ombrevale::SaveGame* getCurrentGame() { return getGame(current_savegame_id); }
    int getCurrentLevel();

    // The slot panel.

    void toggleSaveGamePanel();
    void EnableMe(bool set);
    void Init();
    void InitButton(int id);
    /// Asks for confirmation; `no_slot` takes the question back.
    void SelectGameToDelete(int id);
    void DeleteSelectedGame();
    bool DeleteSaveGame(int id);
    /// Old init files may ask for this, but they do not get to destroy a player's progress.
    void DeleteAllSaveGames() {}
    bool ForceSaveGame(int id, const std::string& raw_text);

    /// Copies the premade games from the resources into the save folder.
    bool DumpPremadeSaveGames() const;
    bool CopyPremadeSaveGame(int id, const std::string& preload);
    /// The names of the slots, then those of the premade games: the files of the save folder are named after them.
    std::vector<std::string> saveNames() const;

private:
    void onEnable() override;
    ombrevale::SaveGame* getGame(int id);
    Ref<MySaveGameButton> getButton(int id) const;
    bool isWorthSaving(SaveWhen type);
    /// A slot whose name could reach outside the save folder, or share a file with another, gets no file at all.
    void refuseBadNames();

    int selected_game_to_delete = no_slot;

    DESCRIBE_FIELDS(MultiLevelStateSaver, (), savegame_version, games, preloaded_games, savegame_panel,
                    savegame_buttons)
};

}  // namespace ombrevale
