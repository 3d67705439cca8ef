/*
 * Starts and stops an engine for a test, advances it frame by frame, finds objects by path, feeds
 * the pointer and judges the log. The pointer gestures end in setPointer, which feeds one state
 * and runs one frame, and a tap on an object first asks pointOn for a spot where a press really
 * arrives. The sink set in the constructor collects the log, and the destructor turns the faults
 * that are still left into test failures. Options and assets must be ready before startEngine,
 * which passes the options to the engine.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/components/components.h"
#include "app/folders.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/draw_list.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/collider.h"
#include "platform/system/files.h"
#include "platform/system/screen.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

void collectNamed(const std::vector<Object*>& objects, const std::string& path, std::vector<Object*>& found) {
    for (Object* object : objects) {
        // Comparing the name is a cheap filter before the full path is built. The added slashes
        // allow whole names only: "hud/pause" fits "game/hud/pause" but not "game/oldhud/pause".
        if (path.ends_with(object->name) && ('/' + object->path()).ends_with('/' + path)) found.push_back(object);
        collectNamed(object->childList(), path, found);
    }
}

Object* findNamed(const std::string& path) {
    std::vector<Object*> found;
    collectNamed(Scene::roots(), path, found);
    // Without an active match the first hidden one is returned, so callers of find can receive a
    // hidden object.
    const auto active = std::ranges::find_if(found, &Object::activeInHierarchy);
    return active != found.end() ? *active : found.empty() ? nullptr : found.front();
}

/// The middle of the object or of one of its descendants at which a press reaches it.
std::optional<Vec2> pointOn(const Object& target, const Object& part) {
    if (!part.activeInHierarchy()) return std::nullopt;
    const Collider* collider = part.get<Collider>();
    // A collider can sit away from the middle of its object, so its offset decides where to press.
    const Vec2 point = collider ? part.pose().toWorld(collider->offset) : part.worldRect().centre();
    Object* hit = Camera::view().contains(point) ? Pointer::hitAt(Camera::worldToScreen(point)).get() : nullptr;
    const Object* handler = PointerRouter::handlerOf(hit);
    // A press counts when it lands inside the target, or when it goes to the handler that the
    // target itself would use, as for a label whose button takes the press.
    if (handler && (hit->isInside(target) || handler == PointerRouter::handlerOf(const_cast<Object*>(&target))))
        return point;
    // Trying the children lets a test name a container whose own middle is empty or covered.
    for (const Object* child : part.childList()) {
        if (const auto deeper = pointOn(target, *child)) return deeper;
    }
    return std::nullopt;
}

}  // namespace

EngineTest::EngineTest() : options(defaultOptions()) {
    options.headless = true;
    options.language = Language::English;
    options.data_folder = folder_.path() + "/data";
    fs::create_directories(options.data_folder);
    // A fault is kept once however often it repeats, so one broken frame loop gives one failure;
    // log_ still gets each line for counting. Without the variable, only new faults are printed.
    Log::setSink([this, echo = std::getenv("OMBREVALE_TEST_LOG") != nullptr](LogLevel level, const std::string& line) {
        const bool new_fault = level == LogLevel::Fault && std::ranges::find(faults_, line) == faults_.end();
        if (echo || new_fault) std::puts(line.c_str());
        log_.push_back(line);
        if (new_fault) faults_.push_back(line);
    });
}

EngineTest::~EngineTest() {
    // The engine stops while the sink is still set, so faults during shutdown count too. The sink
    // holds this object and must be removed before it dies.
    stopEngine();
    Log::setSink({});
    for (const std::string& fault : faults_) ADD_FAILURE() << "Unexpected fault: " << fault;
}

void EngineTest::startEngine() {
    startEngine(gameComponents());
}

void EngineTest::startEngine(const ComponentRegistry& registry) {
    // Ends the old engine first. The assignment alone would build the new one while the old one
    // was still alive.
    stopEngine();
    engine = std::make_unique<Engine>(options, registry);
}

void EngineTest::boot() {
    startEngine();
    // The exception also stops a fixture whose constructor calls this; an assertion would only
    // return from here.
    if (!startGame(*engine)) throw std::runtime_error("the game did not start");
}

void EngineTest::stopEngine() {
    engine.reset();
}

void EngineTest::writeAsset(const std::string& file, const std::string& contents) {
    const fs::path own = folder_.path() + "/assets";
    // The first call copies all the assets and redirects the options to the copy. Later calls find
    // the folder and skip this, which keeps the files written before.
    if (!fs::exists(own)) fs::copy(options.assets_folder, own, fs::copy_options::recursive);
    options.assets_folder = own;
    ASSERT_TRUE(Files::writeAtomically(own / file, contents));
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) engine->step();
}

void EngineTest::runFor(float seconds) {
    step(roundToInt(seconds / Engine::virtual_frame));
}

bool EngineTest::waitUntil(const std::function<bool()>& condition, float max_seconds) {
    // The condition is tested before the first frame and again after the last. With three frames
    // allowed, that is up to four tests and three steps.
    for (int frames = roundToInt(max_seconds / Engine::virtual_frame); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

Object& EngineTest::find(const std::string& path) {
    Object* object = findNamed(path);
    if (!object) throw std::runtime_error("there is no object " + path);
    return *object;
}

bool EngineTest::isShown(const std::string& path) {
    const Object* object = findNamed(path);
    return object && object->activeInHierarchy();
}

bool EngineTest::canTap(const Object& object) {
    return pointOn(object, object).has_value();
}

Vec2 EngineTest::reachablePoint(const Object& object) {
    if (const auto point = pointOn(object, object)) return *point;
    if (!object.activeInHierarchy()) throw std::runtime_error(object.path() + " is hidden");
    const Object* hit = Pointer::hitAt(Camera::worldToScreen(object.worldRect().centre()));
    throw std::runtime_error(object.path() + " cannot be tapped; at its middle is " + (hit ? hit->path() : "nothing"));
}

void EngineTest::tapAt(Vec2 point) {
    press(point);
    release();
}

void EngineTest::press(Vec2 point) {
    setPointer(Camera::worldToScreen(point), true);
}

void EngineTest::moveTo(Vec2 point, int frames) {
    const Vec2 from = Pointer::screenPosition();
    const Vec2 to = Camera::worldToScreen(point);
    // Starts at 1 so that the last frame lands exactly on the goal: with 8 frames the pointer
    // moves by eighths. The button keeps its state, so this serves both dragging and hovering.
    for (int i = 1; i <= frames; ++i) {
        setPointer(lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), Pointer::isHeld());
    }
}

void EngineTest::release() {
    setPointer(Pointer::screenPosition(), false);
}

void EngineTest::setPointer(Vec2 pixel, bool held) {
    // Fed before the step, so that this very frame sees the new state. Press and release thus fall
    // in separate frames.
    engine->pointer().feed(pixel, held);
    step();
}

void EngineTest::drag(const Object& from, Vec2 to) {
    press(reachablePoint(from));
    moveTo(to);
    release();
}

void EngineTest::type(const std::string& text) {
    // A field must already have the focus, for example after a tap on it.
    InputField::focused()->type(text);
}

void EngineTest::screenshot(const std::string& name) {
    if (!std::getenv("OMBREVALE_SCREENSHOTS")) return;
    EXPECT_TRUE(
        Files::writeAtomically(programFolder() + "/screenshots/" + name + ".png", Screen::capture().encodePng()));
}

std::vector<std::string> EngineTest::clippedTexts() {
    // The view is enlarged by a thousandth, so that rounding does not report a text lying exactly
    // on the edge.
    const Rect screen = Rect::around(Camera::view().centre(), Camera::view().size() * 1.001f);
    std::vector<std::string> clipped;
    DrawList draw_list;
    for (const DrawList::Item* item : draw_list.collect()) {
        const auto* text = dynamic_cast<const Text*>(item->drawable);
        if (!text || item->style.tint.a * text->color.a <= 0 || text->shownText().empty()) continue;
        const Rect box = text->object().localRect();
        // The alignment shares out the free space: a text 60 wide in a box of 100, aligned at 0.5,
        // starts 20 from the edge.
        const Vec2 corner = box.min + (box.size() - text->measure()) * text->align;
        const Pose& pose = text->object().pose();
        const bool on_screen =
            screen.contains(pose.toWorld(corner)) && screen.contains(pose.toWorld(corner + text->measure()));
        // Leaving the screen matters only for a canvas fixed to it, since the camera may rightly
        // cut off texts in the world. Overflow counts for both.
        if (text->overflows() || (item->style.depth.on_screen_canvas && !on_screen)) {
            clipped.push_back(text->object().path() + ": " + text->shownText());
        }
    }
    return clipped;
}

bool EngineTest::takeFault(const std::string& part) {
    // Removes each match, not just the first, and reports whether there was one. The lines stay in
    // log_, so logged still finds them.
    return std::erase_if(faults_, [&](const std::string& fault) { return containsText(fault, part); }) > 0;
}

bool EngineTest::logged(const std::string& part) const {
    return timesLogged(part) > 0;
}

int EngineTest::timesLogged(const std::string& part) const {
    return static_cast<int>(
        std::ranges::count_if(log_, [&](const std::string& line) { return containsText(line, part); }));
}

}  // namespace ombrevale
