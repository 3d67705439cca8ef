/*
 * Fills in a page's name and background; its subMenu stays untouched.
 */
#include "screens/state.h"

#include "platform/scene/object.h"

namespace ombrevale {

void State::Init(const std::string& page_name, Object* page_background) {
    name = page_name;
    background = page_background;
}

}  // namespace ombrevale
