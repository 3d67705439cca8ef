/*
 * Shows the in-level display and keeps its figures current. placeInGame places the elements,
 * subscribes to the level's events and writes the figures once without a blip; afterwards the
 * event handlers report changes, and UpdateInGame polls time and speed four times a second. Labels
 * are mostly found by their content among those of the current screen, so PlaceState must have
 * chosen that screen first. Tower buttons are labels as well, and updateToyButton works out their
 * state and price.
 */
#include "controls/buttons/ff_button.h"
#include "controls/items/toy_scroll_driver.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/sun.h"
#include "flow/util/get.h"
#include "platform/core/strings.h"
#include "platform/data/terms.h"
#include "platform/motion/tween.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "screens/eagle_eyes.h"
#include "screens/labels/my_label.h"
#include "screens/labels/my_text.h"
#include "screens/layout/generic_panel.h"
#include "screens/time_of_day_indicator.h"
#include "stats/skills/skill_master.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {
namespace {

constexpr float hurt_fade = 0.35f;
constexpr float status_interval = 0.25f;

std::string wholeNumber(float value) {
    // Rounds down, so a health of 7.9 reads 7.
    return std::to_string(floorToInt(value));
}

template <class T>
Ref<T> componentOf(const Ref<Object>& piece) {
    // A null piece gives null, so the answer of a failed PlaceElement can be passed straight in.
    return piece ? piece->getInChildren<T>() : nullptr;
}

std::string speedText(float scale) {
    // A scale of 0 or 0.5 gives ZZZ, exactly 1 gives the dots, and 2 gives its number with an x.
    if (scale > 1) return Terms::number(scale) + "x";
    return scale < 1 ? "ZZZ" : "...";
}

}  // namespace

void EagleEyes::placeInGame() {
    menu = false;
    // False keeps the scripted events' layers, which the plain form would clear.
    ClearGUI(GameState::InGame, false);
    PlaceInGameGUI();
    followLevel();
    // A tap filter left from earlier must not block the controls of the level now shown.
    ResetUIFilter();

    const Peripheral& level = *Peripheral::Instance;
    WaveCountUpdate();
    HealthUpdate(level.GetHealth(), false);
    DreamUpdate(level.getDreams(), false);
    if (level.my_inventory && !level.my_inventory->wishes.empty()) {
        WishUpdate(*level.my_inventory->wishes.front().my_wish, false);
    }
    LabelUpdate("score_status", Get::Round(static_cast<float>(ScoreKeeper::Instance->getTotalScore()), 1));
    // Kept so that PlaceState can stop this endless routine when the screen changes.
    status_refresh_ = startRoutine(UpdateInGame());
}

void EagleEyes::PlaceInGameGUI() {
    for (const char* element : {"ingame_sensible_wish_status", "ingame_pause", "ingame_mainmenu", "ingame_fastforward",
                                "ingame_fastforward_press", "ingame_variable_stat_display", "ingame_controls"}) {
        PlaceElement(element);
    }
    if (const Ref<Object> difficulty = PlaceElement("ingame_difficulty_text")) {
        const Difficulty chosen = Peripheral::Instance->difficulty;
        if (const Ref<Text> caption = componentOf<Text>(difficulty)) caption->text = Get::getDifficultyText(chosen);
        // The shield of the level's page tells it from the speed beside it.
        const Ref<Object> icon = difficulty->find("icon");
        if (const Ref<Image> shield = componentOf<Image>(icon))
            shield->sprite = Sprite::load(Get::getDifficultyIcon(chosen));
    }
    // Both visuals may come out null, and RunHealthVisual and RunSavingGameVisual check for that
    // before they start a routine.
    health_visual = componentOf<Drawable>(PlaceElement("ingame_health_hurt"));
    saving_game_visual = componentOf<CanvasGroup>(PlaceElement("ingame_saving_game"));

    if (Moon::Instance->one_day > 1) {
        Sun& sun = *Sun::Instance;
        sun.indicator = componentOf<TimeOfDayIndicator>(PlaceElement("ingame_time_of_day_indicator"));
        // A restored level set its time of day before there was an indicator to tell.
        if (sun.indicator) sun.indicator->SetTime(sun.GetCurrentTime());
    }
    PlaceInGameButtons();
    const Ref<SkillMaster> skills = Peripheral::Instance->my_skillmaster;
    if (skills && skills->my_panel) skills->my_panel->RequireUpdate();
}

void EagleEyes::PlaceInGameButtons() {
    if (wish_scroll_driver) wish_scroll_driver->Init();
    UpdateToyButtons("", ToyType::Null, true);
}

void EagleEyes::followLevel() {
    // placeInGame can run many times, but the subscriptions are made once; a second set would
    // answer every event twice.
    if (std::exchange(following_level_, true)) return;
    Peripheral::onHealthChanged.subscribe(this, &EagleEyes::HealthUpdate);
    // The event's own values are ignored and the total is read afresh.
    Peripheral::onDreamsChanged.subscribe(
        this, [this](float, bool, Vec3) { DreamUpdate(Peripheral::Instance->getDreams(), true); });
    Peripheral::onSelected.subscribe(this, [this](SelectedType type, const std::string& name) {
        if (type == SelectedType::Toy) SelectedToyUpdate(name);
    });
    Inventory::onWishChanged.subscribe(this, [this](const Wish& wish, bool /*added*/, bool visible, float /*delta*/) {
        WishUpdate(wish, visible);
        UpdateToyButtons("", ToyType::Temporary, false);
    });
}

std::vector<Ref<MyLabel>> EagleEyes::textLabels(const std::string& content, const std::string& type) const {
    std::vector<Ref<MyLabel>> matches;
    if (!current_GUIState) return matches;
    for (const Ref<MyLabel>& label : current_GUIState->labels) {
        // Labels without text are passed over, and an empty type accepts labels of all types.
        if (!label || !label->haveText() || label->content != content) continue;
        if (type.empty() || label->type == type) matches.push_back(label);
    }
    return matches;
}

void EagleEyes::writeLabels(const std::string& content, const std::string& text, bool visual) const {
    for (const Ref<MyLabel>& label : textLabels(content, "ingame")) {
        label->setText(text);
        if (visual) label->blip();
    }
}

void EagleEyes::HealthUpdate(float health, bool visual) {
    if (!health_label) return;
    health_label->setText(wholeNumber(health));
    if (visual) health_label->blip();
}

void EagleEyes::DreamUpdate(float dreams, bool visual) {
    for (const Ref<MyLabel>& label : textLabels("dreams_status")) {
        label->setText(wholeNumber(dreams));
        // The number keeps the fraction that the text drops: 12.7 shows as 12.
        label->number = dreams;
        if (visual) label->blip();
    }
}

void EagleEyes::WishUpdate(const Wish& wish, bool visual) {
    if (wish.type == WishType::Sensible) writeLabels("sensible_wish_status", Terms::number(wish.strength), visual);
}

void EagleEyes::WaveCountUpdate() {
    if (Moon::Instance) writeLabels("wave_count", Moon::Instance->getWaveText());
}

void EagleEyes::SelectedToyUpdate(const std::string& name) {
    // The name arrow_tower would show as "arrow tower", and an empty one shows as -o-.
    writeLabels("ingame_selected_toy", name.empty() ? "-o-" : replaceAll(name, "_", " "));
}

void EagleEyes::LabelUpdate(const std::string& content, float value) {
    // Writes the first match of whatever type, unlike writeLabels, which writes all matches of
    // type ingame.
    const std::vector<Ref<MyLabel>> labels = textLabels(content);
    if (!labels.empty()) labels.front()->setText(Terms::number(value));
}

Routine EagleEyes::UpdateInGame() {
    for (;;) {
        // The clock label rests during a pause, but the speed label goes on and so can show the
        // pause. The wait below is in real seconds, because scaled time stands still at 0 and
        // would hold up the refresh.
        if (Time::scale() > 0) writeLabels("time_status", Terms::number(Peripheral::Instance->TIME));
        writeLabels("fastforward_status", speedText(Time::scale()));
        co_await WaitForRealSeconds{status_interval};
    }
}

void EagleEyes::WaveButton(bool on) {
    const bool shown = on && !LevelBalancer::isOn();
    if (shown) {
        PlaceElement("ingame_wave_start");
        wave_timer = componentOf<MyText>(PlaceElement("ingame_wave_timer"));
    } else {
        // Blanks the text while wave_timer still leads to it; after the next line that is no
        // longer possible.
        UpdateWaveTimer(0);
        wave_timer = nullptr;
    }
    DisableElement("ingame_wave_start", shown);
    DisableElement("ingame_wave_timer", shown);
}

void EagleEyes::UpdateWaveTimer(float time) {
    // At 0.6 the label still reads 0; from 0 down it is empty.
    if (wave_timer) wave_timer->setText(time > 0 ? wholeNumber(time) : "");
}

void EagleEyes::SetTimeScaleFFButtons(TimeScale type) {
    for (const Ref<FFButton>& button : ff_buttons) button->ShowSelectedAccent(button->timescale == type);
}

void EagleEyes::SetActiveFFButtons(bool set) {
    for (const Ref<FFButton>& button : ff_buttons) button->SetActiveState(set);
}

StateType EagleEyes::canBuildToy(const Cost& toy_cost, const std::shared_ptr<unitStats>& toy) {
    const Peripheral& level = *Peripheral::Instance;
    // No covers a tower that is unknown, locked or not allowed in this level, and its button is
    // hidden. NoResources keeps the button in view but out of use, so the price is checked last,
    // once nothing else stands in the way.
    if (!toy || !toy->is_unlocked || !level.canBuildToy(*toy)) return StateType::No;
    return level.HaveResource(toy_cost) ? StateType::Yes : StateType::NoResources;
}

void EagleEyes::UpdateToyButtons(const std::string& /*mytoy*/, ToyType kind, bool reset) {
    if (!current_GUIState || current_GUIState->state != GameState::InGame) return;
    for (const Ref<MyLabel>& label : current_GUIState->labels) {
        if (!label || label->toytype == ToyType::Null) continue;
        if (kind != ToyType::Null && label->toytype != kind) continue;
        // The reset goes first, since updateToyButton then sets the state that fits now.
        if (reset) label->ResetButton();
        // A kind without a price ends the whole pass, so the castle must have no label.
        if (!updateToyButton(*label)) return;
    }
}

bool EagleEyes::updateToyButton(MyLabel& label) {
    const std::shared_ptr<unitStats> toy = Central::Instance->getToy(label.runetype, label.toytype);
    if (!toy || !toy->cost_type) return false;

    const StateType state = canBuildToy(*toy->cost_type, toy);
    label.SetActive(state != StateType::No);
    if (state == StateType::Yes) {
        // A button that can be paid for takes the selection mark if its tower is the selected one.
        if (label.content == Peripheral::Instance->getSelectedToy()) label.SetSelected(true, true);
        label.SetInteractable(true);
    } else if (state == StateType::NoResources) {
        ClearInfo();
        SetRowButton(&label, false, false);
    }

    const float price = toy->cost_type->amount;
    // exchange stores the new price and hands back the old one, so a change from 50 to 60 is
    // announced once and the next pass at 60 is silent.
    if (std::exchange(label.number, price) != price) startRoutine(DoOnPriceUpdate(label.content, price));
    return true;
}

// The name is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine EagleEyes::DoOnPriceUpdate(std::string content, float price) {
    co_await WaitForEndOfFrame{};
    // Whole prices alone are announced: 12 passes, 12.5 does not.
    if (price == std::floor(price)) onPriceUpdate(content, price);
}

void EagleEyes::SetRowButton(MyLabel* label, bool active, bool selected) {
    if (!label) return;
    label->SetSelected(selected, active);
    label->SetInteractable(active);
}

void EagleEyes::RunHealthVisual() {
    // Ends a running flash, so that two do not drive the same alpha.
    stopTask(hurt_flash_);
    if (health_visual) hurt_flash_ = startRoutine(flashHurt());
}

void EagleEyes::ResetHealthVisual() {
    stopTask(hurt_flash_);
    if (!health_visual) return;
    // The tween is cancelled first, or it would write over the zero.
    Tween::cancelAll(health_visual->object());
    health_visual->color.a = 0;
}

Routine EagleEyes::flashHurt() {
    // Fades to 1 and then to 0, 0.35 seconds each, so a flash takes about 0.7. Real time keeps it
    // going during a pause.
    for (int alpha = 1; alpha >= 0; --alpha) {
        Tween::cancelAll(health_visual->object());
        Tween::alpha(health_visual->object(), static_cast<float>(alpha), hurt_fade).setRealTime(true);
        co_await WaitForRealSeconds{hurt_fade};
    }
    ResetHealthVisual();
}

void EagleEyes::RunSavingGameVisual() {
    if (Central::Instance->state != GameState::InGame || !saving_game_visual) return;
    stopTask(saving_blink_);
    saving_blink_ = startRoutine(blinkSaving());
}

Routine EagleEyes::blinkSaving() {
    constexpr int steps = 10;
    constexpr float step_time = 0.1f;
    for (int step = 0; step < steps; ++step) {
        // Rises by 0.2 a step to 1 at step 5 and falls again: step 2 gives 0.4 and step 9 gives
        // 0.2. The ten steps take about a second, and the line after the loop clears the last 0.2.
        saving_game_visual->alpha = 2 * step_time * static_cast<float>(std::min(step, steps - step));
        co_await WaitForRealSeconds{step_time};
    }
    saving_game_visual->alpha = 0;
}

}  // namespace ombrevale
