#include "platform/scene/scene_check.h"

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "platform/engine.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace ombrevale {
namespace {

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names = Resources::list(folder);
    for (std::string& name : names) name.erase(0, folder.size() + 1);
    return names;
}

void checkSounds(const Object& root, const std::string& name) {
    for (const Ref<AudioSource>& source : root.getAllInChildren<AudioSource>()) {
        if (!Audio::exists(source->clip)) Log::fault(name + ": there is no sound \"" + source->clip + '"');
    }
}

void buildAside(const Json& node, const std::string& name) {
    SceneBuilder builder;
    Object& root = builder.add(node, name.substr(name.rfind('/') + 1), nullptr);
    root.destroy();
    builder.finish(false);
    checkSounds(root, name);
    Engine::current().world().endFrame();
}

}  // namespace

void checkScenesAndTemplates() {
    for (const Object* root : Scene::roots()) checkSounds(*root, root->name);
    for (const std::string& name : namesIn("scenes")) {
        if (name != Scene::currentName()) guarded("Bad scene", [&] { buildAside(Templates::scene(name), name); });
    }

    // A template that others place or extend may lean on them for names and parameters, and is checked through them.
    std::vector<std::string> names = namesIn("templates");
    std::erase_if(
        names, [](const std::string& name) { return !guarded("Bad template", [&] { Templates::expandOnly(name); }); });
    for (const std::string& name : names) {
        if (!Templates::isUsedByOthers(name))
            guarded("Bad template", [&] { buildAside(Templates::named(name), name); });
    }
}

}  // namespace ombrevale
