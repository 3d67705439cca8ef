#pragma once

#include "monsters/pathfinding/multi_pathfinding.h"

namespace ombrevale {

class DogTag;
class EffectVisuals;
class EnemyAnimator;
class EnemyTweener;
class RigidBody;
struct WaypointSubPath;

/// How hard a monster steers: `AngularVelocity` takes the wanted velocity at once, `Velocity` eases into it.
enum class VelocityType : int { Velocity, AngularVelocity };
BOOST_DESCRIBE_ENUM(VelocityType, Velocity, AngularVelocity)

/// A monster's steering: pushes its body along its path, and turns it back after a knock.
class AI final : public MultiPathfinding {
public:
    // What every step reads comes first, in three lines of memory with the path: the step steers hundreds of monsters.
    VelocityType velocityType = VelocityType::Velocity;
    Ref<RigidBody> my_rigidbody;
    Ref<Object> player;     ///< The goal; set by the spawner before `Init`, as are the three distances after it.
    float seewhen = 0;      ///< It sets off when the goal is nearer than this...
    float keepwalking = 0;  ///< ...and gives up when it is farther than this.
    float notsure = 0;      ///< A path that ends this far from the goal is asked for anew.
    float stopwhen = 0;     ///< This near to the goal it no longer steers.
    float howclose = 0.25f;
    float current_speed = 0;
    float orient_timer = 0;
    bool orient = false;  ///< It turns to face its next point.
    bool dead = false;

private:
    bool newPath = true;  ///< No request of the walking step is in flight.
    bool moving = false;
    bool hit = false;
    bool orienting = false;
    bool do_it = false;
    // The points of a path lie elsewhere in memory; these hold while it is not empty.
    Vec2 next_point_;
    Vec2 path_end_;
    /// Towards the point of the last `GetForwardDirection`, whose angle is worked out only when it is asked for.
    Vec2 forward_way_;

public:
    int path = 0;  ///< Set by the spawner before `Init`.
    float speed = 1;
    bool can_be_stunned = true;
    float rotation_interval = 0.05f;  ///< The hesitation before it turns.
    Ref<EffectVisuals> visuals;
    bool init_orientation = false;
    bool forward_only = true;  ///< False while it is sent back along its path.

    void Init();
    void Die();

    bool isStunned() const { return stunned; }
    void setStunned(bool value) { stunned = value && can_be_stunned; }
    /// Whether it is off its heading.
    bool isHit() const { return hit; }
    void setHit(bool value);
    void AmHit() { setHit(true); }

    /// The graph of its path; null, with an error, when the level has no such path.
    const WaypointSubPath* graph() const;
    void getNewPath() { startRoutine(NewPath()); }
    /// The same after it has been moved, when the point that it came from means nothing.
    void getNewPath(bool wherever);
    /// The last point that it reached or, unless `forward_only`, the start of its path.
    std::optional<WaypointNodelet> getPreviousPath() const;
    /// Brings the body to full speed in the direction it has.
    void ForceVelocity();
    /// The angle towards the next point or, with `start`, towards the start of its path.
    float GetForwardDirection(bool start = false);
    /// The angle that `GetForwardDirection` last found.
    float forwardDirectionAngle() const { return forward_way_.angle(); }
    /// A whole turn towards its next point, for a caller that cannot wait for a knock.
    Routine OrientMe();
    void SetList(std::optional<std::vector<WaypointNodelet>> answer) override;

private:
    void onDisable() override { Die(); }
    void fixedUpdate() override;

    Routine NewPath();
    /// Asks for a new path when it has hardly moved in a second.
    void updateLastPosition();
    void reorient();
    void beginTurn();
    void advanceTurn(float seconds);
    void endTurn();
    void OrientMe(float direction, float amount);
    void detectKnock();
    /// Whether it faces its next point so nearly that the exact angles need not be worked out.
    bool surelyOnHeading();
    void walk();
    void MoveMethod();
    /// Copies the ends of `Path`, which it reads every step, next to the rest of what it steps with.
    void notePathEnds();

    // What only a turn, a new path or a check for being stuck reads lies last, behind what every step reads.
    bool stunned = false;
    int rotation_steps = 0;
    int current_steps = 0;
    float rotation_timer = 0;

public:
    float rotation_lerp_amount = 0.5f;
    float rotation_inverse_speed_factor = 4;  ///< Divides the spurt that comes with a turn.
    Ref<DogTag> my_dogtag;
    Ref<EnemyAnimator> animator;
    Ref<EnemyTweener> enemyTweener;

private:
    Vec2 last_position;
    std::optional<WaypointNodelet> previousPath;

    DESCRIBE_FIELDS(AI, (MultiPathfinding), speed, stopwhen, howclose, velocityType, can_be_stunned, orient,
                    orient_timer, rotation_interval, rotation_lerp_amount, rotation_inverse_speed_factor, my_dogtag,
                    animator, enemyTweener)
};

}  // namespace ombrevale
