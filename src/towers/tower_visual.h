#pragma once

#include <vector>

#include "content/catalogues/tower_sprite_type.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Toy;
struct TowerSprite;

/// Picks a tower's picture from the skills it has learned, and shows when another can be upgraded.
class TowerVisual final : public Component {
public:
    Ref<Toy> myToy;
    bool haveUpgrades = false;  ///< The kind has upgrade overlays.

    void updateVisuals();
    void setSpriteType(TowerSpriteType type);
    TowerSpriteType spriteType() const { return shown_type_; }
    void setSprite(bool enable);
    void setUpgrade(bool enable);
    /// The first picture of that type, or null.
    static const TowerSprite* getSprite(const std::vector<TowerSprite>& list, TowerSpriteType type);

private:
    TowerSpriteType shown_type_ = TowerSpriteType::Null;

    DESCRIBE_FIELDS(TowerVisual, (), myToy, haveUpgrades)
};

}  // namespace ombrevale
