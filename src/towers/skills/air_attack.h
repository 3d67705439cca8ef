#pragma once

#include <string>

#include "towers/skills/map_skill.h"

namespace ombrevale {

class DrawLine;

/// The Air Attack skill: drops a row of zones along a line that the player draws.
class AirAttack final : public MapSkill {
public:
    std::string attack_lava;
    Ref<DrawLine> my_line;
    float initial_delay = 0;
    float intra_bullet_delay = 0.05f;
    float lava_size = 1.5f;

    AirAttack() : MapSkill("AirAttack", true) {}

    void Activate(const StatBit& skill) override;
    void Deactivate() override;
    void Simulate(const std::vector<Vec2>& positions) override;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    /// It is cast by letting go, not by a tap.
    void cast(Vec2 /*tap*/) override {}
    void launch();
    Routine Fire(std::vector<Vec2> targets);

    float lava_life = 0;
    int bullets = 0;

    DESCRIBE_FIELDS(AirAttack, (MapSkill), attack_lava, my_line, initial_delay, intra_bullet_delay, lava_size)
};

}  // namespace ombrevale
