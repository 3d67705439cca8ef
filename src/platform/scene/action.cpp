/*
 * Turns action texts from scene data into calls on components, and runs them.
 * Codec<Action>::read() hands each text to bind(), which splits it, looks up the class and
 * operation in the registry, finds a target starting from the origin and adds the call. Running an
 * action skips the targets that have died since.
 */
#include "platform/scene/action.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"

namespace ombrevale {
namespace {

/// The pieces of "path:Class.Operation(argument)".
struct Binding {
    std::string path;
    std::string type;
    std::string operation;
    std::optional<Json> argument;

    explicit Binding(const Json& json) {
        std::string_view text = json.asText();
        // The argument is cut off first, so colons and dots inside it can't split the rest:
        // "a/b:Door.Open(1.5)" gives path "a/b", type "Door", operation "Open" and argument 1.5.
        if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
            argument = Json::parse(text.substr(open + 1, text.size() - open - 2), json.place());
            text = text.substr(0, open);
        }
        if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
            path = text.substr(0, colon);
            text.remove_prefix(colon + 1);
        }
        const std::size_t dot = text.find('.');
        if (dot == std::string_view::npos) json.fail("expected an action such as \"Class.Operation\"");
        type = text.substr(0, dot);
        operation = text.substr(dot + 1);
    }
};

Component* findBelow(const std::vector<Object*>& objects, const ComponentType& type) {
    for (const Object* object : objects) {
        if (Component* own = type.findOn(*object)) return own;
        if (Component* deeper = findBelow(object->childList(), type)) return deeper;
    }
    return nullptr;
}

Component* findTarget(const Binding& binding, const ComponentType& type, Object& origin) {
    if (!binding.path.empty()) {
        // A path is binding: if the object it names lacks the component, the search doesn't go on
        // elsewhere.
        const Object* named = Scene::findNearest(binding.path, origin);
        return named ? type.findOn(*named) : nullptr;
    }
    // The origin and its parents come before the rest of the scene, so a control prefers the
    // component it sits under.
    for (const Object* above = &origin; above; above = above->parent()) {
        if (Component* component = type.findOn(*above)) return component;
    }
    return findBelow(Scene::roots(), type);
}

void bind(const Json& json, Action& action, const ReadRules& rules) {
    const Binding binding(json);
    const ComponentType* type = Engine::current().registry().find(binding.type);
    if (!type) json.fail(fmt::format("unknown component \"{}\"", binding.type));
    const auto operation = type->operations.find(binding.operation);
    if (operation == type->operations.end())
        json.fail(fmt::format("{} has no operation \"{}\"", binding.type, binding.operation));
    Component* target = rules.origin ? findTarget(binding, *type, *rules.origin) : nullptr;
    if (!target) json.fail(fmt::format("there is no {} for \"{}\"", binding.type, json.asText()));

    // The raw pointer is used only while the lifetime kept by add() is alive, and call refers into
    // the registry, whose entry must outlive the action. An argument in the text wins over the
    // control's value.
    action.add(*target, [target, &call = operation->second, argument = binding.argument](const Json& value) {
        call(*target, argument ? *argument : value);
    });
}

}  // namespace

void Action::add(const Component& target, Call call) {
    calls_.push_back({target.trackedLifetime(), std::move(call)});
}

void Action::operator()() const {
    (*this)(Json{});
}

void Action::operator()(const Json& value) const {
    // Runs over a copy, since a call may change or clear this very action.
    for (const BoundCall& bound : std::vector(calls_)) {
        if (bound.target.alive()) guarded("In a control's action", [&] { bound.call(value); });
    }
}

void Codec<Action>::read(const Json& json, Action& action, const ReadRules& rules) {
    action.clear();
    if (json.isNull()) return;
    if (!json.isArray()) return bind(json, action, rules);
    for (const Json& item : json.items()) bind(item, action, rules);
}

}  // namespace ombrevale
