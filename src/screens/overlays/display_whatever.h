#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// A developer overlay with a marker for each reason why the map camera does or does not pan.
class DisplayWhatever final : public Component {
public:
    Ref<Object> initiated;
    Ref<Object> drag;
    Ref<Object> eventt;
    Ref<Object> gamestate;

private:
    void update() override;

    DESCRIBE_FIELDS(DisplayWhatever, (), initiated, drag, eventt, gamestate)
};

}  // namespace ombrevale
