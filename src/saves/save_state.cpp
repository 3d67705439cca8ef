/*
 * Moves one area of the game at a time between the running game's shared instances and a
 * `SaveState`. A save replaces the fields of its area and a load hands them back, so the two of a
 * pair must agree on which fields they use. The overseers, the score keeper, the monitor, the fake
 * player and the totems may be absent, and their operations then leave the game alone; `Central`,
 * `Peripheral` and `Moon` are used unchecked and must exist first.
 */
#include "saves/save_state.h"

#include <algorithm>

#include "content/events/game_event.h"
#include "content/events/reward_overseer.h"
#include "content/levels/level.h"
#include "devtools/autoplay/fake_player.h"
#include "devtools/autoplay/fake_runner.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/util/get.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "stats/skills/static_stat.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "towers/island_button.h"
#include "towers/skills/totems.h"

namespace ombrevale {
namespace {

// Null when the skill is missing, or when its interactable is absent or of another type, since the
// cast of a null pointer is null too.
Ref<Totems> totemField() {
    const Ref<SpecialSkill> skill = Peripheral::Instance->my_skillmaster->_getSkill(EffectType::Bees);
    return skill ? dynamic_cast<Totems*>(skill->my_interactable.get()) : nullptr;
}

}  // namespace

bool SaveState::isValid() const {
    const Level* level = Central::Instance->getLevel(current_level);
    // Wave 0 is enough only while the balancer is on or in a test level. An `unused` entry, at
    // wave -1, is held to the same test.
    return level && Get::castleStands(health) && (current_wave > 0 || LevelBalancer::isOn() || level->test_mode);
}

void SaveState::resetMidLevelStuff() {
    // A persistent state keeps its scores and its next level, which the lines below would wipe. In
    // other states, heroes, wishes, rewards and skills outlast the reset.
    if (type == SaveStateType::Persistent) return;
    dreams = possible_dreams = 0;
    health = 1;
    total_score = current_wave = current_event = 0;
    current_level = -1;
    islands.clear();
    score_details.clear();
    concurrent_events.clear();
    possible_wishes.emplace();
}

void SaveState::takeProgressOf(const SaveState& other) {
    hero_stats = other.hero_stats;
    score_details = other.score_details;
    wishes = other.wishes;
    rewards = other.rewards;
    skills_in_inventory = other.skills_in_inventory;
}

// The pointer leads into `hero_stats`, so it must not be kept across `SaveHeroStats`,
// `takeProgressOf` or any other change to that vector.
const RuneSaver* SaveState::getCastle() const {
    const auto castle = std::ranges::find(hero_stats, RuneType::Castle, &RuneSaver::runetype);
    return castle == hero_stats.end() ? nullptr : &*castle;
}

void SaveState::SaveBasicMidLevelState() {
    dreams = Peripheral::Instance->dreams;
    health = Peripheral::Instance->health;
    difficulty = Peripheral::Instance->difficulty;
    current_wave = Moon::Instance->waveToResume();
    current_level = Central::Instance->current_lvl;
}

void SaveState::SaveIslands() {
    islands.clear();
    if (!Monitor::Instance) return;
    for (const auto& [name, island] : Monitor::Instance->islands) {
        // An island without a snapshot leaves no entry, so the list can be shorter than the
        // monitor's.
        if (auto saved = island ? island->getSnapshot() : std::nullopt) islands.push_back(std::move(*saved));
    }
}

void SaveState::SaveWishes() {
    wishes = Peripheral::Instance->my_inventory->getWishList();
}

void SaveState::LoadWishes() const {
    Peripheral::Instance->my_inventory->setWishList(wishes);
}

void SaveState::SaveEvents() {
    const Ref<EventOverseer> overseer = EventOverseer::Instance;
    if (!overseer) return;
    current_event = overseer->current_event;
    concurrent_events.clear();
    for (const Ref<GameEvent>& event : overseer->concurrent_events) {
        // Events are kept by name, and one that still waits is left out; `LoadEvents` reads a
        // missing name as waiting.
        if (event && !event->is_waiting) concurrent_events.push_back(event->name());
    }
}

void SaveState::LoadEvents() const {
    const Ref<EventOverseer> overseer = EventOverseer::Instance;
    if (!overseer) return;
    overseer->SetEvent(current_event);
    for (const Ref<GameEvent>& event : overseer->concurrent_events) {
        // Sets the flag both ways: with only "A" saved, A is started and B goes back to waiting,
        // even if B had started before the load.
        if (event) event->is_waiting = std::ranges::find(concurrent_events, event->name()) == concurrent_events.end();
    }
}

void SaveState::SaveRewards() {
    const Ref<RewardOverseer> overseer = RewardOverseer::RewardInstance;
    if (!overseer) return;
    rewards = overseer->getRewards();
    current_global_event = overseer->current_event;
}

void SaveState::LoadRewards() const {
    const Ref<RewardOverseer> overseer = RewardOverseer::RewardInstance;
    if (!overseer) return;
    overseer->resetRewards();  // Or this slot would keep what the last one earned.
    for (const Reward& reward : rewards)
        overseer->setReward(reward.reward_type, reward.unlocked, reward.current_number);
    overseer->SetEvent(current_global_event);
}

void SaveState::SaveSkillInventory() {
    skills_in_inventory = Peripheral::Instance->my_skillmaster->getInventory();
}

void SaveState::LoadSkillsInventory(bool reset_remaining_time) {
    SkillMaster& roster = *Peripheral::Instance->my_skillmaster;
    // The roster is emptied first, so skills from before the load do not stay beside the saved
    // ones.
    roster.resetInventory();
    for (SpecialSkillSaver& skill : skills_in_inventory) {
        // Changes the saved entry itself, which is why this load is not const: a later load of the
        // same state without the reset still finds 0.
        if (reset_remaining_time) skill.remaining_time = 0;
        roster.setInventory(skill, true);
    }
}

void SaveState::SaveHeroStats() {
    hero_stats = Central::Instance->getAllHeroStats();
}

void SaveState::LoadHeroStats() const {
    std::vector<std::shared_ptr<Rune>> runes;
    for (const RuneSaver& saved : hero_stats) {
        // Refers to the rune on the heap, not to the vector's slot, so it would stay valid if the
        // vector grew.
        Rune& rune = *runes.emplace_back(std::make_shared<Rune>());
        rune.loadSnapshot(saved);
        rune.LoadSpecialSkills();
    }
    // The list is replaced once all its runes are loaded, so `Central` does not hold a half-filled
    // one in the meantime.
    Central::Instance->hero_toy_stats = std::move(runes);
}

void SaveState::SaveToyStats() {
    actor_stats.clear();
    for (const auto& kind : Central::Instance->actors) actor_stats.push_back(kind->getSnapshot());
}

void SaveState::LoadToyStats() const {
    Central& central = *Central::Instance;
    // Comes before the snapshots: a kind with no saved entry is passed over by the loop below, and
    // would otherwise keep what an earlier game gave it.
    central.LockAllToys();
    for (const unitStatsSaver& saved : actor_stats) {
        // A saved name that no longer matches a kind is skipped, and the rest still load.
        if (const auto kind = central.getToy(saved.name)) kind->loadSnapshot(saved);
    }
    for (const auto& kind : central.actors) {
        // Runs over all kinds, with or without a saved entry, and must follow the snapshots,
        // because the flag they leave is passed in.
        kind->is_unlocked =
            StaticStat::isUnlocked(kind->toy_id.rune_type, kind->toy_id.toy_type == ToyType::Hero, kind->is_unlocked);
    }
}

void SaveState::SaveScore() {
    const Ref<ScoreKeeper> keeper = ScoreKeeper::Instance;
    if (!keeper) return;
    score_details = keeper->getScoreDetails();
    total_score = keeper->getTotalScore();
    // Time and possible rewards belong to a level in play, so other states keep whatever they held
    // in these fields.
    if (type != SaveStateType::MidLevel) return;
    score_time = keeper->getLevelTime();
    possible_dreams = keeper->getPossibleDreams();
    possible_wishes = keeper->getPossibleWishes();
}

void SaveState::LoadScore(bool reset_mid_level) const {
    const Ref<ScoreKeeper> keeper = ScoreKeeper::Instance;
    if (!keeper) return;
    keeper->setScoreDetails(score_details);
    keeper->SetTotalScore(total_score);
    // The details and the total are restored either way; with the reset, the level's saved time,
    // dreams and wishes are not brought back.
    if (reset_mid_level) return keeper->ResetMidLevelScore();
    if (type != SaveStateType::MidLevel) return;
    keeper->setLevelTime(score_time);
    keeper->setPossibleDreams(possible_dreams);
    keeper->setPossibleWishes(possible_wishes.value_or(std::vector<WishDial>{}));
}

void SaveState::SaveFakePlayer() {
    // With no player, the earlier snapshot stays. The field starts out holding a default one, so
    // `LoadFakePlayer` can apply that even if nothing was saved.
    if (const FakePlayer* player = FakeRunner::currentPlayer()) fakeplayer_saver = player->getSnapshot();
}

void SaveState::LoadFakePlayer() const {
    FakePlayer* player = FakeRunner::currentPlayer();
    if (player && fakeplayer_saver) player->loadSnapshot(*fakeplayer_saver);
}

void SaveState::SaveMines() {
    const Ref<Totems> field = totemField();
    // Without a field, an empty list is stored rather than no value, so mines from an earlier save
    // do not linger.
    mines = field ? field->getSavers() : std::vector<MineSaver>{};
}

void SaveState::LoadMines() const {
    if (const Ref<Totems> field = totemField()) field->loadTotems(mines);
}

}  // namespace ombrevale
