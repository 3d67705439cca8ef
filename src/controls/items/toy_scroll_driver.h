#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class GenericPanel;

/// A pager: shows one of its panels at a time. Its button steps through those that hold something, then closes all.
class Toy_Scroll_Driver final : public Component {
public:
    static constexpr int all_closed = -1;

    std::vector<Ref<GenericPanel>> panels;
    Ref<Object> my_button;
    int current_panel = 1;

    void Init();
    void IncrementPanel();
    void SetPanels();
    /// Hides every panel, or shows again the one that is current (none while all are closed).
    void Hide(bool hide);

    DESCRIBE_FIELDS(Toy_Scroll_Driver, (), panels, my_button)
};

}  // namespace ombrevale
