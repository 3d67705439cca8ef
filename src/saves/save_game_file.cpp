#include <fmt/format.h>

#include <filesystem>

#include "flow/util/get.h"
#include "flow/util/show.h"
#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/data/json.h"
#include "platform/data/terms.h"
#include "platform/system/files.h"
#include "saves/save_game.h"
#include "saves/save_state.h"

namespace ombrevale {
namespace {

struct FailedSaves {
    int count = 0;
    std::string last;
};

EngineLocal<FailedSaves> failed_saves;

/// In the player's words.
std::string reasonOf(std::error_code error) {
    switch (static_cast<std::errc>(error.value())) {
        case std::errc::no_space_on_device:
        case std::errc::file_too_large: return Terms::get("Save - Disk Full");
        case std::errc::read_only_file_system: return Terms::get("Save - Read Only");
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted: return Terms::get("Save - Not Allowed");
        default: return error.value() == EDQUOT ? Terms::get("Save - Disk Full") : Terms::get("Save - Not Written");
    }
}

/// Why a file could not be opened, in the player's words.
std::string openingReasonOf(std::error_code error) {
    const bool forbidden = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    return Terms::get(forbidden ? "Save - May Not Read" : "Save - Not Read");
}

std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename();
}

}  // namespace

int SaveGame::failedSaves() {
    return failed_saves->count;
}

const std::string& SaveGame::lastFailure() {
    return failed_saves->last;
}

void SaveGame::noteFailedSave(const std::string& file, const std::string& why) {
    ++failed_saves->count;
    failed_saves->last = file + ": " + why;
}

std::optional<std::string> SaveGame::setAside(const std::string& file) {
    // Bounded: a path that the file system reads otherwise than it is written may find every name taken.
    constexpr int most_set_aside = 1000;
    std::string aside;
    for (int number = 1; aside.empty() && number <= most_set_aside; ++number) {
        const std::string free = fmt::format("{}.unreadable-{}", file, number);
        if (!Files::exists(free)) aside = free;
    }
    const bool moved = Files::exists(file) && !aside.empty() && Files::rename(file, aside);
    return moved ? std::optional(aside) : std::nullopt;
}

bool SaveGame::saveFailed(const std::string& reason) {
    onFileNotice(Show::FixText(Terms::get("Save - Failed"), {reason}));
    return false;
}

bool SaveGame::SaveFile() {
    const std::string file = summary.getFileName();
    if (file_refused_) {
        noteFailedSave(summary.name, "the slot's name is no file name of its own");
        return saveFailed(Terms::get("Save - No File"));
    }
    if (!unopened_.empty()) {
        noteFailedSave(file, "the file there could not be opened, and is left as it is");
        onFileNotice(unopenedNotice());
        return false;
    }
    if (foreign_file_) moveFileAside();
    if (foreign_file_) {
        noteFailedSave(file, "an unreadable file in its place could not be set aside");
        return saveFailed(Terms::get("Save - In The Way"));
    }
    if (root().Save(file)) return true;
    noteFailedSave(file, Files::lastReason());
    if (Files::dataFolderGone()) {
        onFileNotice(Terms::get("Save - Folder Gone"));
        return false;
    }
    return saveFailed(reasonOf(Files::lastError()));
}

bool SaveGame::LoadFile() {
    if (is_loaded_) return true;
    // Looked at anew: since the last look, the file may have been made readable, or taken away.
    unopened_.clear();
    const std::string file = summary.getFileName();
    if (file_refused_ || !Files::exists(file)) return false;
    switch (read(file)) {
        case Reading::Done: foreign_file_ = false; return true;
        case Reading::Missing: return false;
        case Reading::NotOpened:
            // It may be sound, and only be kept from the game: it stays, and nothing is written over it.
            unopened_ = openingReasonOf(Files::lastError());
            onFileNotice(unopenedNotice());
            return false;
        case Reading::Refused: break;
    }
    // When it stays where it is, the next save says so.
    if (const std::optional<std::string> aside = moveFileAside()) {
        onFileNotice(Show::FixText(Terms::get("Save - Set Aside"), {fileNameOf(*aside)}));
    }
    return false;
}

SaveGame::Reading SaveGame::read(const std::string& path) {
    const std::optional<std::string> text = Files::read(path, SaveGameObject::largest_file);
    if (!text && Files::lastError() == std::errc::no_such_file_or_directory) return Reading::Missing;
    // Only a file of the wrong kind or size is refused by what it is: any other failure says nothing of its contents.
    if (!text) return Files::lastError() == std::errc::invalid_argument ? Reading::Refused : Reading::NotOpened;
    // Whatever a file holds, it must not keep the other slots from being read.
    try {
        if (LoadSaveGameObject(SaveGameObject::parse(*text, path))) return Reading::Done;
        Log::error(path + " is not a saved game of this version\n");
    } catch (const std::exception& failure) {
        Log::error(failure.what());
    }
    return Reading::Refused;
}

std::string SaveGame::unopenedNotice() const {
    return Show::FixText(Terms::get("Save - Not Opened"), {fileNameOf(summary.getFileName()), unopened_});
}

std::optional<std::string> SaveGame::moveFileAside() {
    std::optional<std::string> aside = setAside(summary.getFileName());
    foreign_file_ = !aside && Files::exists(summary.getFileName());
    return aside;
}

bool SaveGame::LoadSaveGameObject(const SaveGameObject& root) {
    if (!root.summary || root.summary->savegame_version != summary.savegame_version || !root.persistent) return false;
    persistent = root.persistent;
    midlevels = root.midlevels.value_or(std::vector<std::shared_ptr<SaveState>>{});
    std::erase(midlevels, nullptr);
    while (std::ssize(midlevels) < Get::midlevel_savegames) midlevels.push_back(InitSaveState());
    isLoaded(true);
    return true;
}

void SaveGame::CheckFile() {
    if (!LoadFile()) InitNewGame();
    UpdateDescription();
}

bool SaveGame::DeleteFile() {
    const std::string file = summary.getFileName();
    const bool deleted = !file_refused_ && unopened_.empty() && Files::exists(file) && Files::remove(file);
    if (deleted) Unload();
    description = Terms::get("(Load) New Game");
    return deleted;
}

void SaveGame::SaveAndReload() {
    LoadSaveGameObject(SaveGameObject::parse(root().serialize(), summary.name));
}

bool SaveGame::ReloadFile(const std::string& copy_from) {
    const Reading reading = read(copy_from);
    // The game there may be sound, so this is a save that failed, rather than a game that was refused.
    if (reading == Reading::NotOpened) noteFailedSave(copy_from, "it could not be opened: " + Files::lastReason());
    if (reading != Reading::Done) return false;
    UpdateDescription();
    return SaveFile();
}

bool SaveGame::ForceGame(const std::string& raw_text) {
    rawText = raw_text;
    if (!file_refused_ && unopened_.empty() && SaveGameObject::SaveRaw(summary.getFileName(), raw_text)) return true;
    Log::error("Could not save raw file into " + summary.getFileName() + ": the write failed\n");
    return false;
}

void SaveGame::Unload() {
    persistent = nullptr;
    midlevels.clear();
    isLoaded(false);
}

}  // namespace ombrevale
