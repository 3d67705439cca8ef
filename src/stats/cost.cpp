/*
 * Builds prices in the form their resource allows and links hero points to the rune family of
 * their hero.
 */
#include "stats/cost.h"

#include "platform/core/numbers.h"

namespace ombrevale {

Cost::Cost(CostType cost_type, float price) : type(cost_type), amount(price) {
    // A price of 2.4 wishes becomes 2, while 2.4 dreams keep their fraction.
    if (type != CostType::Dreams && type != CostType::ScorePoint) amount = roundEven(amount);
}

// The city hero does not count here, though `getHeroRuneType` has a rune for it.
bool Cost::isHero() const {
    return type == CostType::SensibleHeroPoint || type == CostType::AiryHeroPoint || type == CostType::VexingHeroPoint;
}

RuneType Cost::getHeroRuneType() const {
    switch (type) {
        case CostType::SensibleHeroPoint: return RuneType::Sensible;
        case CostType::AiryHeroPoint: return RuneType::Airy;
        case CostType::VexingHeroPoint: return RuneType::Vexing;
        case CostType::SensibleCityHeroPoint: return RuneType::SensibleCity;
        default: return RuneType::Null;
    }
}

}  // namespace ombrevale
