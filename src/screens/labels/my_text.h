#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "stats/label_name.h"

namespace ombrevale {

class Text;

/// One of a label's further texts, known by its key.
class MyText final : public Component {
public:
    Ref<Text> text;  ///< That of its own object when the scene names none.
    LabelName label = LabelName::Null;
    Ref<Object> image;  ///< Shown only beside a text that is not empty.

    void setText(const std::string& new_text);
    void setColor(Color color);

private:
    Ref<Text> widget() const;

    DESCRIBE_FIELDS(MyText, (), text, label, image)
};

}  // namespace ombrevale
