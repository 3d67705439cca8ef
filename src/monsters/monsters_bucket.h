#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Marks the object under which a level's live monsters are kept.
class Monsters_Bucket final : public Component, public Single<Monsters_Bucket> {
    void onCreate() override { claimInstance(); }
};

}  // namespace ombrevale
