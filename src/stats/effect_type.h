#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// What a skill does, and the classes of attack a monster can resist.
/// Save files hold these numbers, which is why retired members keep their places.
enum class EffectType : int {
    DirectDamage = 0,
    Force = 1,
    Speed = 2,
    Null = 3,
    Teleport = 4,
    Mass = 5,
    Fear = 6,
    ReloadTime = 7,
    Range = 8,
    Stun = 9,
    RapidFire = 10,
    Explode_Force = 11,
    Laser = 12,
    Weaken = 13,
    DOT = 14,
    Sparkles = 15,
    AiryToy = 16,
    VexingToy = 17,
    Junk2 = 18,
    TowerRange = 19,
    WishCatcher = 20,
    Renew = 21,
    Architect = 22,
    Calamity = 23,
    Sync = 24,
    Magic = 25,
    Owl = 26,
    Swarm = 27,
    AirAttack = 28,
    Frost = 29,
    VexingForce = 30,
    EMP = 31,
    Bees = 32,
    Critical = 33,
    Transform = 34,
    Junk1 = 35,
    Plague = 36,
    Diffuse = 37,
    Focus = 38,
    Meteor = 39,
    Junk = 40,
    Foil = 41,
};
BOOST_DESCRIBE_ENUM(EffectType, DirectDamage, Force, Speed, Null, Teleport, Mass, Fear, ReloadTime, Range, Stun,
                    RapidFire, Explode_Force, Laser, Weaken, DOT, Sparkles, AiryToy, VexingToy, Junk2, TowerRange,
                    WishCatcher, Renew, Architect, Calamity, Sync, Magic, Owl, Swarm, AirAttack, Frost, VexingForce,
                    EMP, Bees, Critical, Transform, Junk1, Plague, Diffuse, Focus, Meteor, Junk, Foil)

}  // namespace ombrevale
