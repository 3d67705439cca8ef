#include <fmt/format.h>

#include "flow/util/get.h"
#include "platform/core/log.h"
#include "platform/data/json.h"
#include "platform/data/terms.h"
#include "platform/system/files.h"
#include "saves/save_game.h"
#include "saves/save_state.h"

namespace ombrevale {

bool SaveGame::SaveFile() {
    if (file_refused_) return false;
    if (foreign_file_) moveFileAside();
    return !foreign_file_ && root().Save(summary.getFileName());
}

bool SaveGame::LoadFile() {
    if (is_loaded_) return true;
    if (file_refused_ || !Files::exists(summary.getFileName())) return false;
    if (read(summary.getFileName())) {
        foreign_file_ = false;
        return true;
    }
    moveFileAside();
    return false;
}

bool SaveGame::read(const std::string& path) {
    try {
        if (LoadSaveGameObject(SaveGameObject::read(path))) return true;
        Log::error(path + " is not a saved game of this version\n");
    } catch (const DataError& failure) {
        Log::error(failure.what());
    }
    return false;
}

void SaveGame::moveFileAside() {
    // Bounded: a path that the file system reads otherwise than it is written may find every name taken.
    constexpr int most_set_aside = 1000;
    const std::string file = summary.getFileName();
    std::string aside;
    for (int number = 1; aside.empty() && number <= most_set_aside; ++number) {
        const std::string free = fmt::format("{}.unreadable-{}", file, number);
        if (!Files::exists(free)) aside = free;
    }
    foreign_file_ = Files::exists(file) && (aside.empty() || !Files::rename(file, aside));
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
    const bool deleted = !file_refused_ && Files::exists(summary.getFileName()) && Files::remove(summary.getFileName());
    if (deleted) Unload();
    description = Terms::get("(Load) New Game");
    return deleted;
}

void SaveGame::SaveAndReload() {
    LoadSaveGameObject(SaveGameObject::parse(root().serialize(), summary.name));
}

bool SaveGame::ReloadFile(const std::string& copy_from) {
    if (!read(copy_from)) return false;
    UpdateDescription();
    return SaveFile();
}

bool SaveGame::ForceGame(const std::string& raw_text) {
    rawText = raw_text;
    if (!file_refused_ && SaveGameObject::SaveRaw(summary.getFileName(), raw_text)) return true;
    Log::error("Could not save raw file into " + summary.getFileName() + ": the write failed\n");
    return false;
}

void SaveGame::Unload() {
    persistent = nullptr;
    midlevels.clear();
    isLoaded(false);
}

}  // namespace ombrevale
