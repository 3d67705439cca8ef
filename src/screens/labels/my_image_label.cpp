/*
 * Shows a defence as a word or as a row of repeated pictures. setLabel picks a word for the
 * special amounts, and an empty word means that pictures are drawn.
 */
#include "screens/labels/my_image_label.h"

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "screens/texts/script_localization.h"

namespace ombrevale {
namespace {

constexpr float picture_width = 2;

}  // namespace

void MyImageLabel::setText(const std::string& new_text) const {
    if (text) text->text = new_text;
}

std::string MyImageLabel::getText() const {
    return text ? text->text : "";
}

void MyImageLabel::setLabel(const std::string& label_text, int amount) const {
    // Without an image, not even the caption is written.
    if (!image) return;
    std::string word;
    if (amount == unknown) word = ScriptLocalization::Unknown();
    if (amount == immune) word = ScriptLocalization::Immune();
    if (amount == 0) word = ScriptLocalization::None();
    if (value) {
        setText(label_text);
        value->text = word;
    } else {
        setText(label_text + word);
    }

    // An amount of 3 gives 3 repeats and a width of 6; a word gives no repeats and a width of 2.
    const float pictures = word.empty() ? static_cast<float>(amount) : 0;
    image->repeats = {pictures, 1};
    image->object().setSize({picture_width * (word.empty() ? pictures : 1), image->object().layout().size.y});
}

}  // namespace ombrevale
