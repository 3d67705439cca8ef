#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene_memory.h"
#include "platform/core/vector.h"

namespace ombrevale {

class Component;

/// Where an object is in the world.
struct Pose {
    Vec3 position;
    Vec3 scale = Vec3::all(1);
    float rotation = 0;
    Vec2 heading{1, 0};  ///< The rotation as a unit vector.

    Vec2 toWorld(Vec2 local) const { return position.xy() + (local * scale.xy()).turned(heading); }
    Vec2 toLocal(Vec2 world) const;
};

/// How an object's rectangle sits in its parent's. Shares run from 0 (left, bottom) to 1 (right, top).
struct Layout {
    Vec2 size;
    Vec2 stretch;             ///< The share of the parent's size that is added to `size`.
    Vec2 anchor{0.5f, 0.5f};  ///< The point of the parent's rectangle from which the local position counts.
    Vec2 pivot{0.5f, 0.5f};   ///< The point of its own rectangle that lies at its position.
};

/// A thing in the scene: a named node with a pose, a layout rectangle, ordered children and components.
///
/// The scene owns it; make one with `Scene::create` or `Scene::instantiate`, and hold it by `Ref`.
class Object final : public Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    static void* operator new(std::size_t size) { return SceneMemory::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SceneMemory::give(block, size); }

    // `name` and `tag` are declared at the end, after the pose that every step reads.

    /// Stable, and never 0 or -1.
    int id() const { return id_; }
    /// Its name and its ancestors', for messages.
    std::string path() const;
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    /// Enables or disables the components below it before it returns.
    void setActive(bool active);
    /// Rises with each activation, so a holder can tell that a pooled object was reissued.
    int life() const { return life_; }
    /// Takes effect at the end of the frame.
    void destroy();
    /// Lets its tree survive scene loads.
    void keepAcrossScenes();
    /// Whether it survives the next scene load: so does a root that is kept, and all below it.
    bool keptAcrossScenes() const { return parent_ ? parent_->keptAcrossScenes() : persistent_; }

    Ref<Object> parent() const { return parent_; }
    /// Appends it to the parent's children, or to the scene's roots for none.
    void setParent(Object* parent, bool keep_world_pose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Empty outside the list.
    Ref<Object> child(int index) const;
    /// A copy, safe to walk while children come and go.
    std::vector<Ref<Object>> children() const { return {children_.begin(), children_.end()}; }
    /// The list itself, for walks that change nothing.
    const std::vector<Object*>& childList() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// The descendant at a path of names ("panel/title"), active or not.
    Ref<Object> find(std::string_view path) const;
    bool isInside(const Object& ancestor) const;

    /// The first component of that type, or of a type derived from it.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Searches the object itself and then its descendants, inactive ones too, depth first.
    template <class T>
    Ref<T> getInChildren() const {
        Ref<T> match = get<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->getInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren() const {
        std::vector<Ref<T>> matches;
        collect(matches);
        return matches;
    }
    /// Searches the object itself and then its ancestors.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }
    /// On an active object the component is created and enabled before this returns.
    template <class T>
    Ref<T> add() {
        return static_cast<T*>(&attach(std::make_unique<T>()));
    }
    Component& attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Its drawables and the components that style its tree, in the order they were added.
    const std::vector<Component*>& looks() const { return looks_; }
    /// Asks the memory for what a walk of the tree reads of it, some time before the walk gets there.
    void prefetchForWalk() const {
        __builtin_prefetch(&active_self_);
        __builtin_prefetch(&children_);
        __builtin_prefetch(&looks_);
    }

    const Pose& pose() const {
        if (pose_stale_) refreshPose();
        return pose_;
    }
    Vec3 position() const { return pose().position; }
    Vec2 position2D() const { return pose().position.xy(); }
    /// The same, worked out from the parent's pose when its own is stale, which it leaves stale: for a reader that
    /// is about to move the object anyway.
    Vec2 peekPosition2D() const;
    void setPosition(Vec3 position);
    /// Keeps the depth.
    void setPosition(Vec2 position) { setPosition(Vec3{position, pose().position.z}); }
    /// The same, leaving its pose fresh rather than to be refreshed: for a mover that reads it back at once.
    void moveTo(Vec2 position);
    /// Sets the depth in the world and leaves the local x and y exactly as they are.
    void setDepth(float z);
    /// Degrees, counter-clockwise.
    float rotation() const { return pose().rotation; }
    void setRotation(float degrees);
    Vec3 worldScale() const { return pose().scale; }

    /// Counts from the layout's anchor, which for map objects is simply the parent's position.
    Vec3 localPosition() const { return local_.position; }
    void setLocalPosition(Vec3 position);
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3{position, local_.position.z}); }
    float localRotation() const { return local_.rotation; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return local_.scale; }
    void setLocalScale(Vec3 scale);
    /// Rises whenever its local pose or its parent changes.
    unsigned poseRevision() const { return pose_revision_; }

    const Layout& layout() const { return layout_; }
    void setLayout(const Layout& layout);
    /// The rectangle's size in its own units, stretch included.
    Vec2 size() const;
    /// Sets the layout's own `size`; any stretch is still added.
    void setSize(Vec2 size);
    Rect localRect() const;
    /// The upright box around its rectangle, in the world.
    Rect worldRect() const;
    /// The same around its own and those of all that is switched on below it.
    Rect shownRect() const;

private:
    friend class World;

    Object(std::string name, int id);

    template <class T>
    void collect(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
        }
        for (const Object* child : children_) child->collect(matches);
    }

    void spreadActivity(bool parent_active, std::vector<Component*>& changed);
    void tellChildrenChanged();
    std::vector<Object*>& siblings() const;
    Vec2 anchorOffset() const;
    /// Where it lies in the world under a parent of that pose, at that offset from the parent's pivot.
    Vec3 placedIn(const Pose& outer, Vec2 anchor_offset) const;
    void refreshPose() const;
    /// Where a world position lies in a parent of that pose, for an object at that offset from the parent's pivot.
    static Vec3 localFor(Vec3 position, const Pose& outer, Vec2 anchor_offset);
    void poseChanged();
    void markPoseStale();
    void markChildrenStale();
    /// Before it leaves its parent.
    void leaveFreshList();
    /// Notes whether it now has no size, and moves what it places.
    void layoutChanged();

    // What a move reads lies first, in as few lines of memory as it fits: the step moves hundreds of objects.
    mutable Pose pose_;
    mutable bool pose_stale_ = true;
    mutable bool in_fresh_list_ = false;
    bool active_self_ = false;
    bool active_in_hierarchy_ = false;
    Object* parent_ = nullptr;
    unsigned pose_revision_ = 0;
    std::int16_t layer_ = 0;  ///< One of the few physics layers.
    /// Its layout has neither a size nor a stretch, so that it has no size: a child placing itself reads only this
    /// line of it.
    bool sizeless_ = true;
    Pose local_;
    /// The children that have refreshed their poses since this one was last marked stale.
    mutable std::vector<Object*> fresh_children_;
    Layout layout_;
    std::vector<Object*> children_;
    std::vector<Component*> looks_;
    std::vector<std::unique_ptr<Component>> components_;
    int id_;
    int life_ = 0;
    bool persistent_ = false;

public:
    std::string name;
    std::string tag;
};

}  // namespace ombrevale
