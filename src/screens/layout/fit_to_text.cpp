/*
 * Every late update sets the card's height to the measured text plus padding and keeps its width.
 */
#include "screens/layout/fit_to_text.h"

#include "platform/widgets/text.h"

namespace ombrevale {

void FitToText::lateUpdate() {
    const Vec2 size{object().layout().size.x, text->measure().y + padding};
    if (size != object().layout().size) object().setSize(size);
}

}  // namespace ombrevale
