#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/data/describe.h"
#include "stats/effect_type.h"

namespace ombrevale {

class Image;
class Text;

/// A caption with a bar of repeated pictures, which shows the strength of a defence.
struct MyImageLabel {
    static constexpr int unknown = -1;
    static constexpr int immune = 99;

    Ref<Image> image;
    EffectType type = EffectType::Null;
    Ref<Text> text;
    Ref<Text> value;  ///< Where the word for a strength without pictures goes; without it, it follows the caption.
    std::string name;

    void setText(const std::string& new_text) const;
    std::string getText() const;
    /// Each picture of the bar is 2 units wide. Unknown, immune and 0 are told in words.
    void setLabel(const std::string& label_text, int amount) const;

    DESCRIBE_FIELDS(MyImageLabel, (), image, type, text, value, name)
};

}  // namespace ombrevale
