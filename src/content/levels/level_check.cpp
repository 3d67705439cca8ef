/*
 * Compares each JSON level in the running game's list with its scene, its map and the known enum
 * names and tower kinds. `checkLevels` builds a `LevelCheck` per level, which reads the definition
 * and the map, and `run` then tests them. A failed expectation is logged and the checks go on, so
 * one pass reports all the problems it can find in a level.
 */
#include "content/levels/level_check.h"

#include <fmt/core.h>

#include "content/catalogues/level_store.h"
#include "content/levels/init_level.h"
#include "content/maps/map_layout.h"
#include "flow/central.h"
#include "monsters/enemy_type.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "screens/level_list.h"

namespace ombrevale {
namespace {

/// Checks one level, whose map has its name.
class LevelCheck {
public:
    explicit LevelCheck(const Level& level)
        : level_(level), definition_(InitLevel::read(level.definitionPath())), map_(MapLayout::load(level.name)) {}

    void run(int index) const {
        expect(Scene::exists(level_.sceneName()), "there is no scene " + level_.sceneName());
        expect(definition_.init_stats.health >= 1, "the castle has no health");
        const std::string& env = definition_.init_stats.env;
        expect(env.empty() || enumFromName<EnvType>(env), "there is no environment \"" + env + '"');
        // An empty `env` passes the test above but counts as `Default` here, so it is accepted
        // only if the map's environment is `Default` as well.
        expect(definition_.init_stats.getEnv() == map_.environment, "\"env\" is not the map's environment");
        for (const InitToy& toy : definition_.toys) {
            expect(Central::Instance->getToy(toy.name) != nullptr, "there is no tower kind " + toy.name);
        }
        for (const InitWish& wish : definition_.wishes) {
            expect(enumFromName<WishType>(wish.wishtype).has_value(), "there is no wish \"" + wish.wishtype + '"');
        }
        for (const auto& offered : LevelStore::getLevelSettings(index)) {
            // `getInitWave` includes the fallback, so a "null" list is enough for every difficulty
            // on offer.
            expect(!definition_.getInitWave(offered->difficulty).empty(),
                   "no waves for " + enumName(offered->difficulty));
        }
        // Goes through the lists as written, including those for difficulties that the level does
        // not offer.
        for (const InitWaveType& list : definition_.wave_types) {
            for (std::size_t i = 0; i < list.waves.size(); ++i) {
                checkWave(list.waves[i], fmt::format("\"{}\" wave {}: ", list.type, i));
            }
        }
    }

private:
    void checkWave(const InitWave& wave, const std::string& place) const {
        for (const std::string& time : {wave.time_start, wave.time_end}) {
            expect(time.empty() || enumFromName<TimeName>(time), place + "there is no time of day \"" + time + '"');
        }
        float monsters = 0;
        for (const InitWavelet& wavelet : wave.wavelets) {
            monsters += wavelet.GetMonsterCount();
            for (const InitEnemyCount& group : wavelet.enemies) {
                // An unknown name becomes `Null`, so one test refuses both it and the name of
                // `Null` itself.
                const EnemyType kind = enumFromName<EnemyType>(group.name).value_or(EnemyType::Null);
                expect(kind != EnemyType::Null, place + "there is no monster \"" + group.name + '"');
                // The count of a wave passes over it, but its run time would shrink by it.
                expect(group.c >= 0, fmt::format("{}\"{}\" has a negative count", place, group.name));
                // With 3 paths, -1 to 2 are valid. `std::ssize` keeps the comparison signed;
                // against an unsigned size, -1 would turn into a huge number and fail.
                expect(group.p >= InitEnemyCount::random_path && group.p < std::ssize(map_.paths),
                       fmt::format("{}the map has no path {}", place, group.p));
            }
        }
        // Single groups may be empty as long as the wave as a whole has a monster.
        expect(monsters > 0, place + "it has no monsters");
    }

    void expect(bool holds, const std::string& problem) const {
        if (!holds) Log::fault(level_.definitionPath() + ": " + problem);
    }

    const Level& level_;
    InitLevel definition_;
    MapLayout map_;
};

}  // namespace

void checkLevels() {
    for (int index = 0; const Level* level = Central::Instance->getLevel(index); ++index) {
        // The constructor runs inside `guarded` too, because `InitLevel::read` throws for a
        // missing or malformed definition.
        if (level->fancy) guarded("Bad level", [&] { LevelCheck(*level).run(index); });
    }
}

}  // namespace ombrevale
