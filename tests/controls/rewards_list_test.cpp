/*
 * Plants reward entries among the overseer's running events, opens the rewards page by taps and
 * reads back the locks and detail texts it shows. The events go in after the map is open and
 * before the page is.
 */
#include "content/events/game_event.h"
#include "content/events/reward.h"
#include "content/events/reward_overseer.h"
#include "platform/scene/scene.h"
#include "play/by_hand_test.h"
#include "screens/texts/get_text.h"

namespace ombrevale {
namespace {

class RewardsList : public ByHandTest {
protected:
    /// Stands in for the campaign's own event, so that the test does not depend on its goal.
    static Reward& defineReward(RewardType type, float goal) {
        const Ref<GameEvent> event = Scene::create("reward")->add<GameEvent>();
        event->my_reward = std::make_shared<Reward>(Reward{.reward_type = type});
        event->reward_trigger.number = goal;
        auto& events = RewardOverseer::RewardInstance->concurrent_events;
        // Goes in at the front, ahead of the campaign's own events and of entries planted earlier.
        events.insert(events.begin(), event);
        // The event holds the reward by shared pointer, so callers can go on changing it through
        // this reference.
        return *event->my_reward;
    }

    static std::string detail(const std::string& line) { return textOf("rewards/page/details/" + line); }
};

TEST_F(RewardsList, ShowsTheGoalProgressAndGiftOfTheEntryTapped) {
    openMap(2);
    defineReward(RewardType::HeroMobility, 3).current_number = 1;
    defineReward(RewardType::Modulator, 20).unlocked = true;
    click("open_rewards");
    EXPECT_TRUE(isShown("reward_HeroMobility/lock"));
    EXPECT_FALSE(isShown("reward_Modulator/lock"));

    click("reward_HeroMobility");
    EXPECT_EQ(detail("title"), "Indecisive");
    EXPECT_EQ(detail("goal"), "Sell 3 toys. So far: 1.");
    EXPECT_EQ(detail("gift"), GetText::getReward(RewardType::HeroMobility));

    click("reward_Modulator");
    EXPECT_EQ(detail("goal"), "Use 20 wishes. So far: 0. YOU ALREADY UNLOCKED THIS!");
    EXPECT_EQ(clippedTexts(), std::vector<std::string>{});
    screenshot("controls_wide_rewards");
    // A second tap on the entry already open folds its details away, which leaves the goal text
    // empty.
    click("reward_Modulator");
    EXPECT_EQ(detail("goal"), "");

    click("rewards/page/close");
    click("open_rewards");
    EXPECT_TRUE(isShown("rewards/page"));
}

}  // namespace
}  // namespace ombrevale
