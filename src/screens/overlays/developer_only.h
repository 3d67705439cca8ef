#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Hides its object unless the game runs with `--dev`.
class DeveloperOnly final : public Component {
private:
    void onEnable() override;
};

}  // namespace ombrevale
