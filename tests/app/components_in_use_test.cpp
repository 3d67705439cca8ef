#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/components/components.h"
#include "app/folders.h"
#include "platform/data/json.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

/// Registered, yet placed by no scene or template, each for the reason given.
const std::set<std::string, std::less<>> unplaced_on_purpose = {
    // Nothing in the game uses these.
    "Bouncy",              // Nothing calls its setup, which only code could give a collider and a lifetime.
    "GameSaver",           // Nothing calls it, and nothing writes it to a file.
    "HitMeStatus",         // Kept in the model; the monsters' health bar is HitMeStatusBar.
    "Meter",               // No operation of the game draws it.
    "MyInputField",        // No operation of the game gives it a callback to forward to.
    "ScreenshotHelper",    // It has no operations.
    "Stat_Change_Floaty",  // No part of the game shows a signed change with it.
    "Stun",                // The older slow, which no part of the game adds.
    // It acts when it starts, and a pooled effect starts once, so it would retire only the first issue; the game's
    // short-lived effects end by their own timers.
    "SignalRetired",
    // No holder is handed children to throw away: what the game moves under another object is pooled or kept by an
    // owner, and destroying it would pull it from under them.
    "Junk",
    // Placed as its subclass, the difficulty button.
    "MySelectable",
    // Made by code: a fake player for each script of the autoplay command, and a node for each waypoint of a map.
    "FakePlayer",
    "WaypointNode",
};

/// The keys of an object that are no component.
bool isPropertyKey(std::string_view key) {
    static const std::set<std::string, std::less<>> properties = {
        "name", "active",  "tag",    "layer", "position", "rotation",   "scale",
        "size", "stretch", "anchor", "pivot", "template", "parameters", "comment",
    };
    return properties.contains(key);
}

/// Collects the components that an object of scene data and its children name ("CircleCollider#2" is a
/// CircleCollider). A component set to null is being removed, and so counts as no use.
void collectComponents(const Json& node, std::set<std::string, std::less<>>& found) {
    if (!node.isObject()) return;
    for (const Json::Member& member : node.members()) {
        if (member.key == "children") {
            for (const Json::Member& child : member.value.members()) collectComponents(child.value, found);
        } else if (!isPropertyKey(member.key) && !member.value.isNull()) {
            found.insert(member.key.substr(0, member.key.find('#')));
        }
    }
}

std::set<std::string, std::less<>> componentsInAssets() {
    std::set<std::string, std::less<>> found;
    const fs::path assets = defaultOptions().assets_folder;
    for (const char* folder : {"scenes", "templates"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            collectComponents(Json::parse(text.str(), entry.path().string()), found);
        }
    }
    return found;
}

// A component that no data places is either dead code or a feature that the player never meets.
TEST(ComponentsInUseTest, EveryRegisteredComponentIsPlacedBySomeSceneOrTemplate) {
    const auto placed = componentsInAssets();
    ASSERT_TRUE(placed.contains("Toy")) << "the scan found no towers; is the assets folder right?";

    std::vector<std::string> unplaced;
    for (const auto& [name, type] : gameComponents().types()) {
        if (!placed.contains(name) && !unplaced_on_purpose.contains(name)) unplaced.push_back(name);
    }
    EXPECT_TRUE(unplaced.empty()) << "placed nowhere: " << testing::PrintToString(unplaced);

    for (const std::string& name : unplaced_on_purpose) {
        EXPECT_FALSE(placed.contains(name)) << name << " is placed now: take it off the list";
        EXPECT_TRUE(gameComponents().find(name)) << name << " is no longer registered: take it off the list";
    }
}

}  // namespace
}  // namespace ombrevale
