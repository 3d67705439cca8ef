/*
 * Turns a map's layout into scene objects below an inactive copy of the map template, and switches
 * the copy on at the end. The component loads the layout first and then drives one MapBuilder
 * through pictures, paths, islands and overpasses. The builder hangs what it makes below parts of
 * the template and registers it with the template's Monitor and WaypointMultiPathfinder. It keeps
 * only references to the layout and the root, so both must outlive it.
 */
#include "content/maps/level_map.h"

#include <fmt/format.h>

#include "content/maps/map_layout.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "monsters/pathfinding/waypoint_node.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "screens/selection/monitor.h"
#include "towers/island_button.h"

namespace ombrevale {
namespace {

/// The map camera takes the map's width to be the background's scale times this.
constexpr float width_per_scale = 20.381842f;
// The reader spaces waypoints at most 0.5 units apart, so neighbouring arrows stand at most one
// unit apart along the path.
constexpr std::size_t waypoints_per_arrow = 2;

std::string overpassPicture(EnvType environment) {
    switch (environment) {
        case EnvType::DarkForest: return "Props/dark_forest_overpass";
        case EnvType::Desert: return "Props/desert_overpass";
        case EnvType::DarkDesert: return "Props/dark_desert_overpass";
        default: return "Props/forest_overpass";
    }
}

/// Fills an inactive copy of the map template, so that its components find everything in place when they are created.
class MapBuilder {
public:
    MapBuilder(const MapLayout& layout, Object& root) : layout_(layout), root_(root), monitor_(*root.get<Monitor>()) {}

    void paint(const std::string& name) {
        // A map 20.381842 units wide gets scale 1, and one twice as wide gets scale 2.
        const float scale = layout_.size.x / width_per_scale;
        monitor_.background_image->object().setLocalScale({scale, scale, 1});
        // The inverse cancels the background's scale: at scale 2 the land gets 0.5, so what hangs
        // below it keeps its own size.
        part("background/land").setLocalScale({1 / scale, 1 / scale, 1});
        setPicture("background/land", "Levels/Maps/" + name);
        setPicture("glow", "Levels/Maps/" + name + "_glow");
        setPicture("highlighted_path", "Levels/Maps/" + name + "_roads");
        for (const Vec2 lantern : layout_.lanterns) place("Levels/lantern_light", part("lanterns"), lantern);
    }

    void layPaths() {
        part("castle_gate").setPosition(layout_.castle.position);
        auto& graphs = root_.get<WaypointMultiPathfinder>()->paths;
        for (const MapPath& path : layout_.paths) {
            const std::size_t index = graphs.size();
            // The index is taken before the push, so in an empty list the first graph hangs below
            // path_0 and its arrows are called arrows_0.
            graphs.push_back(makeGraph(path, *Scene::create(fmt::format("path_{}", index), &part("paths"))));
            monitor_.path_arrows.push_back(makeArrows(path, fmt::format("arrows_{}", index)));
        }
    }

    void placeIslands() {
        monitor_.castle_island = makeCastleIsland(layout_.castle);
        // Only the real and the fake castles are registered with the monitor here; ordinary
        // islands are just placed.
        for (const MapIsland& fake : layout_.fake_castles) monitor_.fake_castles.push_back(makeCastleIsland(fake));
        for (const MapIsland& island : layout_.islands) makeIsland(island);
    }

    void placeOverpasses() {
        monitor_.enable_overpasses = !layout_.overpasses.empty();
        for (const Vec2 position : layout_.overpasses) {
            // Below the land, so that night tints it too.
            const Object& overpass = place("Levels/overpass", part("background/land"), position);
            overpass.getInChildren<SpriteRenderer>()->sprite = Sprite::load(overpassPicture(layout_.environment));
        }
    }

private:
    Object& part(std::string_view path) const { return *root_.find(path); }

    void setPicture(std::string_view path, const std::string& picture) {
        part(path).get<SpriteRenderer>()->sprite = Sprite::load(picture);
    }

    static Object& place(std::string_view template_path, Object& parent, Vec2 position) {
        Object& placed = *Scene::instantiate(template_path, &parent);
        placed.setPosition(position);
        return placed;
    }

    /// Edges run both ways, because frightened monsters walk back.
    static WaypointSubPath makeGraph(const MapPath& path, Object& parent) {
        WaypointSubPath graph;
        for (const Vec2 position : path.waypoints) {
            const Ref<Object> object = Scene::create(fmt::format("waypoint_{}", graph.Map.size()), &parent);
            object->setPosition(position);
            const Ref<WaypointNode> node = object->add<WaypointNode>();
            // The link to the previous node is made before the push, while back() still is that
            // node; after it, the node would become its own neighbour.
            if (!graph.Map.empty()) {
                node->neighbors.push_back(graph.Map.back());
                graph.Map.back()->neighbors.push_back(node);
            }
            graph.Map.push_back(node);
        }
        // This needs at least one waypoint. The reader meets that by refusing paths shorter than
        // one unit.
        graph.start = graph.Map.front();
        graph.finish = graph.Map.back();
        return graph;
    }

    Ref<Object> makeArrows(const MapPath& path, std::string name) {
        Object& chain = place("Levels/path_arrows", part("path_arrows"), {});
        chain.name = std::move(name);
        const std::vector<Vec2>& points = path.waypoints;
        // Starting at 1 and stopping two short of the end keeps both neighbours of each arrow in
        // range. Eight waypoints give arrows at 1, 3 and 5; three or fewer give none.
        for (std::size_t i = 1; i + waypoints_per_arrow < points.size(); i += waypoints_per_arrow) {
            // The direction runs from the waypoint before to the one after, so an arrow in a bend
            // follows the curve rather than one of its edges.
            place("Levels/path_arrow", chain, points[i]).setRotation((points[i + 1] - points[i - 1]).angle());
        }
        return &chain;
    }

    Ref<Island_Button> makeIsland(const MapIsland& island) {
        Object& object = place("Levels/island", *monitor_.islands_parent, island.position);
        object.name = island.name;
        const Ref<Island_Button> button = object.getInChildren<Island_Button>();
        button->island_type = island.type;
        button->force_type = island.force_type;
        return button;
    }

    // The island is taken by value, so forcing its type leaves the layout unchanged.
    Ref<Island_Button> makeCastleIsland(MapIsland island) {
        island.force_type = true;
        return makeIsland(island);
    }

    const MapLayout& layout_;
    Object& root_;
    Monitor& monitor_;
};

}  // namespace

void LevelMap::onCreate() {
    // Loading comes before the template is copied, so a map that fails to load leaves no
    // half-built objects behind.
    const MapLayout layout = MapLayout::load(map);
    const Ref<Object> root = Scene::instantiate("Levels/map", &object(), false);
    MapBuilder builder(layout, *root);
    // Painting comes first because it scales the land: rescaling a parent later would shift the
    // overpasses already placed below it.
    builder.paint(map);
    builder.layPaths();
    builder.placeIslands();
    builder.placeOverpasses();
    root->setActive(true);
}

}  // namespace ombrevale
