#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/widgets/text.h"

namespace ombrevale {

// A template may leave out most parts of a control, so these pass over one that is missing.

inline void setShown(Object* part, bool shown) {
    if (part) part->setActive(shown);
}

inline void setShown(const Component* part, bool shown) {
    if (part) part->object().setActive(shown);
}

inline void writeText(Text* widget, std::string text) {
    if (widget) widget->text = std::move(text);
}

/// Makes `overlay` the last sibling of `picture`, in the same place and at the same scale.
inline void layOver(Object& overlay, const Object& picture) {
    overlay.setParent(picture.parent(), false);
    overlay.setLocalPosition(picture.localPosition());
    overlay.setLocalScale(picture.localScale());
}

}  // namespace ombrevale
