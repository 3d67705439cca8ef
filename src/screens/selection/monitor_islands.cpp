/*
 * Keeps the index of the level's islands, answers lookups in it and sets up islands and paths for
 * a level. RegisterIslands fills the islands list, and the other island methods walk that list, so
 * it must run before them. InitLevel may flip island types, then hides the highlighted path and
 * the arrows.
 */
#include "screens/selection/monitor.h"

#include "controls/widget_parts.h"
#include "flow/peripheral.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/drawing/sprite_renderer.h"
#include "screens/motion/fade_me.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

namespace {

constexpr float flip_chance = 0.2f;

// The sprite and the hidden flag change together, so that what is drawn and what the island
// reports agree.
void showIsland(Island_Button& island, bool show) {
    setShown(island.My_sprite(), show);
    island.setHidden(!show);
}

}  // namespace

void Monitor::RegisterIslands() {
    islands.clear();
    for (const Ref<Object>& child : islands_parent->children()) {
        const auto island = child->getInChildren<Island_Button>();
        if (!island) continue;
        island->setID();
        island->setHidden(false);
        // The first island keeps a repeated name. A later one has its ID set and is unhidden, but
        // stays out of the index, so no lookup or loop here reaches it.
        if (findIsland(child->name)) {
            Log::error("Two islands have the same name: " + child->name + "\n");
        } else {
            islands.emplace_back(child->name, island);
        }
    }
}

// An exact, linear search that gives null for an unknown name. Callers rely on that null, for
// instance when they pass the key bad.
Ref<Island_Button> Monitor::findIsland(const std::string& name) const {
    for (const auto& [key, island] : islands) {
        if (key == name) return island;
    }
    return nullptr;
}

Ref<Island_Button> Monitor::getIslandByID(const std::string& id) const {
    for (const auto& [key, island] : islands) {
        if (island->ID == id) return island;
    }
    return nullptr;
}

Ref<Island_Button> Monitor::getEmptyInvisibleIsland() const {
    for (const auto& [key, island] : islands) {
        // Takes the first match in scene order, or null when each invisible island is blocked.
        if (island->invisible && !island->isBlocked()) return island;
    }
    return nullptr;
}

Ref<Toy> Monitor::getInvisibleHero(RuneType runeType) const {
    for (const auto& [key, island] : islands) {
        // A hero counts as parked only on an invisible, blocked island; one on a visible island is
        // not found.
        const Ref<Toy> parked = island->invisible && island->isBlocked() ? island->my_toy : nullptr;
        if (parked && parked->runetype == runeType) return parked;
    }
    return nullptr;
}

void Monitor::ShowIslandSprites(bool show, IslandType type) {
    for (const auto& [key, island] : islands) {
        // Compares the island's present type, so islands that flipIslands changed count under
        // their new one.
        if (island->island_type == type) showIsland(*island, show);
    }
}

void Monitor::ShowIslandSprite(bool show, const std::string& name) {
    for (const auto& [key, island] : islands) {
        // The name is that of the island's parent, not the key in the index, so one call can match
        // several islands.
        if (island->parent && island->parent->name == name) showIsland(*island, show);
    }
}

void Monitor::ResetIslands() {
    for (const auto& [key, island] : islands) island->ResetIslandType();
}

void Monitor::InitLevel() {
    flipIslands();
    setHighlightedPath(false, true);
    DisablePaths();
}

void Monitor::flipIslands() {
    const bool flipping = Peripheral::Instance->difficulty != Difficulty::Normal;
    for (const auto& [key, island] : islands) {
        IslandType type = island->island_type;
        // Off Normal, an island without a forced type flips when the draw is below 0.2: 0.15 flips
        // it, 0.6 does not. A permanent island turns temporary, and one of another type turns
        // permanent.
        if (flipping && !island->force_type && Random::real(0, 1) < flip_chance) {
            type = type == IslandType::Permanent ? IslandType::Temporary : IslandType::Permanent;
        }
        island->island_type = type;
        // Runs for unflipped islands and on Normal too, so each island has its type applied.
        island->ChangeType(type, true);
    }
}

void Monitor::setHighlightedPath(bool set, bool instantly) {
    if (!highlighted_path) return;
    Object& path = highlighted_path->object();
    // The instant way only switches the object and starts no fade.
    if (instantly) {
        path.setActive(set);
        return;
    }
    // A path already in the wanted state is left alone, so repeated calls do not start the fade
    // again.
    if (set == path.activeSelf()) return;

    if (const auto picture = highlighted_path->sprite_renderer) picture->color.a = set ? 1 : 0;
    if (set) {
        path.setActive(true);
    } else {
        highlighted_path->FadeOut();
    }
}

void Monitor::DisablePaths() {
    for (const Ref<Object>& arrow : path_arrows) setShown(arrow, false);
}

}  // namespace ombrevale
