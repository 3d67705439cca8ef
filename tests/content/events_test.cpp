/*
 * Runs the events that script a level: triggers that wait for something to happen, and actions
 * that then change the game. Some tests write a level's events as JSON and play them through
 * `EventOverseer`; others read a single trigger or action and drive it directly. `report` stands
 * for a tap on a control, and the purse, which `startWith` sets to 0, counts how often an event
 * has paid. Assets are written before the level starts or the game boots, so that the play finds
 * them.
 */
#include <algorithm>

#include <fmt/core.h>

#include "content/catalogues/level_mod.h"
#include "content/events/button_event.h"
#include "content/events/event_check.h"
#include "content/events/event_overseer.h"
#include "content/events/game_event.h"
#include "content/events/unblock_event.h"
#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/sun.h"
#include "flow/zoo.h"
#include "platform/data/fields.h"
#include "platform/drawing/camera.h"
#include "screens/dynamic_loading_background.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/wishes/inventory.h"
#include "support/game_test.h"
#include "towers/collectibles/wishes.h"
#include "towers/island_button.h"
#include "towers/weapons/lava.h"

namespace ombrevale {
namespace {

class Events : public GameTest {
protected:
    /// Starts the second level, whose only events are concurrent ones with these fields.
    void startWith(const std::vector<std::string>& events) {
        // For two events the names become "e0","e1", and the children hold one object under each
        // name. The comma goes before each entry but the first, since JSON allows none at the end.
        std::string names;
        std::string children;
        for (std::size_t i = 0; i < events.size(); ++i) {
            names += fmt::format(R"({}"e{}")", i ? "," : "", i);
            children +=
                fmt::format(R"({}"e{}": {{"GameEvent": {{"is_concurrent": true, {}}}}})", i ? "," : "", i, events[i]);
        }
        writeAsset(
            "templates/Events/millpond.json",
            fmt::format(R"({{"EventOverseer": {{"concurrent_events": [{}]}}, "children": {{{}}}}})", names, children));
        scripted_events = true;
        startLevel(1);
        level().SetDreams(0);
    }

    template <class T>
    static T read(const std::string& json) {
        return fromJson<T>(Json::parse(json, "test"));
    }

    // The word "test" stands for the event that acts; it turns up at the head of some of the
    // logged lines that are checked below.
    static void act(const std::string& json) { read<GameAction>(json).Do("test"); }
    static void report(const std::string& label) { Button_Event::onButtonClicked("", label); }
};

// A fragment, not a whole object: `startWith` puts it inside the event's braces, so other fields
// can be joined on in front of it with a comma.
const std::string pays_on_go = R"("triggers": [{"condition": "Click", "text": "go"}],
                                      "actions": [{"_type": "AddDream", "_number": 1}])";

TEST_F(Events, AKilledConcurrentEventEndsThereAndARecurringOneRunsOnceAReport) {
    struct Listener final : Tracked {
        std::vector<std::string> reported;
    } listener;
    std::vector<std::string>& reported = listener.reported;
    GameEvent::onEventComplete.subscribe(&listener, [&](const std::string& name, bool) { reported.push_back(name); });
    startWith({R"("kill_trigger": {"condition": "Resume"}, )" + pays_on_go, R"("is_recurring": true, )" + pays_on_go,
               R"("is_recurring": true)"});  // It never waits, and must not hang the frame.
    // The test never resumes the game itself: the start of the level meets the kill trigger, so by
    // now the first event has reported its end.
    runFor(0.5f);
    EXPECT_EQ(std::ranges::count(reported, "e0"), 1);
    EXPECT_FALSE(EventOverseer::Instance->concurrent_events.front()->is_waiting);
    // The first two events are both set to pay on "go". If the killed one still did, the purse
    // would hold 2 after the first report rather than 1.
    for (const float paid : {1.0f, 2.0f, 3.0f}) {  // Only the recurring one pays.
        report("go");
        runFor(0.5f);
        EXPECT_EQ(level().dreams, paid);
    }
    EXPECT_EQ(std::ranges::count(reported, "e0"), 1) << "the killed one reported itself done again";
}

TEST_F(Events, BlockingActionsTakeTurnsEvenInAPause) {
    const std::string blocking = R"("is_blocking": true, )" + pays_on_go;
    startWith({blocking, blocking});
    level().Pause(true);
    // Both events hear this one report, yet the second holds back its payment until the first is
    // unblocked; it then pays without a new report.
    report("go");
    runFor(2);
    EXPECT_EQ(level().dreams, 1);
    UnblockEvent{}.OnClick();
    runFor(1);
    EXPECT_EQ(level().dreams, 2);
}

TEST_F(Events, AStopEndsWaitingEventsAndAStartUpThatWaitsForTheLoadingScreen) {
    startWith({pays_on_go});
    EventOverseer::Instance->StopOverseer();
    report("go");
    runFor(1);
    EXPECT_EQ(level().dreams, 0);

    const Ref<GameEvent> event = EventOverseer::Instance->concurrent_events.front();
    event->is_waiting = true;
    DynamicLoadingBackground::Instance->InitRandom();
    EventOverseer::Instance->StartOverseer();
    EventOverseer::Instance->StopOverseer();
    // Raised once more after the second stop, so the last check speaks only of what happens once
    // the loading ends.
    event->is_waiting = true;
    DynamicLoadingBackground::Instance->finishLoading();
    runFor(3);
    EXPECT_TRUE(event->is_waiting);
}

TEST_F(Events, EachConditionWaitsForItsOwnHappening) {
    // The returned function outlives this call, so it holds `kind` by value; the pointer stays
    // good because each caller passes a literal.
    const auto drop = [](const char* kind) {
        return [kind] { Zoo::Instance->getObject(kind, true)->setParent(&Wishes::Instance->object()); };
    };
    // Strengths add up: the near miss brings 4 and the happening 1 more, which makes the 5 that
    // the condition asks for.
    const auto wish = [](float strength) {
        return [=] { level().my_inventory->AddWish(WishType::Sensible, strength, 1); };
    };
    const auto win = [this] {
        beatWave();
        waitForState(GameState::Won);
    };
    const auto press = [this](const std::string& button) {
        runFor(1);
        tap(button);
        runFor(0.1f);
    };
    // Works only after the row that wins the level. The first call, for Meteor, finds the game
    // won, so it walks to the level list, sets a score of 200 and opens the skill panel; the
    // second, for Frost, finds the panel open and only presses its button.
    const auto selectSkill = [&](const std::string& skill) {
        return [=, this] {
            if (central().state == GameState::Won) {
                runFor(5);
                press("won_continue");
                waitForState(GameState::LevelList);
                ScoreKeeper::Instance->SetTotalScore(200);
                press("special_skill_panel_button");
            }
            press("learn_" + skill + "/button");
        };
    };
    // Each row gives a condition, something close to it that must not meet it, and what must. The
    // rows share one game and run in order, so what one does is still there for the next: two
    // waves are beaten for `WaveEnded`, the third wins the level, and the skill rows carry on from
    // that win.
    const struct {
        const char* condition;
        std::function<void()> near_miss;
        std::function<void()> happening;
    } cases[] = {
        {R"("TIMEInterval", "number": 5)", [&] { runFor(0.1f); }, [&] { runFor(0.1f); }},
        {R"("TIME", "number": 20)", [&] { runFor(1); }, [] { level().TIME = 21; }},
        {R"("Click", "text": "go")", [] { report("stop"); }, [] { report("go"); }},
        {R"("Selected", "text": "island")", [] { Island_Button::onSelected(SelectedType::DirectIsland, "island_1"); },
         [] { Island_Button::onSelected(SelectedType::Island, "island_1"); }},
        {R"("WishAppears", "text": "other")", drop("Wishes/Sensible"), drop("Wishes/MoreXP")},
        {R"("WishAppears", "text": "health|dreams")", drop("Wishes/MoreDamage"), drop("Wishes/MoreHealth")},
        {R"("GotWish", "text": "sensible", "number": 5)", wish(4), wish(1)},
        {R"("UpgradeSkill", "text": "Laser")", [] { Rune::onUpgrade(EffectType::Laser, 1, 0); },
         [] { Rune::onUpgrade(EffectType::Laser, 1, 1); }},
        {R"("CanUpgrade", "text": "Airy")", [] { Rune::onCanUpgrade(RuneType::Vexing); },
         [] { Rune::onCanUpgrade(RuneType::Airy); }},
        {R"("Lavaburn", "text": "Frost")", [] { Lava::OnLavaBurn(EffectType::Meteor); },
         [] { Lava::OnLavaBurn(EffectType::Frost); }},
        {R"("PathUsed", "number": 1)", [] { Moon::onPathUsed(0); }, [] { Moon::onPathUsed(1); }},
        {R"("GameTimeReached", "my_timename": "Night")", [] { Sun::Instance->setCurrentDayTime(TimeName::Dusk); },
         [] { Sun::Instance->setCurrentDayTime(TimeName::Night); }},
        {R"("HaveCity")", [] {}, [&] { buildToy("sensible_city", Vec2{}); }},
        {R"("OnLastWavelet", "number": 2)", [] { Moon::onLastWavelet(1); }, [] { Moon::onLastWavelet(2); }},
        {R"("WaveEnded", "number": 1)", [&] { beatWave(); }, [&] { beatWave(); }},
        {R"("PlacedToy", "text": "Plane")", [&] { spawnMonster("TinyPlane"); }, [&] { spawnMonster("Plane"); }},
        {R"("Resume")", [] { level().Pause(true); }, [] { level().Pause(false); }},
        {R"("WaveStarted", "number": 2)", [] {}, [] { level().level_state = LState::WaveStarted; }},
        {R"("LevelWon", "number": 2)", [] { level().level_state = LState::WaveEnded; }, win},
        {R"("SelectSSkill", "text": "Frost")", selectSkill("Meteor"), selectSkill("Frost")},
        {R"("AddSSkill", "text": "Frost")", [&] { press("upgrade_skill"); }, [&] { press("take_skill"); }},
    };
    // Three waves are just enough: one for the near miss of `WaveEnded`, one for its happening and
    // one for the win.
    defineLevel("twin_brooks", std::vector(3, waveOf("Soldier", 1)));
    startLevel(2);
    for (const auto& [condition, near_miss, happening] : cases) {
        // The row's text begins with the condition's name and may go on with more fields, as in
        // {"condition": "TIME", "number": 20}.
        auto trigger = read<RegularTrigger>(fmt::format(R"({{"condition": {}}})", condition));
        trigger.Init();
        near_miss();
        EXPECT_FALSE(trigger.Check()) << condition;
        happening();
        EXPECT_TRUE(trigger.Check()) << condition;
    }
}

TEST_F(Events, AConditionThatMakesNoSenseLogsAndIsNotMet) {
    startLevel(1);
    // Gives the malformed pattern a wish to be held against.
    Zoo::Instance->getObject("Wishes/MoreXP", true)->setParent(&Wishes::Instance->object());
    EXPECT_FALSE(read<RegularTrigger>(R"({"condition": "WishAppears", "text": "more["})").Check());
    EXPECT_FALSE(read<RegularTrigger>(R"({"condition": "TowerSold"})").Check());
    EXPECT_TRUE(logged("malformed pattern") && logged("Condition TowerSold is unsupported by RegularTrigger"));
}

TEST_F(Events, ActionsReachTheDisplayTheMapAndThePurse) {
    startLevel(2);
    const EagleEyes& director = *EagleEyes::Instance;
    // The count of taps loses its fraction, so 2.9 allows 2 taps, not 3.
    act(R"({"_type": "UIFilter", "_name": "InGame", "_text": "Pause", "_number": 2.9})");
    EXPECT_EQ(director.UIFilterMaximumTaps, 2);
    act(R"({"_type": "HideUIElement", "_name": "ingame_pause", "_bool": false})");
    EXPECT_FALSE(isShown("ingame_pause/pause"));
    // An unknown wish does not stop the action: the strength of 3 goes to the Sensible wish.
    act(R"({"_type": "MakeFloaty", "_text": "no such wish", "_number": 3})");
    EXPECT_EQ(level().my_inventory->GetWish(WishType::Sensible), 3);
    act(R"({"_type": "SetSensibleWishUplift", "_number": 2})");
    EXPECT_EQ(level().getLevelMod()->sensible_wish_uplift, 2);
    act(R"({"_type": "EnablePathArrow", "_target": ["arrows_1"], "_bool": false})");
    EXPECT_TRUE(isShown("arrows_1") && !isShown("arrows_0"));
    EXPECT_TRUE(waitUntil([] { return !isShown("arrows_1"); }, 60));
    act(R"({"_type": "ShowIslands", "_name": "Permanent", "_bool": false})");
    EXPECT_FALSE(canTap(island("island_1").object()));
    act(R"({"_type": "EnemyDescription", "_text": "Moth", "_number": 1})");
    const Rect badge = find("new_monster").worldRect();
    EXPECT_TRUE(Camera::view().contains(badge.min) && Camera::view().contains(badge.max));
    EXPECT_LT(badge.max.y, find("open_menu").worldRect().min.y - badge.size().y);

    act(R"({"_type": "UIPanel", "_name": "Tutorial/Hints/hero"})");
    act(R"({"_type": "SSkillPanel", "_name": "Tutorial/Hints/city"})");
    act(R"({"_type": "Panel", "_name": "Tutorial/Hints/city"})");
    // Several names go in one text, split by semicolons. The interface and skill parents are left
    // empty, while the other two keep one child each.
    act(R"({"_type": "RemoveEventObjects", "_name": "Tutorial/Hints/hero;Tutorial/Hints/city", "_bool": false})");
    EXPECT_EQ(director.ui_events->childCount() + director.sskill_events->childCount(), 0);
    EXPECT_EQ(director.events->childCount(), 1);
    EXPECT_EQ(director.world_space_events->childCount(), 1);
}

TEST_F(Events, ActionsSwitchThingsOffAndOnAgain) {
    startLevel(2);
    Monitor& monitor = *Monitor::Instance;
    const auto canCallWave = [] { return canTap(find("ingame_wave_start")); };
    const auto islandChosen = [&] { return monitor.island_selected != Monitor::bad; };
    // `turns_on` is the state after the action, and the state before must be its opposite, so no
    // row can pass without a change. That makes the order count: Resume needs the Pause before it,
    // and each switch back on needs the switch off above it.
    const struct {
        const char* action;
        std::function<bool()> is_on;
        bool turns_on;
    } cases[] = {
        {R"("Pause")", [] { return level().isPaused(); }, true},
        {R"("Resume")", [] { return level().isPaused(); }, false},
        {R"("ClearUIPanels")", islandChosen, false},
        {R"("DisableMonitor", "_bool": false)", [&] { return monitor.is_active; }, false},
        {R"("DisableMonitor")", [&] { return monitor.is_active; }, true},
        {R"("EnableSpyGlass", "_bool": false)", [&] { return monitor.my_spyglass->isDisabledByEvent(); }, true},
        {R"("DisableUIElement", "_name": "ingame_wave_start", "_bool": false)", canCallWave, false},
        {R"("DisableUIElement", "_name": "ingame_wave_start")", canCallWave, true},
        {R"("RemoveObject", "_name": "wave_count")", [] { return isShown("wave_count"); }, false},
        {R"("RemoveObject", "_target": ["dreams_status"])", [] { return isShown("dreams_status"); }, false},
    };
    // Without a chosen island, the `ClearUIPanels` row would have nothing to clear and would fail
    // its first check.
    monitor.SetIslandDirectly("island_1");
    for (const auto& [action, is_on, turns_on] : cases) {
        EXPECT_NE(is_on(), turns_on) << action;
        act(fmt::format(R"({{"_type": {}}})", action));
        EXPECT_EQ(is_on(), turns_on) << action;
    }
}

TEST_F(Events, AStoppedConditionHearsNothingAndOneBuiltInCodeCountsFromNow) {
    startWith({pays_on_go});
    const Ref<GameEvent> event = EventOverseer::Instance->concurrent_events.front();
    event->KillMe();
    report("go");
    EXPECT_FALSE(event->triggers.front().Check());

    // With the clock at 50, a limit of 2 read as a plain time would be met at once. It is counted
    // from about here instead, so 1 second pays nothing and 3 seconds do.
    level().TIME = 50;
    event->triggers = {RegularTrigger(Condition::TIME, 2.0f)};
    event->is_waiting = true;
    event->RunEvent();
    runFor(1);
    EXPECT_EQ(level().dreams, 0);
    runFor(2);
    EXPECT_EQ(level().dreams, 1);
}

TEST_F(Events, ActionsThatNameNothingOnlyLog) {
    startLevel(0);
    // `PanelPause` is a kind of action that can be read but not carried out, so it too ends in the
    // log and not in a failure to parse.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_type": "UnlockToy", "_text": "catapult"})", "unknown tower catapult"},
        {R"({"_type": "EnableReward", "_text": "killer"})",
         "test RewardType gameAction has an invalid rewardType( killer)"},
        {R"({"_type": "GiveSpecialSkill", "_name": "Bees", "_text": "Time"})",
         "hero of type Time, cannot give skill Bees"},
        {R"({"_type": "PanelPause"})", "test PanelPause gameAction has an unsupported ActionType"},
        {R"({"_type": "EnableTargets", "_target": ["nowhere"]})", "GameAction could not find object nowhere"},
    };
    for (const auto& [action, line] : cases) {
        act(action);
        EXPECT_TRUE(logged(line)) << line;
    }
}

TEST_F(Events, TheCheckRejectsNamesThatTheGameDoesNotKnow) {
    // The child `forgotten` is rejected only because the overseer does not list it, and `PathUsed`
    // because this level has no path of that number.
    writeAsset("templates/Events/millpond.json", R"({"EventOverseer": {"events": ["bad"]}, "children": {
        "forgotten": {"GameEvent": {}},
        "bad": {"GameEvent": {
            "triggers": [{"condition": "TowerSold"}, {"condition": "Click", "text": "Jump"}, {"condition": "PathUsed", "number": 1}],
            "actions": [
                {"_type": "UIPanel", "_name": "Tutorial/Hints/gone"}, {"_type": "HideUIElement", "_name": "ingame_clock"},
                {"_type": "UIFilter", "_name": "Island_Button", "_text": "island_99"},
                {"_type": "UIFilter", "_name": "Toy_Button", "_text": "upgrade_Lazer"},
                {"_type": "UnlockToy", "_text": "catapult"}]}}}})");
    // The dot makes the overseer name its own object as the event, so the trigger sits beside it
    // rather than in a child.
    writeAsset("templates/Events/last_oasis.json",
               R"({"EventOverseer": {"events": ["."]}, "GameEvent": {"triggers": [{"condition": "FullMoon"}]}})");
    boot();
    checkEvents();
    for (const char* problem : {"event forgotten", "condition \"TowerSold\"", "control \"Jump\"", "path \"1\"",
                                "panel \"Tutorial/Hints/gone\"", "element \"ingame_clock\"", "island_99",
                                "upgrade_Lazer", "tower \"catapult\"", "FullMoon"}) {
        EXPECT_TRUE(takeFault(problem)) << problem;
    }
}

}  // namespace
}  // namespace ombrevale
