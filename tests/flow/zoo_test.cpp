/*
 * Checks when pooled objects may be handed out again, how pools fill and grow, and which survive a
 * change of level. Each test calls start(), which sets the entries before the first step, then
 * compares the references handed out or the pool sizes.
 */
#include "flow/zoo.h"
#include "support/engine_test.h"

namespace ombrevale {
namespace {

class ZooTest : public EngineTest {
protected:
    Zoo& start(std::vector<Poolette> entries) {
        for (const char* name : {"ball", "cube", "cone"}) writeAsset(std::string("templates/") + name + ".json", "{}");
        startEngine();
        Zoo& zoo = *Scene::create("Zoo")->add<Zoo>();
        zoo.init = std::move(entries);
        step();
        return zoo;
    }

    static std::size_t sizeOf(const char* key) {
        const Pool* pool = Zoo::Instance->findPool(key);
        return pool ? pool->pool.size() : 0;
    }
};

TEST_F(ZooTest, AnObjectIsFreeExactlyWhileInactiveAndPoolsGrowByAStep) {
    Zoo& zoo = start({});
    const Ref<Object> first = zoo.getObject("ball", false);
    // Asked for with false, the first ball stayed inactive, so it is handed out again, now active.
    // The next two calls bring the balls in use to 3, and a fourth takes the pool from 3 to 6.
    EXPECT_EQ(zoo.getObject("ball", true), first);
    EXPECT_NE(zoo.getObject("ball", true), first);
    zoo.getObject("ball", true);
    EXPECT_EQ(sizeOf("ball"), 3U);
    zoo.getObject("ball", true);
    EXPECT_EQ(sizeOf("ball"), 6U);

    zoo.returnObject(first);
    EXPECT_EQ(zoo.getObject("ball", true), first);
}

TEST_F(ZooTest, KeptPartsAreNeitherReissuedNorClearedUntilReturned) {
    Zoo& zoo = start({{.name = "ball", .count = 1, .require_explicit_return = true},
                      {.name = "cube", .count = 1, .non_refundable = true}});
    const Ref<Object> owner = Scene::create("owner");
    const Ref<Object> kept = zoo.getObject("ball", false);
    const Ref<Object> lasting = zoo.getObject("cube", true);
    const Ref<Object> ordinary = zoo.getObject("cone", true);
    kept->setParent(owner);
    ordinary->setParent(owner);
    EXPECT_NE(zoo.getObject("ball", true), kept);

    zoo.returnAll();
    // The ball's require_explicit_return leaves it with its owner and the cube's non_refundable
    // leaves it active, while the cone, which has no entry, goes back under the Zoo.
    EXPECT_EQ(kept->parent(), owner);
    EXPECT_TRUE(lasting->activeSelf());
    EXPECT_FALSE(ordinary->activeSelf());
    EXPECT_EQ(ordinary->parent(), &zoo.object());

    zoo.returnObject(kept, true);
    EXPECT_EQ(zoo.getObject("ball", true), kept);
}

TEST_F(ZooTest, EveryBatchIsFilledAtOneCopyAFrameAndKeepsItsFlags) {
    start({{.name = "ball", .count = 1},
           {.name = "cube", .count = 4, .order = 1},
           {.name = "cone", .count = 2, .order = 5, .require_explicit_return = true}});
    // The step in start() may already have made cubes, so growth is measured from here.
    const std::size_t made = sizeOf("cube");
    step();
    EXPECT_EQ(sizeOf("cube"), made + 1);
    EXPECT_EQ(sizeOf("cone"), 0U);

    step(10);
    EXPECT_EQ(sizeOf("cube"), 4U);
    ASSERT_EQ(sizeOf("cone"), 2U);
    EXPECT_TRUE(Zoo::Instance->findPool("cone")->require_explicit_return);
}

TEST_F(ZooTest, ALevelDropsOtherLevelsPoolsButKeepsAKeyThatBothDeclare) {
    Zoo& zoo = start({{.name = "ball", .count = 1, .only_this_level = 2},
                      {.name = "cube", .count = 1, .only_this_level = 2},
                      {.name = "cube", .count = 7, .only_this_level = 3}});
    zoo.InitZoo(2);
    EXPECT_EQ(sizeOf("ball"), 1U);
    // No step follows, so the new sizes must hold as soon as InitZoo returns.
    zoo.InitZoo(3);
    EXPECT_EQ(sizeOf("ball"), 0U);
    EXPECT_EQ(sizeOf("cube"), 7U);
}

TEST_F(ZooTest, APoolThatCannotGrowNeverHandsOutAnObjectInUse) {
    Zoo& zoo = start({});
    const Ref<Object> placed = Scene::create("placed");
    // No template is written for this key, so the pool has only the placed object to give.
    zoo.init.push_back({.name = "lost", .count = 1, .only_this_level = 0, .objects = {placed}});
    zoo.InitZoo(0);

    EXPECT_EQ(zoo.getObject("lost", true), placed);
    EXPECT_FALSE(zoo.getObject("lost", true));
    EXPECT_TRUE(logged("Pool could not get object lost"));
    EXPECT_TRUE(takeFault("lost"));
}

}  // namespace

}  // namespace ombrevale
