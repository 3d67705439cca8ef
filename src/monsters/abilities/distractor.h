#pragma once

#include <string>
#include <vector>

#include "monsters/abilities/distractor_object.h"
#include "monsters/modifiers/modifier.h"

namespace ombrevale {

class Decoy;

/// The ability to throw decoys, release more monsters or raise a shield, every so often or once when killed.
class Distractor final : public Modifier {
public:
    DistractorType type = DistractorType::Decoy;
    std::string decoy = "Monsters/Helpers/default_decoy";  ///< A pool key or, for `Monster`, the kind's name.
    Ref<HitMe> my_hitme;
    int number = 1;       ///< Launches per burst.
    int max_number = -1;  ///< The most that it has out at once; 0 or less is no limit.
    float period = 5;
    float interval = 0;  ///< Seconds between the launches of a burst that began in a pause.
    int init_how_many_times = 99;
    float how_far = 1;
    float init_velocity = 1;
    Vec3 decoy_position;  ///< Where a shield sits on the monster.
    bool upon_death = false;
    bool one_level = true;  ///< The monsters that it releases release none themselves.

    void MakeDecoysRightNow();
    int getAdjustedNumberOfDecoys();
    void DisableAction() override;
    void SafeDisable() override;

private:
    /// Something launched, in the life that it had then: pooled objects come back as others.
    struct Launched {
        Ref<Object> object;
        int life = 0;
    };

    void onCreate() override;
    void onEnable() override;
    void YesUpdate() override;

    Routine MakeDecoys();
    void RandomLaunchDecoy();
    void throwDecoy(float degrees, Vec2 offset);
    void releaseMonster(Vec2 offset);
    void raiseShield();
    void remember(const DistractorObject& launched);

    float last_time = 0;
    float TIME = 0;
    int how_many_times = 0;
    Ref<Decoy> my_shield;
    std::vector<Launched> decoys;

    DESCRIBE_FIELDS(Distractor, (Modifier), type, decoy, my_hitme, number, max_number, period, interval,
                    init_how_many_times, how_far, init_velocity, decoy_position, upon_death, one_level)
};

}  // namespace ombrevale
