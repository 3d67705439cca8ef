#pragma once

#include <memory>

#include "content/catalogues/time_of_day.h"
#include "flow/time_name.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace ombrevale {

class TimeOfDayIndicator;
struct wave;

/// Day and night: fades the map and the music to each wave's time of day, and announces it.
class Sun final : public Component, public Single<Sun> {
public:
    static inline Event<TimeName> OnDayTimeChange;

    bool is_active = true;  ///< Whether the time of day changes during waves.
    Ref<TimeOfDayIndicator> indicator;

    /// Paints and announces the start of the current wave, for a level that begins or is restored.
    void Init(float percent_done);
    /// Follows the wave runner to its current wave.
    void setWave();
    /// Starts the fade once its moment has come.
    void SetTime();

    /// The time of day last announced.
    TimeName GetCurrentTime() const { return currentTimeName; }
    float getPercentComplete() const { return percentComplete; }
    /// The wave runner's current wave, or the last one after it.
    static int getWave();
    void setCurrentDayTime(TimeName daytime);
    void setFromToTimeOfDay();
    /// `fast` paints the start of the fade; otherwise its next step is painted.
    void SetVisuals(bool fast);

private:
    void onCreate() override { claimInstance(); }
    Routine startTimeChange();
    void finishRunningFade();
    void paint(float share) const;
    void playMusic() const;

    std::shared_ptr<wave> my_wave;
    TimeOfDay fromTimeOfDay;
    TimeOfDay toTimeOfDay;
    float percentComplete = 0;
    TimeName currentTimeName = TimeName::Dawn;
    TaskId fade_;

    DESCRIBE_FIELDS(Sun, (), is_active)
};

}  // namespace ombrevale
