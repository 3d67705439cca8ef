/*
 * Opens and closes the rewards list and writes the text for the chosen entry. An entry and its
 * event are matched by reward type, searched afresh on each use, so the text follows the event's
 * present progress. Opening and closing both end any selection through setSelectedButton, which
 * also clears the text.
 */
#include "controls/rewards/reward_list_toy_button_driver.h"

#include "content/events/game_event.h"
#include "content/events/reward.h"
#include "content/events/reward_overseer.h"
#include "controls/rewards/reward_button.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/data/terms.h"
#include "screens/labels/my_label.h"
#include "screens/labels/my_text.h"
#include "screens/texts/get_text.h"

namespace ombrevale {

namespace {

// Gives the first match; null when there is no overseer or no event carries this reward, which
// Toggle shows as not earned.
const GameEvent* eventOf(RewardType type) {
    if (!RewardOverseer::RewardInstance) return nullptr;
    for (const Ref<GameEvent>& event : RewardOverseer::RewardInstance->concurrent_events) {
        if (event && event->my_reward && event->my_reward->reward_type == type) return event;
    }
    return nullptr;
}

std::string describeGoal(const GameEvent& event) {
    const Reward& reward = *event.my_reward;
    // With a trigger number of 50 and a current number of 20, "<2> of <1>" turns into "20 of 50".
    std::string goal = replaceAll(GetText::getLabel(reward.reward_type), "<1>", toText(event.reward_trigger.number));
    goal = replaceAll(goal, "<2>", toText(reward.current_number));
    return reward.unlocked ? goal + Terms::get("Reward Unlocked") : goal;
}

}  // namespace

void RewardList_Toy_Button_Driver::Toggle() {
    show_rewards = !show_rewards;
    if (!show_rewards) {
        DisableMe();
        return;
    }
    everything->setActive(true);
    for (const Ref<RewardButton>& entry : everything->getAllInChildren<RewardButton>()) {
        const GameEvent* event = eventOf(entry->reward_type);
        entry->showEarned(event && event->my_reward->unlocked);
    }
    Init();
}

void RewardList_Toy_Button_Driver::DisableMe() {
    setSelectedButton(nullptr);
    everything->setActive(false);
}

void RewardList_Toy_Button_Driver::setSelectedButton(RewardButton* b) {
    // The entry does not call back into the driver here, so this cannot loop.
    if (selected_button) selected_button->SetSelectedToy(false);
    selected_button = b;
    setText(b);
}

void RewardList_Toy_Button_Driver::setText(const RewardButton* button) {
    // Emptied before the early returns, so that no selection, or a reward without an event, leaves
    // no text of the entry before.
    for (const Ref<MyText>& line : verbose_label->moretext) line->setText("");
    if (!button) return;
    const RewardType type = button->reward_type;
    const GameEvent* event = eventOf(type);
    if (!event) {
        Log::error("There is no event for the reward " + enumName(type));
        return;
    }
    verbose_label->getText(LabelName::Name)->setText(GetText::getName(type));
    verbose_label->getText(LabelName::Requirement)->setText(describeGoal(*event));
    verbose_label->getText(LabelName::Reward)->setText(GetText::getReward(type));
}

}  // namespace ombrevale
