/*
 * Plays by feeding pointer events to the engine and stepping it by frames of uneven length. A
 * weighted draw picks the gesture, and another picks the control it aims at, from those found in
 * the scene tree. A control is accepted only if the hit test at its middle leads back to it. All
 * chances come from one seeded stream, so an added or reordered draw changes everything that
 * follows for the same seed.
 */
#include "support/random_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/core/time.h"
#include "platform/drawing/camera.h"
#include "platform/engine.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/system/screen.h"
#include "platform/widgets/input_field.h"

namespace ombrevale {
namespace {

constexpr std::size_t trail_length = 25;
// Multiplies the weight of a control that was not active at the last choice: a new "start_wave"
// weighs 3 * 12 = 36.
constexpr float appeal_of_the_new = 12;

/// By the start of a control's name.
constexpr std::pair<std::string_view, float> appeals[] = {
    {"start_wave", 3},   {"build_", 2},           {"drag_", 1.5f},
    {"play_level", 8},   {"level_", 2},           {"card", 4},
    {"sell", 0.2f},      {"open_share", 0.02f},   {"take_snapshot", 0.02f},
    {"title_", 0.2f},    {"open_feedback", 0.1f}, {"delete", 0.1f},
    {"lost_quit", 0.2f}, {"pause", 0.3f},         {"fast_forward", 2},
    {"skill_", 3},       {"learn_", 2},           {"upgrade_skill", 4},
    {"take_skill", 3},
};

bool takesPointer(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->activeAndEnabled() && dynamic_cast<const PointerHandler*>(component.get());
    });
}

void collectControls(const std::vector<Object*>& objects, std::vector<Object*>& found) {
    for (Object* object : objects) {
        // An inactive object ends the descent, so nothing below it is gathered.
        if (!object->activeInHierarchy()) continue;
        if (takesPointer(*object)) found.push_back(object);
        collectControls(object->childList(), found);
    }
}

// The collider's offset is in the object's own space, so the pose carries it into the world.
// Without a collider the centre of the rectangle serves.
Vec2 middleOf(const Object& control) {
    const Collider* collider = control.get<Collider>();
    return collider ? control.pose().toWorld(collider->offset) : control.worldRect().centre();
}

// Takes weights off the drawn number until nothing is left. With weights 60, 14 and 8 and a draw
// of 70, the first leaves 10 and the second goes below zero, which gives index 1. The last index
// catches what rounding may leave over. An empty list gives 0 too, so callers must not draw from
// one.
std::size_t drawIndex(RandomStream& random, const std::vector<float>& weights) {
    float left = random.real(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
    std::size_t index = 0;
    while (index + 1 < weights.size() && (left -= weights[index]) > 0) ++index;
    return index;
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, float wanderlust)
    : random_(seed), wanderlust_(wanderlust), search_path_(std::getenv("PATH")) {
    // The environment belongs to the whole process: while the player lives, whatever else is
    // looked up through PATH is not found either.
    setenv("PATH", "/nonexistent", 1);
}

RandomPlayer::~RandomPlayer() {
    setenv("PATH", search_path_.c_str(), 1);
}

void RandomPlayer::act() {
    // The weights below pair with this table by position, so both must change together. They add
    // up to 100 and can be read as percentages.
    constexpr void (RandomPlayer::*gestures[])() = {
        &RandomPlayer::tap,  &RandomPlayer::tapAgain, &RandomPlayer::tapAnywhere, &RandomPlayer::tapTwoInHaste,
        &RandomPlayer::hold, &RandomPlayer::drag,     &RandomPlayer::scribble,
    };
    (this->*gestures[drawIndex(random_, {60, 14, 8, 3, 3, 9, 3})])();
    // Asked after the gesture, which may itself have moved the focus. The typed text holds a
    // quote, a backslash and letters beyond ASCII.
    if (const Ref<InputField> field = InputField::focused())
        chance(0.7f) ? field->type("é\"꿈\\ ") : field->eraseLast();
    // One gesture in four is followed by a wait of 1 to 5 frames, and one such wait in ten may
    // last up to 30.
    if (chance(0.25f)) pass(random_.integer(1, chance(0.1f) ? 30 : 5));
}

std::string RandomPlayer::trail() const {
    return fmt::format("{}", fmt::join(trail_, "\n"));
}

void RandomPlayer::tap() {
    press("tap", choose());
    release();
}

void RandomPlayer::tapAgain() {
    // The finger is where the last gesture ended, so after a drag this taps the place of the drop.
    press("tap again", finger_);
    release();
}

void RandomPlayer::tapAnywhere() {
    press("tap", anywhere());
    release();
}

void RandomPlayer::tapTwoInHaste() {
    // Both places are chosen before the first press, so the second tap does not take account of
    // what the first one changes.
    const Vec2 second = choose();
    press("tap", choose());
    PointerRouter& pointer = Engine::current().pointer();
    // No frame passes between these two events, so the engine has no step in which to settle the
    // first tap before the second begins.
    pointer.feed(finger_, false);
    pointer.feed(second, true);
    finger_ = second;
    release();
    pass(2);
}

void RandomPlayer::hold() {
    press("hold", choose());
    pass(random_.integer(3, 15));
    release();
}

void RandomPlayer::drag() {
    const Vec2 from = choose();
    const Vec2 to = chance(0.8f) ? choose() : anywhere();
    press("drag", from);
    // The stop halfway gives the drag a movement between its two ends, with a frame of its own.
    moveTo(lerp(from, to, 0.5f));
    moveTo(to);
    release();
}

void RandomPlayer::scribble() {
    press("scribble", anywhere());
    // It may leave the window, as a mouse can.
    for (int strokes = random_.integer(2, 8); strokes > 0; --strokes) {
        // A stroke covers at most a quarter of the screen's height along each axis, which is 270
        // on a screen 1080 high.
        moveTo(finger_ + Vec2{random_.real(-1, 1), random_.real(-1, 1)} * (Screen::size().y / 4));
    }
    release();
}

Vec2 RandomPlayer::choose() {
    std::vector<Object*> controls;
    collectControls(Scene::roots(), controls);
    std::vector<float> weights;
    std::vector<int> seen;
    for (const Object* control : controls) {
        // The binary search relies on seen_ being sorted, which is why the new list is sorted
        // before it is stored.
        const bool is_new = !std::ranges::binary_search(seen_, control->id());
        weights.push_back(appealOf(*control) * (is_new ? appeal_of_the_new : 1));
        seen.push_back(control->id());
    }
    std::ranges::sort(seen);
    // Novelty lasts for one choice, whether or not the control gets pressed. A gesture that
    // chooses twice finds nothing new the second time.
    seen_ = std::move(seen);

    // Draws without putting back: a control that is out of view or covered leaves the list
    // together with its weight, which keeps both lists in step. The loop therefore ends after at
    // most one try per control.
    while (!controls.empty()) {
        const auto index = static_cast<std::ptrdiff_t>(drawIndex(random_, weights));
        Object* control = controls[index];
        const Vec2 middle = middleOf(*control);
        const Vec2 screen = Camera::worldToScreen(middle);
        if (Camera::view().contains(middle) && PointerRouter::handlerOf(Pointer::hitAt(screen)) == control) {
            fruitless_tries_ = 0;
            return screen;
        }
        controls.erase(controls.begin() + index);
        weights.erase(weights.begin() + index);
    }
    ++fruitless_tries_;
    return anywhere();
}

float RandomPlayer::appealOf(const Object& control) const {
    // This exact name must come before the "menu_" test below, which would give it the weight of a
    // way out.
    if (control.name == "menu_continue") return 1;
    // Whoever stopped the game means to set it going again before long.
    if (control.name == "pause" && Time::scale() == 0) return 3;
    if (control.name == "open_menu" || control.name.starts_with("menu_")) return wanderlust_;
    // The first matching entry wins, so a longer prefix has to stand before a shorter one that it
    // starts with.
    const auto* known =
        std::ranges::find_if(appeals, [&](const auto& entry) { return control.name.starts_with(entry.first); });
    return known == std::end(appeals) ? 1 : known->second;
}

Vec2 RandomPlayer::anywhere() {
    return Vec2{random_.real(0, 1), random_.real(0, 1)} * Screen::size();
}

void RandomPlayer::press(const std::string& gesture, Vec2 screen) {
    const Object* control = PointerRouter::handlerOf(Pointer::hitAt(screen));
    // Noted before the frame runs, so a gesture that makes that frame fail is already in the
    // trail.
    trail_.push_back(fmt::format("{:.2f} s: {} {}", Time::real(), gesture, control ? control->path() : "nothing"));
    if (trail_.size() > trail_length) trail_.pop_front();
    moveTo(screen);
}

// The pointer is fed as held down, so a first call begins a press and later ones drag it.
void RandomPlayer::moveTo(Vec2 screen) {
    finger_ = screen;
    Engine::current().pointer().feed(finger_, true);
    pass(1);
}

void RandomPlayer::release() {
    Engine::current().pointer().feed(finger_, false);
    pass(1);
}

void RandomPlayer::pass(int frames) {
    // Uneven frames, so that some hold several physics steps and some none.
    for (; frames > 0; --frames) Engine::current().step(random_.real(0.005f, Engine::longest_frame));
}

}  // namespace ombrevale
