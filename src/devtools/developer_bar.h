#pragma once

#include "flow/game_state.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// The developer's buttons in a level, for automatic play and snapshots.
class DeveloperBar final : public Component {
public:
    Ref<Object> view;  ///< Shown only during play.

    /// The level's own script plays on from here.
    void StartAutoplay();
    /// Stops the scripted player and the replay.
    void StopPlayers();
    /// Writes a snapshot and a screenshot into the data folder, and logs the comparison lines.
    void TakeSnapshot();

private:
    void onCreate() override;
    void onStateChange(GameState state) { view->setActive(state == GameState::InGame); }

    DESCRIBE_FIELDS(DeveloperBar, (), view)
};

}  // namespace ombrevale
