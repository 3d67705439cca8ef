/*
 * Builds scene and template trees in two passes. Expander first loads a file and lays its nodes
 * over the templates they name, going down through the children; fillInNode then walks the merged
 * tree from the root and puts values in place of `$` parameters. Merging must come first, because
 * a parameter written in a template can take its value from a node that uses it. The engine-local
 * tables cache both stages across calls, while a node passed to resolve is worked out anew.
 */
#include "platform/scene/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/engine_local.h"
#include "platform/data/resources.h"

namespace ombrevale {
namespace {

constexpr std::string_view template_folder = "templates/";

EngineLocal<std::set<std::string>> expanded_before;
EngineLocal<std::map<std::string, Json>> expanded_files;
EngineLocal<std::map<std::string, Json>> resolved_files;
EngineLocal<std::set<std::string>> used_by_others;

/// Merges templates and what is written over them.
class Expander {
public:
    Json file(const std::string& path) {
        if (const auto known = expanded_files->find(path); known != expanded_files->end()) return known->second;
        open_files_.push_back(path);
        Json result = expand(Resources::json(path));
        open_files_.pop_back();
        // The largest files are used once, and a copy of each at every depth would be most of the time to boot.
        if (!expanded_before->insert(path).second) (*expanded_files)[path] = result;
        return result;
    }

    Json expand(const Json& node) {
        const Json* base = node.find("template");
        Json result = base ? baseTemplate(*base) : Json::object();
        // The template's own name must not pass to the node that uses it; overlay sets the node's
        // name if it gives one.
        result.erase("name");
        overlay(result, node);
        return result;
    }

private:
    Json baseTemplate(const Json& name) {
        const std::string path = std::string(template_folder) + name.asText();
        if (!Resources::exists(path)) name.fail(fmt::format("there is no template \"{}\"", name.asText()));
        // Children are expanded while their file is still on this stack, so a template placed
        // somewhere inside itself is caught as well as one that extends itself.
        if (std::ranges::find(open_files_, path) != open_files_.end()) {
            name.fail(fmt::format("the template \"{}\" extends or contains itself", name.asText()));
        }
        used_by_others->insert(name.asText());
        return file(path);
    }

    void overlay(Json& target, const Json& node) {
        for (const auto& [key, value] : node.members()) {
            if (key == "template" || key == "comment") continue;
            if (key == "children") {
                for (const auto& [name, child] : value.members()) {
                    if (name != "comment" || !child.isText()) overlayChild(target, name, child);
                }
            } else if (value.isNull()) {
                // Null removes an inherited value at this level only: a null deeper inside an
                // object goes through merge and is stored as null.
                if (!target.find(key)) value.fail(fmt::format("there is no \"{}\" to remove", key));
                target.erase(key);
            } else {
                merge(target, key, value);
            }
        }
    }

    // Follows a path one name at a time: "panel/title" finds the child "panel" and calls itself
    // with "title". Only the last name may be new, and then only if its node is not null.
    void overlayChild(Json& parent, std::string_view path, const Json& node) {
        Json& children = parent.find("children") ? *parent.find("children") : parent.set("children", Json::object());
        const std::string_view name = path.substr(0, path.find('/'));
        const bool deeper = name.size() < path.size();
        Json* present = children.find(name);
        if (!present && (deeper || node.isNull())) node.fail(fmt::format("there is no child \"{}\"", name));

        if (deeper) {
            overlayChild(*present, path.substr(name.size() + 1), node);
        } else if (node.isNull()) {
            children.erase(name);
        } else if (present && !node.find("template")) {
            overlay(*present, node);
        } else {
            children.set(name, expand(node));
        }
    }

    static void merge(Json& target, const std::string& key, const Json& value) {
        Json* present = target.find(key);
        // Only two objects merge key by key; arrays and plain values are replaced whole. {"size":
        // {"x": 5}} over {"size": {"x": 1, "y": 2}} gives x 5 and keeps y 2.
        if (!present || !present->isObject() || !value.isObject()) {
            target.set(key, value);
            return;
        }
        for (const auto& [inner_key, inner_value] : value.members()) merge(*present, inner_key, inner_value);
    }

    std::vector<std::string> open_files_;
};

/// The parameters of one object, and through `outer` those of its ancestors.
struct Scope {
    const Json* parameters = nullptr;
    const Scope* outer = nullptr;
};

bool isParameter(const Json& value) {
    // A lone "$" is ordinary text.
    return value.isText() && value.asText().size() > 1 && value.asText().starts_with('$');
}

void fillIn(Json& value, const Scope* scope, int depth = 0);

Json parameterValue(const Json& use, const Scope* scope, int depth) {
    constexpr int longest_chain = 16;
    // Each parameter found inside a parameter's value adds one to the depth, so "a": "$b" with
    // "b": "$a" stops at depth 17 instead of recursing without end.
    if (depth > longest_chain) use.fail("parameters refer to each other");
    for (; scope; scope = scope->outer) {
        const Json* given = scope->parameters ? scope->parameters->find(use.asText().substr(1)) : nullptr;
        // "caption": "$caption" hands on the value from further out.
        if (!given || (given->isText() && given->asText() == use.asText())) continue;
        Json value = *given;
        // Filled in from the scope that gave the value, not the one that used it, so a name inside
        // it means what it meant where it was written. Working on a copy leaves the original open
        // for other uses.
        fillIn(value, scope, depth + 1);
        return value;
    }
    use.fail(fmt::format("the parameter \"{}\" has no value", use.asText()));
}

void fillIn(Json& value, const Scope* scope, int depth) {
    if (isParameter(value)) {
        value = parameterValue(value, scope, depth);
    } else if (value.isArray()) {
        for (Json& item : value.items()) fillIn(item, scope, depth);
    } else if (value.isObject()) {
        for (Json::Member& member : value.members()) fillIn(member.value, scope, depth);
    }
}

void fillInNode(Json& node, const Scope* outer) {
    const Scope scope{node.find("parameters"), outer};
    for (auto& [key, value] : node.members()) {
        if (key == "children") {
            for (Json::Member& child : value.members()) fillInNode(child.value, &scope);
        } else if (key != "parameters") {
            fillIn(value, &scope);
        }
    }
    // The scopes of the children point to these parameters, so they can go only after the whole
    // subtree is filled in.
    node.erase("parameters");
}

const Json& resolvedFile(const std::string& path) {
    if (const auto known = resolved_files->find(path); known != resolved_files->end()) return known->second;
    Json node = Expander{}.file(path);
    fillInNode(node, nullptr);
    // References into a std::map stay valid as entries are added, so callers may hold on to the
    // result. Nothing is stored if an earlier step throws.
    return (*resolved_files)[path] = std::move(node);
}

}  // namespace

const Json& Templates::named(std::string_view path) {
    return resolvedFile(std::string(template_folder).append(path));
}

const Json& Templates::scene(std::string_view name) {
    return resolvedFile(std::string("scenes/").append(name));
}

Json Templates::resolve(const Json& node) {
    Json result = Expander{}.expand(node);
    fillInNode(result, nullptr);
    return result;
}

void Templates::expandOnly(const std::string& path) {
    Expander{}.file(std::string(template_folder) + path);
}

bool Templates::isUsedByOthers(const std::string& path) {
    return used_by_others->contains(path);
}

}  // namespace ombrevale
