#pragma once

#include <string>

#include "platform/core/color.h"
#include "screens/floating/floaty.h"

namespace ombrevale {

/// A floating text that shows a signed change of some number.
class Stat_Change_Floaty final : public Floaty {
public:
    /// Which changes are shown; `All` also colours them by their sign.
    enum class Numeric_Type : int { Positive, Negative, All };
    BOOST_DESCRIBE_NESTED_ENUM(Numeric_Type, Positive, Negative, All)

    Ref<Text> text;
    Numeric_Type numeric_type = Numeric_Type::Positive;
    Color positive_color = Color::fromBytes(141, 221, 19);
    Color negative_color = Color::fromBytes(255, 186, 156);

    void Init(Vec3 pos, float num);
    /// Only writes the text; the floaty does not start.
    void Init(Vec3 pos, const std::string& t);

private:
    void expireUnseen();

    DESCRIBE_FIELDS(Stat_Change_Floaty, (Floaty), text, numeric_type, positive_color, negative_color)
};

}  // namespace ombrevale
