#pragma once

#include <vector>

#include "content/events/regular_trigger.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// Gives the overseer beside it an event for each monster kind that no earlier level sends, to describe it on sight.
///
/// They are made from the level definitions, so that retuning the waves cannot leave a monster unannounced.
class Newcomers final : public Component {
public:
    std::vector<RegularTrigger> not_before;  ///< Holds the descriptions back, for a level that has more urgent lessons.

private:
    void onCreate() override;

    DESCRIBE_FIELDS(Newcomers, (), not_before)
};

}  // namespace ombrevale
