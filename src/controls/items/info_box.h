#pragma once

#include <string>

#include "platform/core/ref.h"

namespace ombrevale {

class Object;

/// Writes into the pooled box that explains an item button, first hanging a hidden one on the button when it has none.
void fillInfoBox(Ref<Object>& box, Object& button, const std::string& text);

}  // namespace ombrevale
