/*
 * Turns a skill's level into its numbers: cost, value and recharge time come from the balance
 * tables, the last two adjusted for difficulty. setLevel stores the level, recomputes these
 * figures and then checks the bonus for the top level. get works the value out afresh on each
 * call, while base_stat keeps a stored one. Snapshots carry the level and what picks the table
 * rows, so a load rebuilds the figures through setLevel.
 */
#include "stats/skills/stat_bit.h"

#include <algorithm>
#include <cmath>

#include "content/events/reward_overseer.h"
#include "flow/central.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "saves/records/stat_bit_saver.h"
#include "stats/runes/static_rune.h"
#include "stats/skills/static_stat.h"

namespace ombrevale {

namespace {

/// The Airy row would take the reload time, and every duration made from it, below zero.
constexpr float shortest_reload = 0.1f;
constexpr float smallest_value = 0.001f;
constexpr float recharge_saved_per_level = 0.1f;

/// 1 unless the game has been made easier or harder across the board.
float difficultyRatio() {
    return Central::medium_difficulty / Get::getDifficultyMult();
}

}  // namespace

StatBit::StatBit(int start_level) {
    setLevel(start_level);
}

StatBit::StatBit(EffectType type, float stat, int start_level, bool hero)
    : base_stat(stat), effect_type(type), dumb(true), rune_type(RuneType::Null), is_hero(hero), active(true) {
    // `dumb` is already set by now, so setLevel leaves the given stat alone and `cost` stays
    // empty.
    setLevel(start_level);
}

StatBit::StatBit(std::weak_ptr<Rune> owner, RuneType rows, EffectType type, bool is_active, std::vector<StatReq> reqs,
                 float recharge, int start_level, bool hero)
    : recharge_time(recharge),
      effect_type(type),
      active(is_active),
      stat_reqs(std::move(reqs)),
      rune(std::move(owner)) {
    setLevel(start_level);
    rune_type = rows;
    is_hero = hero;
    // setLevel ran with the default rune_type and is_hero, so the figures are taken again from the
    // right rows. The recharge time feeds on its previous value, so the number of passes matters
    // at levels other than 0.
    updateStatsForLevel();
}

std::shared_ptr<StatBit> StatBit::clone() const {
    return std::make_shared<StatBit>(*this);
}

void StatBit::setLevel(int new_level) {
    level = new_level;
    if (level == permanent_level) permanent = true;
    updateStatsForLevel();
    checkFinisher();
}

void StatBit::updateStatsForLevel() {
    // A `very_dumb` skill needs this return too, since get would otherwise build the new base_stat
    // out of the old one.
    if (dumb) return;
    cost = StaticStat::getCost(rune_type, effect_type, level);
    base_stat = get();
    recharge_time = getRechargeTime();
}

bool StatBit::hasStat() const {
    // Negative values count as a stat too; those within 0.001 of zero do not.
    return std::abs(base_stat) > smallest_value;
}

float StatBit::get(int lvl_increase) const {
    if (very_dumb) return get_simple();

    const int at_level = level + lvl_increase;
    const float start = StaticStat::getBaseFactor(rune_type, effect_type, 0, is_hero);
    const float growth = StaticStat::getBaseFactor(rune_type, effect_type, at_level, is_hero);
    // With start 10, growth 0.2, level 3 and both difficulties at 1, the gain is 6 and the value
    // 16. With a difficulty multiplier of 0.8 the gain is 7.5 and the ratio 1.25, which gives
    // 17.75. A shrinking value has the ratio's surplus taken off instead of added.
    const float gained = growth * start * static_cast<float>(at_level) / Get::getDifficultyMult();
    const float direction = growth > 0 ? 1.0f : -1.0f;
    const float value = multiplier * (gained + start + direction * (difficultyRatio() - 1));

    if (effect_type == EffectType::Renew) return std::floor(value);
    if (effect_type == EffectType::ReloadTime) return std::max(value, shortest_reload);
    return value;
}

float StatBit::get_simple() const {
    // Equals base_stat while the multiplier and the ratio are 1. A stat of 5 with multiplier 1.2
    // and ratio 1.25 gives 6.3.
    return multiplier * (base_stat + (difficultyRatio() - 1));
}

float StatBit::getRechargeTime(int lvl_increase) const {
    // The saving is a share of the present recharge time, so the result depends on the levels passed on the way.
    const auto at_level = static_cast<float>(level + lvl_increase);
    // With 60 s as both initial and present time and neutral difficulty, level 2 saves 12 and
    // gives 48; going on to level 3 saves 14.4 and gives 46 after rounding up. A direct step from
    // 60 to level 3 gives 42.
    const float saved = recharge_saved_per_level * recharge_time * at_level / Get::getDifficultyMult();
    return std::ceil(StaticStat::getInitRechargeTime(effect_type) + (1 - difficultyRatio()) - saved);
}

void StatBit::setModifier(float current_time_bonus, float distance_bonus) {
    // get uses the new factor at once; base_stat is not touched here.
    multiplier = StaticRune::time_bonus_aff(1, effect_type, current_time_bonus, distance_bonus);
}

void StatBit::checkFinisher() {
    const bool had_finisher = finisher;
    const bool at_top = level >= StaticStat::getFinisherLvl();
    const Ref<RewardOverseer> rewards = at_top ? manager<RewardOverseer>(RewardOverseer::RewardInstance) : nullptr;
    // The bonus is off below the top level or when there is no overseer to ask.
    finisher = rewards && rewards->getRewardStatus(effect_type);
    if (finisher == had_finisher) return;
    if (finisher) {
        RewardOverseer::onRewardEnabled.unsubscribe(this);
    } else {
        RewardOverseer::onRewardEnabled.subscribe(this, &StatBit::onRewardEnabled);
    }
}

void StatBit::onRewardEnabled(RewardType, EffectType effect) {
    if (effect != effect_type) return;
    // The reward alone is not enough, as the level must be at the top as well, so both are checked
    // again.
    checkFinisher();
    RewardOverseer::onRewardEnabled.unsubscribe(this);
}

StatBitSaver StatBit::getSnapshot() const {
    StatBitSaver saver;
    saver.level = level;
    saver.effect_type = effect_type;
    saver.effect_sub_type = effect_sub_type;
    saver.rune_type = rune_type;
    saver.is_hero = is_hero;
    saver.active = active;
    return saver;
}

void StatBit::loadSnapshot(const StatBitSaver& saver, std::weak_ptr<Rune> owner) {
    effect_type = saver.effect_type;
    effect_sub_type = saver.effect_sub_type;
    rune_type = saver.rune_type;
    is_hero = saver.is_hero;
    active = saver.active;
    rune = std::move(owner);
    // Comes last because setLevel reads the fields above. The clamp turns a negative saved level
    // into 0 and one beyond the maximum into the maximum.
    setLevel(std::clamp(saver.level, 0, Get::MaxLvl(effect_type)));
}

}  // namespace ombrevale
