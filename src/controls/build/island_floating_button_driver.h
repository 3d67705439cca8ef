#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "flow/time_name.h"
#include "platform/scene/component.h"
#include "stats/rune_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

class GenericPanel;
struct PanelTurn;
class Image;
class Island_Button;
class Mobile_Toy_Button;
class MyLabel;
class Text;

/// The build menu: a ring of the towers that fit the chosen island. A first tap previews one, a second builds it.
///
/// Its object rides on the island. The ring and the description box lie below a parent that mirrors x, in which the
/// box's own direction is to the left.
class Island_Floating_Button_Driver final : public Component {
public:
    Ref<GenericPanel> my_panel;
    Ref<Island_Button> selected_island;
    Ref<Mobile_Toy_Button> selected_button;
    Ref<Object> selected_button_image;
    Ref<Image> selected_island_image;
    Ref<Object> description;
    Ref<Object> description_bg;
    Ref<Text> description_text;
    Ref<Object> description_group;
    Ref<Object> selected_tower_button;

    /// Opens the menu on an island; none closes it.
    void UpdatePanel(Island_Button* button);
    void SetPanel(bool set);
    void OnEnabled() { SetPanel(false); }
    void SelectButton(Mobile_Toy_Button* button, bool set);
    void ResetSelected();
    void buildSelectedTower();
    void setSelectedIslandImage(RuneType runeType, ToyType toyType);
    void setDescription(ToyType toyType, RuneType runeType, Vec3 position);
    /// The shown item furthest along the world's x axis, or against it; the ring itself when it is empty.
    Object& getPanelItem(bool left) const;

private:
    void onCreate() override;
    void lateUpdate() override;
    void onDayTimeChange(TimeName now);

    /// Shows the towers that fit the island, and answers how many there are.
    int offerTowers();
    void placeDescription();
    void fitRing();
    std::vector<PanelTurn> turnsToTry(int count) const;
    void fitCard();
    void hidePreview();

    std::optional<std::pair<Vec2, Vec2>> card_placed_for_;  ///< Where the card was wanted in the view, and its size.
    Vec2 card_spot_;
    float card_scale_ = 1;

    DESCRIBE_FIELDS(Island_Floating_Button_Driver, (), my_panel, selected_button_image, selected_island_image,
                    description, description_bg, description_text, description_group, selected_tower_button)
};

}  // namespace ombrevale
