#pragma once

#include <memory>
#include <vector>

#include "monsters/modifiers/modifier.h"
#include "platform/core/color.h"
#include "towers/weapons/arrow_name.h"

namespace ombrevale {

class Firearm;
class HitMe;
class StatBit;
class StatSum;

/// The Sparkles skill: now and then the monster under the beam sprays coloured arrows at its neighbours.
class Sparkles final : public Modifier {
public:
    Ref<Firearm> my_firearm;

    void initStats(const StatBit& skill, int tower_id);
    /// Takes up the wait between bursts anew, which follows the tower's reload; from the next burst on.
    void retime(const StatBit& skill);
    /// Sprays a burst out of the monster, if one is due.
    void AskSparkles(HitMe* monster);

    void YesUpdate() override;
    void SafeDisable() override;

private:
    enum Entry : std::size_t { Bullets, Seconds, Damage, FinisherChance, FinisherBullets };

    void InitColors();
    void MakeSparkes(HitMe& monster);

    ArrowName arrow_name;
    std::vector<Color> colors;
    std::shared_ptr<StatSum> my_statsum;
    int bullets = 0;
    float fire_time = 0;
    float TIME_TO_FIRE = 0;
    bool lets_make_sparkles = false;

    DESCRIBE_FIELDS(Sparkles, (), my_firearm)
};

}  // namespace ombrevale
