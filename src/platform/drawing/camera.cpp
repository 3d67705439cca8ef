/*
 * Keeps the main camera and converts between screen pixels and the world through its view.
 */
#include "platform/drawing/camera.h"

#include "platform/system/screen.h"

namespace ombrevale {
namespace {

Ref<Camera> main_camera;

}  // namespace

void Camera::onCreate() {
    if (!main_camera) main_camera = this;
}

Ref<Camera> Camera::main() {
    return main_camera;
}

Rect Camera::view() {
    const float height = 2 * (main_camera ? main_camera->half_height : default_half_height);
    return Rect::around(main_camera ? main_camera->position2D() : Vec2{}, {height * Screen::aspect(), height});
}

Vec2 Camera::screenToWorld(Vec2 pixels) {
    const Rect seen = view();
    // The pixel (0, 0) is the view's lower corner. One scale serves both axes, as the view has the
    // screen's aspect: 11.25 units over 720 pixels put 64 pixels in a unit.
    return seen.min + pixels * (seen.size().y / Screen::size().y);
}

Vec2 Camera::worldToScreen(Vec2 world) {
    const Rect seen = view();
    return (world - seen.min) * (Screen::size().y / seen.size().y);
}

}  // namespace ombrevale
