#pragma once

#include <optional>
#include <string>

#include "towers/skills/map_skill.h"

namespace ombrevale {

/// Base of the skills that leave a zone of one effect where the player taps.
class Cloud : public MapSkill {
public:
    std::string attack_lava;
    float initial_delay = 0.05f;

protected:
    /// What sets one cloud apart from another.
    struct Recipe {
        EffectType effect = EffectType::Null;
        RuneType rune_type = RuneType::Vexing;
        float lifespan = 0;
        std::optional<EffectType> recharges;
    };

    explicit Cloud(const char* name) : MapSkill(name, true) {}

    void armCloud(const StatBit& skill, const Recipe& recipe);

private:
    void cast(Vec2 tap) override;
    Routine Fire(Vec2 tap);

    Recipe recipe_;
    float range = 0;

    DESCRIBE_FIELDS(Cloud, (MapSkill), attack_lava, initial_delay)
};

/// A cloud of any effect, which lasts as long as its skill says.
class EffectCloud final : public Cloud {
public:
    EffectType effect_type = EffectType::Null;
    EffectCloudType cloud_type = EffectCloudType::SpecialSkill;
    RuneType rune_type = RuneType::Airy;

    EffectCloud() : Cloud("EffectCloud") {}

    void Activate(const StatBit& skill) override;

    DESCRIBE_FIELDS(EffectCloud, (Cloud), effect_type, cloud_type, rune_type)
};

/// The Teleport skill: a cloud that throws monsters back along their path.
class TeleportCloud final : public Cloud {
public:
    TeleportCloud() : Cloud("TeleportCloud") {}

    void Activate(const StatBit& skill) override;

    DESCRIBE_FIELDS(TeleportCloud, (Cloud))
};

/// A form of the Teleport skill whose cloud has another effect.
class TinyCloud final : public Cloud {
public:
    EffectType type = EffectType::Teleport;
    RuneType runeType = RuneType::Vexing;

    TinyCloud() : Cloud("TinyCloud") {}

    void Activate(const StatBit& skill) override;

    DESCRIBE_FIELDS(TinyCloud, (Cloud), type, runeType)
};

}  // namespace ombrevale
