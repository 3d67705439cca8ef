#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Opens and closes the panel of ways to reach us.
class FeedBackPanel final : public Component {
public:
    Ref<Object> parent;

    void open() const { parent->setActive(true); }
    /// Closes it, whatever it is given.
    void setPanel(bool /*set*/) const { parent->setActive(false); }

    DESCRIBE_FIELDS(FeedBackPanel, (), parent)
};

}  // namespace ombrevale
