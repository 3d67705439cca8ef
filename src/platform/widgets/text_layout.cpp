/*
 * Turns a request into placed letters, shrinking the font until they fit or the smallest size is
 * reached. `readLetters` runs once, resolving the tags into letters whose advances are for a font
 * size of 1. `arrange` can then run again at each size, taking its lines one by one from
 * `lineFrom`. Pens are measured from the top left corner of the text, so their y is negative.
 */
#include "platform/widgets/text_layout.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/display/fonts.h"

namespace ombrevale {
namespace {

constexpr float line_height = 1.18f;
/// From the middle of a line down to its baseline: half the height of a capital.
constexpr float baseline_drop = 0.35f;
constexpr float shrink_step = 0.96f;
// Keeps rounding errors from wrapping or shrinking a text that just fits its box.
constexpr float slack = 1e-3f;

/// The tags that are open at one place of a rich text.
struct Markup {
    bool bold = false;
    bool italic = false;
    // Colours and sizes are stacked, so a closing tag brings back the outer one. Bold and italic
    // are plain switches: one closing tag ends them however often they were opened.
    std::vector<Color> colors;
    std::vector<float> sizes;

    /// Answers false for what is no tag, and is then shown as it stands.
    bool apply(std::string_view tag) {
        constexpr std::string_view color_tag = "color=";
        constexpr std::string_view size_tag = "size=";
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "/color" && !colors.empty()) {
            // With no colour open, the tag falls through to the last branch and is shown as text.
            colors.pop_back();
        } else if (tag == "/size" && !sizes.empty()) {
            sizes.pop_back();
        } else if (tag.starts_with(color_tag)) {
            // An unreadable colour is still pushed, as white, so that its closing tag does not
            // take away an outer one.
            colors.push_back(Color::parse(tag.substr(color_tag.size())).value_or(Color::white()));
        } else if (tag.starts_with(size_tag) && tag.ends_with('%')) {
            // `size=80%` pushes 0.8. An inner size replaces the outer one and is not multiplied by
            // it.
            sizes.push_back(parseFloat(tag.substr(size_tag.size(), tag.size() - size_tag.size() - 1)).value_or(100) /
                            100);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)), font_size(request.size) {
    constexpr float least_scale = 0.1f;
    const float smallest = request.size * std::max(least_scale, request.min_scale);
    readLetters();
    arrange(false);
    while (overflows && font_size > smallest) {
        // Each step takes off 4 percent, and the last lands exactly on the smallest size, which
        // ends the loop.
        font_size = std::max(smallest, font_size * shrink_step);
        arrange(false);
    }
    // Words are broken only when even the smallest size does not fit.
    if (overflows) arrange(true);
}

void TextLayout::readLetters() {
    const std::u32string text = decodeUtf8(request.text);
    const bool hangul = std::ranges::any_of(text, &Fonts::isHangul);
    Markup markup;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A `<` that is never closed stays an ordinary letter.
        const std::size_t close = request.rich && text[i] == '<' ? text.find('>', i) : std::u32string::npos;
        if (close != std::u32string::npos && markup.apply(encodeUtf8(text.substr(i + 1, close - i - 1)))) {
            i = close;
            continue;
        }
        // Tabs and other control characters become blanks, so a line may also wrap after them;
        // `is_tab` remembers which were tabs.
        const char32_t character = text[i] < ' ' && text[i] != '\n' ? ' ' : text[i];
        const int face =
            Fonts::faceFor(markup.bold && request.font == Font::Body ? Font::Bold : request.font, character, hangul);
        const float size = markup.sizes.empty() ? 1 : markup.sizes.back();
        const auto color = markup.colors.empty() ? std::nullopt : std::optional(markup.colors.back());
        letters.push_back({character, face, markup.italic, color, size, size * Fonts::advance(face, character), {}});
        letters.back().is_tab = text[i] == '\t';
    }
    while (!letters.empty() && letters.back().character == '\n') letters.pop_back();
}

TextLayout::Line TextLayout::lineFrom(std::size_t begin, bool split_words) const {
    const bool wraps = request.wrap && request.box.x > 0;
    std::optional<Line> up_to_last_blank;
    Line line{begin, begin, 0};
    for (float pen = 0; line.end < letters.size(); ++line.end) {
        const Letter& letter = letters[line.end];
        // The line break belongs to the line it ends, so even an empty line holds one letter, from
        // which `arrange` takes its height.
        if (letter.character == '\n') return {begin, line.end + 1, line.width};
        pen += letter.relative_advance * font_size;
        if (letter.character == ' ') {
            // The blank goes with this line but is left out of its width, so that it neither
            // causes a wrap nor upsets the alignment.
            up_to_last_blank = {begin, line.end + 1, line.width};
            continue;
        }
        if (wraps && pen > request.box.x + slack) {
            if (up_to_last_blank) return *up_to_last_blank;
            // At least one letter is kept however narrow the box, or `arrange` would never get
            // past it.
            if (split_words && line.end > begin) return line;
        }
        line.width = pen;
    }
    return line;
}

void TextLayout::arrange(bool split_words) {
    std::vector<Line> lines;
    extent = {};
    for (std::size_t next = 0; next < letters.size(); next = lines.back().end) {
        extent.x = std::max(extent.x, lines.emplace_back(lineFrom(next, split_words)).width);
    }
    for (const Line& line : lines) {
        const auto on_line = std::span(letters).subspan(line.begin, line.end - line.begin);
        // The largest letter sets the height of the whole line.
        const float size = font_size * std::ranges::max(on_line, {}, &Letter::relative_size).relative_size;
        extent.y += size * line_height * (line.begin == 0 ? 1 : request.line_spacing);
        // A first line of size 1 is 1.18 high: its middle lies at -0.59 and its baseline at -0.94.
        Vec2 pen{(extent.x - line.width) * request.align_x, -extent.y + size * (line_height / 2 - baseline_drop)};
        const auto tabs = static_cast<float>(std::ranges::count_if(on_line, &Letter::is_tab));
        for (Letter& letter : on_line) {
            letter.pen = pen;
            pen.x += letter.relative_advance * font_size;
            if (letter.is_tab && request.align_x == 0) pen.x += std::max(0.0f, request.box.x - line.width) / tabs;
        }
    }
    // A side of 0 sets no limit. The width can still be exceeded after wrapping, by a word wider
    // than the box.
    overflows = (request.box.x > 0 && extent.x > request.box.x + slack) ||
                (request.box.y > 0 && extent.y > request.box.y + slack);
}

}  // namespace ombrevale
