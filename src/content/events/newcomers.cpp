/*
 * Finds the monster kinds that the current level's Normal waves send and no earlier level's do,
 * and makes one concurrent event for each. Such an event waits for a PlacedToy report of its kind,
 * then shows that kind's description. All this happens once, in onCreate, and the finished events
 * join the list of the overseer that runs them.
 */
#include "content/events/newcomers.h"

#include "content/events/event_overseer.h"
#include "content/events/game_event.h"
#include "content/levels/init_level.h"
#include "content/levels/level.h"
#include "flow/central.h"
#include "platform/data/json.h"
#include "platform/scene/scene.h"

namespace ombrevale {
namespace {

/// As many badges as fit between the menu button and the wave button on a phone.
constexpr std::size_t badge_rows = 5;

/// Appends the level's kinds that the list lacks, in the order that they appear.
void addKindsOf(const Level* level, std::vector<std::string>& kinds) {
    if (!level || !level->fancy) return;
    InitLevel definition;
    try {
        definition = InitLevel::read(level->definitionPath());
    } catch (const DataError&) {
        return;  // The level loader reports it.
    }
    for (const InitWave& wave : definition.getInitWave(Difficulty::Normal)) {
        for (const InitWavelet& wavelet : wave.wavelets) {
            for (const InitEnemyCount& group : wavelet.enemies) {
                if (std::ranges::count(kinds, group.name) == 0) kinds.push_back(group.name);
            }
        }
    }
}

std::vector<std::string> kindsNewIn(const Central& central) {
    std::vector<std::string> kinds;
    for (int earlier = 0; earlier < central.current_lvl; ++earlier) addKindsOf(central.getLevel(earlier), kinds);
    // Marks where the earlier levels' kinds end. If they sent a and b, and this level sends b and
    // c, the list grows to a, b, c, `known` is 2, and only c is returned.
    const auto known = std::ssize(kinds);
    addKindsOf(central.getLevel(central.current_lvl), kinds);
    return {kinds.begin() + known, kinds.end()};
}

}  // namespace

void Newcomers::onCreate() {
    if (!Central::Instance) return;
    const std::vector<std::string> kinds = kindsNewIn(*Central::Instance);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Ref<GameEvent> event = Scene::create("meet_" + kinds[i], &object())->add<GameEvent>();
        event->is_concurrent = event->is_waiting = true;
        // The assignment replaces the whole list, so the kind's own trigger has to be appended
        // after it.
        event->triggers = not_before;
        event->triggers.emplace_back(Condition::PlacedToy, kinds[i]);

        GameAction& description = event->AddAction(ActionType::EnemyDescription);
        description.setText(kinds[i]);
        // Rows are reused once all are taken: the fifth kind gets row 4 and the sixth, with i = 5,
        // row 0 again.
        description.setNumber(static_cast<float>(i % badge_rows));
        get<EventOverseer>()->concurrent_events.push_back(event);
    }
}

}  // namespace ombrevale
