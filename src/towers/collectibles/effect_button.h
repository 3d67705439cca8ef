#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"
#include "stats/wishes/wish.h"

namespace ombrevale {

class GlobalTweener;

/// A collectible wish: it drifts towards the middle of the map until it is tapped or fades.
///
/// It ages in real time, so fast-forward leaves the player as long to catch it.
class Effect_Button final : public Component, public PointerHandler {
public:
    Ref<Object> my_transform;  ///< The picture, whose size shows the wish's strength.
    Ref<GlobalTweener> globalTweener;

    Wish stats;

    void Init(WishType type, float strength);
    /// Collects it.
    void OnInput();
    /// Keeps it drifting by the real clock, through a pause too.
    Routine SlowMe();

    void onPointerClick(const PointerEvent& event) override;

private:
    void onEnable() override;
    void update() override;

    float x_direction() const;
    float y_direction() const;
    void drift();
    void DiePretty();

    Vec2 direction;
    float velocity = 0;
    float max_height = 0;
    float timer = 0;
    bool fading_out = false;

    DESCRIBE_FIELDS(Effect_Button, (), my_transform, globalTweener)
};

}  // namespace ombrevale
