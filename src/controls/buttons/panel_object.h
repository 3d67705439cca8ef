#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class GenericPanel;

/// Base of the labels and buttons that a layout container arranges.
class PanelObject : public Component {
public:
    Ref<GenericPanel> my_panel;
    bool do_not_display = false;  ///< The container neither moves nor counts it.

    void SetPanel(const Ref<GenericPanel>& panel) { my_panel = panel; }
    /// Called once by the container that takes it.
    virtual void InitButton() = 0;

    DESCRIBE_FIELDS(PanelObject, (), do_not_display)
};

}  // namespace ombrevale
