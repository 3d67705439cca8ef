#pragma once

#include "controls/buttons/ui_button.h"

namespace ombrevale {

class Button;
class MultiLevelStateSaver;
class Text;

/// The button of one save slot. The save manager writes its two texts.
class MySaveGameButton final : public UIButton {
public:
    int id = 0;
    Ref<Button> my_button;
    bool selected = false;
    Ref<MultiLevelStateSaver> game_saver;  ///< The game's own when the scene names none.
    Ref<Text> level;
    Ref<Text> score;

    /// Selecting it plays the slot.
    void SetSelectedToy(bool set) override;
    void OnInputSetSelectedToy(bool set) { SetSelectedToy(set); }
    void OnInputDeleteSaveGame();
    /// Fills the slot with the premade game of that number.
    void OnInputCopyPreMadeSaveGame(int preload);

private:
    MultiLevelStateSaver& saver() const;

    DESCRIBE_FIELDS(MySaveGameButton, (UIButton), id, my_button, game_saver, level, score)
};

}  // namespace ombrevale
