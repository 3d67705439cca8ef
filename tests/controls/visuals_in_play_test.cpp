/*
 * Checks two visuals inside a running level: a decoy thrown by a monster, found through its object
 * pool, and the guide to the castle's reach.
 */
#include <algorithm>

#include "flow/zoo.h"
#include "monsters/abilities/decoy.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace ombrevale {
namespace {

using VisualsInPlay = GameTest;

constexpr const char* decoy_pool = "Monsters/Helpers/default_decoy";

Ref<Object> firstThrownDecoy() {
    const Pool* pool = Zoo::Instance->findPool(decoy_pool);
    // Null stands both for a pool that is not there and for one with no active decoy, so the
    // caller can simply poll until a throw.
    if (!pool) return nullptr;
    const auto thrown = std::ranges::find_if(pool->pool, [](const Ref<Object>& decoy) { return decoy->activeSelf(); });
    return thrown == pool->pool.end() ? nullptr : *thrown;
}

TEST_F(VisualsInPlay, AThrownDecoyTumblesButItsPictureStaysUpright) {
    startLevel();
    spawnMonster("MechSoldier", pointOnPath(0.3f));
    Ref<Object> decoy;
    ASSERT_TRUE(waitUntil([&] { return (decoy = firstThrownDecoy()) != nullptr; }, 20));

    decoy->get<Decoy>()->my_rigidbody->setAngularVelocity(400);
    float turned = 0;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        // Keeps the largest angle, since a spinning decoy may be back near zero in the last frame.
        turned = std::max(turned, std::abs(decoy->rotation()));
        EXPECT_EQ(decoy->find("picture")->rotation(), 0) << "frame " << frame;
    }
    EXPECT_GT(turned, 10);
}

TEST_F(VisualsInPlay, TheCastlesReachIsMarkedForMapReadersOnly) {
    startLevel();
    const Object& guide = find("castle_gate/reach_guide");
    EXPECT_FALSE(guide.activeSelf());
    // The parent is active, so the guide is hidden by its own switch.
    EXPECT_TRUE(guide.parent()->activeInHierarchy());
}

}  // namespace
}  // namespace ombrevale
