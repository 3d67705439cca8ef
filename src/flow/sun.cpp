/*
 * Follows the current wave of `Moon` and turns its start and end times of day into map colours,
 * music and an event. `setWave` takes up a new wave record and loads its two looks, and `SetTime`
 * compares the clock with the moment of change and starts the fade as a task. `percentComplete`
 * ties them together: it is the share painted next and the mark that a fade has begun, so it
 * returns to 0 with each new wave.
 */
#include "flow/sun.h"

#include "content/catalogues/visual_store.h"
#include "controls/visuals/glowy_randomizer.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "platform/drawing/sprite_renderer.h"
#include "screens/selection/monitor.h"
#include "screens/time_of_day_indicator.h"
#include "towers/island_button.h"

namespace ombrevale {
namespace {

// Share of the whole fade in one step: about 100 steps of 0.1 seconds, so some ten real seconds.
constexpr float maxAlphaPercentChange = 0.01f;
constexpr float step_seconds = 0.1f;

/// A layer too faint to see is switched off.
void tintLayer(SpriteRenderer* layer, Color color) {
    if (!layer) return;
    layer->color = color;
    layer->object().setActive(color.a >= 1.0f / 255);
}

}  // namespace

int Sun::getWave() {
    // With 10 waves, a `current_wave` of 10 gives 9.
    return std::min(Moon::Instance->current_wave, Moon::Instance->GetWaveCount() - 1);
}

void Sun::Init(float percent_done) {
    // Stopped before `setWave`, which would otherwise finish the old fade by painting and
    // announcing its end.
    stopTask(fade_);
    setWave();
    if (!my_wave) return;
    // Set after `setWave`, which zeroes it for a new record.
    percentComplete = percent_done;
    setCurrentDayTime(my_wave->time_name_start);
    setFromToTimeOfDay();
    playMusic();
    SetVisuals(true);
}

void Sun::setWave() {
    // Records are compared, not indexes: every load reads its waves afresh.
    std::shared_ptr<wave> current = Moon::Instance->getWave(getWave());
    if (current == my_wave) return;
    // Must come before the record is replaced, since it paints and announces the old wave's end.
    finishRunningFade();
    my_wave = std::move(current);
    if (!my_wave) return;

    my_wave->time_start = Moon::Instance->TIME;
    // The percent is a fraction: a start at 40, 0.5 and a run time of 60 give 110 - 40 = 70.
    my_wave->time_change_at = my_wave->time_start + my_wave->time_change_percent * my_wave->total_run_time;
    percentComplete = 0;
    setFromToTimeOfDay();
}

void Sun::setFromToTimeOfDay() {
    if (!my_wave) return;
    const EnvType env = Peripheral::Instance->env_type;
    const bool changes = my_wave->time_name_end != TimeName::Null;
    fromTimeOfDay = VisualStore::getTimeOfDay(env, my_wave->time_name_start);
    toTimeOfDay = changes ? VisualStore::getTimeOfDay(env, my_wave->time_name_end) : fromTimeOfDay;
}

void Sun::SetTime() {
    if (!is_active || !my_wave || fromTimeOfDay.name == toTimeOfDay.name || percentComplete != 0) return;
    if (Moon::Instance->TIME >= my_wave->time_change_at) fade_ = startRoutine(startTimeChange());
}

Routine Sun::startTimeChange() {
    playMusic();
    // Ends only because `SetTime` requires two different names; with equal ones `SetVisuals` would
    // not advance the share.
    while (percentComplete < 1) {
        SetVisuals(false);
        co_await WaitForRealSeconds{step_seconds};
    }
    setCurrentDayTime(my_wave->time_name_end);
}

void Sun::finishRunningFade() {
    if (!isTaskRunning(fade_)) return;
    stopTask(fade_);
    paint(1);
    setCurrentDayTime(my_wave->time_name_end);
}

void Sun::SetVisuals(bool fast) {
    if (fast) {
        paint(0);
    } else if (fromTimeOfDay.name != toTimeOfDay.name) {
        paint(percentComplete);
        percentComplete += maxAlphaPercentChange;
    }
}

void Sun::paint(float share) const {
    const Ref<Monitor> map = Monitor::Instance;
    if (!map) return;
    tintLayer(map->background_image, lerp(fromTimeOfDay.bg_color, toTimeOfDay.bg_color, share));
    tintLayer(map->glowy_image, lerp(fromTimeOfDay.glowy_color, toTimeOfDay.glowy_color, share));
    if (!map->color_islands) return;
    for (const auto& [name, island] : map->islands) {
        if (const Ref<SpriteRenderer> picture = island->My_sprite()) {
            picture->color = lerp(fromTimeOfDay.island_color, toTimeOfDay.island_color, share);
        }
    }
}

void Sun::setCurrentDayTime(TimeName daytime) {
    if (indicator) indicator->SetTime(daytime);
    // Stored before the event, so that a listener asking `GetCurrentTime` gets the new value.
    currentTimeName = daytime;
    OnDayTimeChange(daytime);

    const Ref<GlowyRandomizer> lanterns = Monitor::Instance ? Monitor::Instance->glowy_randomizer : nullptr;
    if (!lanterns) return;
    if (daytime == TimeName::Night) {
        lanterns->StartMe();
    } else {
        lanterns->StopMe();
    }
}

void Sun::playMusic() const {
    if (!Noisemaker::Instance) return;
    Noisemaker::Instance->PlayMusic(Peripheral::Instance->env_type, toTimeOfDay.name, Central::Instance->current_lvl,
                                    false);
}

}  // namespace ombrevale
