/*
 * Declares a selectable that carries one difficulty and answers the base's selection hook by
 * choosing it.
 */
#pragma once

#include "controls/buttons/my_selectable.h"
#include "flow/difficulty.h"

namespace ombrevale {

class Button;

/// Chooses a difficulty on a level's page.
class DifficultyButton final : public MySelectable {
public:
    Difficulty type = Difficulty::Normal;
    // SetInteractable needs this to be set; the lock image may be absent.
    Ref<Button> button;
    Ref<Object> lock_image;

    void SetInteractable(bool set) override;

private:
    void ActionOnSelected(bool set) override;
    void setDifficulty() const;
    void setLockImage(bool shown) const;

    DESCRIBE_FIELDS(DifficultyButton, (MySelectable), type, button, lock_image)
};

}  // namespace ombrevale
