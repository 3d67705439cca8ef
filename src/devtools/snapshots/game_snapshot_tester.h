#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ombrevale {

class GlassnapExample;

/// The snapshot tool: writes a named snapshot and a screenshot of the running level, and compares its towers.
class GameSnapshotTester final : public Component, public Single<GameSnapshotTester> {
public:
    std::string new_snapshot_name;
    Ref<GlassnapExample> screenshot_capture;

    /// Answers one line per labelled tower: its hits, its shots, and its experience by skill and level.
    /// Outside a level it takes only the screenshot.
    std::string SaveGame();
    std::string SaveGame(std::string name);

private:
    void onCreate() override;

    DESCRIBE_FIELDS(GameSnapshotTester, (), new_snapshot_name, screenshot_capture)
};

}  // namespace ombrevale
