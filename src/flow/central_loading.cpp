/*
 * Carries a load request from the loading screen to a level in play. `loadGame` notes what to
 * restore, waits out the fade and raises `levelchange`, which `lateUpdate` consumes;
 * `enterLoadingWave` raises it without the fade. `lateUpdate` then either restores into the scene
 * that is up or starts `MakeLevel`, which brings up a new one. The pending request lives in
 * `levelmakers` and `lets_make_level`, so both must be set before the flag. Failures end in
 * `abandonLoad`, unless the level is already in play.
 */
#include <fmt/format.h>

#include "content/events/event_overseer.h"
#include "content/levels/level.h"
#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/sun.h"
#include "flow/zoo.h"
#include "platform/scene/scene.h"
#include "saves/multi_level_state_saver.h"
#include "screens/dynamic_loading_background.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "services/tracker.h"
#include "stats/skills/skill_master.h"
#include "towers/island_button.h"

namespace ombrevale {
namespace {

constexpr float poll_interval = 0.1f;

/// What a load request restores; Null for a text that is no request.
SaveWhen restoredBy(std::string_view content) {
    constexpr std::pair<std::string_view, SaveWhen> requests[] = {
        {"LoadSnapshot", SaveWhen::MidLevel},
        {"GoBack1", SaveWhen::GoBack1},
        {"GoBack2", SaveWhen::GoBack2},
        {"NewLevel", SaveWhen::BeginningOfLevel},
        {"LoadStartLevelSnapshot", SaveWhen::BeginningOfLevel},
    };
    // The text must match exactly. Two texts share `BeginningOfLevel`, so they lead to the same
    // kind of load.
    for (const auto& [text, restored] : requests) {
        if (text == content) return restored;
    }
    return SaveWhen::Null;
}

void stopScriptedEvents() {
    if (EventOverseer::Instance) EventOverseer::Instance->StopOverseer();
}

}  // namespace

bool Central::isLoadRequest(const std::string& content) {
    return restoredBy(content) != SaveWhen::Null;
}

void Central::enterLoading(const std::string& content) {
    // The newest request wins, also over one whose scene is on its way.
    stopAllRoutines();
    startRoutine(loadGame(content));
}

// No routine runs here: the flag is raised at once, and `lateUpdate` picks the request up.
void Central::enterLoadingWave(GameState old_state) {
    EagleEyes::Instance->PlaceState(GameState::LoadingWave);
    if (old_state == GameState::InGame) softClearLevel();
    stopScriptedEvents();
    levelmakers = SaveWhen::MidLevel;
    setLetsMakeLevel();
    levelchange = true;
}

// Without a `Monitor` there is no map to clear, and the call does nothing.
void Central::softClearLevel() {
    if (!Monitor::Instance) return;
    for (const auto& [name, island] : Monitor::Instance->islands) island->setEmpty();
    if (const Ref<SkillMaster> skills = Peripheral::Instance->my_skillmaster) skills->resetSkills();
    Zoo::Instance->returnAll();
}

// The text is taken by value because the routine may outlive the caller's string.
Routine Central::loadGame(std::string content) {
    levelmakers = restoredBy(content);
    float fade_time = 0;
    const bool faded_in = loadStep([&] {
        setLetsMakeLevel();
        // This reads `lets_make_level`, so it has to follow `setLetsMakeLevel`.
        if (needToMakeANewLevel()) {
            current_lvl = lets_make_level;  // The loading screen picks its picture by it.
            DynamicLoadingBackground::Instance->InitRandom();
        }
        fade_time = DynamicLoadingBackground::Instance->fade_time;
    });
    // A failed first step must end the routine here; going on would raise `levelchange` for a load
    // that has been given up.
    if (!faded_in) co_return;
    co_await WaitForRealSeconds{fade_time};

    loadStep([this] {
        softClearLevel();
        EagleEyes::Instance->PlaceState(GameState::Loading);
        stopScriptedEvents();
        levelchange = true;
    });
}

// A saved game names its own level, while a fresh start uses `current_lvl`, which must be set
// before the request. A number outside the level list becomes -1, which `lateUpdate` treats as a
// failed load.
void Central::setLetsMakeLevel() {
    switch (levelmakers) {
        case SaveWhen::MidLevel:
        case SaveWhen::GoBack1:
        case SaveWhen::GoBack2: lets_make_level = game_saver->getCurrentLevel(); break;
        case SaveWhen::BeginningOfLevel: lets_make_level = current_lvl; break;
        default: lets_make_level = -1; break;
    }
    if (!getLevel(lets_make_level)) lets_make_level = -1;
}

// The scene that is up is reused only for the same level with its clock running: with level 3 up
// and level 3 wanted, a `TIME` of 40 restores in place and a `TIME` of 0 loads the scene again.
bool Central::needToMakeANewLevel() const {
    return lets_make_level >= 0 && (lets_make_level != loaded_level || Peripheral::Instance->TIME == 0);
}

void Central::lateUpdate() {
    if (!levelchange || levelmakers == SaveWhen::Null) return;
    // Lowered before the work starts, so one request is handled once.
    levelchange = false;
    if (lets_make_level < 0) {
        Log::error("Don't know what level to load\n");
        abandonLoad();
        return;
    }

    current_lvl = lets_make_level;
    level_just_won = -1;
    if (needToMakeANewLevel()) {
        startRoutine(MakeLevel());
        return;
    }
    loadStep([this] {
        DynamicLoadingBackground::Instance->finishLoading();
        // A fresh start goes through the whole set-up again; the other kinds only need their save
        // read into the scene that is up.
        if (levelmakers == SaveWhen::BeginningOfLevel) {
            OnLevelWasLoaded();
        } else if (!game_saver->LoadGame(levelmakers)) {
            abandonLoad();
        }
    });
}

Routine Central::MakeLevel() {
    std::shared_ptr<SceneLoad> load;
    float min_load_time = 0;
    const bool started = loadStep([&] {
        Peripheral::Instance->stopAllRoutines();
        stopScriptedEvents();
        // From here until the new scene is up no level counts as loaded, so a request that cuts in
        // makes a scene of its own.
        loaded_level = -1;
        load = Scene::load(getLevel(current_lvl)->sceneName());
        load->allow_activation = false;
        Zoo::Instance->InitZoo(current_lvl);
        min_load_time = DynamicLoadingBackground::Instance->min_load_time;
    });
    if (!started) co_return;

    // In real time: the menus that ask for a level leave the game paused.
    float waited = 0;
    // A ready scene is still held back until the minimum time has passed. With a minimum of 0.25,
    // a scene ready at the first poll waits for three polls, until `waited` is about 0.3. A load
    // that is done ends the wait at once.
    while (!load->done && (load->progress < SceneLoad::ready || waited < min_load_time)) {
        co_await WaitForRealSeconds{poll_interval};
        waited += poll_interval;
    }
    Tracker::Log(PlayerEvent::LevelLoadTime, true, {}, {{"metric_1", waited}, {"metric_2", min_load_time}});
    // The scene was held back until now; the loop below waits frame by frame for it to come up.
    load->allow_activation = true;
    while (!load->done) co_await WaitForNextFrame{};
    if (load->failed) {
        abandonLoad();
        co_return;
    }

    loadStep([this] {
        loaded_level = current_lvl;
        DynamicLoadingBackground::Instance->finishLoading();
        updateCost();
        EagleEyes::Instance->UpdateToyButtons("blah", ToyType::Null, false);
        OnLevelWasLoaded();
    });
}

// The level's own data must load before the save is read into it. A restored save stops after the
// path is set; only a fresh start goes on to `beginLevel`.
void Central::OnLevelWasLoaded() {
    if (!Peripheral::Instance->Load(*getLevel(current_lvl))) {
        abandonLoad();
        return;
    }
    Monitor::Instance->my_spyglass->Init();
    if (!game_saver->LoadGame(levelmakers)) {
        abandonLoad();
        return;
    }
    Monitor::Instance->setHighlightedPath(false, true);
    if (levelmakers == SaveWhen::BeginningOfLevel) beginLevel();
}

void Central::beginLevel() {
    Peripheral& level = *Peripheral::Instance;
    Sun::Instance->Init(0);
    level.PlaceCastle(true);
    level.placeHeroes();
    ScoreKeeper::Instance->ResetMidLevelScore();
    Monitor::Instance->InitLevel();
    // The castle, heroes and score are in place before play begins. This change also decides what
    // a later fault does: once the state is `InGame`, `loadStep` no longer abandons the load.
    changeState(GameState::InGame);
    level.ChangeTime(TimeScale::Normal);
}

bool Central::loadStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        // `lets_make_level` is -1 when the request named no valid level; the message then falls
        // back on `current_lvl`, and on an empty name if that is no level either.
        const Level* level = getLevel(lets_make_level >= 0 ? lets_make_level : current_lvl);
        Log::fault(fmt::format("Could not load the scene \"{}\": {}", level ? level->sceneName() : "", failure.what()));
        // A level that came into play goes on, as after any other fault in play; one that did not would never end.
        if (state != GameState::InGame) abandonLoad();
        return false;
    }
}

void Central::abandonLoad() {
    // Wiring that failed the load may fail this too, and the way out must still be taken.
    loaded_level = -1;
    // Drops a pending request, so `lateUpdate` does not start it after the player has left the
    // loading screen.
    levelchange = false;
    guarded("Leaving the loading screen", [] { DynamicLoadingBackground::Instance->finishLoading(); });
    const bool in_a_game = game_saver && game_saver->getCurrentGame();
    guarded("Leaving the loading screen",
            [&] { changeState(in_a_game ? GameState::LevelList : GameState::MainMenu, "ToMap"); });
}

}  // namespace ombrevale
