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
    std::vector<Ref<HitMe>> pickVictims(int count) const;
    /// Hangs a zone on a monster whose damage grows with the monster's full health.
    void initLava(HitMe& monster, float percent);
    void weaken(HitMe& monster);

    std::vector<float> values_;

    DESCRIBE_FIELDS(PlagueSummoner, (MapSkill))
};

}  // namespace ombrevale
