#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/reward_type.h"
#include "platform/core/ref.h"
#include "stats/cost.h"
#include "stats/effect_sub_type.h"
#include "stats/effect_type.h"
#include "stats/my_float.h"
#include "stats/skills/short_list.h"
#include "stats/skills/stat_req.h"

namespace ombrevale {

class Rune;
struct StatBitSaver;

/// Room for any detail vector: the longest has seven entries.
inline constexpr std::size_t detail_capacity = 8;
/// A detail vector held in place.
using DetailList = ShortList<MyFloat, detail_capacity>;
/// The numbers of a detail vector as they act in one hit.
using HitNumbers = ShortList<float, detail_capacity>;

/// One skill: an upgradeable skill of a rune, or a fixed-value effect made for a single use.
///
/// A skill has one value per level (`get`), from which its detail vector is built: the labelled numbers that weapons
/// and effects read by index. Skills are shared between runes, bundles and buttons, so hold them by `shared_ptr`.
class StatBit final : public Tracked {
public:
    /// The level of an effect that never wears off.
    static constexpr int permanent_level = -1;

    float base_stat = 0;      ///< The value when the level was last set, or the given value of a fixed skill.
    float multiplier = 1;     ///< The time-of-day and island factor.
    int level = 0;            ///< 0 is not learned. Write it through `setLevel`, which keeps the rest in step.
    float recharge_time = 0;  ///< Seconds between two casts of a special skill.
    EffectType effect_type = EffectType::DirectDamage;
    bool dumb = false;       ///< A level change recomputes nothing.
    bool very_dumb = false;  ///< `get` answers from `base_stat` rather than from the tables.
    bool finisher = false;   ///< The bonus for the top level is unlocked and applies.
    bool permanent = false;
    EffectSubType effect_sub_type = EffectSubType::Null;
    RuneType rune_type = RuneType::Sensible;  ///< Picks the balance rows.
    bool is_hero = false;
    bool active = false;       ///< The skill is part of its rune's bundles.
    std::optional<Cost> cost;  ///< The price of the next level; none for a fixed skill.
    std::vector<StatReq> stat_reqs;
    std::weak_ptr<Rune> rune;

    StatBit() = default;
    explicit StatBit(int start_level);
    /// A fixed-value skill. Set `very_dumb` as well to have `get` answer `stat` itself.
    StatBit(EffectType type, float stat, int start_level, bool hero);
    /// A skill of a rune's tree.
    StatBit(std::weak_ptr<Rune> owner, RuneType rows, EffectType type, bool is_active, std::vector<StatReq> reqs,
            float recharge, int start_level, bool hero);

    [[nodiscard]] std::shared_ptr<StatBit> clone() const;

    // Levels and values. `lvl_increase` previews a level above the current one.

    void setLevel(int new_level);
    void LevelUp() { setLevel(level + 1); }
    void updateStatsForLevel();
    void updateStat(float value) { base_stat = value; }
    [[nodiscard]] bool hasStat() const;
    [[nodiscard]] float get(int lvl_increase = 0) const;
    [[nodiscard]] float get_simple() const;
    [[nodiscard]] float getRechargeTime(int lvl_increase = 0) const;
    void SetRechargeTime(float seconds) { recharge_time = seconds; }
    void addStatReqs(std::vector<StatReq> reqs) { stat_reqs = std::move(reqs); }
    void setModifier(float current_time_bonus, float distance_bonus);
    void checkFinisher();
    void onRewardEnabled(RewardType reward, EffectType effect);

    // Detail vectors. stat_bit_details.cpp gives the meaning of every index.

    /// Empty for an effect type that is no skill.
    [[nodiscard]] std::vector<MyFloat> getDetailStats(int lvl_increase = 0) const;
    /// The same, held in place: a hit reads these without an allocation.
    [[nodiscard]] DetailList details(int lvl_increase = 0) const;
    /// A vector of the right length, still blank.
    [[nodiscard]] std::vector<MyFloat> initStats() const;
    /// The skill's one value as a vector, without a unit.
    [[nodiscard]] std::vector<MyFloat> return_default(int lvl_increase) const;
    /// The bare numbers of the detail vector.
    [[nodiscard]] std::vector<float> getStats() const;
    /// The numbers as they act in one hit, scaled by a damage factor and reduced by the monster's defense.
    [[nodiscard]] HitNumbers getModifiedStats(float factor, float defense) const;

    // Texts.

    /// With `LabelName::Null` the skill's one-line summary, with any other name its values, a line each.
    [[nodiscard]] std::string getCompactDescription(LabelName name, int lvl_increase = 0) const;
    /// Lays values out a line each; `next` is empty when no upgrade is previewed.
    [[nodiscard]] std::string addLabelText(std::vector<MyFloat> current, std::vector<MyFloat> next) const;
    /// Replaces each "<i>" of a text by entry i of a detail vector.
    [[nodiscard]] static std::string FixText(const std::vector<MyFloat>& stats, const std::string& text);

    [[nodiscard]] StatBitSaver getSnapshot() const;
    void loadSnapshot(const StatBitSaver& saver, std::weak_ptr<Rune> owner);
};

}  // namespace ombrevale
