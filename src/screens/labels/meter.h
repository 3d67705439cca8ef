#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class Text;

/// A gauge that shows a charge as a growing picture, a rising bar or a number.
class Meter final : public Component {
public:
    enum class Mode : int { Scale, OneDirectional, Text };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, Scale, OneDirectional, Text)

    Ref<Object> meter;
    Ref<Text> text;
    Mode type = Mode::Scale;
    float steps = 10;

    void SetFull(bool is_full) { full = is_full; }
    bool GetFull() const { return full; }
    bool GetCharged() const { return charged; }
    void SetCapacity(float value) { capacity = value; }
    void UpdateMeter(float charge);

private:
    bool full = false;
    bool charged = false;
    float capacity = 0;

    DESCRIBE_FIELDS(Meter, (), meter, text, type, steps, charged, capacity)
};

}  // namespace ombrevale
