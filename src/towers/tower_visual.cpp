/*
 * Chooses a tower's picture from its learned skills and applies it to the sprites that the
 * building owns. `updateVisuals` turns skill levels into a sprite type, and `setSpriteType`
 * fetches the matching sprites from the catalogue and places the auxiliary sprite and the upgrade
 * overlay relative to the main one. The last type applied is remembered, so repeated calls change
 * nothing.
 */
#include "towers/tower_visual.h"

#include <algorithm>
#include <array>

#include "content/catalogues/asset_visual_store.h"
#include "content/catalogues/tower_store.h"
#include "flow/peripheral.h"
#include "platform/drawing/sprite_renderer.h"
#include "stats/runes/rune.h"
#include "towers/building.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

struct Look {
    EffectType skill;
    TowerSpriteType picture;
};

/// The first learned skill of these decides. Night towers learn Owl too, but have only their basic picture.
constexpr std::array looks{
    Look{EffectType::Diffuse, TowerSpriteType::Diffuse},   Look{EffectType::Laser, TowerSpriteType::Precise},
    Look{EffectType::Weaken, TowerSpriteType::Diffuse},    Look{EffectType::Calamity, TowerSpriteType::Precise},
    Look{EffectType::RapidFire, TowerSpriteType::Diffuse}, Look{EffectType::Focus, TowerSpriteType::Precise},
    Look{EffectType::Owl, TowerSpriteType::Precise},
};

constexpr Vec3 aux_offset{0, -0.05f, -0.01f};
constexpr Vec3 overlay_offset{0, 0, 0.1f};

Sprite catalogPicture(const Toy& toy, TowerSpriteType type, bool upgrade) {
    // An empty sprite stands for a missing store or entry, and callers test for it before they
    // replace anything.
    if (!AssetVisualStore::Instance) return {};
    const auto entry = AssetVisualStore::Instance->getSprite(toy.runetype, toy.toy_type, type, upgrade);
    return entry ? entry->sprite : Sprite{};
}

}  // namespace

void TowerVisual::updateVisuals() {
    const auto look = std::ranges::find_if(looks, [this](Look one) { return myToy->rune->getLevel(one.skill) > 0; });
    // When no skill matches, `look` is the end iterator; `basic` is then true, which keeps it from
    // being dereferenced below.
    const bool basic = look == looks.end() || myToy->toy_type == ToyType::Temporary;
    setSpriteType(basic ? TowerSpriteType::Basic : look->picture);
}

void TowerVisual::setSpriteType(TowerSpriteType type) {
    const Building& building = *myToy->building;
    // Without a main sprite this returns before the type is remembered, so a later call can still
    // apply it.
    if (type == shown_type_ || !building.tower_sprite) return;
    shown_type_ = type;

    Object& picture = building.tower_sprite->object();
    // When the catalogue has no picture, the current sprite and position stay.
    if (const Sprite sprite = catalogPicture(*myToy, type, false)) {
        building.tower_sprite->sprite = sprite;
        picture.setLocalPosition(TowerStore::getSpritePosition(myToy->runetype, myToy->toy_type));
    }
    if (building.aux_tower_sprite)
        building.aux_tower_sprite->object().setLocalPosition(picture.localPosition() + aux_offset);

    if (!haveUpgrades || !building.upgrade_sprite) return;
    if (const Sprite overlay = catalogPicture(*myToy, type, true)) {
        building.upgrade_sprite->sprite = overlay;
        building.upgrade_sprite->object().setLocalPosition(picture.localPosition() + overlay_offset);
        building.upgrade_sprite->object().setLocalScale(picture.localScale());
    }
}

const TowerSprite* TowerVisual::getSprite(const std::vector<TowerSprite>& list, TowerSpriteType type) {
    // The result points into the caller's list and lasts only as long as that list is unchanged.
    const auto found = std::ranges::find(list, type, &TowerSprite::type);
    return found == list.end() ? nullptr : &*found;
}

void TowerVisual::setSprite(bool enable) {
    // Only the alpha changes, so the object stays active.
    if (SpriteRenderer* picture = myToy->building->tower_sprite) picture->color.a = enable ? 1 : 0;
}

void TowerVisual::setUpgrade(bool enable) {
    SpriteRenderer* overlay = myToy->building->upgrade_sprite;
    // When experience is not required, the overlay stays hidden whatever the caller asks.
    if (haveUpgrades && overlay) overlay->object().setActive(enable && !Peripheral::Instance->no_xp_req);
}

}  // namespace ombrevale
