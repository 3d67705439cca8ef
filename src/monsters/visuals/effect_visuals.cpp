/*
 * Shows status auras on a monster, each for a limited game time. Enable looks up the aura of a
 * kind, and Set stores its end, switches its particles or picture, and plans one wake for the
 * earliest end. That wake runs checkAuras, which ends what has run out and plans the next, so no
 * work is done per frame. While the component is disabled the auras' time stands still: onDisable
 * notes the moment, and onEnable moves the ends back by the time spent hidden.
 */
#include "monsters/visuals/effect_visuals.h"

#include <algorithm>
#include <utility>

#include "monsters/mass.h"
#include "platform/core/time.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/motion/tween.h"

namespace ombrevale {

namespace {

constexpr float shortest_showing = 1;
/// Auras that run out this close together end at one wake.
constexpr double wake_slack = 1e-4;
constexpr float fade_time = 0.2f;

void switchPicture(SpriteRenderer& picture, bool on, bool instantly) {
    Object& holder = picture.object();
    const float alpha = on ? 1 : 0;
    if (holder.activeSelf()) Tween::cancelAll(holder);  // A hidden one has finished fading.
    // Switched on, the holder must be active before its fade can show. Fading out, it stays active
    // until the tween completes.
    if (on || instantly) holder.setActive(on);
    if (instantly) {
        picture.color.a = alpha;
        return;
    }
    Tween::alpha(holder, alpha, fade_time).setEase(Ease::QuadIn).onComplete([&holder, on] { holder.setActive(on); });
}

}  // namespace

template <class Visit>
void EffectVisuals::forEachAura(Visit visit) {
    for (AuraType& aura : auras) visit(aura);
    visit(default_aura);
}

void EffectVisuals::Enable(MonsterType type, float time) {
    AuraType& aura = GetAura(type);
    // For these two kinds a shorter renewal does not cut the aura: with 3 seconds left, a call
    // with 2 changes nothing. Other kinds take the new time even when it is shorter.
    const bool longest_stays = type == MonsterType::Weaken || type == MonsterType::Speed;
    if (longest_stays && aura.am_running && aura.ends_at - Time::preciseNow() > static_cast<double>(time)) return;
    am_enabled = true;
    setRotation();
    Set(aura, time, true, false);
}

void EffectVisuals::onCreate() {
    aura_of_.fill(-1);
    for (int i = 0; i < std::ssize(auras); ++i) {
        const auto kind = static_cast<std::size_t>(auras[i].type);
        // A later aura of the same kind overwrites an earlier one, so the last wins, as in the
        // backward search of GetAura.
        if (kind < aura_of_.size()) aura_of_[kind] = i;
    }
    DisableAll();
}

AuraType& EffectVisuals::GetAura(MonsterType type) {
    const auto kind = static_cast<std::size_t>(type);
    if (kind < aura_of_.size()) return aura_of_[kind] >= 0 ? auras[aura_of_[kind]] : default_aura;
    const auto last = std::ranges::find(auras.rbegin(), auras.rend(), type, &AuraType::type);
    return last != auras.rend() ? *last : default_aura;
}

void EffectVisuals::Set(AuraType& aura, float time, bool on, bool instantly) {
    aura.ends_at = Time::preciseNow() + static_cast<double>(std::max(shortest_showing, time));
    // This comes before the return below, because a renewed aura may now end sooner than the
    // planned wake.
    if (on) wakeBy(aura.ends_at);
    if (on && aura.am_running) return;
    aura.am_running = on;
    // updatePosition skips auras that are not running, so one that starts has to catch up with the
    // last position and scale, after its flag is set.
    if (on) updatePosition();
    for (ParticleSystem* particles : aura.particle_systems) particles->setEmission(on);
    if (aura.particle_systems.empty() && aura.aura) switchPicture(*aura.aura, on, instantly);
}

void EffectVisuals::setPosition(Vec3 pos, float scale) {
    if (pos.xy() == aura_position && scale == aura_scale) return;
    aura_position = pos.xy();
    aura_scale = scale;
    updatePosition();
}

void EffectVisuals::updatePosition() {
    forEachAura([this](const AuraType& aura) {
        if (!aura.am_running || !aura.center) return;
        if (!aura.centered) aura.center->setLocalPosition(aura_position);
        aura.center->setLocalScale(Vec3::all(aura_scale));
    });
}

void EffectVisuals::setRotation() {
    object().setRotation(0);
    if (mass) mass->object().setRotation(0);
}

void EffectVisuals::DisableAll() {
    forEachAura([this](AuraType& aura) { Set(aura, 0, false, true); });
    am_enabled = false;
    stopWaking();
}

void EffectVisuals::Die() {
    DisableAll();
}

void EffectVisuals::onEnable() {
    // Hidden, the auras did not count down.
    const double hidden = Time::preciseNow() - hidden_since_;
    // Hidden at 10 and shown again at 14, an aura due to end at 12 now ends at 16.
    forEachAura([hidden](AuraType& aura) { aura.ends_at += hidden; });
    checkAuras();
}

void EffectVisuals::onDisable() {
    hidden_since_ = Time::preciseNow();
    stopWaking();
}

void EffectVisuals::wakeBy(double when) {
    // Most monsters wear an aura all the time, and a slow is renewed at every pulse: waking only when the first aura
    // runs out costs a fraction of a look at them every frame, or even every quarter of a second.
    if (waking_ && wake_at_ <= when) return;
    stopWaking();
    waking_ = true;
    wake_at_ = when;
    repeat([this] { checkAuras(); }, static_cast<float>(when - Time::preciseNow()), 0);
}

void EffectVisuals::stopWaking() {
    if (std::exchange(waking_, false)) cancelRepeats();
}

void EffectVisuals::checkAuras() {
    // A wake planned while hidden may still come.
    waking_ = false;
    cancelRepeats();
    am_enabled = false;
    const double now = Time::preciseNow();
    double next = 0;
    forEachAura([&](AuraType& aura) {
        if (!aura.am_running) return;
        // With a wake at 10, an aura ending at 10.00005 is ended too, instead of needing a wake of
        // its own.
        if (aura.ends_at <= now + wake_slack) return Set(aura, 0, false, false);
        // am_enabled also tells whether next holds a time yet: the first running aura sets it,
        // later ones can only lower it.
        next = am_enabled ? std::min(next, aura.ends_at) : aura.ends_at;
        am_enabled = true;
    });
    if (am_enabled) wakeBy(next);
}

}  // namespace ombrevale
