// The shared rules that work on the level in play.

#include <fmt/core.h>

#include <cmath>

#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "platform/core/random.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "stats/wishes/inventory.h"
#include "towers/toy.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/arrow_name.h"
#include "towers/weapons/firearm.h"

namespace ombrevale::Get {

namespace {

/// How far a collectible keeps from the edges of the map.
constexpr Vec2 map_margin{0.5f, 0.75f};

// Does the work common to both forms of `MakeArrow`: takes the arrow from the pool, places it and
// plays its sound. Aiming is left to the caller through `InitArrow`. Without a `Zoo` or a pooled
// arrow it answers null before any sound is played.
Ref<Arrow> takeArrow(const ArrowName& type, Vec3 origin, bool play_sound) {
    const Ref<Arrow> arrow = manager<Zoo>() ? Zoo::Instance->take<Arrow>(type.name, false) : nullptr;
    if (!arrow) return nullptr;

    Object& shot = arrow->object();
    // Drops the depth: an origin of (3, 4, -2) puts the arrow at (3, 4, 0).
    shot.setPosition(Vec3{origin.xy(), 0});
    if (const auto level = manager<Peripheral>()) shot.setParent(level->arrows_transform);
    if (type.type == ArrowType::Totem) shot.name += "-" + toText(Random::real(0, 1));
    shot.tag = "PlayerArrow";
    arrow->arrow_type = type.type;
    if (play_sound && Noisemaker::Instance) {
        Noisemaker::Instance->Play(type.type == ArrowType::Vexing ? "arrow_fired_alternative" : "arrow_fired");
    }
    return arrow;
}

float keptWithin(float coordinate, float limit) {
    // With a limit of 5, 7 becomes 5, -7 becomes -5 and 3 stays. The limit must not be negative.
    return std::abs(coordinate) > limit ? (coordinate < 0 ? -limit : limit) : coordinate;
}

std::string heroSkillsLine() {
    std::string line;
    for (const auto& rune : Central::Instance->hero_toy_stats) {
        if (!rune || !rune->stat_sum) continue;
        for (const auto& skill : rune->stat_sum->stats) {
            // Each entry closes with its own colon, so effect number 5 at level 2 reads "5_2:".
            // Skills at level 0 are left out.
            if (skill->level > 0) line += fmt::format("{}_{}:", static_cast<int>(skill->effect_type), skill->level);
        }
    }
    return line;
}

std::string specialSkillsLine(const SkillMaster& roster) {
    std::string line;
    for (const Ref<SpecialSkill>& slot : roster.skills) {
        if (!slot || !slot->skill || slot->skill->level <= 0) continue;
        // Writes the enum's number, not its name, so renumbering `EffectType` changes what an
        // existing line means.
        line += fmt::format("{}_{}_{}:", static_cast<int>(slot->type), slot->skill->level,
                            roster.CheckSkill(slot->type) ? "True" : "False");
    }
    return line;
}

std::string wishesLine(const Inventory& inventory) {
    std::string line;
    for (const Wishlet& entry : inventory.wishes) {
        // Each entry must hold a wish, as the pointer is followed unchecked.
        const Wish& wish = *entry.my_wish;
        // `Sensible` is measured by its strength, the other wishes by their count.
        line += fmt::format("{}_{}:", static_cast<int>(wish.type),
                            wish.type == WishType::Sensible ? toText(wish.strength) : std::to_string(wish.count));
    }
    return line;
}

}  // namespace

void assignXP(float xp, int level, HitMe* hitme, Firearm* firearm, Vec3 pos, EffectType type) {
    if (xp <= 0 || !firearm || !firearm->toy) return;
    Toy& toy = *firearm->toy;
    // Answers the part not taken. Of 10 points with 4 returned, the monster gets back 4, the event
    // announces 6 and the tower's statistics record the full 10.
    const float returned = toy.addXp(xp, true);
    if (returned > 0 && hitme) hitme->stats.returnXp(returned);
    // Sent even when everything was returned, so listeners can receive an amount of 0.
    onXpAdded(xp - returned, pos);
    toy.my_tower_stats->addXp(type, level, xp);
}

Ref<Arrow> MakeArrow(const ArrowName& type, Vec3 origin, Object* target, std::shared_ptr<StatSum> stats, float speed,
                     Firearm* firearm, bool play_sound) {
    // Checked before the pool is touched, so that no arrow is taken out without a target.
    if (!target) {
        Log::error(fmt::format("There is no target for {}", type.name));
        return nullptr;
    }
    const Ref<Arrow> arrow = takeArrow(type, origin, play_sound);
    if (arrow) arrow->InitArrow(std::move(stats), *target, speed, firearm);
    return arrow;
}

Ref<Arrow> MakeArrow(const ArrowName& type, Vec3 origin, Vec3 target, std::shared_ptr<StatSum> stats, float speed,
                     Firearm* firearm, bool play_sound) {
    const Ref<Arrow> arrow = takeArrow(type, origin, play_sound);
    if (arrow) arrow->InitArrow(std::move(stats), target, speed, firearm);
    return arrow;
}

Vec2 fixPosition(Vec2 pos) {
    if (!manager<Monitor>() || !manager<SpyGlass>(Monitor::Instance->my_spyglass)) return pos;
    const SpyGlass& camera = *Monitor::Instance->my_spyglass;
    // Half the size, because positions are measured from the map's centre. A map of 20 by 10 gives
    // limits of 9.5 and 4.25, which move (12, -6) to (9.5, -4.25).
    const Vec2 limit = Vec2{camera.getMapXSize(), camera.getMapYSize()} / 2 - map_margin;
    return {keptWithin(pos.x, limit.x), keptWithin(pos.y, limit.y)};
}

std::string getCarryOverInventory() {
    const Ref<Peripheral> player = manager<Peripheral>();
    // The three sections are written even when empty, as in "R:5_2:|S:|W:", so each keeps its
    // place in the line.
    return fmt::format("R:{}|S:{}|W:{}", manager<Central>() ? heroSkillsLine() : "",
                       player && player->my_skillmaster ? specialSkillsLine(*player->my_skillmaster) : "",
                       player && player->my_inventory ? wishesLine(*player->my_inventory) : "");
}

}  // namespace ombrevale::Get
