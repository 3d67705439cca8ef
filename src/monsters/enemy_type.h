#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The kind of a monster. A member's name is also its name in level files and pools.
enum class EnemyType : int {
    Null = 0,
    TestUnit = 1,
    Magical = 2,
    Drone = 3,
    Moth = 4,
    Soldier = 5,
    TinyFly = 6,
    FurFly = 7,
    SuperFly = 8,
    TinyPlane = 9,
    Plane = 10,
    Tank = 11,
    TinyTank = 12,
    Bird = 13,
    SuperPlane = 14,
    Ghost = 15,
    SuperSoldier = 16,
    Turtle = 17,
    SturdyTank = 18,
    Frog = 19,
    ImpossibleTank = 20,
    AssemblyPlane = 21,
    MechSoldier = 22,
};
BOOST_DESCRIBE_ENUM(EnemyType, Null, TestUnit, Magical, Drone, Moth, Soldier, TinyFly, FurFly, SuperFly, TinyPlane,
                    Plane, Tank, TinyTank, Bird, SuperPlane, Ghost, SuperSoldier, Turtle, SturdyTank, Frog,
                    ImpossibleTank, AssemblyPlane, MechSoldier)

}  // namespace ombrevale
