#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "stats/effect_type.h"
#include "stats/rune_type.h"
#include "stats/state_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

class Interactable;
class MySpecialButton;
class StatBit;

/// One slot of the special skills: decides whether its skill can be cast, recharges it and drives its button.
class SpecialSkill final : public Component {
public:
    EffectType type = EffectType::Null;
    RuneType rune_type = RuneType::Sensible;  ///< The hero that the slot waits for until a skill is bound.
    Ref<Interactable> my_interactable;
    Ref<MySpecialButton> button;

    // Write these through their setters, which bring the button up to date.
    std::shared_ptr<StatBit> skill;  ///< Never null once created; level 0 until a rune binds its own.
    bool in_inventory = false;
    bool hero_is_present = false;
    float remaining_time = 0;

    void setSkill(std::shared_ptr<StatBit> bound);
    void setInInventory(bool value);
    void setHeroPresent(bool value);
    void SetRemainingTime(float time);

    bool isInitialized() const;
    /// `Yes` when it can be cast, `NoResources` while it recharges, otherwise `No`.
    StateType getState() const;
    /// While it recharges, each call takes a frame's time off.
    void updateState();

    /// Arms or disarms the skill, ending a pause.
    void ActivateSkill(bool set);
    /// Starts the recharge.
    void UseSkill();
    void CancelSkill();
    void SetInteractable(bool set);
    void Reset();
    void Simulate(const std::vector<Vec2>& positions);

private:
    void onCreate() override;
    void onDisable() override;
    void update() override;
    void onPlacedToy(RuneType runetype, ToyType toytype);
    void recharge();
    void showRecharge();

    StateType current_state = StateType::Undefined;

    DESCRIBE_FIELDS(SpecialSkill, (), type, rune_type, my_interactable, button)
};

}  // namespace ombrevale
