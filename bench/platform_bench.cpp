/*
 * Measures the engine's step without the game's own rules, on a scene of 450 circling bodies.
 * addCirclers fills the scene with bodies that Circler steers in each fixed update, and StepCost
 * compares the step with a bare Box2D step of the same bodies. The engine must exist before any
 * object is built.
 */
#include <benchmark/benchmark.h>

#include "app/components/components.h"
#include "app/folders.h"
#include "bench.h"
#include "flow/util/get.h"
#include "platform/data/json.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "step_cost.h"

namespace ombrevale {
namespace {

/// Steers its body round the origin, as a monster follows a road or a seeking shot its target.
class Circler final : public Component {
public:
    float radius = 0;
    float speed = 0;
    Ref<RigidBody> body;

private:
    void fixedUpdate() override {
        const Vec2 outward = position2D().normalized();
        // The tangent at the wanted speed, plus the way back to the circle. At (5, 0) with radius
        // 6 and speed 2 this is (0, 2) + (1, 0) = (1, 2).
        const Vec2 wanted = Vec2{-outward.y, outward.x} * speed + (outward * radius - position2D());
        // Taking a tenth of the difference each time bends the path gradually and lets collisions
        // push a body off course for a while.
        body->setVelocity(lerp(body->velocity(), wanted, 0.1f));
    }
};

void addCirclers(int count, int layer, float size, float speed) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> object = Scene::build(Json::parse(
            layer == Get::regularProjectileLayer ? R"({"RigidBody": {"bullet": true}})" : R"({"RigidBody": {}})",
            "bench"));
        const Ref<Circler> circler = object->add<Circler>();
        circler->radius = Random::real(5, 9);
        circler->speed = speed * Random::real(0.7f, 1.3f);
        circler->body = object->get<RigidBody>();

        // This radius is the body's own size; the circler's is that of its path.
        object->add<CircleCollider>()->radius = size;
        object->setLayer(layer);
        // Each starts on its own circle at a random angle, so there is no long approach to wait
        // for.
        object->setPosition(Vec2::atAngle(Random::real(0, 360)) * circler->radius);
    }
}

}  // namespace

void platformStep(benchmark::State& state) {
    EngineOptions options = defaultOptions();
    options.headless = true;
    Engine engine(options, gameComponents());
    addCirclers(300, Get::regularMonsterLayer, 0.25f, 1.5f);
    addCirclers(150, Get::regularProjectileLayer, 0.1f, 8);

    for ([[maybe_unused]] auto iteration : state) {
        const StepCost cost = StepCost::measure([&engine] { engine.step(); });
        state.SetIterationTime(cost.own_seconds);
        state.counters["bare_ms"] = cost.bare_seconds * 1000;
        reportFigure("platform_vs_physics", cost.ratio());
        reportFigure("platform_allocations", static_cast<double>(cost.allocations));
    }
}

}  // namespace ombrevale
