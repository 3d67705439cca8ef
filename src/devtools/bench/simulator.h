#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

struct BenchTower;

/// The tower test bench: builds a line-up of towers when its level first waits for a wave, and registers their records.
class Simulator final : public Component, public Single<Simulator> {
public:
    std::vector<std::string> islands;  ///< By name, since the map makes them only as the scene starts.
    std::string line_up = "RapidFire";

private:
    void onCreate() override { claimInstance(); }
    void onStart() override { startRoutine(buildLineUp()); }
    Routine buildLineUp();
    void build(const BenchTower& order) const;

    DESCRIBE_FIELDS(Simulator, (), islands, line_up)
};

}  // namespace ombrevale
