#include "platform/input/pointer_router.h"

#include "platform/core/log.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/drawable.h"
#include "platform/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/system/screen.h"
#include "platform/widgets/input_field.h"

namespace ombrevale {
namespace {

// Shares of the screen's height.
constexpr float drag_threshold = 0.02f;
constexpr float pan_threshold = 0.04f;

template <class Handler>
Handler* asHandler(Component& component) {
    return component.activeAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Object* nearestWith(Object* object) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (asHandler<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

PointerRouter& router() {
    return Engine::current().pointer();
}

}  // namespace

void PointerRouter::feed(Vec2 screen, bool held) {
    samples_.push_back({screen, held});
}

void PointerRouter::dispatch() {
    went_down_ = went_up_ = false;
    // One press or release a frame, so that frame steps see even the quickest tap held.
    while (!samples_.empty() && !went_down_ && !went_up_) {
        const Sample next = samples_.front();
        samples_.pop_front();
        if (!samples_.empty() && next.held == now_.held && samples_.front().held == now_.held) continue;

        const Sample before = std::exchange(now_, next);
        if (before.held && before.screen != now_.screen) move();
        if (now_.held && !before.held) press();
        if (before.held && !now_.held) release();
    }
}

Object* PointerRouter::handlerOf(Object* hit) {
    return nearestWith<PointerHandler>(hit);
}

Object* PointerRouter::hitAt(Vec2 screen, const Object* ignored) {
    const Vec2 point = Camera::screenToWorld(screen);
    const auto counts = [ignored](const Object& object) { return !ignored || !object.isInside(*ignored); };

    Object* hit = nullptr;
    Depth hit_depth;
    const auto& drawn = draw_list_.collect();
    for (auto topmost = drawn.rbegin(); topmost != drawn.rend(); ++topmost) {
        const DrawList::Item* item = *topmost;
        if (!item->style.blocks_pointer || !item->drawable->catchesPointer(point) || !counts(item->drawable->object()))
            continue;
        hit = &item->drawable->object();
        hit_depth = item->style.depth;
        break;
    }
    for (const Collider* collider : Engine::current().physics().colliders()) {
        Object& object = collider->object();
        const Depth depth{false, 0, object.position().z};
        if ((hit && depth <= hit_depth) || !collider->contains(point) || !handlerOf(&object) || !counts(object))
            continue;
        hit = &object;
        hit_depth = depth;
    }
    return hit;
}

template <class Handler>
void PointerRouter::send(Object* target, void (Handler::*step)(const PointerEvent&)) const {
    if (!target) return;
    const PointerEvent event{now_.screen, Camera::screenToWorld(now_.screen), press_screen_, pressed_, dragged_};
    for (std::size_t i = 0; i < target->components().size(); ++i) {
        Handler* handler = asHandler<Handler>(*target->components()[i]);
        if (handler) guarded("The pointer on " + target->path(), [&] { (handler->*step)(event); });
    }
}

void PointerRouter::hover(Object* target) {
    if (target == hovered_) return;
    send(std::exchange(hovered_, target).get(), &PointerHandler::onPointerExit);
    send(target, &PointerHandler::onPointerEnter);
}

void PointerRouter::press() {
    went_down_ = true;
    press_screen_ = now_.screen;
    press_view_ = Camera::view().centre();
    travel_ = 0;
    Object* hit = hitAt(now_.screen);
    pressed_ = handlerOf(hit);
    draggable_ = nearestWith<DragHandler>(hit);
    if (InputField* field = InputField::focused(); field && &field->object() != pressed_) field->endEdit();
    hover(pressed_);
    send(pressed_.get(), &PointerHandler::onPointerDown);
}

void PointerRouter::move() {
    travel_ = std::max(travel_, distance(now_.screen, press_screen_) / Screen::size().y);
    if (draggable_ && !dragged_ && travel_ > drag_threshold) {
        dragged_ = draggable_;
        send(dragged_.get(), &DragHandler::onBeginDrag);
    }
    send(dragged_.get(), &DragHandler::onDrag);
    hover(handlerOf(hitAt(now_.screen, dragged_)));
}

bool PointerRouter::isPan() const {
    // A finger may wander on a button; on the map, wandering is panning.
    return !pressed_->get<Control>() && (travel_ > pan_threshold || Camera::view().centre() != press_view_);
}

void PointerRouter::release() {
    went_up_ = true;
    Object* under = handlerOf(hitAt(now_.screen, dragged_));
    send(pressed_.get(), &PointerHandler::onPointerUp);
    if (dragged_) {
        send(under, &PointerHandler::onDrop);
        send(dragged_.get(), &DragHandler::onEndDrag);
    } else if (under && under == pressed_ && !isPan()) {
        send(under, &PointerHandler::onPointerClick);
    }
    hover(nullptr);
    pressed_ = draggable_ = dragged_ = nullptr;
}

Vec2 Pointer::screenPosition() {
    return router().now_.screen;
}
Vec2 Pointer::worldPosition() {
    return Camera::screenToWorld(screenPosition());
}
bool Pointer::isHeld() {
    return router().now_.held;
}
bool Pointer::wentDown() {
    return router().went_down_;
}
bool Pointer::isOverInterface() {
    return hitAt(screenPosition()) != nullptr;
}
Ref<Object> Pointer::hitAt(Vec2 screen) {
    return router().hitAt(screen);
}

}  // namespace ombrevale
