/*
 * Turns the rows of a recorded run into moves in the live game. `handlerOf` picks a method by the
 * row's kind; that method reads its arguments from the row's text and number fields, acts through
 * the game's singletons and answers whether the move was made. `TowerBuild` has to run before the
 * moves that name its tower, because it lists the new tower in `toys` or `ghosts` under the
 * recorded build number, and `findByOrder` looks for it there. The first build of a hero also
 * teaches it skills from `skills_and_inventory`.
 */
#include <fmt/format.h>

#include "devtools/replay/my_player_event.h"
#include "devtools/replay/player_simulator.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/core/strings.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/wishes/inventory.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

/// No skill has more levels, whatever a damaged file says.
constexpr int most_steps = 12;

// Answers false so that a move can log and refuse in one `return` statement.
template <class... Values>
bool fail(fmt::format_string<Values...> line, Values&&... values) {
    Log::error(fmt::format(line, std::forward<Values>(values)...));
    return false;
}

// An unknown name becomes `Null`, so callers have a single value to test. The enum must have such
// a member.
template <class Enum>
Enum memberOrNull(const std::string& name) {
    return enumFromName<Enum>(name).value_or(Enum::Null);
}

// The island has to point back at this very tower. One that was sold or replaced can still be
// listed, but its island then holds nothing or another tower.
bool isStanding(const Toy& tower) {
    return tower.island && tower.island->my_toy == &tower && !tower.isDying();
}

/// The latest with that build number. Sold towers stay listed, so one that stands goes first.
Ref<Toy> findByOrder(const std::vector<Ref<Toy>>& towers, int order) {
    Ref<Toy> found;
    for (const Ref<Toy>& tower : towers) {
        // The first match is taken whatever its state, and a later one replaces it only if it
        // stands. The result can therefore be a tower that is gone, so callers that need a live
        // one test `isStanding` themselves.
        if (tower && tower->rune->order == order && (!found || isStanding(*tower))) found = tower;
    }
    return found;
}

/// From "x_y|x_y".
std::vector<Vec2> readPositions(const std::string& text) {
    std::vector<Vec2> positions;
    for (const std::string& piece : split(text, '|')) {
        const std::vector<std::string> sides = split(piece, '_');
        const std::optional<float> x = parseFloat(sides.front());
        const std::optional<float> y = parseFloat(sides.back());
        // The size test catches what parsing lets through: in "1_2_3" the first and last parts are
        // both numbers, and in "5" they are the same one. "1_2|3_x" gives the position (1, 2) and
        // logs "3_x".
        if (sides.size() == 2 && x && y) {
            positions.push_back({*x, *y});
        } else if (!piece.empty()) {
            fail("Skipping the position {}\n", piece);
        }
    }
    return positions;
}

/// A piece is "effect_level", and for a special skill "effect_level_True" when it stands in the skill row.
void teach(Rune& hero, const std::string& piece, bool special) {
    if (piece.empty() || piece == "R" || piece == "S") return;
    const std::vector<std::string> values = split(piece, '_');
    const std::optional<int> number = parseInt(values.front());
    // "12_3" is effect 12 at level 3; a special skill needs the third part, as in "12_3_True". Any
    // other number of parts leaves the level empty, and the piece is logged and skipped.
    const std::optional<int> level = values.size() == (special ? 3 : 2) ? parseInt(values[1]) : std::nullopt;
    if (!number || !level) return Log::error(fmt::format("Skipping the hero skill {}\n", piece));

    const auto skill = static_cast<EffectType>(*number);
    // The cast above accepts any number, so this test drops effects that the hero has no upgrade
    // for, without a log. A special skill outside the skill row is not taught at all.
    if (!hero.HasUpgrade(skill) || (special && values.back() != "True")) return;
    // Level 3 means three single upgrades. Level 40 stops after 12, and zero or less does nothing.
    for (int step = 0; step < std::min(*level, most_steps); ++step) hero.Upgrade(skill, false, true);
    if (!special) return;
    hero.LoadSpecialSkills();
    Peripheral::Instance->my_skillmaster->setInventory(skill, true);
}

}  // namespace

PlayerSimulator::Handler PlayerSimulator::handlerOf(const MyPlayerEvent& row) {
    switch (row.eventtype) {
        case PlayerEvent::TowerBuilt: return &PlayerSimulator::TowerBuild;
        case PlayerEvent::UsedInventory: return &PlayerSimulator::UsedInventory;
        case PlayerEvent::SkillUpgrade: return &PlayerSimulator::SkillUpgrade;
        case PlayerEvent::AmmoRecharge: return &PlayerSimulator::AmmoRecharge;
        case PlayerEvent::SpecialSkillUsed: return &PlayerSimulator::SpecialSkillUsed;
        case PlayerEvent::StartWaveEarly: return &PlayerSimulator::StartWaveEarly;
        case PlayerEvent::TimeScaleChange: return &PlayerSimulator::TimeScaleChange;
        case PlayerEvent::SellTower: return &PlayerSimulator::SellTower;
        case PlayerEvent::ResetSkills: return &PlayerSimulator::ResetSkills;
        // A new kind of move needs its own case above, or its rows count as no move.
        default: return nullptr;
    }
}

bool PlayerSimulator::waitsForBuilders(const MyPlayerEvent& row) const {
    const Ref<Toy> tower =
        row.eventtype == PlayerEvent::SkillUpgrade ? findByOrder(toys, toInt(row.metric_2)) : nullptr;
    // A tower that is missing or sold answers false, so that no row waits for builders who will
    // never finish.
    return tower && isStanding(*tower) && tower->building->construction_in_progress;
}

bool PlayerSimulator::TowerBuild(const MyPlayerEvent& row) {
    const Ref<Island_Button> island = Monitor::Instance->getIslandByID(row.attribute_2);
    if (!island) return fail("Could not locate island {} for tower {}\n", row.attribute_2, row.attribute_1);
    Ref<Toy> tower;
    if (!Peripheral::Instance->makeToy(row.attribute_1, *island, true, tower, true)) return false;

    // Later rows know it by the recorded number, which a single failed row would otherwise shift for good.
    tower->rune->order = toInt(row.metric_1);
    // This label also puts the tower into the lines of `GameSnapshotTester::SaveGame`, which
    // leaves out towers without a name.
    tower->my_tower_stats->name = toText(row.metric_1);
    // Keeps the tower from being listed twice if `makeToy` hands back one that is already here.
    std::erase(toys, tower);
    (tower->toy_type == ToyType::Temporary ? ghosts : toys).push_back(tower);
    // A hero that is moved is built again, and keeps its rune.
    if (tower->toy_type == ToyType::Hero && taught_heroes_.insert(tower->runetype).second) {
        // `insert` reports true only once per rune type. Teaching again would add the same levels
        // on top of those the rune still has.
        loadHeroSkills(skills_and_inventory, tower->runetype);
    }
    return true;
}

// From "4_2:7_1|9_1_True" the hero gets two steps of effect 4, one of effect 7, and then the
// special skill 9. `teach` passes over what this hero lacks, so the same text can be used for each
// hero. Text without a '|' teaches nothing, yet the build still counts as made.
void PlayerSimulator::loadHeroSkills(const std::string& text, RuneType runetype) {
    const std::shared_ptr<Rune> hero = Central::Instance->getHeroRune(runetype);
    const std::vector<std::string> parts = split(text, '|');
    if (!hero || parts.size() < 2) return Log::error(fmt::format("Skipping the hero skills {}\n", text));
    for (const std::string& piece : split(parts[0], ':')) teach(*hero, piece, false);
    for (const std::string& piece : split(parts[1], ':')) teach(*hero, piece, true);
}

bool PlayerSimulator::UsedInventory(const MyPlayerEvent& row) {
    const auto type = memberOrNull<WishType>(row.attribute_1);
    if (type == WishType::Null) return fail("Invalid wishtype {}\n", row.attribute_1);
    return Peripheral::Instance->my_inventory->UseWish(Wish(type, 1, std::string{}), true);
}

bool PlayerSimulator::SkillUpgrade(const MyPlayerEvent& row) {
    const int order = toInt(row.metric_2);
    const auto skill = memberOrNull<EffectType>(row.attribute_1);
    if (skill == EffectType::Null)
        return fail("Cannot upgrade toy of order {} to invalid effectType {}\n", order, row.attribute_1);

    Ref<Toy> tower = findByOrder(toys, order);
    // The castle is not built by a row, so it is not in `toys` and is searched as a list of one.
    if (!tower) tower = findByOrder({Peripheral::Instance->castle}, order);
    if (!tower) return fail("Could not find toy of order {} to upgrade\n", order);
    if (!isStanding(*tower) || tower->building->construction_in_progress) {
        return fail("Toy of order {} does not exist or is still building\n", order);
    }
    return tower->rune->Upgrade(skill, true, true) != 0 ||
           fail("Failed to upgrade toy {} {}\n", order, row.attribute_1);
}

bool PlayerSimulator::AmmoRecharge(const MyPlayerEvent& row) {
    const Ref<Toy> ghost = findByOrder(ghosts, toInt(row.metric_2));
    if (!ghost || !isStanding(*ghost) || !ghost->firearm)
        return fail("Invalid toy order to recharge {}\n", toText(row.metric_2));
    ghost->firearm->AddAmmo(1, true);
    return true;
}

bool PlayerSimulator::SpecialSkillUsed(const MyPlayerEvent& row) {
    const auto skill = memberOrNull<EffectType>(row.attribute_1);
    const std::vector<Vec2> positions = readPositions(row.attribute_2);
    // One readable position is enough: unreadable ones were logged and left out, and the skill is
    // cast with the rest.
    if (skill == EffectType::Null || positions.empty()) {
        return fail("Cannot do special attack with an invalid effecttype or positions {} {}\n", row.attribute_1,
                    row.attribute_2);
    }
    Peripheral::Instance->my_skillmaster->SimulateSkill(positions, skill);
    return true;
}

bool PlayerSimulator::StartWaveEarly(const MyPlayerEvent& /*row*/) {
    // At any other time it would start the running wave over.
    if (Peripheral::Instance->level_state == LState::WaitingToStartNextWave) Peripheral::Instance->StartWave();
    // A row that comes while no wave is waited for is passed over, and does not count as failed.
    return true;
}

bool PlayerSimulator::TimeScaleChange(const MyPlayerEvent& row) {
    const auto speed = memberOrNull<TimeScale>(row.attribute_1);
    if (speed == TimeScale::Null) return fail("Invalid TimeScaleChange to {}\n", row.attribute_1);
    ff = speed;
    return true;
}

bool PlayerSimulator::SellTower(const MyPlayerEvent& row) {
    // Build and sale rows carry the build number in `metric_1`; upgrade, recharge and reset rows
    // carry it in `metric_2`.
    Ref<Toy> tower = findByOrder(toys, toInt(row.metric_1));
    // A sold entry in `toys` must not hide a standing night tower with the same number, so
    // `ghosts` is tried in that case too.
    if (!tower || !isStanding(*tower)) tower = findByOrder(ghosts, toInt(row.metric_1));
    if (!tower || !isStanding(*tower)) return fail("Could not find toy for event {}\n", row.toString());
    Peripheral::Instance->sellToy(*tower, 0);
    return true;
}

bool PlayerSimulator::ResetSkills(const MyPlayerEvent& row) {
    // The game writes the skill after the rune type, and the tower's build number beside them.
    const auto family = memberOrNull<RuneType>(split(row.attribute_1, ' ').front());
    if (family == RuneType::Null) return fail("Cannot reset skill for invalid runetype {}\n", row.attribute_1);
    const Ref<Toy> tower = findByOrder(toys, toInt(row.metric_2));
    // The tower's own rune is used only if its type matches the row; otherwise the reset goes to
    // the hero rune of that family.
    const auto rune = tower && tower->runetype == family ? tower->rune : Central::Instance->getHeroRune(family);
    if (!rune) return fail("Cannot locate hero rune to reset: {}\n", row.attribute_1);
    rune->resetSkills(false);  // Special skills are reset between levels, and such rows are never due.
    return true;
}

}  // namespace ombrevale
