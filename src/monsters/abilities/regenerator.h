#pragma once

#include <string>
#include <vector>

#include "monsters/modifiers/modifier.h"
#include "towers/weapons/zone_handle.h"

namespace ombrevale {

class Firearm;

/// Whom a regenerator acts on.
enum class RegeneratorType : int { Both, Self, Neighbors };
BOOST_DESCRIBE_ENUM(RegeneratorType, Both, Self, Neighbors)

/// Changes health in ticks: as an ability it heals in cycles, and added by a hit it burns once.
class Regenerator final : public Modifier {
public:
    static constexpr float never = -1;

    float period = never;  ///< The length of a cycle; `never` is a single run.
    float duration = 0;    ///< The part of each cycle that ticks.
    float total_time = never;
    float rate = 0;  ///< Health per tick; negative burns.
    Ref<HitMe> my_hitme;
    RegeneratorType type = RegeneratorType::Both;
    float range = 0;
    bool auto_run = false;  ///< It starts again in each life of its monster.
    std::string lava_name = "Wishes/dot_lava";

    /// Starts a burn. On a monster that burns already it restarts the clock and keeps the rate.
    void Init(HitMe& monster, SkillValues stats, RegeneratorType whom, Firearm* firearm, int skill_level);
    void StopMe();
    /// Lays a zone on the monster that frightens those around it.
    void SetEverythingOnFire(SkillValues stats);
    /// The level's weapon whose object has that identifier, or none.
    static Ref<Firearm> getFirearm(int id);
    void SafeDisable() override { StopMe(); }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { StopMe(); }
    void YesUpdate() override;

    void runCycle();
    void gatherFriends();
    void startTicks();
    void stopTicks();
    void HealMe();
    void showAura(HitMe& monster) const;

    std::vector<Ref<HitMe>> friends;
    Ref<Firearm> my_firearm;
    ZoneHandle my_lava;
    int level = 0;
    float TIME = 0;
    bool am_doing_stuff = false;
    bool done_for_good = false;
    bool first_invoke = true;

    DESCRIBE_FIELDS(Regenerator, (Modifier), period, duration, total_time, rate, my_hitme, type, range, auto_run,
                    lava_name)
};

}  // namespace ombrevale
