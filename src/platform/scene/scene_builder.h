#pragma once

#include <string>
#include <vector>

#include "platform/data/json.h"

namespace ombrevale {

class Component;
class Object;
struct ComponentType;

/// Makes objects from resolved scene data: first all objects, then all fields, so that references may point forwards.
///
/// Each mistake in the data is logged as a fault and skipped, so that one run shows them all.
/// The data must outlive the builder.
class SceneBuilder {
public:
    Object& add(const Json& node, std::string name, Object* parent);
    void addChildren(const Json& node, Object* parent);
    void finish(bool activate);

private:
    struct Unread {
        Component* component;
        const ComponentType* type;
        const Json* fields;
    };

    void addComponent(Object& object, const Json::Member& entry);

    int depth_ = 0;
    std::vector<Object*> to_activate_;
    std::vector<Unread> unread_;
};

}  // namespace ombrevale
