/*
 * Fills the linked text once, on start, so that a version of 1.2 reads "v: 1.2".
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/system/device.h"
#include "platform/widgets/text.h"

namespace ombrevale {

/// Shows the game's version.
class VersionDisplay final : public Component {
public:
    Ref<Text> text;

private:
    void onStart() override { text->text = "v: " + Device::appVersion(); }

    DESCRIBE_FIELDS(VersionDisplay, (), text)
};

}  // namespace ombrevale
