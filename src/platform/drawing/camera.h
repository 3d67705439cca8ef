#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// The orthographic view of the world, centred on its object. The first one created is the main camera.
class Camera final : public Component {
public:
    static constexpr float default_half_height = 5.625f;

    float half_height = default_half_height;
    Color background = Color::black();

    static Ref<Camera> main();
    /// The part of the world on screen; without a camera, the default view around the origin.
    static Rect view();
    static Vec2 screenToWorld(Vec2 pixels);
    static Vec2 worldToScreen(Vec2 world);

private:
    void onCreate() override;

    DESCRIBE_FIELDS(Camera, (), half_height, background)
};

}  // namespace ombrevale
