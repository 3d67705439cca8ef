#pragma once

#include "screens/layout/item_panel.h"

namespace ombrevale {

/// A plainer layout container, without offsets, that arranges its labels only when it is told to.
class List_Panel final : public ItemPanel {
private:
    Vec2 positionOf(int index) const override;

    DESCRIBE_FIELDS(List_Panel, (ItemPanel))
};

}  // namespace ombrevale
