#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace ombrevale {

class Json;

/// A scene on its way in.
struct SceneLoad {
    /// Where `progress` waits while activation is held.
    static constexpr float ready = 0.9f;

    std::string name;
    float progress = 0;
    bool allow_activation = true;
    bool done = false;
    bool failed = false;  ///< The scene is missing or broken; it is `done`, and the old scene stays.
};

/// The objects that exist, and how new ones are made.
///
/// Templates are the files of `assets/templates/`, scenes those of `assets/scenes/`; docs/architecture.md has the form.
class Scene {
public:
    /// An empty, active object.
    static Ref<Object> create(std::string name, Object* parent = nullptr);

    static bool hasTemplate(std::string_view path);
    /// A new copy of a template. A missing or broken one is a fault, and gives nothing.
    /// With `activate` false it stays inactive whatever the template says, so no callback runs yet.
    static Ref<Object> instantiate(std::string_view path, Object* parent = nullptr, bool activate = true);
    /// The same for an object written as in a scene file, which may name a template and override it.
    static Ref<Object> build(const Json& node, Object* parent = nullptr, bool activate = true);

    static bool exists(std::string_view name);
    /// At the end of a later frame, replaces every object that is not kept across scenes by those of the scene.
    static std::shared_ptr<SceneLoad> load(std::string name);
    static const std::string& currentName();

    static const std::vector<Object*>& roots();
    /// The shallowest object of that name, active or not; the name may go on as a path ("hud/pause").
    static Ref<Object> find(std::string_view path);
    /// What a reference in scene data means when it is written on `origin`.
    static Ref<Object> findNearest(std::string_view path, Object& origin);
    /// Walks the whole scene, inactive objects included: not for every frame.
    template <class T>
    static std::vector<Ref<T>> findAll() {
        std::vector<Ref<T>> matches;
        for (const Object* root : roots()) {
            for (const Ref<T>& match : root->getAllInChildren<T>()) matches.push_back(match);
        }
        return matches;
    }
};

}  // namespace ombrevale
