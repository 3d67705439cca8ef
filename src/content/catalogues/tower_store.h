#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/vector.h"
#include "platform/drawing/sprite.h"
#include "stats/unit_stats.h"

namespace ombrevale {
class SpriteRenderer;
}  // namespace ombrevale

/// The tower catalogue: the name, price, experience thresholds and pictures of every tower kind.
namespace ombrevale::TowerStore {

/// The total experience needed for each of a tower's upgrades.
using XpTable = std::array<float, 12>;

constexpr XpTable initDefaultXp() {
    return {100, 220, 360, 520, 700, 900, 1120, 1360, 1620, 1900, 2200, 2520};
}
/// An ordinary tower's thresholds: the scale on which a level's experience by time is measured.
inline constexpr XpTable default_xp_req = initDefaultXp();

std::vector<ToyID> allKinds();
/// Registers every kind with `Central`.
void initTowers();
/// A new catalogue entry; null, with an error, for a rune type that is no tower.
std::shared_ptr<unitStats> getBasicStats(RuneType rune_type, ToyType toy_type);
XpTable getXpReqs(ToyType toy_type, RuneType rune_type);
CostType costType(RuneType rune_type, ToyType toy_type);

/// "castle" for a rune type without a name of its own.
std::string getBasicName(RuneType rune_type, ToyType toy_type);
/// The same names, but empty in place of "castle".
std::string getImage(RuneType rune_type, ToyType toy_type);
/// What an island shows before the tower is built; the selection marker when no kind is given.
Sprite getPreviewSprite(RuneType rune_type, ToyType toy_type);
/// Where a tower's picture sits on its island.
Vec3 getSpritePosition(RuneType rune_type, ToyType toy_type);
/// The selection marker, from its pool and active.
Ref<SpriteRenderer> getSpriteRenderer();
/// A tower's picture, from the pool that `getImage` names and inactive.
Ref<SpriteRenderer> getSpriteRenderer(RuneType rune_type, ToyType toy_type);

/// As `EnemyStore::getDefenseAmount`.
int getDefenseAmount(float strength);

}  // namespace ombrevale::TowerStore
