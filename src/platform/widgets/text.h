#pragma once

#include <memory>
#include <string>

#include "platform/drawing/drawable.h"

namespace ombrevale {

struct TextLayout;

enum class Font : int { Body, Bold, Title };
BOOST_DESCRIBE_ENUM(Font, Body, Bold, Title)

/// Draws text in its object's rectangle, wrapped and shrunk to fit. It never stops the pointer.
///
/// Rich text knows <b>, <i>, <color=#rrggbb> and <size=80%>, each with its closing tag. In a rectangle without a width
/// or a height, the text is not limited that way. In left-aligned text, a tab pushes the rest of its line to the
/// right edge; several share the room.
class Text final : public Drawable {
public:
    Text();
    ~Text() override;

    std::string text;
    std::string term;  ///< Shown, translated, while `text` is empty.
    Font font = Font::Body;
    float size = 0.4f;       ///< The font's size in units.
    float min_scale = 0.6f;  ///< How far it may shrink to fit.
    Vec2 align{0.5f, 0.5f};  ///< From 0 (left, bottom) to 1 (right, top).
    float line_spacing = 1;
    bool wrap = true;
    bool rich = true;
    float outline = 0;  ///< Its width, as a share of the font's size.
    Color outline_color = Color::black();

    std::string shownText() const;
    /// The size that the text takes, in the object's units.
    Vec2 measure() const;
    /// Whether it leaves its rectangle even at the smallest size.
    bool overflows() const;
    void draw(Painter& painter) override;

private:
    const TextLayout& layout() const;

    mutable std::unique_ptr<TextLayout> layout_;

    DESCRIBE_FIELDS(Text, (Drawable), text, term, font, size, min_scale, align, line_spacing, wrap, rich, outline,
                    outline_color)
};

}  // namespace ombrevale
