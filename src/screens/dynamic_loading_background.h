#pragma once

#include "platform/drawing/sprite.h"
#include "platform/scene/component.h"

namespace ombrevale {

class FadeMe;
class Image;

/// The loading screen, which covers the change from one level's scene to another.
class DynamicLoadingBackground final : public Component, public Single<DynamicLoadingBackground> {
public:
    Ref<FadeMe> parent;
    Ref<Image> image;
    Sprite desert;
    Sprite forest;
    float fade_time = 0.2f;
    float min_load_time = 0.5f;

    /// Fades in, with the picture that suits the current level.
    void InitRandom();
    void finishLoading();
    bool isLoadingScreenActive() const { return loadingScreenActive; }

private:
    void onCreate() override;
    void onEnable() override;

    bool loadingScreenActive = false;

    DESCRIBE_FIELDS(DynamicLoadingBackground, (), parent, image, desert, forest, fade_time, min_load_time)
};

}  // namespace ombrevale
