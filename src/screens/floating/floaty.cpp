#include "screens/floating/floaty.h"

#include "controls/widget_parts.h"
#include "flow/zoo.h"
#include "platform/core/time.h"
#include "screens/eagle_eyes.h"
#include "screens/motion/global_tweener.h"

namespace ombrevale {

namespace {

constexpr float starting_speed = 2;

}  // namespace

void Floaty::Init(Vec3 pos, const std::string& text, bool UI) {
    writeText(myText, text);
    Init(pos, UI);
}

void Floaty::Init(Vec3 pos, bool UI) {
    stopAllRoutines();
    speed_ = starting_speed;
    am_active = true;
    dying = false;
    TIME = 0;

    Object& moving = *getParent();
    setShown(object().child(0), true);
    moving.setActive(true);
    // Clearing a screen hides the pieces of whatever is on the event layer at that moment.
    for (const Ref<Object>& piece : moving.children()) piece->setActive(true);
    if (UI && EagleEyes::Instance) moving.setParent(EagleEyes::Instance->events, false);
    moving.setLocalScale(Vec3::all(shift_scale));
    moving.setLocalRotation(0);

    object().setActive(true);
    if (globalTweener) globalTweener->sizeScaleTween(true);
    my_position_ = UI ? pos : Vec3{};
    moving.setLocalPosition(my_position_);
}

void Floaty::update() {
    if (!am_active) return;
    TIME += Time::delta();
    // A pause would otherwise damp the rise away while nothing moves.
    if (Time::delta() > 0) speed_ *= delta_y;
    my_position_.y += Time::delta() * speed_;
    getParent()->setLocalPosition(my_position_);

    if (!dying && TIME > lifespan) {
        am_active = false;
        returnMe(false);
    }
}

Routine Floaty::leave(bool immediately) {
    dying = true;
    if (!immediately && globalTweener) {
        globalTweener->sizeScaleTween(false);
        co_await WaitForSeconds{globalTweener->getTweenTime()};
    }
    takeBackMovingPart();
    if (do_not_auto_return) {
        getParent()->setActive(false);
        co_await WaitForNextFrame{};
    }
    Zoo::Instance->returnObject(&object(), false);
}

// A floaty that is recalled in mid-flight must not leave its text on the screen.
void Floaty::onDisable() {
    am_active = false;
    takeBackMovingPart();
}

void Floaty::takeBackMovingPart() {
    const Ref<Object> moving = getParent();
    if (moving && !moving->isInside(object())) moving->setParent(&object(), false);
}

}  // namespace ombrevale
