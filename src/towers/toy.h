#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "stats/effect_type.h"
#include "stats/rune_type.h"
#include "towers/tower_stats.h"
#include "towers/toy_type.h"

namespace ombrevale {

class Building;
class Firearm;
class Island_Button;
class Mini_Toy_Button_Driver;
class Rune;
class TowerAnimator;
struct CompleteToySaver;
struct RuneSaver;
struct ToySaver;
struct unitStats;

/// A tower on its island: the hub that joins its rune, construction, weapon and panels.
///
/// Towers are pooled. `Peripheral::makeToy` puts one on an island and calls `initStats`; `Die` takes it off again.
class Toy final : public Component {
public:
    /// A kind's name and its new price.
    static inline Event<const std::string&, float> onPriceUpdate;

    ToyType toy_type = ToyType::Normal;
    RuneType runetype = RuneType::Sensible;
    Ref<Building> building;
    Ref<Firearm> firearm;  ///< None on a tower that does not fight.
    Ref<TowerAnimator> my_animator;
    Ref<Object> center;                       ///< The part that turns towards the aim.
    bool synchronizeFiringAnimation = false;  ///< Animate each shot, rather than the whole time of firing.
    std::string death_effect = "Toys/toy_death_puffy_pale_blue";
    std::vector<std::string> target_toys;
    std::vector<Ref<Toy>> child_toys;

    bool active = false;
    std::string my_name;
    std::shared_ptr<unitStats> stats;
    std::shared_ptr<Rune> rune;  ///< Never null.
    Ref<Island_Button> island;
    std::shared_ptr<tower_stats> my_tower_stats;  ///< Never null.
    Ref<Mini_Toy_Button_Driver> rune_buttons;

    Toy();

    /// `hero_rune` is the rune that a hero keeps from level to level, if it has one yet.
    void initStats(std::shared_ptr<unitStats> kind, Vec3 scale, Island_Button& on_island, const std::string& name,
                   std::shared_ptr<Rune> hero_rune);
    /// The tower's own clock, which times its shots.
    float getTime() const { return TIME; }

    /// Answers the part that the rune did not take. A night tower earns for the city.
    float addXp(float xp, bool damage_based);
    void UpgradeRune(ToyType type, EffectType effect_type);
    void ResetSkills();
    void SetBonus(float bonus);
    int getSellCost() const;

    void updateRuneButtons();
    /// Shows the experience bar or loads the starting ammunition; false hides both panels.
    void InitHelperPanels(bool set);
    void InitRuneButtons();

    /// Frees the island at once, and returns the tower to its pool after a puff of smoke.
    void Die(float delay = 0);
    bool isDying() const { return dying_; }
    void displayDeathEffect();
    /// Stops the tower where it stands.
    void DisableMe();

    ToySaver getSnapshot() const;
    CompleteToySaver getCompleteSnapshot() const;
    void loadSnapshot(const ToySaver& saver);
    void loadSnapshot(const RuneSaver& saver);

    bool isToyATarget(const std::string& name) const;
    void RemoveTargetToy(const Toy& toy);

private:
    void update() override;
    void onDisable() override;

    void equipRune(std::shared_ptr<Rune> hero_rune);
    void startStatistics(const std::string& island_name);
    void refreshPicture();
    void onUpgrade(EffectType type, int id, int level);
    void onTimeBasedXpAssigned(float xp);
    Routine DiePretty();

    float TIME = 0;
    bool dying_ = false;

    DESCRIBE_FIELDS(Toy, (), toy_type, runetype, building, firearm, my_animator, center, synchronizeFiringAnimation,
                    death_effect, target_toys)
};

}  // namespace ombrevale
