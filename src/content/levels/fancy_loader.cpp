/*
 * Turns a level's written definition into the state of the running game: stats and environment go
 * to Peripheral, toy settings to Central, wish dials and waves to Moon. LoadLevel applies all of
 * it, while LoadWavesOnly reads the definition again and replaces just the waves. Both call
 * CalculateWishes last, when the new waves are in place. Peripheral, Central and Moon must exist
 * beforehand, as they are used without a check.
 */
#include "content/levels/fancy_loader.h"

#include "content/catalogues/level_mod.h"
#include "content/levels/init_level.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/data/enums.h"
#include "platform/data/json.h"
#include "screens/level_list.h"
#include "stats/unit_stats.h"

namespace ombrevale {
namespace {

constexpr float wave_xp = 5;

std::shared_ptr<wave> makeWave(const InitWave& written, float time_multiplier) {
    auto made = std::make_shared<wave>();
    made->points = static_cast<float>(written.points);
    made->xp = wave_xp;
    // Taken by value, because Modify changes the wavelet and the definition is const.
    for (InitWavelet wavelet : written.wavelets) {
        wavelet.Modify(time_multiplier);
        made->add_wavelet(wavelet, false);
    }

    const TimeName start = enumFromName<TimeName>(written.time_start).value_or(TimeName::Null);
    const TimeName end = enumFromName<TimeName>(written.time_end).value_or(TimeName::Null);
    // Without a recognised start the wave starts by Day, and a written end is ignored. With a
    // start alone only that is set. The change percentage matters only when both times are
    // recognised.
    if (start == TimeName::Null) {
        made->SetStartTime(TimeName::Day);
    } else if (end == TimeName::Null) {
        made->SetStartTime(start);
    } else {
        made->SetTime(start, end, written.time_change_percent);
    }
    return made;
}

}  // namespace

bool FancyLoader::LoadLevel(const Level& level) {
    return guarded("Cannot load the level " + level.name, [&] {
        const InitLevel definition = InitLevel::read(level.definitionPath());
        // Checked before the first Load call, so a definition that fails here has changed nothing
        // in the game.
        if (definition.init_stats.health < 1) throw DataError("its castle has no health");
        LoadStats(definition);
        LoadAllToys(definition);
        LoadWish(definition);
        LoadWaves(definition, level.difficulty);
        Moon::Instance->CalculateWishes();
    });
}

bool FancyLoader::LoadWavesOnly(const Level& level) {
    return guarded("Cannot load the waves of " + level.name, [&] {
        LoadWaves(InitLevel::read(level.definitionPath()), level.difficulty);
        Moon::Instance->CalculateWishes();
    });
}

void FancyLoader::LoadStats(const InitLevel& level) {
    Peripheral& player = *Peripheral::Instance;
    player.addDreams(static_cast<float>(level.init_stats.dreams), Vec3{}, false);
    player.SetInitHealth(static_cast<float>(level.init_stats.health));
    player.env_type = level.init_stats.getEnv();
}

void FancyLoader::LoadAllToys(const InitLevel& level) {
    for (const InitToy& toy : level.toys) {
        // An unknown toy yields null and is passed over, so the remaining toys still load.
        if (const auto kind = LoadToy(toy)) Central::Instance->setUnitStats(kind, true);
    }
}

std::shared_ptr<unitStats> FancyLoader::LoadToy(const InitToy& toy) {
    auto kind = Central::Instance->getToy(toy.name);
    if (!kind) {
        Log::error("THIS IS NOT SUPPORTED YET WHY ARE YOU DOING THIS STOP\n");
    } else if (toy.hasMaxLvl()) {
        kind->setMaxLvl(toy.max_lvl);
    }
    return kind;
}

void FancyLoader::LoadWish(const InitLevel& level) {
    std::vector<std::optional<WishDial>> dials;
    for (const InitWish& quota : level.wishes) {
        // Each quota gets a slot, even one whose type is Null. Three quotas with a Null in the
        // middle give three dials, the second of them empty, so the later ones keep their
        // positions.
        dials.emplace_back();
        if (quota.getType() != WishType::Null) dials.back() = WishDial{quota.getType(), quota.count};
    }
    Moon::Instance->SetWishDials(std::move(dials));
}

void FancyLoader::LoadWaves(const InitLevel& level, Difficulty difficulty) {
    const bool test_waves = Central::Instance->level_list->test_level_mode;
    // Test mode overrides the difficulty that the caller passed in.
    const std::vector<InitWave> waves = level.getInitWave(test_waves ? Difficulty::Test : difficulty);
    // Thrown before the old list is cleared, so a definition without waves leaves Moon's present
    // waves standing.
    if (waves.empty()) throw DataError("it has no waves");

    const float time_multiplier = Peripheral::Instance->getLevelMod()->wave_time_multiplier;
    Moon::Instance->Waves.clear();
    for (const InitWave& written : waves) Moon::Instance->AddWave(makeWave(written, time_multiplier));
    // Comes after the loop, so that the balancer finds the complete new list.
    if (LevelBalancer::isOn()) LevelBalancer::Instance->adoptWaves();
}

}  // namespace ombrevale
