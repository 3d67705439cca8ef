#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ombrevale {

class GlobalTweener;
class Text;

/// A pooled floating text: it pops in, rises ever more slowly, pops out and returns to its pool.
class Floaty : public Component {
public:
    float lifespan = 1;
    float TIME = 0;
    float delta_y = 0.9945f;        ///< Damps the rise once a frame, whatever the frame's length.
    Ref<Object> my_parent;          ///< The moving part of a floaty on the interface...
    Ref<Object> my_parent_regular;  ///< ...or of one on the map.
    float shift_scale = 1;
    bool do_not_auto_return = false;
    bool dying = false;
    Ref<GlobalTweener> globalTweener;
    Ref<Text> myText;
    bool am_active = false;

    /// A floaty on the map ignores `pos` and rises from where its object stands.
    void Init(Vec3 pos, bool UI);
    void Init(Vec3 pos, const std::string& text, bool UI);
    Ref<Object> getParent() const { return my_parent ? my_parent : my_parent_regular; }
    void returnMe(bool immediately) { startRoutine(leave(immediately)); }

private:
    void update() override;
    void onDisable() override;

    Routine leave(bool immediately);
    void takeBackMovingPart();

    float speed_ = 0;
    Vec3 my_position_;

    DESCRIBE_FIELDS(Floaty, (), lifespan, delta_y, my_parent, my_parent_regular, shift_scale, do_not_auto_return,
                    globalTweener, myText)
};

}  // namespace ombrevale
