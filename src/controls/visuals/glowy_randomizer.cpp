/*
 * Starts and stops a set of tweeners together, gathering them from the children if the list is
 * empty. Starting gives each one a random delay and duration, so that they drift out of step.
 * Stopping halts each tween, paints its picture clear and deactivates its object.
 */
#include "controls/visuals/glowy_randomizer.h"

#include "platform/core/random.h"
#include "platform/drawing/drawable.h"
#include "screens/motion/soft_tweener.h"

namespace ombrevale {
namespace {

constexpr Color ember = Color::fromBytes(255, 71, 71, 0);
constexpr float min_time = 1.7f;
constexpr float max_time = 3;
constexpr float max_delay = 1;

// Paints the tweener's target, or its own object when it has none; without a `Drawable` nothing
// happens.
void paint(const SoftTweener& light, Color color) {
    const Object& target = light.target ? *light.target : light.object();
    if (const Ref<Drawable> picture = target.get<Drawable>()) picture->color = color;
}

}  // namespace

void GlowyRandomizer::Init() {
    if (!tweeners.empty()) return;
    for (const Object* child : object().childList()) {
        if (const Ref<SoftTweener> light = child->get<SoftTweener>()) tweeners.push_back(light);
    }
}

void GlowyRandomizer::StartMe() {
    Init();
    for (const Ref<SoftTweener>& light : tweeners) {
        light->object().setActive(true);
        light->StopMeNow();
        paint(*light, ember);
        light->delay = Random::real(0, max_delay);
        light->time = Random::real(min_time, max_time);
        light->my_color = Color::white();
        light->Init();
    }
}

void GlowyRandomizer::StopMe() {
    // `StopMe` may be called before `StartMe`, with the list still empty.
    Init();
    for (const Ref<SoftTweener>& light : tweeners) {
        light->StopMeNow();
        paint(*light, Color::clear());
        light->object().setActive(false);
    }
}

}  // namespace ombrevale
