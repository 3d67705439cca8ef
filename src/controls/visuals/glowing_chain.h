#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class SpriteRenderer;

/// Sends a wave of light along the sprites of its children, and then fades out and deactivates itself.
class GlowingChain final : public Component {
public:
    float interval = 0.1f;
    int chain_length = 6;  ///< Half the wave's length, in links.
    float lowest_alpha = 0.1f;
    float within = 0.03f;  ///< How near to an end a link turns round.

    /// While it runs, this only sets the time left.
    void TurnMeOn(bool run_forever);
    void TurnMeOff();
    void ShutDown();

private:
    struct Link {
        Ref<SpriteRenderer> sprite;
        bool increasing = false;
    };

    void onEnable() override { TurnMeOn(false); }
    void onDisable() override { TurnMeOff(); }
    void InitializeChain();
    void Pulse();

    std::vector<Link> chain;
    float run_for = 0;
    float delta = 0.15f;
    bool am_running = false;

    DESCRIBE_FIELDS(GlowingChain, (), interval, chain_length, lowest_alpha, within)
};

}  // namespace ombrevale
