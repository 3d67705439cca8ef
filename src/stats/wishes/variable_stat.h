#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "stats/wish_type.h"
#include "stats/wishes/temporary.h"

namespace ombrevale {

/// A value of the player's that a potion raises for a while: the damage factor, dreams bonus or experience factor.
///
/// The dreams value multiplies nothing. While it is boosted, gains feed a bonus that it pays out in whole dreams.
class VariableStat final : public Component {
public:
    WishType type = WishType::Null;
    float init_stat = 1;
    std::vector<Temporary> effects;  ///< The running boost: one at most.
    float accumulated_amt = 0;

    float getStat() const;
    bool isBoosted() const { return !effects.empty(); }

    /// Refused while a boost runs.
    bool AddEffect(float percent, float time);
    void RemoveEffect(int index);
    void Reset();
    std::vector<TemporarySaver> getTemporarySavers() const;

    void addAccumulatedAmt(float amount);
    /// Pays the whole dreams of the bonus, or with `all` its fraction too.
    void giveStat(bool all);

private:
    void update() override;

    int count = 0;
    float accumulated_timer = 0;

    DESCRIBE_FIELDS(VariableStat, (), type, init_stat)
};

}  // namespace ombrevale
