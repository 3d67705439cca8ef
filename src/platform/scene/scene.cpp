/*
 * Creates, builds and looks up objects in the current engine's world, keeping no state of its own.
 * Templates and inline data are resolved first, then pass through one short-lived builder that
 * adds the objects, reads their fields and may activate them. Lookups by name go breadth-first
 * from a set of starting objects, so a shallow match beats a deeper one.
 */
#include "platform/scene/scene.h"

#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "platform/engine.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace ombrevale {
namespace {

Object& buildResolved(const Json& node, std::string_view template_path, Object* parent, bool activate) {
    SceneBuilder builder;
    // The text after the last slash is the default name: "ui/button" gives "button". Without a
    // slash, npos + 1 wraps to 0 and keeps the whole path.
    Object& object = builder.add(node, std::string(template_path.substr(template_path.rfind('/') + 1)), parent);
    builder.finish(activate);
    return object;
}

// Appends children to its own copy of the queue while walking it, so it goes by index, which
// survives a reallocation. "hud/pause" splits into "hud" and "./pause"; a "hud" without that
// descendant is passed over and the search goes on.
Ref<Object> shallowest(std::vector<Object*> queue, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string rest = std::string(".").append(path.substr(first.size()));
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Object& object = *queue[i];
        if (const Ref<Object> match = object.name == first ? object.find(rest) : nullptr) return match;
        queue.insert(queue.end(), object.childList().begin(), object.childList().end());
    }
    return nullptr;
}

}  // namespace

Ref<Object> Scene::create(std::string name, Object* parent) {
    Object& object = Engine::current().world().make(std::move(name), parent);
    object.setActive(true);
    return &object;
}

bool Scene::hasTemplate(std::string_view path) {
    return Resources::exists(std::string("templates/").append(path));
}

Ref<Object> Scene::instantiate(std::string_view path, Object* parent, bool activate) {
    Ref<Object> object;
    guarded("Bad template", [&] { object = &buildResolved(Templates::named(path), path, parent, activate); });
    return object;
}

Ref<Object> Scene::build(const Json& node, Object* parent, bool activate) {
    Ref<Object> object;
    guarded("Bad scene data", [&] {
        const Json* base = node.find("template");
        object = &buildResolved(Templates::resolve(node), base ? base->asText() : "object", parent, activate);
    });
    return object;
}

bool Scene::exists(std::string_view name) {
    return Resources::exists(std::string("scenes/").append(name));
}

std::shared_ptr<SceneLoad> Scene::load(std::string name) {
    return Engine::current().world().load(std::move(name));
}

const std::string& Scene::currentName() {
    return Engine::current().world().sceneName();
}

const std::vector<Object*>& Scene::roots() {
    return Engine::current().world().roots();
}

Ref<Object> Scene::find(std::string_view path) {
    return shallowest(roots(), path);
}

// Widens the search one ancestor at a time, so a match below the origin wins over one beside it,
// and other roots come last.
Ref<Object> Scene::findNearest(std::string_view path, Object& origin) {
    if (path.starts_with('.')) return origin.find(path);
    for (Object* around = &origin; around; around = around->parent()) {
        if (const Ref<Object> match = shallowest({around}, path)) return match;
    }
    return find(path);
}

}  // namespace ombrevale
