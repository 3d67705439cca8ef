/*
 * Scales the base cost of all towers by the skill's first value while armed; stopping sends zero
 * percent down the same path, and both refresh the costs.
 */
#include "towers/skills/architect.h"

#include "flow/central.h"
#include "flow/util/get.h"
#include "stats/skills/stat_bit.h"

namespace ombrevale {

namespace {

void setDiscount(float percent) {
    Central::Instance->base_toy_cost_mult = Get::getPercent(percent);
    Central::Instance->updateCost();
}

}  // namespace

void Architect::Activate(const StatBit& skill) {
    am_active = true;
    setDiscount(skill.getStats().at(0));
}

void Architect::StopMe() {
    am_active = false;
    setDiscount(0);
}

}  // namespace ombrevale
