#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class Text;

/// A developer overlay that counts the running tweens. When they pile up it lists them.
class TweenCounter final : public Component {
public:
    Ref<Text> text;

private:
    void update() override;

    DESCRIBE_FIELDS(TweenCounter, (), text)
};

}  // namespace ombrevale
