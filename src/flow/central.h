#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/difficulty.h"
#include "flow/game_state.h"
#include "monsters/enemy_type.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "saves/save_when.h"
#include "stats/rune_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

class LevelList;
class MultiLevelStateSaver;
class Rune;
class enemyStats;
struct Level;
struct RuneSaver;
struct unitStats;
struct unitStatsSaver;

/// The game-flow controller: owns the game's state, loads levels, and holds the tower and monster catalogues.
///
/// Every change of state goes through `changeState`, which runs the side effects of entering it.
class Central final : public Component, public Single<Central> {
public:
    static constexpr int last_level = 9;
    static constexpr float medium_difficulty = 1.25f;

    /// A tower kind's name and its new price.
    static inline Event<const std::string&, float> onPriceUpdate;
    /// Raised before the new state's screen is placed.
    static inline Event<GameState> onStateChange;

    Ref<LevelList> level_list;
    Ref<MultiLevelStateSaver> game_saver;

    GameState state = GameState::MainMenu;
    int current_lvl = -1;
    int saved_level = -1;     ///< The level of the last mid-level save.
    int level_just_won = -1;  ///< From a win until the next level loads.
    float base_toy_cost_mult = 1;
    std::vector<std::shared_ptr<unitStats>> actors;     ///< The tower kinds.
    std::vector<std::shared_ptr<enemyStats>> enemies;   ///< The monster kinds.
    std::vector<std::shared_ptr<Rune>> hero_toy_stats;  ///< The runes of the heroes and the castle.

    /// `content` says what to load for `Loading`, and qualifies `LevelList` and `Quit`.
    void changeState(GameState next, const std::string& content = "junk");
    GameState getState() const { return state; }
    /// Clears the screen of the current state.
    void clearLevel() const;

    // Levels.

    int getCurrentLevel() const { return current_lvl; }
    int getMaxLevel() const;
    /// The level list's entry, or null outside the list.
    Level* getLevel(int index) const;
    Difficulty getCurrentDifficultyLevel() const;
    /// Refuses a level that the player has not reached.
    bool setCurrentLevel(int level);
    void incrementLevel();
    /// Takes every tower, monster and shot off the map.
    static void softClearLevel();
    void SaveCurrentGame();
    /// Forgets what the last save slot left in the catalogue and the counters.
    void forgetPlayer();

    // Catalogues. Each look-up gives null when there is no such kind.

    std::shared_ptr<unitStats> getToy(RuneType rune_type, ToyType toy_type) const;
    std::shared_ptr<unitStats> getToy(const unitStats& toy) const;
    std::shared_ptr<unitStats> getToy(const std::string& name) const;
    std::shared_ptr<enemyStats> getEnemy(const std::string& name) const;
    std::shared_ptr<enemyStats> getEnemy(EnemyType type) const;

    /// Adds a new kind to the catalogue, or applies the level cap of a known one.
    void setUnitStats(const std::shared_ptr<unitStats>& toy, bool set_max_lvl);
    void setUnitStats(const unitStatsSaver& toy, bool set_max_lvl);
    /// A hero's cap is never lowered.
    void setUnitStatsSaver(unitStats& current_toy, const unitStatsSaver& toy, bool set_max_lvl);
    void LockAllToys();
    /// Reprices the tower kinds. Prices do not depend on the number of towers.
    void updateCost(int toys = 0);

    std::shared_ptr<Rune> getHeroRune(RuneType type) const;
    std::shared_ptr<Rune> getHeroStats(RuneType type) const { return getHeroRune(type); }
    std::vector<RuneSaver> getAllHeroStats() const;
    /// Makes it the one rune of its hero.
    void setHeroRune(const std::shared_ptr<Rune>& rune);

private:
    void onCreate() override;
    void onStart() override;
    void lateUpdate() override;

    static bool answerConfirmation(GameState requested, const std::string& content);
    static void leavePlay();
    void enterGame(GameState old_state);
    void enterWon();
    void enterLevelList(GameState old_state, const std::string& content);
    void enterLoading(const std::string& content);
    void enterLoadingWave(GameState old_state);

    static bool isLoadRequest(const std::string& content);
    Routine loadGame(std::string content);
    void setLetsMakeLevel();
    bool needToMakeANewLevel() const;
    Routine MakeLevel();
    void OnLevelWasLoaded();
    void beginLevel();
    /// Runs one step of a load. A fault in it is named with the level's scene, and abandons the load unless the level
    /// is in play already.
    bool loadStep(const std::function<void()>& step);
    void abandonLoad();

    int loaded_level = -1;     ///< The level whose scene is up.
    int lets_make_level = -1;  ///< The level that the pending change loads.
    bool levelchange = false;
    SaveWhen levelmakers = SaveWhen::Null;  ///< What the pending change restores.

    DESCRIBE_FIELDS(Central, (), level_list, game_saver)
};

}  // namespace ombrevale
