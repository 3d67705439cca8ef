#pragma once

#include <string>
#include <vector>

#include "monsters/enemy_type.h"
#include "platform/scene/component.h"
#include "screens/labels/my_image_label.h"

namespace ombrevale {

class CanvasGroup;
class Image;
class Text;

/// The card that describes a monster kind: its name, picture, story, health and defences. Every widget is optional.
class EnemyDescriptionLabel final : public Component {
public:
    std::vector<MyImageLabel> labels;
    EnemyType enemy_type = EnemyType::Null;
    Ref<Text> enemy_description;
    Ref<Text> enemy_name;
    Ref<Image> enemy_image;
    Ref<Image> info_button;
    Ref<Text> health_text;
    Ref<Text> health_value;  ///< The number, in the column of the defences; without it, it follows its caption.
    Ref<CanvasGroup> enemy_description_canvas;
    Ref<CanvasGroup> button_canvas;
    Ref<CanvasGroup> parent_canvas;
    Ref<Object> button;  ///< The info button, which a scripted event moves into its row.

    /// Folds the card away behind its info button, where it has one.
    void Init();
    void setType(const std::string& type);

private:
    void showPicture();
    void showDefenses();

    DESCRIBE_FIELDS(EnemyDescriptionLabel, (), labels, enemy_description, enemy_name, enemy_image, info_button,
                    health_text, health_value, enemy_description_canvas, button_canvas, parent_canvas, button)
};

/// Starts a monster's description with its info button shown and its card hidden.
class EnemyDescriptionGroup final : public Component {
public:
    Ref<CanvasGroup> button;
    Ref<CanvasGroup> label;

private:
    void onStart() override;

    DESCRIBE_FIELDS(EnemyDescriptionGroup, (), button, label)
};

}  // namespace ombrevale
