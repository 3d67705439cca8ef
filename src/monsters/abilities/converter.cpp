/*
 * Swaps a monster's handling, health and look for those of a butterfly, and later swaps them back.
 * `Init` rolls the chance, records the monster's own form in `before` and calls `ChangeMe(false)`;
 * `YesUpdate` runs the timer down, and `SafeDisable` calls `ChangeMe(true)`. Both directions write
 * a `TransformedProperties` through `applyHandling` and `applyLook`, so a property that these
 * change must also be read in `recordProperties`, or the monster would not get it back.
 */
#include "monsters/abilities/converter.h"

#include "content/catalogues/asset_visual_store.h"
#include "flow/noisemaker.h"
#include "flow/util/clone_util.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "monsters/hit_me.h"
#include "monsters/modifiers/weaken.h"
#include "monsters/movement/ai.h"
#include "monsters/visuals/effect_visuals.h"
#include "monsters/visuals/enemy_animator.h"
#include "monsters/visuals/enemy_tweener.h"
#include "monsters/visuals/sparks.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/rigid_body.h"

namespace ombrevale {

namespace {

// Positions in the `SkillValues` given to `Init`. Strength and kept health are percentages, and
// reordering the names would read the wrong values.
enum Entry { Strength, Duration, KeptHealth };

// A collider that is no box gives its single size as x with y at 0, so that `setCollider`, which
// takes the length, gets the same number back.
Vec2 getCollider(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->size;
    return {Get::getColliderSize(&collider), 0};
}

void setCollider(Collider& collider, Vec2 size) {
    if (auto* box = dynamic_cast<BoxCollider*>(&collider)) box->size = size;
    // The butterfly's 0.15 by 0.15 becomes a radius of about 0.21 on a circle. Colliders of other
    // kinds stay as they are.
    if (auto* circle = dynamic_cast<CircleCollider*>(&collider)) circle->radius = size.length();
}

Animator* firstAnimator(const AI& steering) {
    return steering.animator && !steering.animator->animators.empty() ? steering.animator->animators.front().get()
                                                                      : nullptr;
}

}  // namespace

// `ChangeMe` unwraps the butterfly's result without a check, so that type must keep giving a
// value. Fields not set here keep their defaults, and most of those are written to the monster
// too. The health is not among them, since it comes from `before`.
std::optional<TransformedProperties> Converter::getProperties(TransformType transform) {
    if (transform != TransformType::Butterfly) return std::nullopt;
    TransformedProperties butterfly;
    butterfly.speed = 3.5f;
    if (const auto pictures = manager<AssetVisualStore>())
        butterfly.animator_controller = pictures->butterfly_controller;
    butterfly.animation_type = AnimationType::Animate_Vehicle_4Dir;
    butterfly.collider_size = {0.15f, 0.15f};
    butterfly.physics_material = Get::getPhysicsMaterial("soldier");
    butterfly.effect_visual_positions = {{{0, 0.4f, 0}, {}}};
    butterfly.linear_drag = 5;
    butterfly.angular_drag = 4;
    butterfly.orient = true;
    return butterfly;
}

// With `from_gets` at 0.25, an own strength of 8 and a counterpart of 4 give 0.75 * 4 + 0.25 * 8 =
// 5. A defense without a positive counterpart keeps its strength, and types found only in `to` are
// not added.
void Converter::AvgDefenses(std::vector<Defense>& from, const std::vector<Defense>& to, float from_gets) {
    for (Defense& defense : from) {
        const float other = Get::GetDefense(to, defense.type);
        if (other > 0) defense.strength = (1 - from_gets) * other + defense.strength * from_gets;
    }
}

bool Converter::Init(HitMe& monster, SkillValues stats, float factor) {
    if (am_transformed) return true;
    // The bundle's factor is meant for damage, so it is taken out again.
    if (Random::real(0, 1) * 100 > stats[Strength] * 2 / factor) return false;
    timer = stats[Duration] / factor;
    percent_stat = stats[KeptHealth] / 100;
    my_hitme = &monster;
    // Has to run before `ChangeMe` and only on an untransformed monster; otherwise the butterfly's
    // values would be stored as the monster's own. It reads `my_hitme`, which is therefore set
    // first.
    before = recordProperties();
    Noisemaker::playIfPresent("transform");
    ChangeMe(false);
    return true;
}

void Converter::YesUpdate() {
    timer -= Time::delta();
    if (timer <= 0) SafeDisable();
}

void Converter::SafeDisable() {
    // Without this check, a call before any transformation would write an empty form through a
    // null `my_hitme`.
    if (am_transformed) ChangeMe(true);
}

TransformedProperties Converter::recordProperties() const {
    const AI& steering = *my_hitme->my_ai;
    TransformedProperties own;
    own.speed = steering.speed;
    own.sprite_size = my_hitme->sprite_renderer->object().localScale();
    own.sprite = my_hitme->sprite_renderer->sprite;
    // `applyLook` makes the same test, so for a monster without animators these two fields stay at
    // their defaults and are not used.
    if (const Animator* animator = firstAnimator(steering)) {
        own.animator_controller = animator->controller;
        own.animation_type = steering.animator->type;
    }
    own.collider_size = getCollider(*my_hitme->my_collider);
    own.physics_material = my_hitme->my_collider->getMaterial();
    own.rotation_inverse_speed_factor = steering.rotation_inverse_speed_factor;
    own.rotation_interval = steering.rotation_interval;
    own.effect_visual_positions = CloneUtil::copyList(my_hitme->effect_visual_positions);
    own.effect_visuals_scale = my_hitme->effect_visuals_scale;
    own.linear_drag = my_hitme->my_rigidbody->drag();
    own.angular_drag = my_hitme->my_rigidbody->angularDrag();
    own.orient = steering.orient;
    own.hp = my_hitme->GetInitMass();
    return own;
}

void Converter::ChangeMe(bool revert) {
    HitMe& monster = *my_hitme;
    SetTransformSparkles();
    // On a revert the flag falls before the other steps, so a further `SafeDisable` from within
    // them would do nothing.
    am_transformed = monster.am_transformed = !revert;
    if (revert) {
        is_active = false;
    } else {
        setActive(true);
    }

    // The share is taken of the recorded health: 200 with a kept share of 0.25 gives 50, and the
    // revert sets 200 again.
    monster.setInitMass(revert ? before.hp : percent_stat * before.hp);
    if (!revert) {
        // The timer has not begun to run down, so the modifiers are disrupted for the whole length
        // of the transformation.
        for (const Ref<Modifier>& tech : monster.enemy_tech) tech->Disrupt(timer);
    }
    for (const bool special : {false, true}) {
        const Ref<Weaken> weaken = monster.getModifier<Weaken>(special);
        if (weaken && weaken->isActive()) weaken->setDefenses();
    }

    const TransformedProperties form = revert ? before : *getProperties(TransformType::Butterfly);
    applyHandling(form);
    applyLook(form, revert);
}

void Converter::SetTransformSparkles() const {
    if (!my_hitme->amDying()) showSparks("Sprites/transform_sparks", my_hitme->position2D());
}

void Converter::applyHandling(const TransformedProperties& form) {
    setCollider(*my_hitme->my_collider, form.collider_size);
    my_hitme->my_collider->setMaterial(form.physics_material);
    my_hitme->my_rigidbody->setDrag(form.linear_drag);
    my_hitme->my_rigidbody->setAngularDrag(form.angular_drag);

    AI& steering = *my_hitme->my_ai;
    // Both speeds are written, and before `ForceVelocity` at the end.
    steering.speed = steering.current_speed = form.speed;
    steering.rotation_interval = form.rotation_interval;
    steering.rotation_inverse_speed_factor = form.rotation_inverse_speed_factor;
    steering.orient = form.orient;
    // Nothing else would stand a walker up again from where the butterfly had turned.
    if (!form.orient) my_hitme->object().setRotation(0);
    steering.AmHit();
    steering.init_orientation = false;
    steering.ForceVelocity();
}

void Converter::applyLook(const TransformedProperties& form, bool revert) {
    const AI& steering = *my_hitme->my_ai;
    if (Animator* animator = firstAnimator(steering)) {
        animator->controller = form.animator_controller;
        steering.animator->setAnimationType(form.animation_type);
    }
    if (steering.enemyTweener) {
        for (SoftTweener* part : steering.enemyTweener->secondary_tweeners) {
            // Tweeners are stopped before their parts are hidden. On the way back the parts are
            // only shown again, and nothing here restarts the tweeners.
            if (!revert) part->StopMeNow();
            part->object().setActive(revert);
        }
    }
    my_hitme->sprite_renderer->sprite = form.sprite;
    my_hitme->sprite_renderer->object().setLocalScale(form.sprite_size);
    my_hitme->effect_visuals_scale = form.effect_visuals_scale;
    my_hitme->effect_visual_positions = form.effect_visual_positions;
    my_hitme->forgetVisualsDirection();
    // Comes after the new positions and scale are in place and the old direction is forgotten.
    if (my_hitme->my_visuals) my_hitme->my_visuals->setRotation();
}

}  // namespace ombrevale
