/*
 * Makes lava zones for the pulse skills. Each `Init` first lets `Prepare` refresh the cached
 * values, then `startZone` places the lava, switches it on and hands it those values. Zones made
 * between two refreshes share one `lava_stats`.
 */
#include "towers/weapons/calamity.h"

#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "platform/core/time.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/lava.h"

namespace ombrevale {
namespace {

constexpr float zone_depth = 3.75f;

}  // namespace

void Calamity::update() {
    TIME += Time::delta();
}

void Calamity::onDisable() {
    // The next tower made from this object has skills of its own, and must not wake this one's swarm.
    lava_stats = nullptr;
    // `my_lava` may be a zone that sits elsewhere, and such a zone is left alone.
    if (my_lava && my_lava->object().isInside(object())) my_lava->object().setActive(false);
}

void Calamity::Prepare(const StatBit& skill, EffectType type) {
    // The first call always reads, as `lava_stats` is still null. After a reading at 10 with a
    // cooldown of 5, a call at 12 keeps the old values.
    if (lava_stats && (TIME < next_time_to_make_new_lava || last_zone_.running())) return;
    enum Entry { Damage, Size, Cooldown, Seconds };
    const std::vector<float> values = skill.getStats();
    next_time_to_make_new_lava = TIME + values[Cooldown];
    lava_timer = values[Seconds];
    lava_size = values[Size];

    // Foil carries its duration as the value of its effect, the other kinds their damage.
    const auto effect = type == EffectType::Foil
                            ? std::make_shared<StatBit>(EffectType::Foil, values[Seconds], 1, false)
                            : std::make_shared<StatBit>(EffectType::Force, values[Damage], 1, false);
    effect->very_dumb = true;
    lava_stats = std::make_shared<StatSum>(1, 0, std::vector{effect}, RuneType::Airy);
}

void Calamity::Init(const StatBit& skill, HitMe& target, Firearm& firearm, EffectType type) {
    Prepare(skill, type);
    my_lava =
        Zoo::Instance->take<Lava>(type == EffectType::Calamity ? "Wishes/calamity_lava" : "Wishes/foil_lava", false);
    if (!my_lava) return;
    my_lava->updateMyPosition = true;
    startZone(skill, target.object(), firearm, type);
    // Only after `startZone` does `last_zone_` stand for the new zone.
    target.lavas.push_back(last_zone_);
}

void Calamity::Init(const StatBit& skill, Object& target, Firearm& firearm, EffectType type) {
    Prepare(skill, type);
    // Takes nothing from the pool: without a `my_lava` there is no swarm.
    if (my_lava) startZone(skill, target, firearm, type);
}

void Calamity::startZone(const StatBit& skill, Object& target, Firearm& firearm, EffectType type) {
    my_lava->SetLocation(&target, Vec3{target.position2D(), zone_depth}, lava_size);
    my_lava->object().setActive(true);
    my_lava->Init(type, skill.level, lava_stats, lava_timer, true, &firearm);
    my_lava->SetFactor(1);
    last_zone_ = ZoneHandle{*my_lava};
}

}  // namespace ombrevale
