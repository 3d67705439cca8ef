#pragma once

#include <vector>

#include "flow/time_name.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Image;

/// The icon of one time of day.
struct TimeOfDayImage {
    TimeName name = TimeName::Null;
    Ref<Image> image;

    DESCRIBE_FIELDS(TimeOfDayImage, (), name, image)
};

/// Shows the time of day in the in-level display.
class TimeOfDayIndicator final : public Component {
public:
    std::vector<TimeOfDayImage> times;

    /// A time without an icon leaves the current one.
    void SetTime(TimeName name);

private:
    Ref<Image> current_image;

    DESCRIBE_FIELDS(TimeOfDayIndicator, (), times)
};

}  // namespace ombrevale
