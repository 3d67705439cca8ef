/*
 * Decides whether one condition of a scripted event holds, in one of two ways. Polled kinds read
 * the game's singletons in CheckConditions. Reported kinds subscribe in Init, and their handlers
 * compare each report with `text` or `number` and latch the outcome in `selected` or `clicked` for
 * the next poll to return. Init drops old subscriptions and clears both latches first, so calling
 * it again rearms the trigger. When a check is met, the base class calls DisableMe, which ends the
 * watching.
 */
#include "content/events/regular_trigger.h"

#include <regex>

#include "content/events/button_event.h"
#include "controls/buttons/my_button.h"
#include "controls/items/my_selected_skill_button.h"
#include "controls/runes/in_game_toy_button_driver.h"
#include "controls/runes/level_list_toy_button_driver.h"
#include "controls/runes/toy_button.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "flow/util/get.h"
#include "platform/core/strings.h"
#include "screens/level_list.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/wishes/inventory.h"
#include "towers/collectibles/wishes.h"
#include "towers/island_button.h"
#include "towers/toy.h"
#include "towers/weapons/lava.h"

namespace ombrevale {
namespace {

float levelClock() {
    return Peripheral::Instance ? Peripheral::Instance->TIME : 0;
}

Ref<LevelList> levelList() {
    return Central::Instance ? Central::Instance->level_list : nullptr;
}

Ref<LevelList_Toy_Button_Driver> skillScreen() {
    return levelList() ? levelList()->special_skill_button_driver : nullptr;
}

/// A monster's name is its kind and a serial number.
std::string withoutSerialNumber(const std::string& name) {
    // For "rat12" the last character that is no digit has index 2, so three characters stay:
    // "rat". In a name of digits alone nothing is found, and npos + 1 wraps round to 0, which
    // gives an empty string.
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

}  // namespace

RegularTrigger::RegularTrigger(Condition kind, std::string wanted, float amount) {
    condition = kind;
    text = std::move(wanted);
    number = amount;
    // Has to come last, because Init chooses its subscriptions by `condition`.
    RegularTrigger::Init();
}

RegularTrigger::RegularTrigger(Condition kind, TimeName time) : RegularTrigger(kind, "") {
    my_timename = time;
}

// TIME is stored as a point on the level clock: an amount of 3 given at clock 20 becomes 23.
// Without a level the clock counts as 0. Other kinds keep the amount as it is.
RegularTrigger::RegularTrigger(Condition kind, float amount)
    : RegularTrigger(kind, "", kind == Condition::TIME ? levelClock() + amount : amount) {}

bool RegularTrigger::supports(Condition kind) {
    using enum Condition;
    // This is a list of exclusions, so a kind that is added to Condition counts as supported until
    // it is named here. Without a case of its own in CheckConditions it falls through to
    // `selected`, which stays false unless a handler sets it.
    constexpr Condition unsupported[] = {LevelWonOrLost, WishUsed,         TowerSold, Killer,
                                         Null,           UpcomingPathUsed, LowAmmo,   WisdomRuneSelected};
    return std::ranges::find(unsupported, kind) == std::end(unsupported);
}

void RegularTrigger::Init() {
    // Leaves the events of an earlier Init, so that a second call does not subscribe twice or keep
    // watching for a former condition.
    DisableMe();
    clicked = selected = false;
    MyButton::onButtonClicked.subscribe(this, &RegularTrigger::onButtonClicked);
    Button_Event::onButtonClicked.subscribe(this, &RegularTrigger::onButtonClicked);

    using enum Condition;
    switch (condition) {
        // An interval is measured from this moment, so calling Init again restarts the wait.
        case TIMEInterval: init_number = levelClock(); break;
        case Selected:
            Peripheral::onSelected.subscribe(this, &RegularTrigger::onSelected);
            Island_Button::onSelected.subscribe(this, &RegularTrigger::onSelected);
            break;
        case PlacedToy: Peripheral::onPlacedToy.subscribe(this, &RegularTrigger::onPlacedToy); break;
        case WaveEnded: Moon::onWaveEnd.subscribe(this, &RegularTrigger::onIndexReported); break;
        case OnLastWavelet: Moon::onLastWavelet.subscribe(this, &RegularTrigger::onIndexReported); break;
        case PathUsed: Moon::onPathUsed.subscribe(this, &RegularTrigger::onIndexReported); break;
        case GotWish: Inventory::onWishChanged.subscribe(this, &RegularTrigger::onWishChanged); break;
        case CanUpgrade: Rune::onCanUpgrade.subscribe(this, &RegularTrigger::onCanUpgrade); break;
        case UpgradeSkill: Rune::onUpgrade.subscribe(this, &RegularTrigger::onUpgrade); break;
        case Lavaburn: Lava::OnLavaBurn.subscribe(this, &RegularTrigger::OnLavaBurn); break;
        default: break;
    }
}

void RegularTrigger::DisableMe() {
    // Leaves every event that Init can join, whatever `condition` is now, since that field is
    // public and may have changed in between. An event that is newly subscribed to in Init must be
    // added to this list too.
    const auto leave = [this](auto&... events) { (events.unsubscribe(this), ...); };
    leave(MyButton::onButtonClicked, Button_Event::onButtonClicked, Peripheral::onSelected, Island_Button::onSelected,
          Peripheral::onPlacedToy, Moon::onWaveEnd, Moon::onLastWavelet, Moon::onPathUsed, Inventory::onWishChanged,
          Rune::onCanUpgrade, Rune::onUpgrade, Lava::OnLavaBurn);
}

bool RegularTrigger::CheckConditions() {
    if (!supports(condition)) {
        Log::error("Condition " + enumName(condition) + " is unsupported by RegularTrigger\n");
        return false;
    }
    const Ref<Peripheral> level = Peripheral::Instance;
    const Ref<Central> central = Central::Instance;

    using enum Condition;
    switch (condition) {
        case TIME: return level && level->TIME > number;
        // The wait is the shorter of `number` and default_delay. Started at clock 10 with the
        // default of 0.15, a `number` of 2 is met once the clock passes 10.15, and a `number` of
        // 0.1 once it passes 10.1.
        case TIMEInterval: return level && level->TIME > init_number + std::min(number, default_delay);
        case Click: return clicked;
        case WaveStarted:
            return level && level->level_state == LState::WaveStarted && Moon::Instance &&
                   isNumber(Moon::Instance->GetCurrentWave());
        // Met by the latched report of this wave, or by the state of the field, which also covers
        // a wave that ended before Init subscribed.
        case WaveEnded: return isWaveOver() || selected;
        case ClickedOnToy: return isPanelAsWanted();
        case GameTimeReached: return Sun::Instance && Sun::Instance->GetCurrentTime() == my_timename;
        case LevelWon:
            // The number is compared with the level before current_lvl: a `number` of 4 is met
            // while current_lvl is 5.
            return level && level->level_state == LState::Won && central && isNumber(central->current_lvl - 1);
        case WishAppears: return isWishOnTheGround();
        case MaxLvlReached:
            return levelList() && central->state == GameState::LevelList && isNumber(levelList()->getActualMaxLvl());
        case HaveCity: return level && level->haveCity();
        case Resume: return level && !level->isPaused();
        case SelectSSkill: return isSkillSelected();
        case AddSSkill: return isSkillChosen();
        // The reported kinds end here: their handlers have done the comparison, and the poll only
        // passes on the latch.
        default: return selected;
    }
}

bool RegularTrigger::isWaveOver() const {
    // The comparison is strict, so a later wave must already be current: for a `number` of 2 that
    // is wave 3 or higher, with no monster left on the field.
    return Moon::Instance && number < static_cast<float>(Moon::Instance->GetCurrentWave()) && Peripheral::Instance &&
           Peripheral::Instance->monstersOnField() == 0;
}

bool RegularTrigger::isPanelAsWanted() const {
    const Ref<InGame_Toy_Button_Driver> panel = Monitor::Instance ? Monitor::Instance->global_rune_panel : nullptr;
    if (!panel) return false;
    // An empty text asks for the panel to be hidden. Any other text asks for it to be shown for
    // the parent of that name. Where there is no panel at all, neither is met.
    return text.empty() ? !panel->show : panel->show && panel->parent && panel->parent->my_name == text;
}

bool RegularTrigger::isWishOnTheGround() const {
    if (!Wishes::Instance) return false;
    const auto matches = [this](const Object* wish) {
        if (!wish->activeSelf()) return false;
        // "other" is a keyword and not a pattern: it accepts an active wish whose name lacks
        // "Sensible".
        if (text == "other") return !containsText(wish->name, "Sensible");
        // Only the name is put in lower case, so a literal capital in the pattern cannot match.
        // The search accepts a match anywhere within the name.
        return std::regex_search(toLower(wish->name), std::regex(text));
    };
    // The pattern is compiled inside `matches`, so the whole search has to stand in the try block.
    // A malformed pattern counts as not met.
    try {
        return std::ranges::any_of(Wishes::Instance->object().childList(), matches);
    } catch (const std::regex_error&) {
        Log::error("The condition WishAppears has the malformed pattern " + text);
        return false;
    }
}

bool RegularTrigger::isSkillSelected() const {
    const Ref<Toy_Button> button = skillScreen() ? skillScreen()->selected_button : nullptr;
    // A text that names no effect falls back to Null, and then only a selected button whose effect
    // is Null matches.
    return button && button->effect_type == enumFromName<EffectType>(text).value_or(EffectType::Null);
}

bool RegularTrigger::isSkillChosen() const {
    return skillScreen() && std::ranges::any_of(skillScreen()->chosen_skills, [this](const auto& slot) {
               return !slot->isEmpty() && enumName(slot->getEffectType()) == text;
           });
}

bool RegularTrigger::CheckWish(WishType tryme) const {
    const Ref<Inventory> inventory = Peripheral::Instance ? Peripheral::Instance->my_inventory : nullptr;
    // A single wish has to reach the strength by itself, as strengths are not added up: two wishes
    // of strength 3 do not satisfy a `number` of 5.
    return inventory && std::ranges::any_of(inventory->getWishList(), [&](const Wish& wish) {
               return wish.type == tryme && wish.strength >= number;
           });
}

void RegularTrigger::onButtonClicked(const std::string& /*type*/, const std::string& content) {
    if (text == content) clicked = true;
}

void RegularTrigger::onSelected(SelectedType type, const std::string& content) {
    // The text may be the exact content or the name of the selected type, which must then be
    // written in lower case.
    if (text == content || text == toLower(enumName(type))) selected = true;
}

void RegularTrigger::onPlacedToy(const std::string& content, RuneType /*runetype*/, ToyType /*toytype*/) {
    // An empty text accepts any report. The text "rat" accepts "rat12" through its kind, while the
    // text "rat12" accepts only that one individual.
    if (text.empty() || text == content || text == withoutSerialNumber(content)) selected = true;
}

void RegularTrigger::onIndexReported(int index) {
    if (isNumber(index)) selected = true;
}

void RegularTrigger::onWishChanged(const Wish& wish, bool /*added*/, bool /*visible*/, float /*delta*/) {
    // Unlike the other latches, this one is worked out anew at each report about the wanted type.
    // It can therefore fall back to false if the wish is spent before the next poll.
    if (wish.type == Get::WishTypeFromString(text)) selected = CheckWish(wish.type);
}

void RegularTrigger::onCanUpgrade(RuneType type) {
    if (text.empty() || text == enumName(type)) selected = true;
}

void RegularTrigger::onUpgrade(EffectType type, int /*id*/, int lvl) {
    // A report with level 0 does not count as an upgrade, even when the text is empty.
    if (lvl != 0 && (text.empty() || text == enumName(type))) selected = true;
}

void RegularTrigger::OnLavaBurn(EffectType type) {
    if (text != enumName(type)) return;
    selected = true;
    Lava::OnLavaBurn.unsubscribe(this);
}

}  // namespace ombrevale
