#pragma once

#include <memory>

#include "content/levels/legacy/line_reader.h"
#include "flow/difficulty.h"

namespace ombrevale {

struct InitLevel;
struct InitToy;
struct Level;
struct unitStats;

/// The level loader: turns a level definition into the start values, caps, wish quotas and waves of the level in play.
class FancyLoader final : public LineReader, public Single<FancyLoader> {
public:
    /// A definition that is missing, malformed or unplayable is a fault, and answers false.
    static bool LoadLevel(const Level& level);
    /// After a failure the waves are still the old ones.
    static bool LoadWavesOnly(const Level& level);

    static void LoadStats(const InitLevel& level);
    static void LoadAllToys(const InitLevel& level);
    static std::shared_ptr<unitStats> LoadToy(const InitToy& toy);
    static void LoadWish(const InitLevel& level);
    /// Throws a `DataError` when the level has no waves for the difficulty.
    static void LoadWaves(const InitLevel& level, Difficulty difficulty);

private:
    void onCreate() override { Instance = this; }
};

}  // namespace ombrevale
