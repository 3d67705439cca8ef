#pragma once

#include <vector>

#include "flow/time_scale.h"
#include "platform/core/ref.h"

// What every automatic player does between its own moves.
namespace ombrevale {

class Toy;

/// Real seconds between two looks at the game's speed.
inline constexpr float speed_poll = 0.5f;

/// Returns a running game to that speed; a paused one stays paused.
void holdSpeed(TimeScale speed);
/// Taps the oldest wish that floats over the map. False when there is none.
bool collectAWish();
/// Spends one wish on the ammunition of the night tower whose turn it is, and moves the turn on.
void rechargeNextGhost(const std::vector<Ref<Toy>>& ghosts, std::size_t& turn);
/// Clicks the open event panels from `resume_index` on, which is left at the last one visited.
void clickEventPanels(int& resume_index);

}  // namespace ombrevale
