/*
 * Runs a repeating pulse that moves each child sprite's alpha up or down by `delta`. `TurnMeOn`
 * sets the time left and, unless already running, lays out the wave before the pulses start.
 * `Pulse` spends that time, then fades the links and shuts the object down.
 */
#include "controls/visuals/glowing_chain.h"

#include "platform/drawing/sprite_renderer.h"

namespace ombrevale {
namespace {

constexpr float usual_run = 5;
constexpr float endless_run = 99999;

}  // namespace

void GlowingChain::TurnMeOn(bool run_forever) {
    run_for = run_forever ? endless_run : usual_run;
    if (std::exchange(am_running, true)) return;
    InitializeChain();
    cancelRepeats();
    repeat(&GlowingChain::Pulse, 0, interval);
}

void GlowingChain::TurnMeOff() {
    am_running = false;
    cancelRepeats();
}

void GlowingChain::ShutDown() {
    TurnMeOff();
    object().setActive(false);
}

void GlowingChain::InitializeChain() {
    if (chain.empty()) {
        for (const Object* child : object().childList()) {
            if (const Ref<SpriteRenderer> sprite = child->get<SpriteRenderer>()) chain.push_back({sprite});
        }
    }
    delta = (1 - lowest_alpha) / static_cast<float>(chain_length);

    // Links on the wave's rising flank start to fall and the others to rise, so that the bright spot travels.
    int step = 1;
    // With a `chain_length` of 6 and a lowest alpha of 0.1, `delta` is 0.15 and the steps run 1 to
    // 6, down to 0, and up again.
    bool up = true;
    for (Link& link : chain) {
        link.sprite->color.a = lowest_alpha + static_cast<float>(step) * delta;
        link.increasing = !up;
        if (step >= chain_length) up = false;
        if (step < 1) up = true;
        step += up ? 1 : -1;
    }
}

void GlowingChain::Pulse() {
    for (Link& link : chain) {
        float& alpha = link.sprite->color.a;
        if (alpha >= 1 - within) link.increasing = false;
        if (alpha <= lowest_alpha + within) link.increasing = true;
        // Comes after the turning tests, or a link at the bottom would rise again.
        if (run_for <= 0) link.increasing = false;
        alpha += link.increasing ? delta : -delta;
    }
    run_for -= interval;
    // Leaves `chain_length` pulses for a full link to fall.
    if (run_for <= -interval * static_cast<float>(chain_length)) ShutDown();
}

}  // namespace ombrevale
