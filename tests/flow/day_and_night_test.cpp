/*
 * Runs a two-wave level that turns from day to night and watches the change from two sides: the
 * alpha of the Monitor's glowy_image, read by darkness(), and the times that Sun::OnDayTimeChange
 * reports, gathered in announced. The fixture subscribes once the level has started, so announced
 * leaves out what was reported before that.
 */
#include <gmock/gmock.h>

#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "platform/drawing/sprite_renderer.h"
#include "screens/selection/monitor.h"
#include "support/game_test.h"

namespace ombrevale {
namespace {

using testing::ElementsAre;

class DayAndNight : public GameTest {
protected:
    /// Night starts to fall halfway through a first wave of 11.5 seconds.
    DayAndNight() {
        defineLevel("millpond",
                    {R"({"time_start": "Day", "time_end": "Night", "time_change_percent": 0.5, "wavelets": [
                                     {"interval": 2, "lull": 2, "end_wait": -1, "enemies": [{"name": "Soldier", "c": 5}]}]})",
                     R"({"time_start": "Night", "wavelets": [{"enemies": [{"name": "Soldier", "c": 1}]}]})"});
        startLevel(1);
        Sun::OnDayTimeChange.subscribe(&moon(), [this](TimeName time) { announced.push_back(time); });
    }

    static float darkness() { return Monitor::Instance->glowy_image->color.a; }

    std::vector<TimeName> announced;
};

// Dusk is due at 5.75 seconds, so 5.5 is still clear and 6.5 is not. The announcement marks the
// end of the fade: it is missing at 14.5 seconds, eight of them paused, and there at 18.5.
TEST_F(DayAndNight, NightFallsAtItsMomentAndGoesOnFallingInAPause) {
    level().StartWave();
    runFor(5.5f);
    EXPECT_EQ(darkness(), 0);
    runFor(1);
    level().Pause(true);
    runFor(8);
    EXPECT_GT(darkness(), 0.5f);
    EXPECT_THAT(announced, ElementsAre());
    runFor(4);
    EXPECT_THAT(announced, ElementsAre(TimeName::Night));
}

TEST_F(DayAndNight, AFadeOvertakenByTheNextWaveIsCompleted) {
    beatWave();
    EXPECT_THAT(announced, ElementsAre(TimeName::Night));
    EXPECT_FLOAT_EQ(darkness(), 214.0f / 255);
}

TEST_F(DayAndNight, ARestartCallsOffTheFadeAndTheDayLastsAsLongAgain) {
    level().StartWave();
    runFor(8);
    ASSERT_GT(darkness(), 0);
    load("LoadStartLevelSnapshot");
    // Twelve idle seconds would let a surviving fade show itself.
    runFor(12);
    level().StartWave();
    runFor(5.5f);
    EXPECT_EQ(darkness(), 0);
    EXPECT_EQ(Sun::Instance->GetCurrentTime(), TimeName::Day);
    runFor(1);
    EXPECT_GT(darkness(), 0);
}

}  // namespace

}  // namespace ombrevale
