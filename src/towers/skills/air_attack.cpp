/*
 * Lets the player draw a line and then lays damaging zones along it, one after another. Activate
 * reads the skill's values and readies the line, the pointer events bracket a stroke, and launch
 * spends the skill and starts Fire. Simulate feeds in given positions and skips the test for a
 * slip.
 */
#include "towers/skills/air_attack.h"

#include "flow/noisemaker.h"
#include "flow/util/get.h"
#include "stats/skills/fixed_skills.h"
#include "towers/skills/draw_line.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

// These are positions in the skill's list of values, so their order must match it; at() throws
// when the list is too short.
enum Entry { Damage, Duration, Zones };

// A stroke counts when it took this long or has this many points; anything less is a slip of the finger.
constexpr float least_drawing_time = 0.3f;
constexpr std::size_t least_points = 3;

constexpr float zone_depth = 1;

}  // namespace

void AirAttack::Activate(const StatBit& skill) {
    const std::vector<float> values = skill.getStats();
    my_firearm = heroFirearm(RuneType::Sensible);
    stats = bundleOf(RuneType::Sensible, {fixedSkill(EffectType::Force, values.at(Damage))});
    lava_life = values.at(Duration);
    // Rounded up, so a value of 2.1 gives three zones.
    bullets = ceilToInt(values.at(Zones));
    my_line->object().setActive(true);
    my_line->clearLine();
    arm(skill);
}

void AirAttack::Deactivate() {
    my_line->EndLine();
    my_line->object().setActive(false);
    MapSkill::Deactivate();
}

void AirAttack::onPointerDown(const PointerEvent& /*event*/) {
    if (!am_active) return;
    // A refused stroke gave the camera back.
    holdCamera(true);
    my_line->BeginLine();
}

void AirAttack::onPointerUp(const PointerEvent& /*event*/) {
    if (!am_active) return;
    my_line->EndLine();
    // Either measure is enough: a flick of 0.1 s with three points counts, and so does a slow
    // stroke with one. A refused stroke does not spend the skill.
    if (my_line->time_to_draw_line >= least_drawing_time || my_line->getLine().size() >= least_points) {
        launch();
    } else {
        holdCamera(false);
        Noisemaker::clickIfPresent(ClickType::Error);
    }
}

void AirAttack::Simulate(const std::vector<Vec2>& positions) {
    my_line->SimulateAttack(positions);
    launch();
}

void AirAttack::launch() {
    // Fire owns its list of targets, so later changes to the line do not affect it. An empty line
    // starts no attack but still spends the skill.
    if (!my_line->getLine().empty()) startRoutine(Fire(my_line->getFractions(bullets)));
    spend(EffectType::AirAttack);
}

Routine AirAttack::Fire(std::vector<Vec2> targets) {
    co_await WaitForSeconds{initial_delay};
    std::string line_text;
    for (const Vec2 target : targets) {
        const Ref<Lava> zone = makeZone(attack_lava, EffectType::AirAttack, {target, zone_depth}, lava_size, lava_life);
        // A missing zone ends the attack early, without the report that follows the last one.
        if (!zone) co_return;
        zone->SetFactor(1);
        line_text += "|" + toText(Get::Round(target.x, 2)) + "_" + toText(Get::Round(target.y, 2));
        co_await WaitForSeconds{intra_bullet_delay};
    }
    report(EffectType::AirAttack, line_text);
}

}  // namespace ombrevale
