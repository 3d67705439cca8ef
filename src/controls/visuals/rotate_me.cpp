/*
 * Advances one component's angle while time runs, wrapping at 360, and late each frame zeroes
 * another's rotation.
 */
#include "controls/visuals/rotate_me.h"

#include "platform/core/time.h"

namespace ombrevale {

void RotateMe::update() {
    if (Time::scale() > 0)
        object().setLocalRotation(std::fmod(object().localRotation() + Time::delta() * speed, 360.0f));
}

void Billboard::lateUpdate() {
    if (object().rotation() != 0) object().setRotation(0);
}

}  // namespace ombrevale
