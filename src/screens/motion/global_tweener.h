#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class Image;
class SoftTweener;
class SpriteRenderer;

enum class GlobalTweenerType : int { Fast, Slow, LowAmmo };
BOOST_DESCRIBE_ENUM(GlobalTweenerType, Fast, Slow, LowAmmo)

/// Pops an object in or out by its scale and alpha, and then hands over to its `SoftTweener`.
class GlobalTweener final : public Component {
public:
    Ref<Object> scale_me;
    Ref<SpriteRenderer> sprite;
    Ref<Image> image;
    Ref<SoftTweener> tweener;
    GlobalTweenerType type = GlobalTweenerType::Fast;
    bool useRealtime = false;

    /// Takes the type's own time unless `time` is above 0.
    void sizeScaleTween(bool fade_in, float time = 0);
    float getTweenTime() const;
    bool tweenSize() const { return type != GlobalTweenerType::LowAmmo; }

private:
    Routine pop(bool fade_in, float length);

    DESCRIBE_FIELDS(GlobalTweener, (), scale_me, sprite, image, tweener, type, useRealtime)
};

}  // namespace ombrevale
