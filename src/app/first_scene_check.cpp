#include "app/first_scene_check.h"

#include <fmt/format.h>

#include "flow/central.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/sun.h"
#include "flow/zoo.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/data/json.h"
#include "platform/drawing/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "screens/dynamic_loading_background.h"
#include "screens/eagle_eyes.h"

namespace ombrevale {
namespace {

struct Manager {
    const char* name;
    bool (*present)();
};

template <class Kind>
bool present() {
    return Kind::Instance != nullptr;
}

/// They outlast the first scene and are reached through `Instance` alone, so no reference names them.
constexpr Manager managers[] = {
    {"Central", present<Central>},
    {"Peripheral", present<Peripheral>},
    {"Moon", present<Moon>},
    {"Sun", present<Sun>},
    {"Zoo", present<Zoo>},
    {"Noisemaker", present<Noisemaker>},
    {"ScoreKeeper", present<ScoreKeeper>},
    {"EagleEyes", present<EagleEyes>},
    {"DynamicLoadingBackground", present<DynamicLoadingBackground>},
};

/// Where the scene's data writes the object at that path, or else the scene's file.
std::string placeOf(const std::string& path) {
    const Json& scene = Templates::scene(Scene::currentName());
    const Json* node = &scene;
    for (const std::string& name : split(path, '/')) {
        const Json* children = node->find("children");
        node = children && children->isObject() ? children->find(name) : nullptr;
        if (!node) break;
    }
    std::string written = node && node != &scene ? node->placeWithin() : scene.place();
    if (written != scene.place()) return written;
    const std::string anywhere = scene.placeWithin();
    return anywhere.substr(0, anywhere.rfind(':'));
}

/// The place of the object that bears the name, which is where a missing component is likeliest to belong.
std::string placeOfNamed(const std::string& name) {
    const Ref<Object> named = Scene::find(name);
    return placeOf(named ? named->path() : "");
}

}  // namespace

void checkFirstScene() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) {
        Log::fault(placeOfNamed("Camera") + ": there is no main camera, which play needs");
    } else if (!camera->object().keptAcrossScenes()) {
        Log::fault(fmt::format("{}: the main camera on \"{}\" is not kept across scenes, and play needs it in each",
                               placeOf(camera->object().path()), camera->object().path()));
    }
    for (const Manager& manager : managers) {
        if (!manager.present())
            Log::fault(fmt::format("{}: there is no {}, which play needs", placeOfNamed(manager.name), manager.name));
    }
}

}  // namespace ombrevale
