#pragma once

#include <string>

#include "content/events/trigger.h"
#include "flow/selected_type.h"
#include "stats/effect_type.h"
#include "stats/rune_type.h"
#include "stats/wish_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

struct Wish;

/// A condition of a tutorial step or a hint.
///
/// Some kinds read the game at each poll. The others latch a report that arrives after `Init`, even before their turn.
class RegularTrigger final : public Trigger {
public:
    float default_delay = 0.15f;  ///< The longest that a TIMEInterval waits.

    RegularTrigger() = default;
    // One that is built in code watches the game at once.
    RegularTrigger(Condition kind, std::string wanted, float amount = 0);
    RegularTrigger(Condition kind, TimeName time);
    /// For TIME, `amount` is a delay from now.
    RegularTrigger(Condition kind, float amount);

    void Init() override;
    void DisableMe() override;
    /// A blank condition, which as a kill condition stands for none.
    bool isEmpty() const { return condition == Condition::Null || (condition == Condition::TIME && number == 0); }
    /// Whether the player has a wish of that type, as strong as `number`.
    bool CheckWish(WishType tryme) const;
    static bool supports(Condition kind);

private:
    bool CheckConditions() override;
    bool isNumber(int index) const { return number == static_cast<float>(index); }
    bool isWaveOver() const;
    bool isPanelAsWanted() const;
    bool isWishOnTheGround() const;
    bool isSkillSelected() const;
    bool isSkillChosen() const;

    void onButtonClicked(const std::string& type, const std::string& content);
    void onSelected(SelectedType type, const std::string& content);
    void onPlacedToy(const std::string& content, RuneType runetype, ToyType toytype);
    /// A wave's end, its last wavelet, or a path in use.
    void onIndexReported(int index);
    void onWishChanged(const Wish& wish, bool added, bool visible, float delta);
    void onCanUpgrade(RuneType type);
    void onUpgrade(EffectType type, int id, int lvl);
    void OnLavaBurn(EffectType type);

    float init_number = -1;  ///< The level clock at `Init`.
    bool clicked = false;
    bool selected = false;

    DESCRIBE_FIELDS(RegularTrigger, (Trigger), default_delay)
};

}  // namespace ombrevale
