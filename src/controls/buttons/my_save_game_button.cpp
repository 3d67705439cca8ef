/*
 * Passes what is done to one save slot on to the saver, with this button's id as the slot, and
 * answers a delete or copy with the action or error click.
 */
#include "controls/buttons/my_save_game_button.h"

#include "flow/central.h"
#include "saves/multi_level_state_saver.h"

namespace ombrevale {

MultiLevelStateSaver& MySaveGameButton::saver() const {
    return game_saver ? *game_saver : *Central::Instance->game_saver;
}

void MySaveGameButton::SetSelectedToy(bool set) {
    selected = set;
    if (set) saver().SelectSaveGame(id);
}

void MySaveGameButton::OnInputDeleteSaveGame() {
    playClick(saver().DeleteSaveGame(id) ? ClickType::Action : ClickType::Error);
}

void MySaveGameButton::OnInputCopyPreMadeSaveGame(int preload) {
    const std::vector<std::string>& names = saver().preloaded_games;
    // The range checks come first, so a bad number never indexes the list: with two names, 2 plays
    // the error click.
    const bool copied = preload >= 0 && preload < std::ssize(names) && saver().CopyPremadeSaveGame(id, names[preload]);
    playClick(copied ? ClickType::Action : ClickType::Error);
}

}  // namespace ombrevale
