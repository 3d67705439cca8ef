#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "towers/arrow_type.h"

namespace ombrevale {

class Diffuse;
class Effect_Explosion;
class Firearm;
class RigidBody;
class SpriteRenderer;
class StatSum;
struct MineSaver;

/// A shot in flight, or a mine. `Get::MakeArrow` sets one up, and activating it launches it.
///
/// The monster's `Body` deals the damage of a hit, and then calls `RegisterHit`.
class Arrow final : public Component {
public:
    float speed = 1;  ///< It leaves at twice this.
    float range = 1;  ///< In tiles.
    bool seek_target = false;
    std::string finalsparks = "sparks";
    Ref<SpriteRenderer> sprite_renderer;
    Ref<Effect_Explosion> effect_explosion;
    Ref<Diffuse> diffuse;

    ArrowType arrow_type = ArrowType::Null;
    std::shared_ptr<StatSum> type;  ///< The skills that it carries.
    Ref<Firearm> myFirearm;
    Ref<Object> myTarget;
    int sourceID = 0;  ///< The monster that a sparkle comes from, and does not hurt.
    int order = 0;     ///< A mine's place among the mines.
    float lifetime = -1;
    bool alive = false;

    /// A `new_speed` that is not above 0 keeps the template's.
    void InitArrow(std::shared_ptr<StatSum> statsum, Object& target, float new_speed, Firearm* firearm);
    void InitArrow(std::shared_ptr<StatSum> statsum, Vec3 target, float new_speed, Firearm* firearm);

    Vec2 getDirection() const;
    /// Whether it may come to rest without dying.
    bool AmStationary() const { return arrow_type == ArrowType::Sparkle || arrow_type == ArrowType::Totem; }

    void RegisterHit(Vec3 place);
    /// Returns it to its pool, `beautifully` with sparks.
    void MakeMeDie(bool beautifully);
    /// The same, without fading its picture.
    void MakeMeDieInstantly(bool beautifully);

    MineSaver getSaver() const;

private:
    void onEnable() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;

    void trackTarget();
    void pointAlong(Vec2 direction);
    void Die(bool beautifully);
    void Explode(bool beautifully);
    void Sparks(Vec2 place);

    Ref<RigidBody> rb;
    float init_mass = 0;
    Vec2 myStaticTarget;
    Vec2 origin;
    int target_life_ = 0;
    bool seeking_ = false;
    float reach_ = 0;
    std::string sparks_key_;

    DESCRIBE_FIELDS(Arrow, (), speed, range, seek_target, finalsparks, sprite_renderer, effect_explosion, diffuse)
};

}  // namespace ombrevale
