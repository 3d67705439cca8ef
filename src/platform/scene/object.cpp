/*
 * Holds the scene tree together: parents and children, activity, components, and poses worked out
 * on demand. Setters change the local pose and mark the world pose stale; `pose()` then refreshes
 * it from the parent's, which refreshes the ancestors first. A refreshed child enters its parent's
 * fresh list, and staleness spreads down through those lists alone, so a child whose pose nobody
 * read costs nothing when the parent moves. Activity changes and destruction go through the world.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <utility>

#include "platform/core/strings.h"
#include "platform/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace ombrevale {
namespace {

World& world() {
    return Engine::current().world();
}

/// Nothing can be placed within a parent that is scaled to nothing.
float unscaled(float value, float scale) {
    return scale == 0 ? 0 : value / scale;
}

}  // namespace

// Undoes `toWorld` in reverse order: shift, turn back, then unscale. With position (10, 0), a
// quarter turn and scale 2, local (1, 0) lies at (10, 2); back again, (0, 2) turns to (2, 0) and
// halves to (1, 0).
Vec2 Pose::toLocal(Vec2 world) const {
    const Vec2 turned_back = (world - position.xy()).turned({heading.x, -heading.y});
    return {unscaled(turned_back.x, scale.x), unscaled(turned_back.y, scale.y)};
}

Object::Object(std::string name, int id) : id_(id), name(std::move(name)) {}

Object::~Object() {
    // Components then go last added first, an order that the vector's own destructor does not
    // promise.
    expire();
    while (!components_.empty()) components_.pop_back();
}

std::string Object::path() const {
    return parent_ ? parent_->path() + '/' + name : name;
}

void Object::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = static_cast<std::int16_t>(layer);
    // Walked by index with the size read anew, since a hook may attach a component and so move the
    // vector's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->running_) components_[i]->call(&Component::onLayerChanged);
    }
}

void Object::setActive(bool active) {
    if (active != active_self_) world().setActive(std::array{this}, active);
}

// Calls no hooks, only gathers the components concerned, so the child lists cannot change under
// the walk. It stops where the result is unchanged: a child switched off itself stays inactive
// under a newly active parent, and so does all below it.
void Object::spreadActivity(bool parent_active, std::vector<Component*>& changed) {
    const bool active = parent_active && active_self_;
    if (active == active_in_hierarchy_) return;
    active_in_hierarchy_ = active;
    if (active) ++life_;
    for (const auto& component : components_) {
        if (!active) {
            component->stopAllRoutines();
            component->cancelRepeats();
        }
        changed.push_back(component.get());
    }
    for (Object* child : children_) child->spreadActivity(active, changed);
}

void Object::destroy() {
    world().destroyLater(*this);
}

// Marks the ancestors up to the root, because `keptAcrossScenes` asks the root's flag.
void Object::keepAcrossScenes() {
    persistent_ = true;
    if (parent_) parent_->keepAcrossScenes();
}

void Object::setParent(Object* parent, bool keep_world_pose) {
    // `isInside` counts the object itself too. A cycle would make `path` and `pose` recurse
    // without end.
    if (parent && parent->isInside(*this)) throw std::logic_error(path() + " cannot be put inside itself");
    const Pose before = pose();
    Object* const old_parent = parent_;
    // The fresh list and `siblings()` are both found through `parent_`, so the object leaves them
    // before that changes.
    leaveFreshList();
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    poseChanged();

    if (keep_world_pose && parent != old_parent) {
        const Vec3 outer = parent ? parent->worldScale() : Vec3::all(1);
        // World scale 6 under a parent of scale 2 gives local scale 3. With a zero on any axis the
        // local scale stays as it was.
        if (outer.x != 0 && outer.y != 0 && outer.z != 0) {
            setLocalScale({before.scale.x / outer.x, before.scale.y / outer.y, before.scale.z / outer.z});
        }
        setRotation(before.rotation);
        setPosition(before.position);
    }
    // Goes straight to the world, as the object's own `setActive` would return at once for an
    // unchanged flag.
    world().setActive(std::array{this}, active_self_);
    if (old_parent && old_parent != parent) old_parent->tellChildrenChanged();
    if (parent) parent->tellChildrenChanged();
}

std::vector<Object*>& Object::siblings() const {
    return parent_ ? parent_->children_ : world().roots();
}

void Object::tellChildrenChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->running_) components_[i]->call(&Component::onChildrenChanged);
    }
}

Ref<Object> Object::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Object::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

// The index counts after removal: in A, B, C, moving A to 2 gives B, C, A. Indices out of range go
// to the nearest end.
void Object::setSiblingIndex(int index) {
    std::vector<Object*>& all = siblings();
    std::erase(all, this);
    all.insert(all.begin() + std::clamp(index, 0, static_cast<int>(all.size())), this);
}

Ref<Object> Object::find(std::string_view path) const {
    Object* at = const_cast<Object*>(this);
    for (const std::string& step : split(path, '/')) {
        if (!at) break;
        if (step == "..") {
            at = at->parent_;
        } else if (step != ".") {
            // Among children of the same name the first in sibling order wins.
            const auto child = std::ranges::find(at->children_, step, &Object::name);
            at = child == at->children_.end() ? nullptr : *child;
        }
    }
    return at;
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Must precede `followObject`, whose hooks may already use `object()`.
    added.object_ = this;
    if (added.asDrawable() || added.stylesTree()) looks_.push_back(&added);
    added.order_ = world().nextNumber();
    added.followObject();
    return added;
}

Vec3 Object::localFor(Vec3 position, const Pose& outer, Vec2 anchor_offset) {
    return {outer.toLocal(position.xy()) - anchor_offset, unscaled(position.z - outer.position.z, outer.scale.z)};
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? localFor(position, parent_->pose(), anchorOffset()) : position);
}

void Object::moveTo(Vec2 position) {
    if (pose_stale_) return setPosition(position);
    // Only the place of a fresh pose changes, worked out as a refresh would; the parent of a fresh object is fresh.
    const Vec3 wanted{position, pose_.position.z};
    // The new pose is computed back from the local position, not copied from `wanted`, so it
    // matches what a refresh would give, even under a parent scaled to zero. The object stays
    // fresh, so its children are marked directly.
    const Vec2 offset = parent_ ? anchorOffset() : Vec2{};
    const Vec3 local = parent_ ? localFor(wanted, parent_->pose_, offset) : wanted;
    if (local == local_.position) return;
    local_.position = local;
    ++pose_revision_;
    markChildrenStale();
    pose_.position = parent_ ? placedIn(parent_->pose_, offset) : local;
}

Vec2 Object::peekPosition2D() const {
    if (!pose_stale_) return pose_.position.xy();
    return parent_ ? placedIn(parent_->pose(), anchorOffset()).xy() : local_.position.xy();
}

void Object::setDepth(float z) {
    const float outer_z = parent_ ? parent_->pose().position.z : 0;
    const float outer_scale = parent_ ? parent_->pose().scale.z : 1;
    setLocalPosition(Vec3{local_.position.xy(), unscaled(z - outer_z, outer_scale)});
}

void Object::setRotation(float degrees) {
    if (!parent_) return setLocalRotation(degrees);
    const Pose& outer = parent_->pose();
    // Under a mirrored parent turned by 30, a wanted 50 is a turn of 20, stored as -20;
    // `refreshPose` flips it back and reaches 50.
    const float turn = degrees - outer.rotation;
    setLocalRotation(outer.scale.x * outer.scale.y < 0 ? -turn : turn);
}

void Object::setLocalPosition(Vec3 position) {
    if (position == local_.position) return;
    local_.position = position;
    poseChanged();
}

void Object::setLocalRotation(float degrees) {
    if (degrees == local_.rotation) return;
    local_.rotation = degrees;
    // Stored beside the degrees, so that a refresh needs no trigonometry; the two must change
    // together.
    local_.heading = Vec2::atAngle(degrees);
    poseChanged();
}

void Object::setLocalScale(Vec3 scale) {
    if (scale == local_.scale) return;
    local_.scale = scale;
    poseChanged();
}

void Object::setLayout(const Layout& layout) {
    layout_ = layout;
    layoutChanged();
}

void Object::layoutChanged() {
    sizeless_ = layout_.size == Vec2{} && layout_.stretch == Vec2{};
    poseChanged();
}

// Under a parent of 200 by 100, size (-20, 10) with stretch (1, 0.5) gives 180 by 60. A root
// ignores its stretch.
Vec2 Object::size() const {
    if (!parent_ || layout_.stretch == Vec2{}) return layout_.size;
    return layout_.size + parent_->size() * layout_.stretch;
}

void Object::setSize(Vec2 size) {
    if (size == layout_.size) return;
    layout_.size = size;
    layoutChanged();
}

Rect Object::localRect() const {
    const Vec2 extent = size();
    // A size of 100 by 40 with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
    const Vec2 corner = -extent * layout_.pivot;
    return {corner, corner + extent};
}

Rect Object::worldRect() const {
    const Pose& at = pose();
    const Rect local = localRect();
    // The box spans the turned sides' extents: 4 by 2 at a quarter turn becomes 2 by 4. Absolute
    // values absorb mirrored scales.
    const Vec2 across = Vec2{local.size().x * at.scale.x, 0}.turned(at.heading);
    const Vec2 up = Vec2{0, local.size().y * at.scale.y}.turned(at.heading);
    return Rect::around(at.toWorld(local.centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Rect Object::shownRect() const {
    Rect box = worldRect();
    for (const Object* child : children_) {
        if (!child->activeSelf()) continue;
        const Rect inner = child->shownRect();
        box = {{std::min(box.min.x, inner.min.x), std::min(box.min.y, inner.min.y)},
               {std::max(box.max.x, inner.max.x), std::max(box.max.y, inner.max.y)}};
    }
    return box;
}

// Needs a parent; callers check. Anchor (0, 1) in a parent of 200 by 100 with a central pivot
// gives (-100, 50).
Vec2 Object::anchorOffset() const {
    // Map objects have no size, and neither layout then need be read.
    if (parent_->sizeless_) return {};
    return (layout_.anchor - parent_->layout_.pivot) * parent_->size();
}

Vec3 Object::placedIn(const Pose& outer, Vec2 anchor_offset) const {
    return {outer.toWorld(local_.position.xy() + anchor_offset), outer.position.z + local_.position.z * outer.scale.z};
}

void Object::refreshPose() const {
    pose_stale_ = false;
    if (!parent_) {
        pose_ = local_;
        return;
    }
    const Pose& outer = parent_->pose();
    // An object marked stale by its own move is still listed, and the flag keeps it from being
    // listed twice.
    if (!std::exchange(in_fresh_list_, true)) parent_->fresh_children_.push_back(const_cast<Object*>(this));
    const float handedness = outer.scale.x * outer.scale.y < 0 ? -1 : 1;  // A mirror reverses turns.
    pose_.position = placedIn(outer, anchorOffset());
    pose_.scale = outer.scale * local_.scale;
    pose_.rotation = outer.rotation + handedness * local_.rotation;
    pose_.heading = outer.heading.turned({local_.heading.x, handedness * local_.heading.y});
}

void Object::poseChanged() {
    // Counts the object's own changes; a child made stale by a moving parent keeps its revision.
    ++pose_revision_;
    markPoseStale();
}

void Object::markPoseStale() {
    // Below a stale object all are stale already, since refreshing one refreshes its ancestors. Only the children
    // read since the last time can be fresh: a monster's hidden pictures and tap area are not visited as it moves.
    if (pose_stale_) return;
    pose_stale_ = true;
    markChildrenStale();
}

void Object::markChildrenStale() {
    for (Object* child : fresh_children_) {
        // Cleared along with the list, so that the child's next refresh enters it again.
        child->in_fresh_list_ = false;
        child->markPoseStale();
    }
    fresh_children_.clear();
}

void Object::leaveFreshList() {
    if (std::exchange(in_fresh_list_, false)) std::erase(parent_->fresh_children_, this);
}

}  // namespace ombrevale
