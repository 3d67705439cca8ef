#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace ombrevale {

class Engine;
class Toy;

/// A fight without end in the level in play: 30 towers beside the roads, and a crowd that is kept at one size.
class Siege {
public:
    Siege(Engine& engine, int monsters);

    /// Replaces the monsters that died or arrived, and runs a frame.
    void step();
    /// The towers that have a monster in range.
    int firingTowers() const;
    int monstersSent() const { return sent_; }

private:
    void buildTowers();
    void sendMonster();

    Engine& engine_;
    int monsters_;
    int sent_ = 0;
    std::vector<Ref<Toy>> towers_;
};

}  // namespace ombrevale
