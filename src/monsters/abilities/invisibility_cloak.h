#pragma once

#include "monsters/modifiers/modifier.h"

namespace ombrevale {

class SpriteRenderer;

/// Makes a monster untouchable by shots, every so often.
class InvisibilityCloak final : public Modifier {
public:
    float period = 5;    ///< Seconds from one vanishing to the next.
    float interval = 2;  ///< Seconds that it stays away.
    Ref<SpriteRenderer> my_sprite;
    Ref<Collider> my_collider;

    void SafeDisable() override;

private:
    void onEnable() override { TIME = 0; }
    void onDisable() override { MakeVisible(); }
    void YesUpdate() override;
    Routine MakeInvisible();
    void MakeVisible() { setVisible(true); }
    void setVisible(bool visible);

    float TIME = 0;

    DESCRIBE_FIELDS(InvisibilityCloak, (Modifier), period, interval, my_sprite, my_collider)
};

}  // namespace ombrevale
