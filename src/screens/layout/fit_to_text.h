#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class Text;

/// Makes a card as high as the text on it, which is given a width and no height.
class FitToText final : public Component {
public:
    Ref<Text> text;
    float padding = 0;  ///< The height of everything else on the card.

private:
    void lateUpdate() override;

    DESCRIBE_FIELDS(FitToText, (), text, padding)
};

}  // namespace ombrevale
