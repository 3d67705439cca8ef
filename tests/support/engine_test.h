#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ombrevale {

/// A test with a headless engine on the virtual clock, the game's own assets and a data folder of its own.
///
/// It fails on every fault (a caught exception, bad data, a missing resource) that it did not take with `takeFault`.
/// Set OMBREVALE_TEST_LOG=1 to see the whole log.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts an engine with an empty scene, ending any earlier one. The data folder stays.
    void startEngine();
    void startEngine(const ComponentRegistry& registry);
    /// The same, and then the real game, up to its title screen.
    void boot();
    void stopEngine();
    /// Adds or replaces one file in this test's own copy of the assets. Call it before the engine starts.
    void writeAsset(const std::string& file, const std::string& contents);

    void step(int frames = 1);
    /// Real seconds, so it also passes in a pause.
    void runFor(float seconds);
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float max_seconds = 30);

    /// The object of that name, or whose path ends so ("hud/pause"), preferring an active one. Throws for none.
    static Object& find(const std::string& path);
    static bool isShown(const std::string& path);

    /// Presses and releases the pointer on the object, through the real hit test. Throws when it is hidden, covered
    /// or off screen. The name may also be that of a parent of the control.
    void tap(const std::string& path) { tap(find(path)); }
    void tap(const Object& object) { tapAt(reachablePoint(object)); }
    static bool canTap(const Object& object);
    /// These take points of the world, and do not mind what is there.
    void tapAt(Vec2 point);
    void press(Vec2 point);
    void moveTo(Vec2 point, int frames = 8);
    void release();
    void drag(const Object& from, Vec2 to);
    static void type(const std::string& text);

    /// Writes screenshots/NAME.png in the build folder, when OMBREVALE_SCREENSHOTS is set.
    static void screenshot(const std::string& name);
    /// The visible texts that overflow their rectangle or leave the screen.
    static std::vector<std::string> clippedTexts();

    /// Whether a fault containing `part` was logged; all such are forgiven.
    [[nodiscard]] bool takeFault(const std::string& part);
    /// Whether any line of the log contains `part`.
    bool logged(const std::string& part) const;
    int timesLogged(const std::string& part) const;

    /// Change these before the engine starts.
    EngineOptions options;
    std::unique_ptr<Engine> engine;

private:
    static Vec2 reachablePoint(const Object& object);
    /// Puts the pointer on a pixel of the screen, and runs a frame.
    virtual void setPointer(Vec2 pixel, bool held);

    TemporaryFolder folder_;
    std::vector<std::string> log_;
    std::vector<std::string> faults_;
};

}  // namespace ombrevale
