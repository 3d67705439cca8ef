/*
 * Gives buttons their click sound, accent and tap tween, each of which is skipped when the object
 * behind it is absent.
 */
#include "controls/buttons/ui_button.h"

#include "flow/noisemaker.h"
#include "platform/widgets/image.h"
#include "screens/motion/soft_tweener.h"

namespace ombrevale {

void playClick(ClickType click) {
    Noisemaker::clickIfPresent(click);
}

void UIButton::ShowSelectedAccent(bool show) {
    if (selected_accent) selected_accent->color.a = show ? 1 : 0;
}

void UIButton::blip() {
    if (tweener) tweener->Init();
}

}  // namespace ombrevale
