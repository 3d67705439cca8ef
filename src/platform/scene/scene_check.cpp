#include "platform/scene/scene_check.h"

#include <fmt/format.h>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "platform/engine.h"
#include "platform/scene/component_registry.h"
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

/// Where the data that built an object wrote a component's field, or else the component, or else the object.
std::string placeOf(const Json& node, std::string_view component, std::string_view field) {
    const Json* written = node.isObject() ? node.find(component) : nullptr;
    const Json* value = written && written->isObject() ? written->find(field) : nullptr;
    return (value ? *value : written ? *written : node).placeWithin();
}

/// Each reference that a component needs and that its data leaves empty, below an object built from `node`.
void checkNeeds(const Object& object, const Json& node) {
    for (const auto& [name, type] : Engine::current().registry().types()) {
        const Component* component = type.needed.empty() ? nullptr : type.findOn(object);
        if (!component) continue;
        for (const auto& [field, is_set] : type.needed) {
            if (is_set(*component)) continue;
            Log::fault(fmt::format("{}: {}.{} on \"{}\" refers to nothing, and the game cannot do without it",
                                   placeOf(node, name, field), name, field, object.path()));
        }
    }
    const Json* children = node.isObject() ? node.find("children") : nullptr;
    for (const Object* child : object.childList()) {
        // A child that code made, or whose key reached it through a path, is checked against its parent's place.
        const Json* child_node = children && children->isObject() ? children->find(child->name) : nullptr;
        checkNeeds(*child, child_node ? *child_node : node);
    }
}

void buildAside(const Json& node, const std::string& name) {
    SceneBuilder builder;
    Object& root = builder.add(node, name.substr(name.rfind('/') + 1), nullptr);
    root.destroy();
    builder.finish(false);
    checkSounds(root, name);
    checkNeeds(root, node);
    Engine::current().world().endFrame();
}

}  // namespace

void checkScenesAndTemplates() {
    const Json& running = Templates::scene(Scene::currentName());
    const Json* roots = running.find("children");
    for (const Object* root : Scene::roots()) {
        checkSounds(*root, root->name);
        const Json* node = roots ? roots->find(root->name) : nullptr;
        checkNeeds(*root, node ? *node : running);
    }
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
