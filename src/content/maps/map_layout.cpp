/*
 * Reads a Tiled map into a MapLayout, turning pixels into world units around the map's centre, and
 * refuses a file that breaks its rules. Each reading uses a fresh MapReader, which fills one
 * layout and collects the island names seen so far. The order of its steps matters: the header
 * gives the size that every later position needs, and the islands give the castle that every path
 * must reach. A missing layer counts as an empty one, so the reader itself insists on a castle and
 * a path.
 */
#include "content/maps/map_layout.h"

#include <fmt/format.h>

#include <set>

#include "content/maps/curve.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"

namespace ombrevale {
namespace {

constexpr std::string_view map_extension = ".tmj";
constexpr float pixels_per_unit = 100;
// At 100 pixels per unit this is 200 world units, which a straight path crosses in 400 steps.
constexpr float farthest_pixel = 20'000;  ///< A path gets a waypoint every step, however long it is.
constexpr float waypoint_step = 0.5f;
/// A path that ends this near the castle's centre is sure to set off its trigger.
constexpr float castle_reach = 0.3f;

// A null list is allowed, so the result of an optional lookup can be passed straight in. Of
// several entries with the same name the first wins.
const Json* findNamed(const Json* list, std::string_view name) {
    if (!list) return nullptr;
    for (const Json& entry : list->items()) {
        if (entry.at("name").asText() == name) return &entry;
    }
    return nullptr;
}

// Null means either that the owner has no properties at all or that this one is not among them.
const Json* property(const Json& owner, std::string_view name) {
    const Json* entry = findNamed(owner.find("properties"), name);
    return entry ? &entry->at("value") : nullptr;
}

Vec2 pixels(const Json& point) {
    const Vec2 place{point.at("x").asFloat(), point.at("y").asFloat()};
    if (std::max(std::abs(place.x), std::abs(place.y)) > farthest_pixel) point.fail("this lies far outside the map");
    return place;
}

/// Fills a layout from the layers of one file.
class MapReader {
public:
    explicit MapReader(const Json& file) : file_(file) {}

    MapLayout read() {
        readHeader();
        for (const Json& island : layer("islands")) readIsland(island);
        // An empty name stands for a castle not read yet. That works because readIsland refuses
        // islands without a name.
        if (map_.castle.name.empty()) file_.fail("the layer \"islands\" needs an object of class Castle");
        for (const Json& path : layer("paths")) readPath(path);
        if (map_.paths.empty()) file_.fail("the layer \"paths\" needs a polyline");
        for (const Json& overpass : layer("overpasses")) map_.overpasses.push_back(toWorld(pixels(overpass)));
        for (const Json& prop : layer("props")) {
            if (prop.at("type").asText() == "lantern") map_.lanterns.push_back(toWorld(pixels(prop)));
        }
        return map_;
    }

private:
    void readHeader() {
        // Tiled gives the size in tiles: 40 tiles of 64 pixels make 2560 pixels, or 25.6 units.
        map_.size = Vec2{file_.at("width").asFloat() * file_.at("tilewidth").asFloat(),
                         file_.at("height").asFloat() * file_.at("tileheight").asFloat()} /
                    pixels_per_unit;
        if (map_.size.x <= 0 || map_.size.y <= 0) file_.fail("the map has no size");
        if (std::max(map_.size.x, map_.size.y) * pixels_per_unit > farthest_pixel) file_.fail("the map is too large");
        const Json* name = property(file_, "environment");
        const auto environment = name ? enumFromName<EnvType>(name->asText()) : std::nullopt;
        // A missing property, an unknown name and Default all end in the same failure.
        if (!environment || *environment == EnvType::Default) {
            file_.fail("the property \"environment\" must be Forest, DarkForest, Desert or DarkDesert");
        }
        map_.environment = *environment;
    }

    void readIsland(const Json& object) {
        // On a map of 20 by 12 units, pixel (0, 0) becomes (-10, 6) and pixel (1000, 600) becomes
        // the origin.
        MapIsland island{object.at("name").asText(), toWorld(pixels(object))};
        // The set is shared by islands, castles and fake castles, so a name may occur only once
        // among all of them.
        if (island.name.empty() || !names_.insert(island.name).second) {
            object.fail(fmt::format("the island \"{}\" needs a name of its own", island.name));
        }
        if (const Json* forced = property(object, "force_type")) island.force_type = forced->asBool();

        const std::string& kind = object.at("type").asText();
        if (kind == "Permanent" || kind == "Temporary") {
            // Only these two names get as far as the dereference. IslandType also has Either,
            // which a map cannot ask for: it ends in the last branch.
            island.type = *enumFromName<IslandType>(kind);
            map_.islands.push_back(island);
        } else if (kind == "FakeCastle") {
            map_.fake_castles.push_back(island);
        } else if (kind == "Castle") {
            if (!map_.castle.name.empty()) object.fail("a map has only one Castle");
            map_.castle = island;
        } else {
            object.fail("an island's class must be Permanent, Temporary, Castle or FakeCastle");
        }
    }

    void readPath(const Json& object) {
        const std::string& kind = object.at("type").asText();
        if (kind != "Road" && kind != "Flight") object.fail("a path's class must be Road or Flight");
        std::vector<Vec2> corners;
        for (const Json& corner : object.at("polyline").items()) {
            // Corners are relative to the object's own place: an object at (300, 200) with a
            // corner at (50, 0) gives pixel (350, 200).
            corners.push_back(toWorld(pixels(object) + pixels(corner)));
        }
        // The shortest path allowed is one unit, or 100 pixels, measured along the corners before
        // they are rounded.
        if (lineLength(corners) < 2 * waypoint_step) object.fail("the path is too short to walk");
        // Testing the last corner is enough, since smoothing and even spacing both keep the end of
        // the line in place.
        if (distance(corners.back(), map_.castle.position) > castle_reach) {
            object.fail("the path must end on the castle");
        }
        map_.paths.push_back({evenlySpaced(smoothCurve(corners), waypoint_step), kind == "Flight"});
    }

    const std::vector<Json>& layer(std::string_view name) const {
        // The result is a reference, so the empty list for a missing layer has to outlive the
        // call.
        static const std::vector<Json> none;
        const Json* found = findNamed(&file_.at("layers"), name);
        return found ? found->at("objects").items() : none;
    }

    /// Tiled counts from the top left corner, downwards.
    Vec2 toWorld(Vec2 point) const { return (point / pixels_per_unit - map_.size / 2) * Vec2{1, -1}; }

    const Json& file_;
    MapLayout map_;
    std::set<std::string> names_;
};

}  // namespace

MapLayout MapLayout::load(const std::string& name) {
    return read(Resources::json("Maps/" + name, map_extension));
}

MapLayout MapLayout::read(const Json& file) {
    return MapReader(file).read();
}

std::vector<std::string> MapLayout::names() {
    std::vector<std::string> names = Resources::list("Maps", map_extension);
    // Drops the folder, so "Maps/valley" becomes "valley". Without a slash, npos + 1 wraps to 0
    // and nothing is erased.
    for (std::string& name : names) name.erase(0, name.find('/') + 1);
    return names;
}

}  // namespace ombrevale
