/*
 * Returns objects to the pool on leaving view or after a delay, and empties a bin.
 */
#include "controls/visuals/tidying.h"

#include "flow/zoo.h"
#include "platform/drawing/sprite_renderer.h"

namespace ombrevale {

void ReturnInvisible::onEnable() {
    sprite_ = get<SpriteRenderer>();
    was_in_view_ = false;
}

void ReturnInvisible::lateUpdate() {
    const bool in_view = sprite_ && sprite_->isInView();
    // An object that starts out of view stays until it has been seen once.
    if (std::exchange(was_in_view_, in_view) && !in_view)
        Zoo::Instance->returnObject(parent ? parent : object().parent());
}

void SignalRetired::onStart() {
    if (temporary) startRoutine(retire());
}

Routine SignalRetired::retire() {
    co_await WaitForSeconds{duration};
    Zoo::Instance->returnObject(&object());
}

void Junk::onChildrenChanged() {
    // Counting down keeps the remaining indices valid; child 0 stays.
    for (int i = object().childCount() - 1; i > 0; --i) object().child(i)->destroy();
}

}  // namespace ombrevale
