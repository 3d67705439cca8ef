#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace ombrevale {

class Arrow;
class StatSum;

/// The Diffuse skill, on its arrow: leaves a damage zone where the arrow hits.
class Diffuse final : public Component {
public:
    Ref<Arrow> arrow;

    /// Answers the damage factor of the direct hit.
    float Init(std::shared_ptr<StatSum> shot);
    void MakeDiffuse(Vec3 place);

private:
    std::shared_ptr<StatSum> stats;

    DESCRIBE_FIELDS(Diffuse, (), arrow)
};

}  // namespace ombrevale
