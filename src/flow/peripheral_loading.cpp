/*
 * Clears the running state of a level, starts one from its definition, and rebuilds one from a
 * saved game. Load runs Init, whose resetLevel switches the level off, and switches it on again
 * only after the scene and the definition have been accepted. LoadBasicMidLevelState resets in the
 * same way, then restores waves, castle and islands in that order, or puts down a fresh castle
 * when the save is not a mid-level one. Towers are made with the cost check off, so the restore
 * code corrects the tower and hero counts itself.
 */
#include "content/levels/fancy_loader.h"
#include "content/levels/legacy/loader.h"
#include "controls/runes/level_list_toy_button_driver.h"
#include "devtools/bench/game_stat_collector.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/monsters_bucket.h"
#include "platform/data/resources.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "saves/save_state.h"
#include "screens/eagle_eyes.h"
#include "screens/level_list.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/variable_stat.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

// The wave button waits until next_wave_time minus the whole seconds of TIME is below zero. During
// the first second that is 0.5 - 0, and after it 0.5 - 1 = -0.5, so the button appears at one
// second.
constexpr float first_button_time = 0.5f;
constexpr float least_sight = 60;
constexpr int highest_tower_number = 1'000'000;  ///< Keeps a damaged save from overflowing the count.
constexpr const char* castle_kind = "castle";
constexpr const char* fake_castle_kind = "fake_castle";

void dressAsCastle(const Toy& toy, EnvType env) {
    if (toy.building->tower_sprite) toy.building->tower_sprite->sprite = Get::getCastleSprite(env);
}

/// A restored hero has a rune of its own. It must also be the one that is saved and that the skill row casts from.
void shareHeroRune(const Toy& hero) {
    Central::Instance->setHeroRune(hero.rune);
    hero.rune->LoadSpecialSkills();
}

}  // namespace

void Peripheral::Init() {
    resetLevel();
    if (my_inventory) my_inventory->InitWishes();
    current_timeScale = previous_timeScale = TimeScale::Normal;
    setTimeScale(TimeScale::Normal);
    next_wave_time = first_button_time;
    dreams = 0;
    zoo = Zoo::Instance;
}

void Peripheral::resetLevel() {
    // A victory pause may still be waiting in FinishLevel, and would declare the new level won if
    // it were not stopped here.
    stopAllRoutines();
    level_state = LState::WaveButton;
    // update does nothing while level_active is false, so a half-built level cannot run, be won or
    // be lost.
    level_active = make_wave = false;
    TIME = Wave_interval = 0;

    targets = {};
    monster_count = toys = all_toys = 0;
    castle = city = nullptr;
    building_a_city = false;
    night_towers.clear();
    firearms.clear();
    hero_points = {{RuneType::Sensible, 1}, {RuneType::Airy, 1}, {RuneType::Vexing, 1}};

    toy_selected.reset();
    rune_selected = RuneType::Null;
    setAddXpPercent(nullptr);
    for (const Ref<VariableStat>& stat : variableStats) stat->Reset();
}

bool Peripheral::Load(const Level& level) {
    Init();
    Moon::Instance->rewind();
    Moon::Instance->Waves.clear();
    if (GameStatCollector::Instance) GameStatCollector::Instance->Init();
    difficulty = Central::Instance->getCurrentDifficultyLevel();
    arrows_transform = Scene::find("Arrows");
    // All three are checked before a loader runs. A failed return leaves level_active false from
    // the reset, here and when the fancy loader fails below.
    if (!Monitor::Instance || !Monsters_Bucket::Instance || !arrows_transform) {
        Log::fault("The scene " + level.sceneName() + " needs a Monitor, a Monsters_Bucket and an object \"Arrows\"");
        return false;
    }
    monsters_transform = &Monsters_Bucket::Instance->object();

    if (!level.fancy) {
        Loader::Instance->setFile(Resources::text(level.definitionPath(), ".txt").value_or(""));
        Loader::Instance->oldLoadLevel();
    } else if (!FancyLoader::LoadLevel(level)) {
        return false;
    }
    // The islands drew themselves before this level's environment was known.
    for (const auto& [name, island] : Monitor::Instance->islands) island->ChangeType(island->island_type, true);
    SetDiagonal(least_sight);
    level_active = true;
    return true;
}

void Peripheral::LoadBasicMidLevelState(const SaveState& saver) {
    // The cleared map's towers and monsters went back to their pools, so the weapons, hero points, counters and
    // selection that named them go too; the restore below builds them again.
    resetLevel();
    ChangeTime(TimeScale::Normal);
    // The menu that chose to go back may still hold the pause, and gives back the speed before it when it closes.
    previous_timeScale = TimeScale::Normal;
    Moon::Instance->rewind();
    const bool mid_level = saver.type == SaveStateType::MidLevel;
    for (const unitStatsSaver& kind : saver.actor_stats) {
        Central::Instance->setUnitStats(kind, mid_level || kind.toy_id.toy_type == ToyType::Hero);
    }
    Monitor::Instance->ResetIslands();
    difficulty = saver.difficulty;

    if (mid_level) {
        restoreLevel(saver);
    } else {
        Log::error("Loading midlevel state on a non midlevel savegame!\n");
        Moon::Instance->SetWave(0, 0);
        Sun::Instance->Init(0);
        PlaceCastle(true);
    }
    // The saved towers must stand by now. A parked hero is then found by getInvisibleHero, and a
    // hero on the map has already used up its point, so neither is made twice.
    placeHeroes();
    EagleEyes::Instance->UpdateToyButtons("blah", ToyType::Normal, false);
    level_active = true;
}

void Peripheral::restoreLevel(const SaveState& saver) {
    Central& central = *Central::Instance;
    central.saved_level = central.current_lvl;
    if (Level* level = central.getLevel(central.current_lvl)) {
        level->difficulty = saver.difficulty;  // It chooses the waves, and later the score.
        FancyLoader::LoadWavesOnly(*level);
    }
    // A straggler's death can save the game after the last wave is out; that wave is not won yet.
    Moon::Instance->SetWave(std::min(saver.current_wave, Moon::Instance->GetWaveCount() - 1), 0);
    Sun::Instance->Init(0);
    // With next_wave_time at 37, the difference 37 - 37 is not yet below zero, so the wave button
    // comes when TIME reaches 38.
    TIME = next_wave_time;
    dreams = saver.dreams;

    restoreCastle(saver);
    for (const IslandSaver& island : saver.islands) restoreIsland(island);
    // This waits for all the islands, since the city may be restored after its night towers, and
    // makeToy upgrades a night tower before its snapshot is loaded.
    UpgradeNightTowers();
    if (const auto skill_screen = central.level_list->special_skill_button_driver) skill_screen->Init();
}

void Peripheral::restoreCastle(const SaveState& saver) {
    // The decoys are left out, since restoreTower brings back those that the saved islands name.
    PlaceCastle(false);
    const RuneSaver* rune = saver.getCastle();
    if (!castle || !rune) {
        Log::error("Could not find castle toysaver!");
        return;
    }
    castle->loadSnapshot(*rune);
    shareHeroRune(*castle);
}

void Peripheral::restoreIsland(const IslandSaver& saved) {
    const Ref<Island_Button> island = Monitor::Instance->findIsland(saved.name);
    if (!island) return;
    if (saved.island_type != IslandType::Null) island->ChangeType(saved.island_type, false);
    if (saved.toy_saver) {
        const std::string& kind = saved.toy_saver->toy_name;
        // The castle already stands, put there by restoreCastle, so it is not built a second time
        // from its island.
        if (kind != castle_kind && kind != Get::NullToyName()) restoreTower(*island, *saved.toy_saver);
    } else if (saved.block_timer > 0 && !island->isBlocked()) {
        island->MakeDeadIsland(saved.block_timer);
    }
}

void Peripheral::restoreTower(Island_Button& island, const ToySaver& saved) {
    Ref<Toy> toy;
    if (!makeToy(saved.toy_name, island, false, toy, false)) return;
    toy->loadSnapshot(saved);
    // Later towers are numbered on from the saved ones.
    all_toys = std::max(all_toys, std::min(toy->rune->order, highest_tower_number) + 1);

    if (saved.toy_name == fake_castle_kind) {
        dressAsCastle(*toy, env_type);
    } else if (toy->toy_type == ToyType::Hero) {
        shareHeroRune(*toy);
        // makeToy takes the hero point even with the cost check off. A hero on an invisible island
        // is only parked, so it gets the point back.
        if (island.invisible) AddHeroPoint(toy->runetype, 1);
    } else if (toy->toy_type == ToyType::Normal && toy->runetype != RuneType::Modulator) {
        // payForTower counts a tower only when its cost is checked, so a restored one is counted
        // here, by the same rule that leaves out the Modulator.
        incrementToys();
    }
}

void Peripheral::PlaceCastle(bool fakes) {
    const Monitor& map = *Monitor::Instance;
    if (map.castle_island && makeToy(castle_kind, *map.castle_island, false, castle, false)) {
        dressAsCastle(*castle, env_type);
    }
    if (!fakes) return;
    for (const Ref<Island_Button>& island : map.fake_castles) {
        Ref<Toy> fake;
        if (!island->isBlocked() && makeToy(fake_castle_kind, *island, false, fake, false))
            dressAsCastle(*fake, env_type);
        island->setBlocked(true);
    }
}

}  // namespace ombrevale
