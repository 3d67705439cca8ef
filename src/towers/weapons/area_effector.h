#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class Calamity;
class Firearm;
class HitMe;
class ParticleSystem;
class StatSum;
class WishCatcher;

/// The ring that shows a pulse.
class AirySpeedHalo final : public Component {
public:
    Ref<ParticleSystem> particles;

    DESCRIBE_FIELDS(AirySpeedHalo, (), particles)
};

/// The weapon of a pulse tower: for half of every reload time it keeps hurting all monsters in range.
class AreaEffector final : public Component {
public:
    Ref<Calamity> my_calamity;
    Ref<Calamity> my_swarm;
    Ref<Calamity> my_foil;
    Ref<WishCatcher> my_wish_catcher;

    void initStats(Firearm& firearm);
    void updatePulseTiming();
    /// Takes up a new reload time in the middle of play: the wait for the next pulse keeps its share of the rhythm.
    void retime();
    void setHaloLocation();
    void updateHaloSize();
    /// Whether the present pulse has hurt anyone.
    bool amEnabled() const { return halo_active; }

private:
    void update() override;
    void onDisable() override;

    void endPulse();
    void GetVictims();
    void makeZones(const StatSum& skills, HitMe& nearest);
    void ShowHalo(bool set);
    void setHaloDuration();

    Ref<Firearm> my_firearm;
    Ref<AirySpeedHalo> halo;
    bool am_enabled = false;  ///< A pulse is on.
    bool halo_active = false;
    bool halo_status = false;
    float TIME = 0;
    float pulse_length = 0;
    float time_between_pulses = 0;
    float time_to_next_pulse = 0;
    float time_to_turn_off_pulse = 0;
    float time_to_inflict_damage = 0;
    std::vector<Ref<HitMe>> victims_;

    DESCRIBE_FIELDS(AreaEffector, (), my_calamity, my_swarm, my_foil, my_wish_catcher)
};

}  // namespace ombrevale
