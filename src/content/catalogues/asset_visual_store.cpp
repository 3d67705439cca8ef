/*
 * Looks up pictures by kind and drives the countdown dials from the catalogue's lists. Tower
 * lookups go from rune and toy type to a list, then to a stage within it. Tower lists and
 * portraits are searched in order and the first match wins, so a later duplicate is not reached.
 */
#include "content/catalogues/asset_visual_store.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/image.h"
#include "towers/tower_visual.h"

namespace ombrevale {

namespace {

constexpr float dial_steps = 60;

}  // namespace

void AssetVisualStore::onCreate() {
    // Only the instance that wins the claim is kept across scenes.
    if (claimInstance()) object().keepAcrossScenes();
}

const TowerSpriteList* AssetVisualStore::getList(RuneType rune_type, ToyType toy_type) const {
    for (const TowerSpriteList& list : sprites) {
        if (list.runeType == rune_type && list.toyType == toy_type) return &list;
    }
    return nullptr;
}

const TowerSprite* AssetVisualStore::getSprite(const TowerSpriteList* list, bool upgrade, TowerSpriteType type) {
    if (!list) return nullptr;
    if (const TowerSprite* stage = TowerVisual::getSprite(upgrade ? list->upgrade_list : list->regular_list, type))
        return stage;
    // Retries once with Basic; the comparison stops the recursion there.
    return type > TowerSpriteType::Basic ? getSprite(list, upgrade, TowerSpriteType::Basic) : nullptr;
}

const TowerSprite* AssetVisualStore::getSprite(RuneType rune_type, ToyType toy_type, TowerSpriteType type,
                                               bool upgrade) const {
    return getSprite(getList(rune_type, toy_type), upgrade, type);
}

Sprite AssetVisualStore::getEnemySprite(EnemyType type) const {
    const auto portrait = std::ranges::find(enemySprites, type, &EnemySprite::type);
    return portrait != enemySprites.end() ? portrait->sprite : Sprite{};
}

void AssetVisualStore::setTime(Image* timer_image, float to, float max, bool round) const {
    // Written as a negation so that a NaN max is turned away along with zero and below.
    if (!timer_image || !(max > 0)) return;
    // Counts the steps used up: with 15 of 20 seconds left, 15 * 60 / 20 is 45 and the frame is
    // 15. A full dial gives 0 and an empty one 60. More time than max can give a negative frame,
    // and the picture is then left as it was.
    const int frame = toInt(dial_steps - std::ceil(to * dial_steps / max));
    if (frame < 0) return;

    const std::vector<Sprite>& frames = round ? round_timer_sprites : timer_sprites;
    const bool running = frame < std::ssize(frames);
    timer_image->object().setActive(running);
    if (running) timer_image->sprite = frames[static_cast<std::size_t>(frame)];
}

}  // namespace ombrevale
