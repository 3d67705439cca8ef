/*
 * Swaps the shown icon for that of the new time.
 */
#include "screens/time_of_day_indicator.h"

#include "platform/widgets/image.h"

namespace ombrevale {

void TimeOfDayIndicator::SetTime(TimeName name) {
    for (const TimeOfDayImage& entry : times) {
        if (entry.name != name) continue;
        // Hiding comes first, so that setting the same time again leaves its icon shown.
        if (current_image) current_image->setEnabled(false);
        current_image = entry.image;
        if (current_image) current_image->setEnabled(true);
    }
}

}  // namespace ombrevale
