#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class SoftTweener;

/// Lights the map's lamps at night, each glowing to a rhythm of its own.
class GlowyRandomizer final : public Component {
public:
    std::vector<Ref<SoftTweener>> tweeners;  ///< Those of its children when the scene lists none.

    void StartMe();
    void StopMe();

private:
    void Init();

    DESCRIBE_FIELDS(GlowyRandomizer, (), tweeners)
};

}  // namespace ombrevale
