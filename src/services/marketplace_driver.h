#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// The marketplace screen, where wishes and potions are traded for score points.
class MarketplaceDriver final : public Component {
public:
    Ref<Object> view;

    void Init(bool enable) { view->setActive(enable); }

    DESCRIBE_FIELDS(MarketplaceDriver, (), view)
};

}  // namespace ombrevale
