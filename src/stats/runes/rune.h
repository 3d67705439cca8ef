#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "flow/time_name.h"
#include "platform/core/event.h"
#include "stats/cost.h"
#include "stats/effect_type.h"
#include "stats/state_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

class StatBit;
class StatSum;
struct RuneSaver;

/// The progress of one tower: its skill tree, its experience and what was spent on it.
///
/// Make a rune with `std::make_shared` (its skills refer back to it), then call `initStats` or `loadSnapshot`.
class Rune final : public Tracked, public std::enable_shared_from_this<Rune> {
public:
    /// A skill was raised or reset: its type, the rune's `ID` and the skill's new level.
    static inline Event<EffectType, int, int> onUpgrade;
    /// An upgrade check answered Yes.
    static inline Event<RuneType> onCanUpgrade;

    RuneType runetype = RuneType::Null;
    std::vector<std::shared_ptr<StatBit>> stats;  ///< The whole tree, learned or not.
    std::shared_ptr<StatSum> stat_sum;            ///< The active regular skills.
    std::shared_ptr<StatSum> special_stat_sum;    ///< The active special skills.
    int ID = -1;                                  ///< The tower that carries the rune; -1 for none.
    int level = 0;                                ///< The steps taken on regular skills.
    std::array<float, 12> xp_reqs{};              ///< The total experience needed for each step.
    float xp = 0;                                 ///< Experience is gathered, never spent.
    int max_level = 0;
    float invested_cost = 0;  ///< The dreams spent on skills, part of which a sale returns.
    int order = -1;           ///< The tower's build number within the level.
    float distance_bonus = 0;
    ToyType toy_type = ToyType::Hero;
    float dmg_xp = 0;  ///< The part of the experience that came from damage.

    // Set-up and saving.

    void initStats(RuneType rune_type, int level_cap, ToyType type);
    /// Gives a Vexing hero who joins late the experience and dreams to catch up.
    void InitHero(int game_level);
    void setXpReqs();
    void setMaxLevel(int level_cap) { max_level = level_cap; }
    [[nodiscard]] RuneSaver getSnapshot() const;
    void loadSnapshot(const RuneSaver& saver);

    // Skills.

    /// The skill's index in `stats`, or -1.
    [[nodiscard]] int getStatID(EffectType type) const;
    /// The skill, learned or not; null when the tree has none.
    [[nodiscard]] std::shared_ptr<StatBit> getStat(EffectType type) const;
    /// The skill when it is active, else null.
    [[nodiscard]] std::shared_ptr<StatBit> getStatBit(EffectType type) const;
    /// Whether the tree has the skill, learned or not.
    [[nodiscard]] bool HasUpgrade(EffectType type) const { return getStatID(type) != -1; }
    /// Whether the skill is learned; basic and generic skills always are.
    [[nodiscard]] bool haveUpgrade(EffectType type) const;
    /// The level of an active skill, else -1.
    [[nodiscard]] int getLevel(EffectType type) const;
    /// The value of an active skill, else 0.
    [[nodiscard]] float get(EffectType type) const;
    [[nodiscard]] float getRange() const;
    [[nodiscard]] std::shared_ptr<StatSum> GetStats(bool special) const;
    /// The regular bundle, built first when it is missing.
    std::shared_ptr<StatSum> GetStats(float, bool);

    /// Replaces both bundles; whoever holds an old one keeps it until they ask again.
    void UpdateStats();
    void UpdateTimeOfDay();
    void OnDayTimeChange(TimeName name);

    // Experience.

    /// Absorbs experience up to the cap and returns the rest.
    float addXp(float amount, bool damage_based);
    /// Adds a fraction of the current level's span, but never more than completes it.
    bool addXpByPercent(float percent);
    [[nodiscard]] float getXp() const { return xp; }
    [[nodiscard]] float getCurrentLevelXp() const;
    /// The span of the current level.
    [[nodiscard]] float getXpToNextLevel() const;
    [[nodiscard]] bool canGetMoreXp() const;
    [[nodiscard]] int getMaxLevel() const;
    [[nodiscard]] bool isMaxLevel() const;

    // Upgrades.

    /// Raises `onCanUpgrade` when it answers Yes.
    StateType CanUpgrade(EffectType type, RuneType rune_type) const;
    StateType CanUpgrade(EffectType type) const { return CanUpgrade(type, runetype); }
    bool CanUpgradeASpecialSkill() const;
    /// Whether the rune has the level and the experience that an upgrade of a regular skill asks for.
    [[nodiscard]] bool hasXpToUpgrade() const;
    [[nodiscard]] bool CheckStatReqs(EffectType type, RuneType rune_type) const;
    [[nodiscard]] std::optional<Cost> GetUpgradeCost(EffectType type) const;
    /// The refund for resetting a skill.
    [[nodiscard]] float GetSkillResetCost(EffectType type) const;

    /// Raises a skill by a level, or resets it. Returns the price of its next step, or 0 when nothing was done.
    float Upgrade(EffectType type, bool use_resource, bool force = false, bool reset = false);
    /// Refunds one special skill, or with `Null` all special or all regular skills.
    void resetSkills(EffectType type, bool special);
    void resetSkills(bool special) { resetSkills(EffectType::Null, special); }

    /// Grants a level of a special skill for free and selects it for the skill row.
    void GiveSpecialSkill(EffectType type);
    /// Binds a learned special skill to its slot in the skill row.
    void DoSpecialThing(EffectType type) const;
    void LoadSpecialSkills();

private:
    [[nodiscard]] bool meetsStatReqs(const StatBit& skill, RuneType rune_type) const;
    void growTree();
    /// The experience needed for a step, which may lie past the table when a developer lifts the limits.
    [[nodiscard]] float threshold(int step) const;
    void raise(StatBit& skill, bool pay);
    void unlearn(StatBit& skill, bool refund);
    void announce(const StatBit& skill) const;
};

}  // namespace ombrevale
