#pragma once

#include <optional>

#include "flow/util/my_array.h"
#include "towers/arrow_type.h"
#include "towers/skills/map_skill.h"

namespace ombrevale {

class Arrow;
struct MineSaver;

/// The Bees skill: scatters mines around a tap on the road. The oldest make room for new ones.
class Totems final : public MapSkill {
public:
    ArrowType arrow_name = ArrowType::Totem;
    MyArray<Arrow> totems{20};

    Totems() : MapSkill("Totems", false) {}

    /// Takes the skill's values without arming it.
    void DefineBasics(const StatBit& skill);
    void Activate(const StatBit& skill) override;
    void Deactivate() override;

    /// Whether a point is on a monster path.
    static bool CheckLocation(Vec2 location);
    /// The mines on the map, oldest first.
    std::vector<MineSaver> getSavers();
    void loadTotems(const std::optional<std::vector<MineSaver>>& savers);

private:
    void cast(Vec2 tap) override;
    void getStatSum(float damage);
    /// The distance from a point to the segment from `a` to `b`.
    static float GetClosestPointToNeighborDistance(Vec2 a, Vec2 b, Vec2 point);
    void Fire(Vec2 target);
    /// Lays the mines of one cast.
    void MakeSparkes(Vec2 target);
    Routine CleanUp();
    void dropSpentMines();
    void makeRoom();
    void makeArrow(Vec3 from, Vec3 target, float lifetime, int order);

    int bullets = 0;
    int max_bullets = 0;
    int max_order = 0;

    DESCRIBE_FIELDS(Totems, (MapSkill), arrow_name)
};

}  // namespace ombrevale
