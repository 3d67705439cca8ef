#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Keeps its object alive when another scene is loaded.
class Persistent final : public Component {
    void onCreate() override { object().keepAcrossScenes(); }
};

}  // namespace ombrevale
