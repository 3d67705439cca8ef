/*
 * Keeps of each particle only its birth time, a seed and the pose it was born at, and works out
 * everything else from these whenever it is drawn. Births are made up lazily: `emitUpToNow` adds
 * those due since `emitted_until_`, so it has to run before any change that affects emission. All
 * times are read from `clock()`, which stands still during a pause.
 */
#include "platform/drawing/particle_system.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/drawing/keyframes.h"
#include "platform/drawing/painter.h"

namespace ombrevale {
namespace {

constexpr float shortest_run = 0.05f;
constexpr std::size_t most_particles = 5000;

// Full between 0.1 and 0.4 of a life; at 0.05 and again at 0.7 it is 0.5.
float defaultAlpha(float life_share) {
    constexpr float fade_in = 0.1f;
    constexpr float fade_out = 0.6f;
    return std::min(clamp01(life_share / fade_in), clamp01((1 - life_share) / fade_out));
}

}  // namespace

double ParticleSystem::clock() const {
    if (state_ == State::Paused) return paused_at_;
    return (real_time ? Time::preciseReal() : Time::preciseNow()) - paused_for_;
}

void ParticleSystem::begin() {
    state_ = State::Playing;
    started_ = emitted_until_ = clock();
}

void ParticleSystem::onEnable() {
    if (play_on_enable) begin();
}

void ParticleSystem::onDisable() {
    state_ = State::Stopped;
    particles_.clear();
}

void ParticleSystem::play() {
    for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) {
        if (system->state_ == State::Paused) {
            system->state_ = State::Playing;
            // The state is already Playing here, so `clock()` runs again but still counts the
            // pause. Paused at 3 and resumed when it reads 8, the system adds 5 and goes on from
            // 3.
            system->paused_for_ += system->clock() - system->paused_at_;
        } else if (!system->isPlaying()) {
            // This also starts a system whose single run is over, since its state stays Playing
            // after the end.
            system->begin();
        }
    }
}

void ParticleSystem::restart() {
    stop(true);
    play();
}

void ParticleSystem::pause() {
    for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) {
        if (system->state_ != State::Playing) continue;
        system->paused_at_ = system->clock();
        system->state_ = State::Paused;
    }
}

void ParticleSystem::stop(bool clear) {
    for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) {
        // This must come before the state changes, because a stopped system emits nothing, not
        // even what was due before the stop.
        if (!clear) system->emitUpToNow();
        if (clear) system->particles_.clear();
        system->state_ = State::Stopped;
    }
}

bool ParticleSystem::isPlaying() const {
    return state_ == State::Playing && (loop || clock() < started_ + static_cast<double>(duration));
}

void ParticleSystem::setEmission(bool on) {
    if (on == emission) return;
    // Settles the time up to now under the old setting. When emission is switched on again,
    // `emitted_until_` has moved past the gap, so nothing is born for it afterwards.
    emitUpToNow();
    emission = on;
}

void ParticleSystem::emitUpToNow() {
    const double now = clock();
    const double oldest = now - static_cast<double>(std::max(lifetime.x, lifetime.y));
    while (!particles_.empty() && particles_.front().born < oldest) particles_.pop_front();

    // Only what would still be alive is made, however long nothing was drawn.
    const double from = std::max(std::exchange(emitted_until_, now), oldest) - started_;
    if (state_ == State::Stopped || !emission) return;
    // The lower limit keeps the burst's period above zero when `duration` is 0.
    const auto run = static_cast<double>(std::max(shortest_run, duration));
    const double to = loop ? now - started_ : std::min(now - started_, run);
    const auto emitEvery = [&](double period, int count) {
        // Takes the ticks from `from` up to but not including `to`, so successive calls neither
        // repeat nor miss one. With a period of 0.1, the span 0.25 to 0.5 gives births at 0.3 and
        // 0.4. A single run ends at `run`, so its burst comes only at tick 0.
        for (double tick = std::ceil(from / period); tick * period < to && particles_.size() < most_particles; ++tick) {
            for (int i = 0; i < count && particles_.size() < most_particles; ++i) {
                const std::uint64_t seed = static_cast<std::uint64_t>(object().id()) << 32 | ++emitted_;
                particles_.push_back({started_ + tick * period, seed, object().pose()});
            }
        }
    };
    if (burst > 0) emitEvery(run, burst);
    if (rate > 0) emitEvery(1 / static_cast<double>(rate), 1);
}

void ParticleSystem::draw(Painter& painter) {
    emitUpToNow();
    if (!sprite) return;
    for (const Particle& particle : particles_) drawParticle(painter, particle, clock());
}

void ParticleSystem::drawParticle(Painter& painter, const Particle& particle, double now) const {
    // The same seed gives the same numbers in every frame, which is what keeps a particle on its
    // course. The picks below must therefore keep their order; a new one in between shifts all
    // that follow.
    RandomStream random(particle.seed);
    const auto pick = [&random](Vec2 range) { return random.real(range.x, range.y); };
    const auto age = static_cast<float>(now - particle.born);
    const float life_share = age / pick(lifetime);
    if (!(life_share < 1)) return;

    const float bearing = pick({0, 360});
    // The square root spreads births evenly over the disc: a quarter of them fall within half the
    // radius, as a quarter of its area does.
    const float reach = on_rim ? radius : radius * std::sqrt(pick({0, 1}));
    const Vec2 birthplace = Vec2::atAngle(bearing) * reach + Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})} * box;
    const float heading = direction.y - direction.x >= 360 ? bearing : pick(direction);
    // The seconds of undamped flight that cover the same way. With a drag of 2 it never exceeds
    // 0.5, however old the particle gets.
    const float flight = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec2 offset = birthplace + Vec2::atAngle(heading) * (pick(speed) * flight);

    const Pose& origin = world_space ? particle.origin : object().pose();
    const float origin_scale = std::abs(origin.scale.x);
    Pose pose;
    // Gravity grows with the origin's scale but is not turned with it, so it pulls along the
    // world's axes.
    pose.position = {origin.toWorld(offset) + gravity * (origin_scale * age * age / 2), 0};
    pose.scale = Vec3::all(pick(size) * sampleKeys(size_over_life, life_share, 1.0f) * origin_scale / sprite.size().x);
    const float first_angle = pick(angle) + (align ? heading + origin.rotation : 0);
    pose.heading = Vec2::atAngle(first_angle + pick(spin) * age);
    painter.place(sprite, pose,
                  color * sampleKeys(color_over_life, life_share, Color{}.withAlpha(defaultAlpha(life_share))));
}

}  // namespace ombrevale
