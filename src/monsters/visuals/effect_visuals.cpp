#include "monsters/visuals/effect_visuals.h"

#include <algorithm>
#include <utility>

#include "monsters/mass.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/motion/tween.h"

namespace ombrevale {

namespace {

constexpr float shortest_showing = 1;
constexpr float check_period = 0.25f;
constexpr float fade_time = 0.2f;

void switchPicture(SpriteRenderer& picture, bool on, bool instantly) {
    Object& holder = picture.object();
    const float alpha = on ? 1 : 0;
    if (holder.activeSelf()) Tween::cancelAll(holder);  // A hidden one has finished fading.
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
    const bool longest_stays = type == MonsterType::Weaken || type == MonsterType::Speed;
    if (longest_stays && aura.am_running && aura.timer > time) return;
    am_enabled = true;
    setRotation();
    Set(aura, time, true, false);
}

void EffectVisuals::onCreate() {
    aura_of_.fill(-1);
    for (int i = 0; i < std::ssize(auras); ++i) {
        const auto kind = static_cast<std::size_t>(auras[i].type);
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
    aura.timer = std::max(shortest_showing, time);
    if (on && aura.am_running) return;
    aura.am_running = on;
    if (on) {
        updatePosition();
        keepChecking();
    }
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
    stopChecking();
}

void EffectVisuals::Die() {
    DisableAll();
}

void EffectVisuals::onEnable() {
    if (am_enabled) keepChecking();
}

void EffectVisuals::keepChecking() {
    // A quarter of a second is fine enough for auras that last a second at least, and most monsters show one for a
    // long time: a repeating call looks at them only when it is due, where a frame step would visit each every frame.
    if (std::exchange(checking_, true)) return;
    repeat([this] { checkAuras(); }, check_period, check_period);
}

void EffectVisuals::stopChecking() {
    if (std::exchange(checking_, false)) cancelRepeats();
}

void EffectVisuals::checkAuras() {
    am_enabled = false;
    forEachAura([this](AuraType& aura) {
        if (!aura.am_running) return;
        am_enabled = true;
        aura.timer -= check_period;
        if (aura.timer < 0) Set(aura, 0, false, false);
    });
    // Most monsters show nothing most of the time; the next aura starts the checks again.
    if (!am_enabled) stopChecking();
}

}  // namespace ombrevale
