#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/difficulty.h"
#include "flow/env_type.h"
#include "flow/l_state.h"
#include "flow/selected_type.h"
#include "flow/time_scale.h"
#include "flow/util/my_array.h"
#include "monsters/enemy_list.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "stats/rune_type.h"
#include "stats/wish_type.h"
#include "towers/island_type.h"
#include "towers/selected_toy.h"
#include "towers/toy_type.h"

namespace ombrevale {

class Firearm;
class HitMe;
class Inventory;
class Island_Button;
class SkillMaster;
class Toy;
class VariableStat;
class Zoo;
struct Cost;
struct IslandSaver;
struct Level;
struct LevelMod;
struct SaveState;
struct ToySaver;
struct Wish;
struct unitStats;

/// The level in play, from the player's side: dreams, health, heroes, selection, game speed and the cycle of waves.
///
/// It is the one place where costs are tested and paid, and where towers and monsters enter the level.
class Peripheral final : public Component, public Single<Peripheral> {
public:
    static inline Event<Peripheral&> onCreatePeripheral;
    /// One thing is selected at a time: a listener drops its own selection when this names something else.
    static inline Event<SelectedType, const std::string&> onSelected;
    /// A tower's kind, or a monster's object name with both types Null.
    static inline Event<const std::string&, RuneType, ToyType> onPlacedToy;
    static inline Event<int> onWaveStart;
    static inline Event<float, bool> onHealthChanged;        ///< The new health, and whether to show the change.
    static inline Event<float, bool, Vec3> onDreamsChanged;  ///< The new total, whether to show the change, and where.
    static inline Event<float, Vec3> onDreamsAdded;          ///< The change, which is negative for a payment.
    static inline Event<> onSellToy;

    Ref<Inventory> my_inventory;
    Ref<SkillMaster> my_skillmaster;
    std::vector<Ref<VariableStat>> variableStats;
    Ref<Zoo> zoo;
    Ref<Object> monsters_transform;  ///< Its children are the monsters on the field.
    Ref<Object> arrows_transform;

    Difficulty difficulty = Difficulty::Null;
    EnvType env_type = EnvType::Default;
    float tileSize = 1;
    float diagonal = 0;      ///< How far monsters see.
    bool no_xp_req = false;  ///< A developer's switch: upgrades need no experience.

    float dreams = 0;
    float health = 0;
    float max_health = 0;
    std::map<RuneType, int> hero_points;  ///< 1 while the hero can be placed, else 0.
    std::optional<SelectedToy> toy_selected;
    RuneType rune_selected = RuneType::Null;

    int toys = 0;      ///< The standing towers that were bought with dreams.
    int all_toys = 0;  ///< The towers made in this level; numbers the next one.
    Ref<Toy> castle;
    Ref<Toy> city;
    bool building_a_city = false;
    std::vector<Ref<Toy>> night_towers;
    std::vector<Ref<Firearm>> firearms;

    int monster_count = 0;  ///< The monsters made in this level; numbers the next one.
    MyArray<HitMe> targets;
    EnemyList enemy_list;

    LState level_state = LState::WaveButton;
    bool level_active = false;
    float TIME = 0;            ///< The level clock, in game seconds.
    float next_wave_time = 0;  ///< The whole second after which the wave button shows or the next wave starts.
    float Wave_interval = 0;   ///< The countdown after the running wave; 0 or less for none.

    // Loading (peripheral_loading.cpp).

    void Init();
    /// Sets up for a level whose scene is in place. False when its definition cannot be played.
    bool Load(const Level& level);
    /// Rebuilds the level from a save, on a map that was cleared.
    void LoadBasicMidLevelState(const SaveState& saver);
    void PlaceCastle(bool fakes);

    // Resources.

    bool HaveResource(const Cost& cost) const;
    bool UseResource(const Cost& cost, Vec3 position);
    /// With `factor`, a running dream potion earns its share on top.
    void addDreams(float delta, Vec3 position, bool factor);
    void SetDreams(float amount);
    float getDreams() const { return dreams; }

    void SetInitHealth(float amount);
    /// Never heals beyond `max_health`.
    void AdjustHealth(float change, bool visual = true);
    void SetHealth(float amount, bool visual);
    void LoadHealth(const SaveState& saver);
    float GetHealth() const { return health; }
    float MaxHealth() const { return max_health; }

    bool HaveHero(RuneType type) const;
    void SetHeroPoint(RuneType type, int point);
    void AddHeroPoint(RuneType type, int point);

    /// The experience potion that waits for a tower to be tapped, if any.
    const std::shared_ptr<Wish>& AddXpPercent() const { return addXpPercent; }
    void setAddXpPercent(std::shared_ptr<Wish> potion);
    bool canAddXpPercent() const;
    Ref<VariableStat> getStat(WishType type) const;
    float XpFactor() const;
    std::shared_ptr<LevelMod> getLevelMod() const;

    // Game speed.

    /// While a menu is open, only `Pause` is heard.
    void ChangeTime(TimeScale type);
    /// Applies a speed to the engine without remembering it: controls use `ChangeTime`.
    static void setTimeScale(TimeScale type);
    void ToggleFast();
    void TogglePause() { Pause(!isPaused()); }
    void Pause(bool set) { ChangeTime(set ? TimeScale::Pause : TimeScale::Resume); }
    bool isPaused() const { return current_timeScale == TimeScale::Pause; }
    TimeScale getCurrentTimeScale() const { return current_timeScale; }
    /// Whether it is a speed at which the game runs.
    static bool TimeScaleAbsolute(TimeScale type);

    // Selection.

    /// Chooses the tower kind to build; the empty text clears the choice. True when a kind is now chosen.
    bool SelectToy(const std::string& toy, RuneType rune, bool quietly = false);
    static void SetAllowedRange(const std::string& toy);
    static void ClearAll(SelectedType type, const std::string& name) { onSelected(type, name); }
    std::string getSelectedToy() const { return toy_selected ? toy_selected->name : ""; }
    IslandType getSelectedToyIslandType() const { return toy_selected ? toy_selected->island_type : IslandType::Null; }
    bool SomethingSelected() const { return toy_selected || rune_selected != RuneType::Null; }
    RuneType getSelectedRune() const { return rune_selected; }

    // Waves and monsters (peripheral_waves.cpp).

    /// Starts the next wave now, and pays for what is left of the countdown.
    void StartWave();
    /// Mind the name: true while the next wave waits for its button and no countdown runs.
    bool WaveCountdownOngoing() const { return level_state == LState::WaitingToStartNextWave && Wave_interval <= 0; }
    /// Calls off a victory that is waiting to be announced.
    void cancelFinish();

    /// Makes a monster at the start of a path. Nothing for an unknown kind or path.
    Ref<HitMe> makeMonster(const std::string& name, int path, float point_factor, float xp_factor);
    Ref<HitMe> makeMonster(const std::string& name, int path, Vec3 position, float point_factor, float xp_factor);
    /// A random path.
    static int getPath();
    int monstersOnField() const { return monsters_transform ? monsters_transform->childCount() : 0; }
    std::string IncrementMonsterCount() { return std::to_string(++monster_count); }
    void SetDiagonal(float distance) { diagonal = std::max(diagonal, distance); }

    // Towers (peripheral_toys.cpp).

    /// Builds a tower and gives its object, with the tower in `toy`. Nothing when the island is taken or the cost is
    /// refused; a price in dreams is never refused here.
    Ref<Object> makeToy(const std::string& toy_name, Island_Button& island, bool check_cost, Ref<Toy>& toy, bool force);
    Ref<Object> makeToy(const std::string& toy_name, Object& island, Ref<Toy>& toy);
    /// The player's own build.
    Ref<Object> PlaceToyOnIsland(std::string toy_name, Object& island);
    Ref<Toy> InitToyObj(Island_Button& island, const std::string& toy_name);
    Ref<Toy> PutToy(Island_Button& island, Toy& toy);
    void sellToy(Toy& toy, int cost);
    /// Takes a hero back off the map.
    bool moveToy(Toy& toy);
    /// Parks every available hero on an invisible island.
    void placeHeroes();

    bool canBuildToy(const unitStats& toy) const;
    bool canBuildToy(RuneType type, const std::string& required_building) const;
    /// Whether a finished city stands.
    bool haveCity() const;
    bool addCity(bool added, Toy& added_tower);
    bool addNightTower(bool added, Toy& added_tower);
    void UpgradeNightTowers();
    Ref<Firearm> getHeroFirearm(RuneType type) const;
    Ref<Firearm> getHero(RuneType type) const { return getHeroFirearm(type); }

    int getToys() const { return toys; }
    void setToys(int count) { toys = count; }
    void incrementToys() { ++toys; }
    void decrementToys() { --toys; }

private:
    void onCreate() override;
    void update() override;

    void resetLevel();
    void restoreLevel(const SaveState& saver);
    void restoreCastle(const SaveState& saver);
    void restoreIsland(const IslandSaver& saved);
    void restoreTower(Island_Button& island, const ToySaver& saved);

    void followEndedWave();
    void offerNextWave();
    void countDown();
    float secondsToNextWave() const;
    void payForEarlyStart();
    Routine FinishLevel();
    void loseLevel();

    std::shared_ptr<Wish> addXpPercent;
    TimeScale current_timeScale = TimeScale::Normal;
    TimeScale previous_timeScale = TimeScale::Normal;
    bool make_wave = false;  ///< A wave was started, and is announced in the next frame.
    TaskId finishing_;

    DESCRIBE_FIELDS(Peripheral, (), my_inventory, my_skillmaster, variableStats)
};

}  // namespace ombrevale
