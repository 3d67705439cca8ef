#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/image.h"

namespace ombrevale {

/// Gives an image the picture that suits the kind of phone.
class ImageSpriteLoader final : public Component {
public:
    Ref<Image> image;
    Sprite androidSprite;
    Sprite iOSSprite;

private:
    void onEnable() override;

    DESCRIBE_FIELDS(ImageSpriteLoader, (), image, androidSprite, iOSSprite)
};

/// Lets taps pass through its object's image.
class IgnoreImage final : public Component, public PointerFilter {
public:
    bool isValidHit(Vec2 /*world_point*/) const override { return false; }
};

}  // namespace ombrevale
