/*
 * Takes a box from the pool on first use, keeps it in the caller's reference and from then on only
 * rewrites its text.
 */
#include "controls/items/info_box.h"

#include "flow/zoo.h"
#include "screens/labels/my_label.h"

namespace ombrevale {

void fillInfoBox(Ref<Object>& box, Object& button, const std::string& text) {
    if (!box) {
        box = Zoo::Instance->getObject("GUI/tiny_info/tiny_info", false);
        // The reference stays null here, so the next call asks the pool again.
        if (!box) return;
        box->setParent(&button, false);
        box->setLocalScale(Vec3::all(1));
        box->setLocalRotation(0);
        box->setLocalPosition(Vec3{});
    }
    if (const auto label = box->get<MyLabel>()) label->setText(text);
}

}  // namespace ombrevale
