#pragma once

#include <string>

#include "content/reward_type.h"
#include "stats/effect_type.h"
#include "stats/wish_type.h"

/// The names and descriptions of potions, skills and rewards.
namespace ombrevale::GetText {

/// What a potion does, with "<0>" for its effect and "<1>" for its duration.
std::string getWishLabel(WishType type);
std::string getName(EffectType type);

std::string getName(RewardType type);
/// A reward's goal, with "<1>" for the target and "<2>" for the progress so far.
std::string getLabel(RewardType type);
/// What a reward grants.
std::string getReward(RewardType type);

}  // namespace ombrevale::GetText
