#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/data/fields.h"
#include "platform/scene/action.h"
#include "platform/scene/component.h"

namespace ombrevale {

class AnimatorController;
class PhysicsMaterial;
class Sprite;

/// What scene data knows of one component class.
struct ComponentType {
    using Operation = std::function<void(Component&, const Json& argument)>;

    std::unique_ptr<Component> (*make)() = nullptr;
    Component* (*findOn)(const Object&) = nullptr;
    void (*readField)(Component&, const Json::Member&, const ReadRules&) = nullptr;
    std::map<std::string, Operation, std::less<>> operations;
    /// The references that it cannot do without, by field name, each with a test of whether it is set.
    std::vector<std::pair<std::string, bool (*)(const Component&)>> needed;
};

/// The class's name without its namespace.
std::string plainTypeName(const std::type_info& type);
/// The object that a reference in scene data names. Throws a `DataError` when there is none.
Object& resolveReference(const Json& path, const ReadRules& rules);

/// The components that scene data can name: `registry.add<MyButton>().operation("OnClick", &MyButton::OnClick)`.
///
/// The types of a component's `Ref` fields must be complete where it is added.
class ComponentRegistry {
public:
    template <class T>
    class Entry {
    public:
        explicit Entry(ComponentType& type) : type_(type) {}

        /// Lets controls call a method that takes nothing or one value.
        template <class Owner, class Result, class... Argument>
        Entry& operation(const char* name, Result (Owner::*method)(Argument...)) {
            return bind<Argument...>(name, method);
        }
        template <class Owner, class Result, class... Argument>
        Entry& operation(const char* name, Result (Owner::*method)(Argument...) const) {
            return bind<Argument...>(name, method);
        }

        /// Names a reference that the class uses without asking, so that `check` refuses data that leaves it empty.
        template <auto Member>
        Entry& needs(const char* field) {
            type_.needed.emplace_back(
                field, [](const Component& component) { return static_cast<const T&>(component).*Member != nullptr; });
            return *this;
        }

    private:
        template <class... Argument>
        Entry& bind(const char* name, auto method) {
            static_assert(sizeof...(Argument) <= 1);
            type_.operations[name] = [method](Component& target, [[maybe_unused]] const Json& argument) {
                (static_cast<T&>(target).*method)(fromJson<std::decay_t<Argument>>(argument)...);
            };
            return *this;
        }

        ComponentType& type_;
    };

    template <class T>
    Entry<T> add() {
        ComponentType& type = types_[plainTypeName(typeid(T))];
        type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        type.findOn = [](const Object& object) -> Component* { return object.get<T>().get(); };
        type.readField = [](Component& component, const Json::Member& member, const ReadRules& rules) {
            std::span<const FieldReader> fields;
            if constexpr (Described<T>) fields = detail::readersOf<T>(detail::FieldsOf<T>{});
            detail::readField(member, &static_cast<T&>(component), fields, detail::aliasesOf<T>(), rules);
        };
        return Entry<T>{type};
    }

    const ComponentType* find(std::string_view name) const;
    const std::map<std::string, ComponentType, std::less<>>& types() const { return types_; }

private:
    std::map<std::string, ComponentType, std::less<>> types_;
};

/// A path to an object, or to the object that carries the component; null for none.
template <class T>
struct Codec<Ref<T>> {
    static void read(const Json& json, Ref<T>& reference, const ReadRules& rules) {
        reference = nullptr;
        if (json.isNull()) return;
        Object& target = resolveReference(json, rules);
        if constexpr (std::is_same_v<T, Object>) {
            reference = &target;
        } else {
            reference = target.get<T>();
            if (!reference) json.fail("\"" + target.path() + "\" has no " + plainTypeName(typeid(T)));
        }
    }
};

/// The resource's path; null for none.
template <class T>
struct ResourceCodec {
    static void read(const Json& json, T& resource, const ReadRules& /*rules*/) {
        resource = json.isNull() ? T{} : T::find(json.asText());
        if (!json.isNull() && !resource)
            json.fail("there is no " + plainTypeName(typeid(T)) + " \"" + json.asText() + '"');
    }
};

template <class T>
requires std::same_as<T, Sprite> || std::same_as<T, AnimatorController> || std::same_as<T, PhysicsMaterial>
struct Codec<T> : ResourceCodec<T> {
};

template <>
struct Codec<Action> {
    static void read(const Json& json, Action& action, const ReadRules& rules);
};

}  // namespace ombrevale
