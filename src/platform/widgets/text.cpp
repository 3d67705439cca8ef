/*
 * Lays out text when it is first needed and draws it letter by letter. Measuring, the overflow
 * test and drawing share one layout, which is replaced only when its request changes.
 */
#include "platform/widgets/text.h"

#include "platform/data/terms.h"
#include "platform/drawing/painter.h"
#include "platform/widgets/text_layout.h"

namespace ombrevale {

// Defined here, where `TextLayout` is complete, because the `unique_ptr` must be able to delete
// it.
Text::Text() = default;
Text::~Text() = default;

std::string Text::shownText() const {
    return text.empty() && !term.empty() ? Terms::get(term) : text;
}

const TextLayout& Text::layout() const {
    TextLayout::Request wanted{shownText(), font, size, min_scale, line_spacing, object().size(), align.x, wrap, rich};
    if (!layout_ || layout_->request != wanted) layout_ = std::make_unique<TextLayout>(std::move(wanted));
    return *layout_;
}

Vec2 Text::measure() const {
    return layout().extent;
}

bool Text::overflows() const {
    return layout().overflows;
}

void Text::draw(Painter& painter) {
    const TextLayout& lines = layout();
    const Rect rect = object().localRect();
    // A text 1 high in a rectangle 4 high, aligned at 0.5, has its bottom 1.5 above the
    // rectangle's and its top at 2.5.
    const Vec2 top_left = rect.min + (rect.size() - lines.extent) * align + Vec2{0, lines.extent.y};
    const auto writeAll = [&](float outline_width) {
        for (const TextLayout::Letter& letter : lines.letters) {
            if (letter.character <= ' ') continue;
            // The text's own alpha is set aside here, as it is multiplied in below for every
            // letter.
            const Color ink = outline_width > 0 ? outline_color : letter.color.value_or(color.withAlpha(1));
            painter.write({letter.character, letter.face, outline_width, letter.italic}, object().pose(),
                          top_left + letter.pen, lines.font_size * letter.relative_size,
                          ink.withAlpha(ink.a * color.a));
        }
    };
    // All outlines come first, so that none covers a neighbouring letter.
    if (outline > 0) writeAll(outline);
    writeAll(0);
}

}  // namespace ombrevale
