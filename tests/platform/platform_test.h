#pragma once

#include <gmock/gmock.h>

#include "platform/data/json.h"
#include "platform/input/pointer.h"
#include "platform/physics/collider.h"
#include "platform/scene/action.h"
#include "support/engine_test.h"

namespace ombrevale {

/// Notes the callbacks it gets in its test's journal, and runs whatever the test hangs on them.
class Probe : public Component, public PointerHandler {
public:
    Ref<Object> target;
    Ref<Probe> partner;
    int number = 0;
    std::vector<std::string> journaled;  ///< The callbacks to note; all when empty.

    std::function<void()> when_updated;
    std::function<void()> when_enabled;
    std::function<void(Collider&)> when_touched;

    void note(const std::string& what);
    void setNumber(int value) { number = value; }

    void onPointerDown(const PointerEvent& /*event*/) override { note("down"); }
    void onPointerUp(const PointerEvent& /*event*/) override { note("up"); }
    void onPointerClick(const PointerEvent& /*event*/) override { note("click"); }
    void onPointerExit(const PointerEvent& /*event*/) override { note("exit"); }
    void onDrop(const PointerEvent& /*event*/) override { note("drop"); }

private:
    void onCreate() override { note("create"); }
    void onEnable() override;
    void onStart() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override;
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onCollisionEnter(const Contact& contact) override { touch(contact.other); }
    void onTriggerEnter(Collider& other) override { touch(other); }
    void onTriggerExit(Collider& /*other*/) override { note("leave"); }
    void touch(Collider& other);

    DESCRIBE_FIELDS(Probe, (), target, partner, number, journaled)
};

/// An engine with the platform's components and `Probe`, and none of the game's.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() { start(); }

    void start();
    /// Builds an object from scene data in which single quotes stand for double ones.
    static Object& build(const std::string& data);
    void writeJson(const std::string& file, const std::string& data);
    /// What the probes noted since the last call, as "object.callback" separated by blanks.
    static std::string takeJournal();
};

}  // namespace ombrevale
