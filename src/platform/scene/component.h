#pragma once

#include <functional>

#include "platform/core/ref.h"
#include "platform/data/describe.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace ombrevale {

class Collider;
class Drawable;
struct Contact;
struct TreeStyle;

/// Base of all behaviour: a part of one object, called back by the engine while both are switched on.
///
/// An exception ends only the callback or routine that threw it, and is logged as a fault.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    static void* operator new(std::size_t size) { return SceneMemory::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SceneMemory::give(block, size); }

    /// Not yet known in the constructor: set up in `onCreate`.
    Object& object() const { return *object_; }
    Vec3 position() const { return object_->position(); }
    Vec2 position2D() const { return object_->position2D(); }
    /// Another component of the same object.
    template <class T>
    Ref<T> get() const {
        return object_->get<T>();
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool activeAndEnabled() const { return running_; }

    /// Runs it up to its first wait, now. It ends when the object is deactivated; on an inactive one nothing starts.
    TaskId startRoutine(Routine routine);
    /// A routine may stop itself; it then runs on to its next wait.
    void stopAllRoutines() { ++routine_epoch_; }

    /// Calls `call` after `delay` and then every `period` of game time, or once when the period is 0 or less.
    /// It may be set up while the object is inactive, and ends when the object is next deactivated.
    TaskId repeat(std::function<void()> call, float delay, float period);
    template <class Self>
    TaskId repeat(void (Self::*method)(), float delay, float period) {
        return repeat([this, method] { (static_cast<Self*>(this)->*method)(); }, delay, period);
    }
    void cancelRepeats() { ++repeat_epoch_; }

    /// Ends one routine or repeating call.
    static void stopTask(TaskId task);
    static bool isTaskRunning(TaskId task);

    virtual Drawable* asDrawable() { return nullptr; }
    /// Changes how its object and everything below it is drawn and hit. Overriding it, override `stylesTree` too.
    virtual void styleTree(TreeStyle& /*style*/) const {}
    /// True where `styleTree` is overridden: the draw list asks only these and the drawables.
    virtual bool stylesTree() const { return false; }

protected:
    /// Once, at the object's first activation, even when the component is disabled. Its fields are set by then.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, after all creations and before its first step.
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only when it was created. Not called when the engine itself ends.
    virtual void onDestroy() {}
    virtual void onChildrenChanged() {}
    virtual void onLayerChanged() {}

    /// Takes it off the frame steps until `wakeFrameStep`, for work that often has nothing to do: a monster's many
    /// idle parts each cost a miss of the cache. It stays asleep while its object is inactive.
    void sleepFrameStep() { steps_ &= ~FrameStep; }
    /// Woken during a round of frame steps, it steps from the next round on.
    void wakeFrameStep();
    /// The same, except that woken during a round before its turn in it, it takes that turn as if it had never slept:
    /// for a part whose step must not come a frame late, such as a monster's check of its health.
    void wakeFrameStepInTurn();

    // Contacts reach the collider's object and its body's, after the solve.
    virtual void onCollisionEnter(const Contact& /*contact*/) {}
    virtual void onCollisionExit(const Contact& /*contact*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

private:
    friend class Object;
    friend class PhysicsWorld;
    friend class Scheduler;
    friend class World;

    enum Step : unsigned { FixedStep = 1, FrameStep = 2, LateStep = 4 };

    // A step that is not overridden takes the component off that step's list, so it costs nothing afterwards.
    virtual void fixedUpdate() { steps_ &= ~FixedStep; }
    virtual void update() { steps_ &= ~FrameStep; }
    virtual void lateUpdate() { steps_ &= ~LateStep; }

    void createIfDue();
    void followObject();
    /// Calls one of its hooks, reporting what it throws as a fault of this component. Inline, so that a caller
    /// that names the hook calls it directly.
    void call(void (Component::*callback)()) {
        try {
            (this->*callback)();
        } catch (const std::exception& failure) {
            reportFailure(failure);
        }
    }
    void reportFailure(const std::exception& failure) const;

    Object* object_ = nullptr;
    int order_ = 0;
    unsigned steps_ = FixedStep | FrameStep | LateStep;
    unsigned listed_steps_ = 0;
    unsigned routine_epoch_ = 0;
    unsigned repeat_epoch_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
};

/// Gives a manager its `Instance`, which empties by itself when the manager is destroyed.
template <class T>
class Single {
public:
    static inline Ref<T> Instance;

protected:
    /// Becomes the instance. When there is another already, destroys this one's object and answers false.
    bool claimInstance() {
        T* self = static_cast<T*>(this);
        if (Instance && Instance.get() != self) {
            self->object().destroy();
            return false;
        }
        Instance = self;
        return true;
    }
};

}  // namespace ombrevale
