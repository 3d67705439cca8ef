#pragma once

#include <optional>
#include <string>

#include "controls/buttons/ui_button.h"
#include "flow/selected_type.h"
#include "platform/core/event.h"
#include "screens/menu_button.h"

namespace ombrevale {

class Button;
class Button_Event;
class MyLabel;
class Text;

/// The button of the menus and of the in-level display: `type` names a family of commands, and `content` or
/// `menu_button` the command.
class MyButton : public UIButton {
public:
    /// Raised with the type and the content, after the command.
    static inline Event<const std::string&, const std::string&> onButtonClicked;
    /// Raised by the speed and wave commands, which end every selection.
    static inline Event<SelectedType, const std::string&> onSelected;

    std::string type;
    std::string content;
    std::string content_detail;
    MenuButton menu_button = MenuButton::Start;
    Ref<Button> my_button;
    bool selected = false;
    bool make_a_toy = false;  ///< It shows a tower's price in `text`.
    Ref<Object> parent;       ///< What the "info" command destroys.
    Ref<MyLabel> label;
    Ref<Button_Event> buttonEvent;
    Ref<Text> text;

    void InitMe() override;
    void SetSelectedToy(bool set) override;
    void onPriceUpdate(const std::string& name, float price);
    /// A tap: asks the tap gate, tells the scripted events and runs the command.
    void OnClick();
    void OnInput();

protected:
    void onStart() override;

    bool am_initialized = false;

private:
    /// The click to play; nothing when the command was refused outright.
    std::optional<ClickType> runCommand();
    ClickType selectionCommand();
    ClickType inGameCommand();
    ClickType mainMenuCommand();
    ClickType lostCommand();
    ClickType settingsCommand();
    ClickType levelListCommand();
    ClickType heroSkillsCommand();
    std::optional<ClickType> levelCommand();
    ClickType wonCommand();

    DESCRIBE_FIELDS(MyButton, (UIButton), type, content, content_detail, menu_button, my_button, selected, make_a_toy,
                    parent, label, buttonEvent, text)
};

}  // namespace ombrevale
