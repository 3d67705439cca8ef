#pragma once

#include "platform/drawing/sprite.h"
#include "platform/scene/component.h"
#include "stats/effect_type.h"

namespace ombrevale {

class Button;
class Image;
class LevelList_Toy_Button_Driver;
class Toy_Button;

/// A slot of the hero-skill screen, holding one of the skills that the player takes into the next level.
class MySelectedSkillButton final : public Component {
public:
    Ref<Button> cancel_button;
    EffectType type = EffectType::Null;
    Ref<LevelList_Toy_Button_Driver> my_driver;
    Ref<Image> skill_sprite;

    bool isEmpty() const { return type == EffectType::Null; }
    EffectType getEffectType() const { return type; }

    void OnClick();
    /// An empty slot takes the screen's selected skill; a full one gives its skill back.
    void SetSkill(bool make_noise);
    void SetSkill(const Toy_Button* b, bool check_inventory);
    void cancelSkill();
    /// Empties the slot on screen only.
    void ShowEmpty();

private:
    void _setSprite(const Sprite& s);

    DESCRIBE_FIELDS(MySelectedSkillButton, (), cancel_button, my_driver, skill_sprite)
};

}  // namespace ombrevale
