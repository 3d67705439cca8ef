/*
 * Turns resolved data into objects in two passes. Adding walks the tree, applies each object's
 * plain properties, attaches its components and queues their unread fields; finishing reads those
 * fields and then activates the topmost objects together. The queue holds pointers into the data,
 * so the nodes must stay in place between the passes.
 */
#include "platform/scene/scene_builder.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"

namespace ombrevale {
namespace {

constexpr std::string_view bad_data = "Bad scene data";

struct Properties {
    std::string name;
    bool active = true;
    std::string tag;
    int layer = 0;
    Vec3 position;
    float rotation = 0;
    Vec3 scale = Vec3::all(1);
    Layout layout;

    /// Answers false for a key that is no property.
    bool read(const Json::Member& member) {
        // Answers true on a key match, even if the value equals the default. The chain of || below
        // stops there, while a component's key falls through to false.
        const auto take = [&member](std::string_view key, auto& value) {
            if (member.key == key) readJson(member.value, value);
            return member.key == key;
        };
        // Checked before the read, so a layer of -1 fails here and the default 0 stays.
        if (member.key == "layer" && (member.value.asInt() < 0 || member.value.asInt() >= Physics::layer_count)) {
            member.value.fail(fmt::format("layers run from 0 to {}", Physics::layer_count - 1));
        }
        return take("name", name) || take("active", active) || take("tag", tag) || take("layer", layer) ||
               take("position", position) || take("rotation", rotation) || take("scale", scale) ||
               take("size", layout.size) || take("stretch", layout.stretch) || take("anchor", layout.anchor) ||
               take("pivot", layout.pivot);
    }

    // Writes every property, so keys that the data leaves out set their defaults, such as a scale
    // of 1.
    void applyTo(Object& object) const {
        object.name = name;
        object.tag = tag;
        object.setLayer(layer);
        object.setLocalPosition(position);
        object.setLocalRotation(rotation);
        object.setLocalScale(scale);
        object.setLayout(layout);
    }
};

}  // namespace

Object& SceneBuilder::add(const Json& node, std::string name, Object* parent) {
    Object& object = Engine::current().world().make(name, parent);
    // The name passed in is a fallback, which a "name" key in the data replaces.
    Properties properties{std::move(name)};
    for (const Json::Member& member : node.members()) {
        guarded(bad_data, [&] {
            if (member.key != "children" && !properties.read(member)) addComponent(object, member);
        });
    }
    properties.applyTo(object);

    // The topmost objects stay inactive until their fields are read, which keeps all callbacks back.
    if (properties.active && depth_ == 0) to_activate_.push_back(&object);
    // A descendant can be marked active at once, because the topmost object above it is still
    // inactive.
    if (properties.active && depth_ > 0) object.setActive(true);
    ++depth_;
    addChildren(node, &object);
    --depth_;
    return object;
}

// Each key under "children" is that child's fallback name. Called directly rather than from `add`,
// it runs at depth 0, so each child counts as topmost and waits for `finish`.
void SceneBuilder::addChildren(const Json& node, Object* parent) {
    const Json* children = node.find("children");
    if (!children) return;
    for (const auto& [name, child] : children->members()) add(child, name, parent);
}

void SceneBuilder::addComponent(Object& object, const Json::Member& entry) {
    // Only the part before '#' picks the type, so "Foo#2" makes a Foo, and one object can carry
    // two of them under distinct keys.
    const ComponentType* type = Engine::current().registry().find(entry.key.substr(0, entry.key.find('#')));
    if (!type) entry.value.fail(fmt::format("unknown component \"{}\"", entry.key));
    if (!entry.value.isObject()) entry.value.fail("expected the component's fields");
    unread_.push_back({&object.attach(type->make()), type, &entry.value});
}

// Each field has its own guard, so a bad one does not stop the next. The key "enabled" is handled
// here for every component type and never reaches `readField`.
void SceneBuilder::finish(bool activate) {
    for (const Unread& unread : unread_) {
        for (const Json::Member& field : unread.fields->members()) {
            guarded(bad_data, [&] {
                if (field.key == "enabled") return unread.component->setEnabled(field.value.asBool());
                unread.type->readField(*unread.component, field, {.origin = &unread.component->object()});
            });
        }
    }
    if (activate) Engine::current().world().setActive(to_activate_, true);
}

}  // namespace ombrevale
