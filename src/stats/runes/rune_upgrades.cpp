// How a rune's skills are checked, raised, paid for and reset.

#include <fmt/core.h>

#include <algorithm>

#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "screens/selection/monitor.h"
#include "services/tracker.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "stats/skills/static_stat.h"

namespace ombrevale {

namespace {

// Null while there is no player, so callers must test the result before they touch the skill row.
Ref<SkillMaster> roster() {
    return manager<Peripheral>() ? manager<SkillMaster>(Peripheral::Instance->my_skillmaster) : nullptr;
}

std::string difficultyName() {
    return enumName(Peripheral::Instance ? Peripheral::Instance->difficulty : Difficulty::Null);
}

// Focus and RapidFire count besides Range, because a learnt shot can carry a Vexing tower further
// than its range alone.
bool changesRange(EffectType type) {
    return type == EffectType::Range || type == EffectType::RapidFire || type == EffectType::Focus;
}

// Score points and dreams are the two currencies paid back; a cost of another type, or one whose
// manager is absent, changes nothing. The amount becomes a whole number first.
void payOut(const Cost& refund) {
    const int amount = toInt(refund.amount);
    if (refund.type == CostType::ScorePoint && manager<ScoreKeeper>()) {
        ScoreKeeper::Instance->SetTotalScore(ScoreKeeper::Instance->getTotalScore() + amount);
    } else if (refund.type == CostType::Dreams && manager<Peripheral>()) {
        Peripheral::Instance->addDreams(static_cast<float>(amount), {}, false);
    }
}

}  // namespace

// The order of the tests decides which reason the caller hears: an unmet requirement comes before
// a full skill, and lack of experience before lack of resources. Special skills skip the rune's
// level cap and its experience. Though const, the method raises onCanUpgrade on Yes, so asking can
// set listeners off.
StateType Rune::CanUpgrade(EffectType type, RuneType rune_type) const {
    const Ref<Peripheral> player = manager<Peripheral>();
    // Towers ask this for each of their skills whenever dreams change, so the skill is looked up once.
    const auto skill = getStat(type);
    if (skill && !meetsStatReqs(*skill, rune_type)) return StateType::WrongType;
    if (skill && skill->level >= Get::MaxLvl(type)) return StateType::MaxLevel;
    if (!Get::isSpecial(type)) {
        if (isMaxLevel()) return StateType::No;
        // The rune's level doubles as the index of the next threshold: at level 2 the rune needs
        // xp_reqs[2]. The no_xp_req switch waives this test but not the level cap above it.
        if (xp < threshold(level) && !(player && player->no_xp_req)) return StateType::NoXp;
    }
    // A skill without a cost passes; one with a cost fails when there is no player to pay it.
    if (skill && skill->cost && !(player && player->HaveResource(*skill->cost))) return StateType::NoResources;
    onCanUpgrade(rune_type);
    return StateType::Yes;
}

// Repeats the rune's part of CanUpgrade without looking at a skill or raising an event.
bool Rune::hasXpToUpgrade() const {
    const Ref<Peripheral> player = manager<Peripheral>();
    return !isMaxLevel() && (xp >= threshold(level) || (player && player->no_xp_req));
}

bool Rune::CanUpgradeASpecialSkill() const {
    const auto learned = special_stat_sum;  // A listener may have the bundle replaced.
    // The search stops at the first Yes, so it does not go on to raise onCanUpgrade for the
    // remaining skills.
    return learned && std::ranges::any_of(learned->stats, [this](const auto& skill) {
               return CanUpgrade(skill->effect_type) == StateType::Yes;
           });
}

bool Rune::CheckStatReqs(EffectType type, RuneType rune_type) const {
    const auto skill = getStat(type);
    return skill && meetsStatReqs(*skill, rune_type);
}

// A positive min_level asks that the other skill has reached it, a negative one that the other is
// still at 0. With the requirement {Laser, 1}, Sparkles stays closed while Laser is at level 0.
bool Rune::meetsStatReqs(const StatBit& skill, RuneType rune_type) const {
    for (const StatReq& req : skill.stat_reqs) {
        if (manager<Peripheral>() && !Peripheral::Instance->canBuildToy(rune_type, req.required_toy)) return false;
        // A requirement without a skill is about the rune's own level and settles the answer at
        // once, so entries after it are not read.
        if (req.type == EffectType::Null) return level >= req.min_level;
        const int other_level = getLevel(req.type);
        if (req.min_level > 0 && other_level < req.min_level) return false;
        if (req.min_level < 0 && other_level > 0) return false;
    }
    return true;
}

std::optional<Cost> Rune::GetUpgradeCost(EffectType type) const {
    const auto skill = getStat(type);
    if (!skill) return std::nullopt;
    return StaticStat::getCost(runetype, type, skill->level);
}

// Uses the same cumulative cost that unlearn refunds, so the two agree; the currency is dropped
// from the result.
float Rune::GetSkillResetCost(EffectType type) const {
    const auto skill = getStat(type);
    return skill ? StaticStat::getCumulativeCost(runetype, type, skill->level).value_or(Cost{}).amount : 0;
}

// Raises or, with `reset`, unlearns one skill. `use_resource` means paying in the first case and
// refunding in the second. `force` skips the checks, the sound and the tracking, but not the
// payment. Returns 0 when nothing was done, otherwise the amount of the skill's cost after the
// change.
float Rune::Upgrade(EffectType type, bool use_resource, bool force, bool reset) {
    // Night towers only follow their city, so they are never checked.
    const bool checked = !force && !reset && toy_type != ToyType::Temporary;
    if (checked && CanUpgrade(type) != StateType::Yes) return 0;

    const bool bought = use_resource && !force;
    if (bought && !Get::isSpecial(type) && Noisemaker::Instance) {
        Noisemaker::Instance->PlayToyBuildSound(toy_type, runetype);
    }
    const auto skill = getStat(type);
    // CanUpgrade skips the skill's own tests when the rune has no such skill, so its absence is
    // caught here, before anything is raised or paid.
    if (!skill) return 0;

    const auto keep_alive = weak_from_this().lock();  // Listeners may drop the tower's hold on the rune.
    if (reset) {
        unlearn(*skill, use_resource);
    } else {
        raise(*skill, use_resource);
    }
    // Must come before announce, which reads the range and the special bundle and should find them
    // up to date.
    UpdateStats();
    announce(*skill);
    if (bought && !reset) {
        Tracker::Log(PlayerEvent::SkillUpgrade, !Get::isSpecial(type),
                     {{"attribute_1", enumName(type)}, {"attribute_2", difficultyName()}},
                     {{"metric_1", static_cast<float>(skill->level)}, {"metric_2", static_cast<float>(order)}});
    }
    return skill->cost.value_or(Cost{}).amount;
}

void Rune::raise(StatBit& skill, bool pay) {
    // Copied before LevelUp, so that the payment is for the step being bought even if levelling
    // changes the skill's cost.
    const Cost price = skill.cost.value_or(Cost{});
    skill.active = true;
    skill.LevelUp();
    // Special skills leave the rune's level and invested cost alone. For the others the investment
    // grows even when `pay` is false.
    if (!Get::isSpecial(skill.effect_type)) {
        ++level;
        invested_cost += price.amount;
    }
    if (pay && manager<Peripheral>()) Peripheral::Instance->UseResource(price, {});
}

void Rune::unlearn(StatBit& skill, bool refund) {
    const EffectType type = skill.effect_type;
    // The sum has to be taken while the skill still has its level, as setLevel(0) below wipes it
    // out.
    const auto paid = StaticStat::getCumulativeCost(runetype, type, skill.level);
    if (!Get::isGeneric(type)) skill.active = false;
    // A rune of level 5 that unlearns a skill of level 2 drops to 3; the floor of 0 guards against
    // a skill that counts more levels than the rune.
    if (!Get::isSpecial(type)) level = std::max(level - skill.level, 0);
    skill.setLevel(0);
    if (!refund || !paid) return;

    // What was refunded must not be paid out again by a sale.
    if (!Get::isSpecial(type)) invested_cost = std::max(invested_cost - paid->amount, 0.0f);
    payOut(*paid);
}

void Rune::announce(const StatBit& skill) const {
    const EffectType type = skill.effect_type;
    // During a game the selection's signal is resized to half the new range, so that a range of 6
    // gives 3.
    if (changesRange(type) && manager<Central>() && Central::Instance->state == GameState::InGame) {
        if (const auto selection = manager<Monitor>()) selection->SetSignalSize(getRange() / 2);
    } else if (Get::isSpecial(type)) {
        DoSpecialThing(type);
    }
    if (type == EffectType::Owl && manager<Peripheral>()) Peripheral::Instance->UpgradeNightTowers();
    // A rune whose ID is still -1 sends no upgrade event.
    if (ID != -1) onUpgrade(type, ID, skill.level);
}

// Special resets apply to heroes, for one skill or, with Null, for all of them. Regular resets
// skip castles and take all non-basic skills together; another type than Null is logged and
// otherwise ignored.
void Rune::resetSkills(EffectType type, bool special) {
    if (special ? toy_type != ToyType::Hero : runetype == RuneType::Castle) return;
    if (!special && type != EffectType::Null) Log::error("Resetting 1 regular skill is not supported!\n");

    // Walks over a copy, because each Upgrade refreshes the stats and calls listeners, which could
    // change the list under the loop.
    for (const auto& skill : std::vector(stats)) {
        const EffectType own = skill->effect_type;
        const bool chosen = special ? Get::isSpecial(own) && (type == EffectType::Null || type == own)
                                    : !Get::isSpecial(own) && !Get::isBasic(own);
        if (chosen) Upgrade(own, true, true, true);
    }
    Tracker::Log(PlayerEvent::ResetSkills, !special,
                 {{"attribute_1", enumName(runetype) + " " + enumName(type)}, {"attribute_2", difficultyName()}},
                 {{"metric_2", static_cast<float>(order)}});
}

// Raises the skill by one level without checks or payment, then puts it in the skill row. A second
// call raises it again. Without a roster the skill stays raised, but the row is left as it was.
void Rune::GiveSpecialSkill(EffectType type) {
    if (!Get::isSpecial(type)) {
        Log::error(fmt::format("Trying to give a special skill of type {}, INVALID.\n", enumName(type)));
    }
    Upgrade(type, false, true);
    const auto skill = getStatBit(type);
    if (!skill || !roster()) {
        Log::error(fmt::format("A {} rune cannot put {} in the skill row", enumName(runetype), enumName(type)));
        return;
    }
    roster()->SetSkill(skill);
    roster()->setInventory(type, true);
}

// Skills that are absent from the special bundle or still at level 0 are passed over, which lets
// LoadSpecialSkills call this for its whole list.
void Rune::DoSpecialThing(EffectType type) const {
    const auto skill = special_stat_sum ? special_stat_sum->GetStatBit(type) : nullptr;
    if (skill && skill->level != 0 && roster()) roster()->SetSkill(skill);
}

void Rune::LoadSpecialSkills() {
    UpdateStats();
    for (const auto& skill : stats) DoSpecialThing(skill->effect_type);
}

}  // namespace ombrevale
