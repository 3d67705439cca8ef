/*
 * Turns names in scene data into component types and objects, and C++ types into the short names
 * under which the registry files them.
 */
#include "platform/scene/component_registry.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "platform/core/strings.h"
#include "platform/scene/scene.h"

namespace ombrevale {

std::string plainTypeName(const std::type_info& type) {
    // "ombrevale::(anonymous namespace)::Door" becomes "Door": the outer namespace goes first,
    // then the inner one.
    return replaceAll(replaceAll(boost::core::demangle(type.name()), "ombrevale::", ""), "(anonymous namespace)::", "");
}

Object& resolveReference(const Json& path, const ReadRules& rules) {
    if (!rules.origin) path.fail("an object cannot be named here");
    Object* target = Scene::findNearest(path.asText(), *rules.origin);
    if (!target)
        path.fail(fmt::format("there is no object \"{}\" as seen from \"{}\"", path.asText(), rules.origin->path()));
    return *target;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    const auto type = types_.find(name);
    // Points into the map's own node, so adding further types leaves it valid.
    return type == types_.end() ? nullptr : &type->second;
}

}  // namespace ombrevale
