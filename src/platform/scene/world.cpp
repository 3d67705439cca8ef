/*
 * Owns the objects and carries out the larger changes to them at the end of a frame. Destruction
 * and scene loads are queued when asked for; endFrame works off the doomed objects first, then
 * moves a pending load one step. A scene change sends the roots that are not persistent through
 * the same queue before it builds the new tree.
 */
#include "platform/scene/world.h"

#include "platform/core/log.h"
#include "platform/core/scene_memory.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/templates.h"

namespace ombrevale {

World::~World() {
    while (!roots_.empty()) {
        release(*roots_.back());
        roots_.pop_back();
    }
}

Object& World::make(std::string name, Object* parent) {
    const int id = nextNumber();
    Object& object = *(objects_[id] = std::unique_ptr<Object>(new Object(std::move(name), id)));
    object.parent_ = parent;
    object.siblings().push_back(&object);
    if (parent) parent->tellChildrenChanged();
    return object;
}

void World::setActive(std::span<Object* const> objects, bool active) {
    const std::size_t first = switching_.size();
    for (Object* object : objects) {
        object->active_self_ = active;
        object->spreadActivity(!object->parent_ || object->parent_->active_in_hierarchy_, switching_);
    }
    const std::size_t end = switching_.size();
    // A nested call works above `end` and shrinks back to it, so this range stays whole; indices
    // still hold if the vector moves.
    for (std::size_t i = first; i < end; ++i) switching_[i]->createIfDue();
    for (std::size_t i = first; i < end; ++i) switching_[i]->followObject();
    switching_.resize(first);
}

std::shared_ptr<SceneLoad> World::load(std::string name) {
    return load_ = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
}

bool World::replaceScene(const std::string& name) {
    const Json* scene = nullptr;
    if (!guarded("Scene " + name, [&] { scene = &Templates::scene(name); })) return false;

    for (Object* root : roots_) {
        // Only queued, since destroying a root at once would change roots_ under the loop.
        if (!root->persistent_) destroyLater(*root);
    }
    destroyDoomed();
    SceneMemory::reclaim();
    scene_name_ = name;
    SceneBuilder builder;
    builder.addChildren(*scene, nullptr);
    builder.finish(true);
    return true;
}

void World::endFrame() {
    destroyDoomed();
    if (load_) advanceLoad();
}

void World::advanceLoad() {
    // The first call only reports ready, so a load takes at least two frames, and waits here until
    // activation is allowed.
    if (load_->progress < SceneLoad::ready) {
        load_->progress = SceneLoad::ready;
    } else if (load_->allow_activation) {
        // Emptied first, so that a load asked for while the scenes change is kept for a later
        // frame.
        const std::shared_ptr<SceneLoad> load = std::move(load_);
        load->failed = !replaceScene(load->name);
        load->progress = 1;
        load->done = true;
    }
}

void World::destroyDoomed() {
    // By index: a dying component may doom more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (Object* object = doomed_[i]) destroyNow(*object);
    }
    doomed_.clear();
}

void World::destroyNow(Object& object) {
    object.setActive(false);
    for (const Ref<Component>& component : object.getAllInChildren<Component>()) {
        if (component->created_) component->call(&Component::onDestroy);
    }
    // Read now, because release frees the object.
    Object* parent = object.parent_;
    object.leaveFreshList();
    std::erase(object.siblings(), &object);
    release(object);
    if (parent) parent->tellChildrenChanged();
}

void World::release(Object& object) {
    // Children go first, since the list of them dies with the object. Taking the object out of its
    // siblings is left to the caller.
    for (Object* child : object.children_) release(*child);
    objects_.erase(object.id());
}

}  // namespace ombrevale
