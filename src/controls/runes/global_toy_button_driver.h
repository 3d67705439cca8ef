#pragma once

#include <string>
#include <vector>

#include "controls/runes/sub_toy_button_driver.h"
#include "flow/pause_hold.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "stats/effect_type.h"

namespace ombrevale {

class Rune;
class Toy;

/// Base of the rune panels: a page per rune type, whose buttons follow what the player can afford.
///
/// The game is paused while a page is open.
class Global_Toy_Button_Driver : public Component {
public:
    std::vector<Sub_Toy_Button_Driver> drivers;
    Ref<Toy> parent;  ///< The tower that is shown; none between levels.
    bool show = false;
    Ref<Toy_Button> selected_button;
    Ref<MyLabel> verbose_label;
    Ref<Object> selected_button_image;

    virtual void DisableMe();
    virtual void Init();
    virtual void setSelectedButton(Toy_Button* select_me);
    virtual void updateOtherLabels() = 0;
    /// Opens the panel.
    virtual void SetParent(Toy* p);

    /// Refreshes the page's labels and buttons.
    void setStuff();
    void CheckUpgrades();
    EffectType getSelectedEffectType() const;
    void toggleInfo();
    static bool UpgradeButton(const std::string& type);

protected:
    static constexpr Color affordable_color{1, 0.9137255f, 0.8f, 1};
    static constexpr Color unaffordable_color{1, 0.2406015f, 0.2509804f, 1};

    /// The rune that a button or label of the page speaks of, or none.
    virtual Rune* getCheckRune(const Toy_Button& button) const = 0;
    virtual Rune* getCheckRune(const MyLabel& label) const = 0;

    Sub_Toy_Button_Driver& page() { return drivers.at(current_driver_); }
    bool SetDriver(RuneType type);
    void SetAll(bool open);

    /// Fills the description label for a skill; `verbose` leaves out its one-line summary.
    void setText(EffectType type, Rune* rune, bool verbose);
    /// Shows which kind of damage a skill deals.
    static void setVerboseImageLabels(MyLabel& label, EffectType type);
    static void setInfoLabel(MyLabel& label, Rune* check_rune);

private:
    void onDreamsChanged(float dreams, bool visual, Vec3 position);
    void checkButton(Toy_Button& button);
    static void setCostLabel(MyLabel& label, Rune* rune);

    std::size_t current_driver_ = 0;
    PauseHold pause_;  ///< Held while a page is open.

    DESCRIBE_FIELDS(Global_Toy_Button_Driver, (), drivers, verbose_label, selected_button_image)
};

}  // namespace ombrevale
