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

}  // namespace

int SaveGame::failedSaves() {
    return failed_saves->count;
}

const std::string& SaveGame::lastFailure() {
    return failed_saves->last;
}

void SaveGame::noteFailedSave(const std::string& why) {
    ++failed_saves->count;
    failed_saves->last = why;
}

bool SaveGame::saveFailed(const std::string& reason) {
    onFileNotice(Show::FixText(Terms::get("Save - Failed"), {reason}));
    return false;
}

bool SaveGame::SaveFile() {
    if (file_refused_) return false;
    if (foreign_file_) moveFileAside();
    if (foreign_file_) {
        noteFailedSave("an unreadable file in its place could not be set aside");
        return saveFailed(Terms::get("Save - In The Way"));
    }
    if (root().Save(summary.getFileName())) return true;
    noteFailedSave(Files::lastError().message());
    return saveFailed(reasonOf(Files::lastError()));
}

bool SaveGame::LoadFile() {
    if (is_loaded_) return true;
    if (file_refused_ || !Files::exists(summary.getFileName())) return false;
    if (read(summary.getFileName())) {
        foreign_file_ = false;
        return true;
    }
    // When it stays where it is, the next save says so.
    if (const std::optional<std::string> aside = moveFileAside()) {
        onFileNotice(Show::FixText(Terms::get("Save - Set Aside"), {std::filesystem::path(*aside).filename()}));
    }
    return false;
}

bool SaveGame::read(const std::string& path) {
    // Whatever a file holds, it must not keep the other slots from being read.
    try {
        if (LoadSaveGameObject(SaveGameObject::read(path))) return true;
        Log::error(path + " is not a saved game of this version\n");
    } catch (const std::exception& failure) {
        Log::error(failure.what());
    }
    return false;
}

std::optional<std::string> SaveGame::moveFileAside() {
    // Bounded: a path that the file system reads otherwise than it is written may find every name taken.
    constexpr int most_set_aside = 1000;
    const std::string file = summary.getFileName();
    std::string aside;
    for (int number = 1; aside.empty() && number <= most_set_aside; ++number) {
        const std::string free = fmt::format("{}.unreadable-{}", file, number);
        if (!Files::exists(free)) aside = free;
    }
    const bool moved = Files::exists(file) && !aside.empty() && Files::rename(file, aside);
    foreign_file_ = !moved && Files::exists(file);
    return moved ? std::optional(aside) : std::nullopt;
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
