// How a rune gathers experience, and the cap on its level.

#include <algorithm>

#include "content/catalogues/level_mod.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/peripheral.h"
#include "flow/util/manager.h"
#include "stats/runes/rune.h"

namespace ombrevale {

namespace {

/// The span of a level that can never be completed.
constexpr float endless_span = 99999;

bool capsAreLifted() {
    const auto mod = Peripheral::Instance ? Peripheral::Instance->getLevelMod() : nullptr;
    return mod && mod->remove_lvl_caps;
}

}  // namespace

float Rune::threshold(int step) const {
    return xp_reqs[static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(xp_reqs.size()) - 1))];
}

float Rune::addXp(float amount, bool damage_based) {
    if (LevelBalancer::isOn()) return 0;

    // A rune gathers just enough for the last upgrade that its cap allows. The caps are looked up once, since every
    // hit pays.
    const bool lifted = capsAreLifted();
    const int level_cap = lifted ? LevelMod::highest_cap : max_level;
    const float xp_cap = threshold(level_cap - 1);
    const bool at_max_level = level >= max_level && !lifted;
    if (level_cap >= std::ssize(xp_reqs) || at_max_level || xp >= xp_cap) return amount;

    const float taken = std::min(xp_cap - xp, amount);
    xp += taken;
    if (damage_based) dmg_xp += taken;
    return amount - taken;
}

bool Rune::addXpByPercent(float percent) {
    if (!canGetMoreXp()) return false;
    const float span = getXpToNextLevel();
    const float rest_of_level = 1 - getCurrentLevelXp() / span;
    // Going by the share could round to just under the threshold, and leave the upgrade a hair out of reach.
    const float amount = rest_of_level <= percent ? threshold(level) - xp : span * percent;
    if (amount == 0) return false;
    addXp(amount, false);
    return true;
}

float Rune::getCurrentLevelXp() const {
    return level <= 0 ? xp : xp - threshold(level - 1);
}

float Rune::getXpToNextLevel() const {
    if (isMaxLevel() || level >= std::ssize(xp_reqs)) return endless_span;
    return level <= 0 ? threshold(0) : threshold(level) - threshold(level - 1);
}

bool Rune::canGetMoreXp() const {
    return xp < threshold(level) && !isMaxLevel();
}

int Rune::getMaxLevel() const {
    return capsAreLifted() ? LevelMod::highest_cap : max_level;
}

bool Rune::isMaxLevel() const {
    return level >= max_level && !capsAreLifted();
}

void Rune::InitHero(int game_level) {
    constexpr int level_of_arrival = 3;
    if (runetype != RuneType::Vexing || xp > 0) return;
    for (int step = 0; step < std::min(game_level - level_of_arrival, getMaxLevel()); ++step) {
        addXp(threshold(step) + 1, false);
        if (const auto player = manager<Peripheral>()) player->addDreams(static_cast<float>(15 + 5 * step), {}, false);
    }
    GiveSpecialSkill(EffectType::Teleport);
}

}  // namespace ombrevale
