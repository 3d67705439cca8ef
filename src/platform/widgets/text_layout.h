#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/text.h"

namespace ombrevale {

/// A text broken into lines and fitted into a box: where each character goes.
struct TextLayout {
    /// All that a layout depends on.
    struct Request {
        std::string text;
        Font font = Font::Body;
        float size = 0;
        float min_scale = 1;
        float line_spacing = 1;
        Vec2 box;
        float align_x = 0;
        bool wrap = false;
        bool rich = false;

        bool operator==(const Request&) const = default;
    };

    struct Letter {
        char32_t character;
        int face;
        bool italic;
        std::optional<Color> color;
        float relative_size;
        float relative_advance;
        Vec2 pen;  ///< From the top left of the block of lines.
        bool is_tab = false;
    };

    explicit TextLayout(Request wanted);

    Request request;
    std::vector<Letter> letters;
    float font_size = 0;  ///< After shrinking.
    Vec2 extent;
    bool overflows = false;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void readLetters();
    Line lineFrom(std::size_t begin, bool split_words) const;
    void arrange(bool split_words);
};

}  // namespace ombrevale
