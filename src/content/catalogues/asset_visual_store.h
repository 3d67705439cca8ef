#pragma once

#include <vector>

#include "content/catalogues/tower_sprite_type.h"
#include "monsters/enemy_type.h"
#include "platform/drawing/animator.h"
#include "platform/drawing/sprite.h"
#include "platform/scene/component.h"
#include "stats/rune_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

class Image;

/// A tower's picture at one stage of its skills.
struct TowerSprite {
    TowerSpriteType type = TowerSpriteType::Null;
    Sprite sprite;

    DESCRIBE_FIELDS(TowerSprite, (), type, sprite)
};

/// The pictures of one tower kind.
struct TowerSpriteList {
    RuneType runeType = RuneType::Sensible;
    ToyType toyType = ToyType::Hero;
    std::vector<TowerSprite> regular_list;
    std::vector<TowerSprite> upgrade_list;  ///< Laid over the tower while it can be upgraded.

    DESCRIBE_FIELDS(TowerSpriteList, (), runeType, toyType, regular_list, upgrade_list)
};

/// The portrait of a monster kind.
struct EnemySprite {
    EnemyType type = EnemyType::Null;
    Sprite sprite;

    DESCRIBE_FIELDS(EnemySprite, (), type, sprite)
};

/// The picture catalogue: towers by stage, monster portraits and the frames of the countdown dials.
class AssetVisualStore final : public Component, public Single<AssetVisualStore> {
public:
    Sprite selected_island_sprite;
    AnimatorController butterfly_controller;
    std::vector<Sprite> timer_sprites;  ///< From all of the time left to none.
    std::vector<Sprite> round_timer_sprites;
    std::vector<TowerSpriteList> sprites;
    std::vector<EnemySprite> enemySprites;

    /// Null for a kind without pictures.
    [[nodiscard]] const TowerSpriteList* getList(RuneType rune_type, ToyType toy_type) const;
    /// Falls back on the Basic picture; null when that is missing too.
    static const TowerSprite* getSprite(const TowerSpriteList* list, bool upgrade, TowerSpriteType type);
    [[nodiscard]] const TowerSprite* getSprite(RuneType rune_type, ToyType toy_type, TowerSpriteType type,
                                               bool upgrade) const;
    [[nodiscard]] Sprite getEnemySprite(EnemyType type) const;

    /// Shows a dial with `to` of `max` seconds left, and hides it once the time is overdrawn.
    void setTime(Image* timer_image, float to, float max, bool round) const;

private:
    void onCreate() override;

    DESCRIBE_FIELDS(AssetVisualStore, (), selected_island_sprite, butterfly_controller, timer_sprites,
                    round_timer_sprites, sprites, enemySprites)
};

}  // namespace ombrevale
