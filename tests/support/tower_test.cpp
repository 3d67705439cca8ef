/*
 * Gives tower tests a loaded level with ample means, and short ways to build towers, train them
 * and put monsters before them. Call enterArena() first, because the other methods that build or
 * send work on the current level. Results are then read from a monster's lost mass or from the
 * number of active objects with a given name.
 */
#include "support/tower_test.h"

#include <stdexcept>

#include "flow/central.h"
#include "monsters/movement/ai.h"
#include "platform/core/strings.h"
#include "platform/physics/rigid_body.h"
#include "stats/runes/rune.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "towers/building.h"

namespace ombrevale {

void TowerTest::enterArena() {
    boot();
    startLevel(0);
    level().SetDreams(1000);
    level().SetInitHealth(1000);
    level().my_inventory->AddWish(WishType::Sensible, 50, 1);
}

Island_Button& TowerTest::island(int number) {
    return island("island_" + std::to_string(number));
}

Toy& TowerTest::beginTower(const std::string& kind, int island_number) {
    Island_Button& slot = island(island_number);
    const IslandType needed = Central::Instance->getToy(kind)->island_type;
    // The island is made to fit the tower before the placing; a kind that goes on either type
    // leaves it as it is.
    if (needed != IslandType::Either) slot.ChangeType(needed, false);
    if (!level().PlaceToyOnIsland(kind, slot.object())) throw std::runtime_error("Could not build " + kind);
    return *slot.my_toy;
}

Toy& TowerTest::buildTower(const std::string& kind, int island_number) {
    Toy& toy = beginTower(kind, island_number);
    // A tower that is not ready in time is recorded as a failure, but the test goes on and still
    // receives it.
    EXPECT_TRUE(waitUntil([&toy] { return !toy.building->construction_in_progress; }));
    return toy;
}

void TowerTest::learn(Toy& toy, EffectType skill, int steps) {
    for (int step = 0; step < steps; ++step) toy.rune->Upgrade(skill, false, true);
}

HitMe& TowerTest::send(const std::string& kind, float mass) {
    HitMe& monster = *level().makeMonster(kind, 0, 5, 20);
    // A mass of zero or less keeps the one the monster was made with.
    if (mass > 0) monster.setInitMass(mass);
    return monster;
}

HitMe& TowerTest::placeDummy(Vec2 place, const std::string& kind) {
    HitMe& monster = send(kind, 500);
    monster.object().setPosition(place);
    // Without its AI the monster no longer steers, but its body could keep the speed it already
    // has, so that is cleared as well.
    monster.my_ai->setEnabled(false);
    monster.my_rigidbody->setVelocity({});
    return monster;
}

float TowerTest::damageTo(const HitMe& monster) {
    // The percentage is used as a fraction: a monster that began with 500 and has 0.8 left has
    // taken 100.
    return monster.GetInitMass() * (1 - monster.getPercentMass());
}

int TowerTest::inUse(std::string_view key) {
    int count = 0;
    // The lambda receives itself as an argument, since it cannot call itself by name.
    const auto visit = [&](const auto& self, const Object& object) -> void {
        // An inactive object hides its whole branch, so active children below it are not counted.
        // A matching parent and its matching child count as two.
        if (!object.activeSelf()) return;
        if (containsText(object.name, key)) ++count;
        for (const Object* child : object.childList()) self(self, *child);
    };
    for (const Object* root : Scene::roots()) visit(visit, *root);
    return count;
}

}  // namespace ombrevale
