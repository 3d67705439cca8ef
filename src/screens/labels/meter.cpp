/*
 * Turns a charge into a share of the capacity and shows it in the way that type selects.
 */
#include "screens/labels/meter.h"

#include <algorithm>

#include "platform/widgets/text.h"

namespace ombrevale {
namespace {

constexpr float bar_span = 100;

}  // namespace

void Meter::UpdateMeter(float charge) {
    const float share = capacity > 0 ? charge / capacity : 0;
    SetFull(share >= 1);
    switch (type) {
        case Mode::Text: text->text = std::to_string(roundToInt(charge)); break;
        case Mode::OneDirectional:
            // For a centred picture one unit high, this pins the bottom edge at -50: with 10
            // steps, a share of 0.5 gives height 5 and centre -47.5.
            meter->setLocalPosition(Vec2{meter->localPosition().x, (share * steps - bar_span) / 2});
            meter->setLocalScale({bar_span, share * steps, 1});
            break;
        case Mode::Scale: meter->setLocalScale(Vec3::all(std::min(share, 1.0f))); break;
    }
}

}  // namespace ombrevale
