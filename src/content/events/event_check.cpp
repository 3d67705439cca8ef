/*
 * Walks the scripted events of the reward overseer and of the maps, and looks up the names they
 * use in the scene, the templates, the enums and the map's layout. For a map, addMap first fills
 * the sets of island and arrow names that the later lookups read. run then takes each event
 * through its listing, actions, triggers and reward, with findings going through expect to fail. A
 * finding is logged and the walk goes on, so one pass can report many.
 */
#include "content/events/event_check.h"

#include <fmt/core.h>

#include <set>

#include "content/events/button_event.h"
#include "content/events/game_event.h"
#include "content/events/reward_overseer.h"
#include "content/maps/map_layout.h"
#include "controls/runes/toy_button.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "monsters/enemy_type.h"
#include "platform/core/strings.h"
#include "platform/scene/scene.h"
#include "screens/eagle_eyes.h"
#include "screens/labels/my_label.h"
#include "screens/overlays/callout.h"

namespace ombrevale {
namespace {

/// The controls that give the tap gate no content. No control is "Nothing": that filter shuts the gate to all.
const std::set<std::string> plain_controls{"ClearBackground", "MySpecialButton", "MyWishButton",  "RewardButton",
                                           "SpyGlass",        "FadeMe",          "Fade_Telegram", "Nothing"};

template <class Enum>
bool isMember(const std::string& name) {
    return enumFromName<Enum>(name).has_value();
}

template <class Enum>
bool isMemberInAnyCase(const std::string& name) {
    return std::ranges::any_of(enumMembers<Enum>(),
                               [&](const auto& member) { return equalsIgnoringCase(member.name, name); });
}

template <class T, class Test>
bool sceneHas(Test test) {
    return std::ranges::any_of(Scene::findAll<T>(), test);
}

bool isTower(const std::string& name) {
    return Central::Instance->getToy(name) != nullptr;
}

bool isSound(const std::string& name) {
    return std::ranges::count(Noisemaker::Instance->sounds, name, &GameSound::name) > 0;
}

bool isPanel(ActionType type) {
    return type == ActionType::Panel || type == ActionType::UIPanel || type == ActionType::SSkillPanel;
}

/// Checks the events of one overseer, with inactive copies of their panels.
class EventCheck {
public:
    EventCheck(Object& root, std::string file) : root_(root), file_(std::move(file)) {}

    // Call it before run. Three paths give arrows_0, arrows_1 and arrows_2, since the arrows count
    // from 0. Without this call both sets stay empty, as they do for the rewards, and a
    // ShowIslands action then passes only with an IslandType name.
    void addMap(const MapLayout& map) {
        islands_.insert(map.castle.name);
        for (const MapIsland& island : map.islands) islands_.insert(island.name);
        for (std::size_t i = 0; i < map.paths.size(); ++i) arrows_.insert(fmt::format("arrows_{}", i));
    }

    void run() {
        const Ref<Object> panels = Scene::create("panels");
        // Switched off before a panel is put under it, so that the copies have an inactive parent
        // from the start.
        panels->setActive(false);
        for (const Ref<GameEvent>& event : root_.getAllInChildren<GameEvent>()) {
            // fail reads this, so it has to change before the first check of each event.
            event_ = event->object().name;
            checkListing(event);
            for (const GameAction& action : event->actions) {
                if (isPanel(action._type)) checkPanel(action, *panels);
                checkAction(action);
            }
            for (const RegularTrigger& trigger : event->triggers) checkTrigger(trigger);
            if (!event->kill_trigger.isEmpty()) checkTrigger(event->kill_trigger);
            if (event->reward) checkReward(*event);
        }
        panels->destroy();
    }

private:
    // Picks the list by is_concurrent, so an event that stands in the sequence but is flagged
    // concurrent counts 0 and fails, just as one listed twice counts 2.
    void checkListing(const Ref<GameEvent>& event) const {
        const EventOverseer& overseer = *root_.get<EventOverseer>();
        const auto& list = event->is_concurrent ? overseer.concurrent_events : overseer.events;
        if (std::ranges::count(list, event.get(), &Ref<GameEvent>::get) != 1)
            fail("its overseer does not list it once");
    }

    // A panel action's _text is a sound to play, and may be empty. The panel itself is
    // instantiated because the other names to check are held by its Callout component.
    void checkPanel(const GameAction& action, Object& panels) const {
        expect(action._text.empty() || isSound(action._text), "sound", action._text);
        if (!expect(Scene::hasTemplate(action.name()), "panel", action.name())) return;
        const Ref<Object> panel = Scene::instantiate(action.name(), &panels, false);
        const Ref<Callout> callout = panel ? panel->get<Callout>() : nullptr;
        if (!callout) return;
        if (!callout->target_parent.empty()) {
            // Its target comes from a pool, which names what it hands out after itself.
            expect(isObject(callout->target_parent), "object", callout->target_parent);
            expect(Scene::hasTemplate(callout->target), "pool", callout->target);
        } else if (!callout->target.empty()) {
            expect(isObject(callout->target), "object", callout->target);
        }
        for (const std::string& name : callout->keep_clear) expect(isObject(name), "object", name);
        for (const std::string& name : callout->shows) expect(arrows_.contains(name), "path arrows", name);
    }

    void checkAction(const GameAction& action) const {
        const std::string name = action.name();
        const std::string& text = action._text;
        expect(GameAction::supports(action._type), "action", enumName(action._type));
        for (const std::string& target : action._target) expect(isObject(target), "object", target);

        using enum ActionType;
        switch (action._type) {
            case HideUIElement: expect(EagleEyes::Instance->hasElement(name), "element", name); break;
            case DisableUIElement: expect(isLabel(name), "element", name); break;
            // An empty name resets the filter, so it needs no control.
            case UIFilter: expect(name.empty() || isControl(name, text), "control", name + " " + text); break;
            case UnlockToy: expect(isTower(text), "tower", text); break;
            case EnemyDescription: expect(isMember<EnemyType>(text), "monster", text); break;
            case EnableReward: expect(isMember<RewardType>(text), "reward", text); break;
            case AddWish:
            case MakeFloaty: expect(isMemberInAnyCase<WishType>(text), "wish", text); break;
            // Mirrors steerMap, which takes the name first as an island type and then as one
            // island's own name.
            case ShowIslands: expect(isMember<IslandType>(name) || islands_.contains(name), "island", name); break;
            case GiveSpecialSkill:
                expect(isMember<EffectType>(name), "skill", name);
                expect(isMember<RuneType>(text), "rune", text);
                break;
            default: break;
        }
    }

    void checkTrigger(const RegularTrigger& trigger) const {
        const std::string& text = trigger.text;
        expect(RegularTrigger::supports(trigger.condition), "condition", enumName(trigger.condition));

        using enum Condition;
        // PathUsed goes by number and not by text, so it is checked before the return for an empty
        // text. Number 2 looks for arrows_2.
        if (trigger.condition == PathUsed) {
            expect(arrows_.contains("arrows_" + toText(trigger.number)), "path", toText(trigger.number));
        }
        if (text.empty()) return;
        switch (trigger.condition) {
            case Click: expect(isClick(text), "control", text); break;
            case Selected:
                expect(isMemberInAnyCase<SelectedType>(text) || isTower(text) || isObject(text), "selection", text);
                break;
            case PlacedToy: expect(isTower(text) || isMember<EnemyType>(text), "tower", text); break;
            case ClickedOnToy: expect(isTower(text), "tower", text); break;
            case GotWish: expect(isMemberInAnyCase<WishType>(text), "wish", text); break;
            case CanUpgrade: expect(isMember<RuneType>(text), "rune", text); break;
            case Lavaburn:
            case UpgradeSkill:
            case SelectSSkill:
            case AddSSkill: expect(isMember<EffectType>(text), "skill", text); break;
            default: break;
        }
    }

    void checkReward(const GameEvent& event) const {
        const RewardTrigger& trigger = event.reward_trigger;
        expect(RewardTrigger::supports(trigger.condition), "condition", enumName(trigger.condition));
        // There is no exemption for an empty text here, unlike in checkTrigger: it is no
        // EffectType name and gets a fault.
        if (trigger.condition == Condition::UpgradeSkill)
            expect(isMember<EffectType>(trigger.text), "skill", trigger.text);
        // A reward event carries the reward type twice, in its trigger and in my_reward. The two
        // must agree, and a null my_reward fails as well.
        if (!event.my_reward || event.my_reward->reward_type != trigger.reward_type)
            fail("it counts for another reward");
    }

    bool isObject(const std::string& path) const {
        // Keeps the last part of the path: a/b/arrows_1 gives arrows_1. Without a slash rfind
        // returns npos, and npos + 1 wraps to 0, which keeps the whole path.
        const std::string last = path.substr(path.rfind('/') + 1);
        // A map's islands and arrows are known from its layout, as the scene now loaded need not
        // hold them; other objects must be found by the full path.
        return islands_.contains(last) || arrows_.contains(last) || Scene::find(path);
    }

    // The order matters: the special types are settled first, each with its own reading of
    // content, and whatever is left must match a MyButton in the scene by both type and content.
    bool isControl(const std::string& type, const std::string& content) const {
        if (plain_controls.contains(type)) return content.empty();
        if (type == "Island_Button") return islands_.contains(content);
        if (type == "Mobile_Toy_Button") return isTower(content);
        if (type == "MySelectedSkillButton") return isMember<EffectType>(content);
        if (type == "InGame" && content == "FastForwardPress") return true;
        if (type == "Toy_Button") {
            // Here content joins two fields: a button of type Toy with the effect Null answers to
            // Toy_Null.
            return sceneHas<Toy_Button>(
                [&](auto button) { return button->type + "_" + enumName(button->effect_type) == content; });
        }
        return sceneHas<MyButton>([&](auto button) { return button->type == type && button->content == content; });
    }

    /// A panel's own button counts once an earlier event has shown that panel.
    static bool isClick(const std::string& content) {
        return sceneHas<MyButton>([&](auto button) { return button->content == content; }) ||
               sceneHas<Button_Event>([&](auto button) { return button->label == content; });
    }

    static bool isLabel(const std::string& name) {
        return sceneHas<MyLabel>([&](auto label) { return label->object().name == name; });
    }

    // Hands known back so that a caller can stop where later checks depend on it, as checkPanel
    // does.
    bool expect(bool known, const char* kind, const std::string& name) const {
        if (!known) fail(fmt::format("there is no {} \"{}\"", kind, name));
        return known;
    }

    void fail(const std::string& problem) const { Log::fault(fmt::format("{}, event {}: {}", file_, event_, problem)); }

    Object& root_;
    std::string file_;
    std::string event_;
    std::set<std::string> islands_;
    std::set<std::string> arrows_;
};

void checkEventsOf(const std::string& map) {
    const std::string file = "Events/" + map;
    // A map without an event template is passed over without a fault.
    const Ref<Object> root = Scene::hasTemplate(file) ? Scene::instantiate(file, nullptr, false) : nullptr;
    if (!root) return;
    // The check goes on reading the root after this call, so the Ref has to stay in scope until
    // run returns.
    root->destroy();
    EventCheck check(*root, file);
    check.addMap(MapLayout::load(map));
    check.run();
}

}  // namespace

void checkEvents() {
    EventCheck(RewardOverseer::RewardInstance->object(), "Managers/Rewards").run();
    // The guard wraps one map's check and not the loop, so each map gets a turn of its own under
    // it.
    for (const std::string& map : MapLayout::names()) guarded("Bad events", [&] { checkEventsOf(map); });
}

}  // namespace ombrevale
