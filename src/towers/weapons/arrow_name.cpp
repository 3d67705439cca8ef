/*
 * Derives a shot's pool key from its enumerator: `Sparkle` gives `Arrows/sparkle_arrow`.
 */
#include "towers/weapons/arrow_name.h"

#include "platform/core/strings.h"

namespace ombrevale {

ArrowName::ArrowName(ArrowType arrow_type)
    : type(arrow_type), name("Arrows/" + toLower(enumName(arrow_type)) + "_arrow") {}

}  // namespace ombrevale
