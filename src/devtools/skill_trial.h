#pragma once

#include "platform/scene/component.h"
#include "stats/effect_type.h"
#include "stats/rune_type.h"

namespace ombrevale {

class Interactable;

/// Lets a designer try a way of casting that no slot of the roster uses, with the numbers of some skill.
class SkillTrial final : public Component {
public:
    Ref<Interactable> my_interactable;
    EffectType skill = EffectType::Null;
    RuneType rune_type = RuneType::Sensible;
    int level = 1;

    /// Arms it, or disarms it again.
    void Toggle();

private:
    /// The roster resets only its own skills when a level is left.
    void onDisable() override;

    DESCRIBE_FIELDS(SkillTrial, (), my_interactable, skill, rune_type, level)
};

}  // namespace ombrevale
