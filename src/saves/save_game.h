#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/difficulty.h"
#include "platform/core/event.h"
#include "saves/save_game_object.h"
#include "saves/save_state_type.h"
#include "saves/save_when.h"

namespace ombrevale {

/// One save slot: the progress between levels, a ring of three mid-level states, and the file that holds them.
///
/// Only `DeleteFile` ever destroys a file. One that is read and refused is moved aside; one that cannot even be opened
/// is left where it is, and nothing is written over it. Writing is atomic.
class SaveGame {
public:
    /// Raised with what the player is to be told about a slot's file: that a save failed, or that an unreadable file
    /// was set aside.
    static inline Event<const std::string&> onFileNotice;

    /// The saves that have failed since the engine started, and why the latest did, in the log's words.
    static int failedSaves();
    static const std::string& lastFailure();
    /// Counts a save that failed. A slot's own file also tells the player.
    static void noteFailedSave(const std::string& file, const std::string& why);
    /// Renames a file that was read and refused to a free name beside it, which it answers, or else nothing.
    static std::optional<std::string> setAside(const std::string& file);

    SaveGameSummary summary;                            ///< The slot's own: a file's summary is only checked.
    std::shared_ptr<SaveState> persistent;              ///< Null while not loaded.
    std::vector<std::shared_ptr<SaveState>> midlevels;  ///< In no order; empty while not loaded.

    // Look-ups. Those for a state give null when there is none.

    std::shared_ptr<SaveState> getLatestMidLevel() const;
    /// The one to write over: an unused entry if there is one.
    std::shared_ptr<SaveState> getOldestMidLevel() const;
    /// The latest state, or the one of one or two waves before it.
    std::shared_ptr<SaveState> getMidLevelState(SaveWhen type) const;
    /// Starts a new game when the slot holds none.
    std::shared_ptr<SaveState> getSaveState(SaveStateType type);
    int getCurrentLevel() const;
    /// The highest level that the player may enter.
    int getMaxLevel() const;
    /// The wave that the slot resumes with, or -1.
    int getCurrentWave() const;
    Difficulty getCurrentDifficulty() const;
    /// Counting from 1; -1 in a new game.
    int getCurrentLevelDisplay() const;
    bool hasWonALevel() const;

    /// The text of the slot's button.
    std::string getDescription(bool brief);
    void UpdateDescription();
    std::string getScoreText() const;

    // The ring.

    static std::shared_ptr<SaveState> InitSaveState();
    void InitMidLevel();
    void InitNewGame();
    /// Starts a fresh ring with this state.
    void setNewMidlevel(std::shared_ptr<SaveState> state);
    /// Empties the entries that `getMidLevelState` finds, except for the start of a level.
    void ResetMidLevelState(SaveWhen type);
    static void AdjustSaveStates(SaveWhen type);
    void SaveMidLevelToPersistent();

    // The file.

    bool isLoaded() const { return is_loaded_; }
    void isLoaded(bool loaded) { is_loaded_ = loaded; }
    bool SaveFile();
    /// Reads the slot's file, unless it is loaded already.
    bool LoadFile();
    /// Refuses a file of another version, or without a game in it.
    bool LoadSaveGameObject(const SaveGameObject& root);
    /// Loads the slot, or else starts a new game in it.
    void CheckFile();
    /// False when there was no file.
    bool DeleteFile();
    /// Replaces the states by copies of themselves; writes no file.
    void SaveAndReload();
    /// Takes over the game in another file.
    bool ReloadFile(const std::string& copy_from);
    /// Writes any text as the slot's file.
    bool ForceGame(const std::string& raw_text);
    const std::string& getRawText() const { return rawText; }
    void Unload();
    /// For a slot whose name is no file name of its own: it plays on, but its file is never read, written or deleted.
    void refuseFile() { file_refused_ = true; }

private:
    enum class Reading { Done, Missing, Refused, NotOpened };

    std::shared_ptr<SaveState> latestWithLevel() const;
    int targetWave(SaveWhen type) const;
    SaveGameObject root() const { return {summary, persistent, midlevels}; }
    std::string _updateDescription() const;
    Reading read(const std::string& path);
    /// That the file could not be opened, and stays as it is.
    std::string unopenedNotice() const;
    /// Answers the name it gave the file, or nothing.
    std::optional<std::string> moveFileAside();
    bool saveFailed(const std::string& reason);

    std::string description;
    std::string rawText;
    bool is_loaded_ = false;
    bool foreign_file_ = false;  ///< The file could be neither read nor moved aside, so it must not be written over.
    std::string unopened_;       ///< Why the file could not be opened, if it could not: it must not be written over.
    bool file_refused_ = false;

    DESCRIBE_FIELDS(SaveGame, (), summary)
};

}  // namespace ombrevale
