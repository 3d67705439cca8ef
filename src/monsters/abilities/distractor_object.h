#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// What a distractor launches.
enum class DistractorType : int { Decoy, Monster, Shield, Null };
BOOST_DESCRIBE_ENUM(DistractorType, Decoy, Monster, Shield, Null)

/// Base of whatever a distractor can have out in the field: monsters and decoys.
class DistractorObject : public Component {};

}  // namespace ombrevale
