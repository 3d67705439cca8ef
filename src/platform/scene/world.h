#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace ombrevale {

/// The owner of every object: it makes them, switches them on and off, destroys them and changes scenes.
class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// The object is inactive.
    Object& make(std::string name, Object* parent);
    /// Orders objects and components by when they were made.
    int nextNumber() { return ++last_number_; }
    std::vector<Object*>& roots() { return roots_; }

    /// Sets the flags of all trees first, then creates, and then enables or disables, their components.
    void setActive(std::span<Object* const> objects, bool active);
    void destroyLater(Object& object) { doomed_.emplace_back(&object); }

    std::shared_ptr<SceneLoad> load(std::string name);
    /// Answers false, and keeps the present scene, when that one is missing or broken.
    bool replaceScene(const std::string& name);
    const std::string& sceneName() const { return scene_name_; }

    void endFrame();

private:
    void advanceLoad();
    void destroyDoomed();
    void destroyNow(Object& object);
    void release(Object& object);

    std::map<int, std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Ref<Object>> doomed_;
    std::vector<Component*> switching_;  ///< A stack, since a callback may switch other objects.
    std::shared_ptr<SceneLoad> load_;
    std::string scene_name_;
    int last_number_ = 0;
};

}  // namespace ombrevale
