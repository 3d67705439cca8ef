#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "stats/effect_type.h"
#include "towers/weapons/zone_handle.h"

namespace ombrevale {

class Firearm;
class HitMe;
class Lava;
class StatBit;
class StatSum;

/// Makes the damage zones of one pulse skill: Calamity, Foil or Swarm.
class Calamity final : public Component {
public:
    Ref<Lava> my_lava;  ///< The zone made last, or the swarm's own, which is used again and again.

    /// Hangs a new zone on a monster.
    void Init(const StatBit& skill, HitMe& target, Firearm& firearm, EffectType type);
    /// Starts the swarm's zone around an object.
    void Init(const StatBit& skill, Object& target, Firearm& firearm, EffectType type);

private:
    void update() override;
    void onDisable() override;

    /// Reads the skill again, once the last zone is gone and its cooldown over.
    void Prepare(const StatBit& skill, EffectType type);
    void startZone(const StatBit& skill, Object& target, Firearm& firearm, EffectType type);

    float TIME = 0;
    float next_time_to_make_new_lava = 0;
    std::shared_ptr<StatSum> lava_stats;
    float lava_timer = 0;
    float lava_size = 0;
    ZoneHandle last_zone_;

    DESCRIBE_FIELDS(Calamity, (), my_lava)
};

}  // namespace ombrevale
