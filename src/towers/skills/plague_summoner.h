#pragma once

#include <vector>

#include "towers/skills/map_skill.h"

namespace ombrevale {

class HitMe;

/// The Plague skill: wherever the player taps, random monsters are weakened for good and sicken those they touch.
class PlagueSummoner final : public MapSkill {
public:
    PlagueSummoner() : MapSkill("Plague", false) {}

    void Activate(const StatBit& skill) override;

private:
    void cast(Vec2 tap) override;
    /// False when no monster has come yet.
    bool Fire();
    static std::vector<int> pickSlots(int count);
    static bool already_selected(const std::vector<int>& chosen, int slot);
    float getDamage() const;
    /// Hangs a zone on a monster whose damage grows with the monster's full health.
    void initLava(HitMe& monster, float percent);
    void weaken(HitMe& monster);

    std::vector<float> values_;

    DESCRIBE_FIELDS(PlagueSummoner, (MapSkill))
};

}  // namespace ombrevale
