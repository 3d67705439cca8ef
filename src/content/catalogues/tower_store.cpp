/*
 * Answers questions about tower kinds from one constant table, which most functions reach through
 * `findKind`. `initTowers` turns its rows into `unitStats` entries and hands them to `Central`.
 * The name in a row does several jobs: it names the entry, the image file and the renderer pool,
 * so renaming a tower touches all three. Sprites come from `AssetVisualStore` and renderers from
 * the `Zoo`, and both may be absent.
 */
#include "content/catalogues/tower_store.h"

#include <fmt/core.h>

#include "content/catalogues/asset_visual_store.h"
#include "content/catalogues/enemy_store.h"
#include "flow/central.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "flow/zoo.h"
#include "platform/drawing/sprite_renderer.h"

namespace ombrevale::TowerStore {

namespace {

using enum ToyType;
using R = RuneType;

constexpr const char* image_dir = "GUI/Toys/Images/";
constexpr const char* night_tower_building = "sensible_city";
constexpr int night_tower_ammo = 20;

// Running totals, not steps: the first upgrade takes 150, the second 170 more, and each later step
// grows by another 20.
constexpr XpTable hero_xp_req{150, 320, 510, 720, 950, 1200, 1470, 1760, 2070, 2400, 2750, 3120};
constexpr float unreachable_xp = 10000;

// The order of rows matters where a rune type has several: the first one stands in for toy types
// that have no row.
struct Kind {
    RuneType rune;
    ToyType toy;
    const char* name;
    int cost;
    IslandType island;
    Vec2 sprite_offset;
};

// clang-format off
constexpr Kind kinds[] = {
    {R::Sensible,     Normal,    "sensible_tower",       40,   IslandType::Permanent, {-0.08f, 0.39f}},
    {R::Airy,         Normal,    "airy_tower",           30,   IslandType::Permanent, {0, 0.476f}},
    {R::Vexing,       Normal,    "vexing_tower",         50,   IslandType::Permanent, {-0.08f, 0.39f}},
    {R::Sensible,     Hero,      "sensible_tower_hero",  1,    IslandType::Permanent, {0.1f, 0.6f}},
    {R::Airy,         Hero,      "airy_tower_hero",      1,    IslandType::Permanent, {0, 0.465f}},
    {R::Vexing,       Hero,      "vexing_tower_hero",    1,    IslandType::Permanent, {0.1f, 0.495f}},
    {R::SensibleCity, Normal,    "sensible_city",        20,   IslandType::Permanent, {0, 0.6f}},
    {R::Modulator,    Normal,    "modulator",            5,    IslandType::Either,    {}},
    {R::Fast,         Temporary, "sensible_tower_ghost", 5,    IslandType::Temporary, {0, 0.6f}},
    {R::Slow,         Temporary, "slow_ghost",           5,    IslandType::Temporary, {0, 0.6f}},
    {R::Time,         Temporary, "time_ghost",           5,    IslandType::Temporary, {0, 0.6f}},
    {R::Castle,       Normal,    "castle",               9999, IslandType::Permanent, {}},
    {R::FakeCastle,   Normal,    "fake_castle",          0,    IslandType::Permanent, {}},
};
// clang-format on

/// The row of exactly that kind, or else the rune type's first; null for a rune type that is no tower.
const Kind* findKind(RuneType rune_type, ToyType toy_type) {
    const Kind* found = nullptr;
    for (const Kind& kind : kinds) {
        // The first row of the rune type is taken provisionally and replaced only by an exact
        // match. Sensible with Hero starts on the ordinary row and ends on the hero's;
        // SensibleCity with Hero has no row of its own and keeps the Normal one.
        if (kind.rune == rune_type && (!found || kind.toy == toy_type)) found = &kind;
    }
    return found;
}

Ref<SpriteRenderer> takeRenderer(std::string_view pool, bool active) {
    // Null when there is no `Zoo`, so callers must check the result.
    return manager<Zoo>() ? Zoo::Instance->take<SpriteRenderer>(pool, active) : nullptr;
}

}  // namespace

std::vector<ToyID> allKinds() {
    std::vector<ToyID> ids;
    for (const Kind& kind : kinds) ids.push_back({kind.rune, kind.toy});
    return ids;
}

void initTowers() {
    // `Central::Instance` must be set before this runs.
    for (const Kind& kind : kinds) Central::Instance->setUnitStats(getBasicStats(kind.rune, kind.toy), false);
}

std::shared_ptr<unitStats> getBasicStats(RuneType rune_type, ToyType toy_type) {
    const Kind* kind = findKind(rune_type, toy_type);
    if (!kind) {
        Log::error(fmt::format("There is no tower with a {} rune", enumName(rune_type)));
        return nullptr;
    }
    // The entry keeps the types that were asked for, even if `findKind` fell back on another row;
    // the name, price, island and ammunition then come from that row.
    auto entry = std::make_shared<unitStats>(kind->name, rune_type, toy_type);
    entry->setCost(costType(rune_type, toy_type), kind->cost);
    entry->island_type = kind->island;
    // Decided by the row and not by the argument, so a rune type whose only row is Temporary needs
    // the building and gets 20 shots either way.
    if (kind->toy == Temporary) {
        entry->required_building = night_tower_building;
        entry->ammo = night_tower_ammo;
    }
    return entry;
}

XpTable getXpReqs(ToyType toy_type, RuneType rune_type) {
    if (toy_type == Normal) return default_xp_req;
    // A Castle hero's thresholds are all 0.
    if (toy_type == Hero) return rune_type == R::Castle ? XpTable{} : hero_xp_req;
    XpTable table;
    // Kinds that are neither Normal nor Hero get 10000 at every step.
    table.fill(unreachable_xp);
    return table;
}

CostType costType(RuneType rune_type, ToyType toy_type) {
    // Only heroes are paid for by rune type. Temporary towers cost wishes and the others dreams,
    // as does a hero whose rune type has no points of its own.
    if (toy_type != Hero) return toy_type == Temporary ? CostType::Wishes : CostType::Dreams;
    switch (rune_type) {
        case R::Sensible: return CostType::SensibleHeroPoint;
        case R::Airy: return CostType::AiryHeroPoint;
        case R::Vexing: return CostType::VexingHeroPoint;
        case R::SensibleCity: return CostType::SensibleCityHeroPoint;
        default: return CostType::Dreams;
    }
}

std::string getBasicName(RuneType rune_type, ToyType toy_type) {
    const std::string name = getImage(rune_type, toy_type);
    // Covers both castles, and also a rune type that is not in the table.
    return name.empty() ? "castle" : name;
}

std::string getImage(RuneType rune_type, ToyType toy_type) {
    const Kind* kind = findKind(rune_type, toy_type);
    // Castles have names in the table, but they are withheld here, so that callers can take an
    // empty string to mean no image.
    return kind && rune_type != R::Castle && rune_type != R::FakeCastle ? kind->name : "";
}

Sprite getPreviewSprite(RuneType rune_type, ToyType toy_type) {
    const Ref<AssetVisualStore> pictures = manager<AssetVisualStore>();
    if (!pictures) return {};
    // A null id is not looked up among the tower sprites: it gets the image that its name leads
    // to, or the selection marker if it has no name.
    if (ToyID{rune_type, toy_type}.isNull()) {
        const std::string image = getImage(rune_type, toy_type);
        return image.empty() ? pictures->selected_island_sprite : Get::getSprite(image_dir + image);
    }
    const TowerSprite* basic = pictures->getSprite(rune_type, toy_type, TowerSpriteType::Basic, false);
    // A tower without a Basic picture yields an empty sprite.
    return basic ? basic->sprite : Sprite{};
}

Vec3 getSpritePosition(RuneType rune_type, ToyType toy_type) {
    const Kind* kind = findKind(rune_type, toy_type);
    // The table holds only x and y; z is 0, and an unknown rune type sits at the origin.
    return kind ? Vec3{kind->sprite_offset, 0} : Vec3{};
}

Ref<SpriteRenderer> getSpriteRenderer() {
    return takeRenderer("GUI/Toys/selected_island_image", true);
}

Ref<SpriteRenderer> getSpriteRenderer(RuneType rune_type, ToyType toy_type) {
    return takeRenderer(getImage(rune_type, toy_type), false);
}

int getDefenseAmount(float strength) {
    return EnemyStore::getDefenseAmount(strength);
}

}  // namespace ombrevale::TowerStore
