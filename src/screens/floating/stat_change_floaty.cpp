/*
 * Turns a signed number into floating text, or drops it when its sign is unwanted or it rounds to
 * 0. Only a number that passes both checks reaches Floaty::Init, which starts the rise.
 */
#include "screens/floating/stat_change_floaty.h"

#include "flow/util/get.h"
#include "platform/data/terms.h"
#include "platform/widgets/text.h"

namespace ombrevale {

void Stat_Change_Floaty::Init(Vec3 pos, float num) {
    if ((numeric_type == Numeric_Type::Positive && num < 0) || (numeric_type == Numeric_Type::Negative && num > 0)) {
        expireUnseen();
        return;
    }
    TIME = 0;
    if (numeric_type == Numeric_Type::All) text->color = num > 0 ? positive_color : negative_color;

    const float shown = Get::Round(num, 0);
    if (shown == 0) {
        expireUnseen();
        returnMe(true);
        return;
    }
    text->text = (shown > 0 ? "+" : "") + Terms::number(shown);
    Floaty::Init(pos, true);
}

void Stat_Change_Floaty::Init(Vec3 /*pos*/, const std::string& t) {
    text->text = t;
}

void Stat_Change_Floaty::expireUnseen() {
    text->text.clear();
    // If the floaty is still active and not yet dying, its next update finds it expired.
    TIME = lifespan + 1;
}

}  // namespace ombrevale
