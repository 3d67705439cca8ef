/*
 * Writes to the text the scene names or, failing that, to the one on the same object. With
 * neither, only the image reacts.
 */
#include "screens/labels/my_text.h"

#include "platform/widgets/text.h"

namespace ombrevale {

Ref<Text> MyText::widget() const {
    return text ? text : get<Text>();
}

void MyText::setText(const std::string& new_text) {
    if (const Ref<Text> shown = widget()) shown->text = new_text;
    if (image) image->setActive(!new_text.empty());
}

void MyText::setColor(Color color) {
    if (const Ref<Text> shown = widget()) shown->color = color;
}

}  // namespace ombrevale
