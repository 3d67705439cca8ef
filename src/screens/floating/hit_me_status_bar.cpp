#include "screens/floating/hit_me_status_bar.h"

#include <algorithm>
#include <cmath>

namespace ombrevale {

void HitMeStatusBar::UpdateStatus(float c) {
    constexpr float unhurt_within = 0.05f;
    const bool hurt = std::abs(max - c) >= unhurt_within;
    my_status_bar->setActive(hurt);
    // A killing blow takes the health below 0, which would draw the bar backwards.
    if (hurt && max > 0) my_status_bar->setLocalScale({std::max(c / max, 0.0f), 1, 1});
}

}  // namespace ombrevale
