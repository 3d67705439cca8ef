/*
 * Holds a base value and the one potion boost that may raise it, and pays out the bonus gathered
 * meanwhile. AddEffect starts the boost, update counts it down, and RemoveEffect ends it and has
 * the inventory clear the emptied stacks. Gains enter the bonus through addAccumulatedAmt and
 * leave it through giveStat.
 */
#include "stats/wishes/variable_stat.h"

#include <cmath>

#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "platform/core/time.h"
#include "platform/data/terms.h"
#include "screens/floating/floaty.h"
#include "screens/labels/my_label.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {
namespace {

constexpr float seconds_between_payments = 3;
constexpr Vec3 floaty_place{38, 18, 0};

}  // namespace

float VariableStat::getStat() const {
    float value = init_stat;
    // Boosts add to the base value and do not compound: a base of 1 with 0.3 gives 1.3.
    for (const Temporary& boost : effects) value += init_stat * boost.percent;
    return value;
}

bool VariableStat::AddEffect(float percent, float time) {
    if (isBoosted()) {
        for (Temporary& boost : effects) boost.Blink();
        return false;
    }
    effects.emplace_back(type, percent, time, enumName(type) + std::to_string(count++), true);
    return true;
}

void VariableStat::RemoveEffect(int index) {
    if (index < 0 || index >= std::ssize(effects)) return;
    const Temporary& boost = effects[index];
    boost.RemoveLabel();
    // The dial goes back before the erase, after which `boost` no longer refers to this boost.
    if (boost.label) Zoo::Instance->returnObject(&boost.label->object(), true);
    effects.erase(effects.begin() + index);
    Peripheral::Instance->my_inventory->RemoveWishLabel(type);
}

// A bonus not yet paid is dropped, not paid out.
void VariableStat::Reset() {
    while (isBoosted()) RemoveEffect(0);
    accumulated_amt = 0;
    accumulated_timer = 0;
}

std::vector<TemporarySaver> VariableStat::getTemporarySavers() const {
    std::vector<TemporarySaver> savers;
    for (const Temporary& boost : effects) savers.push_back(boost.getSaver(type));
    return savers;
}

void VariableStat::update() {
    if (Time::scale() == 0 || !isBoosted()) return;
    Temporary& boost = effects.front();
    if (boost.GetRemainingTime() <= 0) {
        RemoveEffect(0);
        // Pays the whole dreams left over. `boost` must not be used after the removal, so the
        // method returns here.
        giveStat(false);
        return;
    }
    boost.SetRemainingTime(boost.GetRemainingTime() - Time::delta());

    if (accumulated_amt <= 0) return;
    accumulated_timer += Time::delta();
    if (accumulated_timer > seconds_between_payments && accumulated_amt > 1) giveStat(false);
}

void VariableStat::addAccumulatedAmt(float amount) {
    if (isBoosted()) accumulated_amt += amount;
}

void VariableStat::giveStat(bool all) {
    // Of 4.7 this pays 4 and keeps 0.7 for later; with `all` it pays 4.7 and leaves nothing.
    const float paid = all ? accumulated_amt : std::floor(accumulated_amt);
    if (paid <= 0) return;
    accumulated_amt -= paid;
    accumulated_timer = 0;
    Peripheral::Instance->addDreams(paid, {}, false);
    if (all) return;
    if (const Ref<Object> text = Zoo::Instance->getObject(Get::dreams_floaty, true)) {
        text->getInChildren<Floaty>()->Init(floaty_place, Terms::number(paid), true);
    }
}

}  // namespace ombrevale
