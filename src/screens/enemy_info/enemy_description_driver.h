#pragma once

#include <string>

#include "flow/selected_type.h"
#include "platform/scene/component.h"

namespace ombrevale {

class EnemyDescriptionLabel;

/// Shows the enemy info panel when a monster is tapped, and hides it on any other selection.
class EnemyDescriptionDriver final : public Component {
public:
    Ref<Object> panel;
    Ref<EnemyDescriptionLabel> label;

    void onSelected(SelectedType type, const std::string& n);

private:
    void onStart() override;

    DESCRIBE_FIELDS(EnemyDescriptionDriver, (), panel, label)
};

}  // namespace ombrevale
