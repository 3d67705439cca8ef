#pragma once

#include <deque>
#include <vector>

#include "platform/drawing/drawable.h"
#include "platform/drawing/sprite.h"

namespace ombrevale {

/// Emits small pictures that fly, grow and fade. A `Vec2` setting is a range from which each particle draws.
///
/// Playing and stopping follow the clock alone; the particles themselves are worked out only when drawn.
/// Every operation also reaches the systems on its object's descendants, except `setEmission`.
class ParticleSystem final : public Drawable {
public:
    Sprite sprite;
    float duration = 1;  ///< Seconds of one run.
    bool loop = true;
    bool play_on_enable = true;
    bool real_time = false;
    bool world_space = false;  ///< Particles stay behind when the object moves.
    float rate = 10;           ///< Particles per second.
    int burst = 0;             ///< Particles at the start of each run.

    float radius = 0;  ///< Born within this circle...
    bool on_rim = false;
    Vec2 box;  ///< ...and this box.
    Vec2 lifetime{1, 1};
    Vec2 speed;
    Vec2 direction{0, 360};  ///< Degrees. Within a `radius`, a full turn means straight outwards.
    Vec2 gravity;            ///< An acceleration, not a range.
    float drag = 0;
    Vec2 size{0.3f, 0.3f};  ///< The picture's width, in units.
    Vec2 angle;
    Vec2 spin;
    bool align = false;                  ///< Turns the picture's x the way the particle set off.
    std::vector<float> size_over_life;   ///< Factors, evenly spaced over a particle's life.
    std::vector<Color> color_over_life;  ///< Likewise; without any, a particle fades in quickly and out slowly.

    void play();
    /// Clears it and plays from the start.
    void restart();
    void pause();
    /// Ends the emission; what was emitted lives on unless cleared.
    void stop(bool clear = false);
    bool isPlaying() const;
    void setEmission(bool on);

    void draw(Painter& painter) override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        double born;
        std::uint64_t seed;
        Pose origin;
    };

    void onEnable() override;
    void onDisable() override;
    double clock() const;
    void begin();
    void emitUpToNow();
    void drawParticle(Painter& painter, const Particle& particle, double now) const;

    bool emission = true;

    State state_ = State::Stopped;
    double started_ = 0;
    double paused_at_ = 0;
    double paused_for_ = 0;
    double emitted_until_ = 0;
    std::uint64_t emitted_ = 0;
    std::deque<Particle> particles_;

    DESCRIBE_FIELDS(ParticleSystem, (Drawable), sprite, duration, loop, play_on_enable, real_time, world_space, rate,
                    burst, radius, on_rim, box, lifetime, speed, direction, gravity, drag, size, angle, spin, align,
                    size_over_life, color_over_life, emission)
};

}  // namespace ombrevale
