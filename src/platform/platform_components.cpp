/*
 * Enters the platform's component types in the registry, where action bindings look up a class and
 * its operations by name. LocalAds and ProblemReport also offer one operation each, which a
 * control's action can call.
 */
#include "platform/platform_components.h"

#include "platform/audio/audio.h"
#include "platform/drawing/animator.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/line_renderer.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/outside/ads_service.h"
#include "platform/outside/problem_report.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"

namespace ombrevale {

void registerPlatform(ComponentRegistry& registry) {
    registry.add<Animator>();
    registry.add<AudioSource>();
    registry.add<BoxCollider>();
    registry.add<Button>();
    registry.add<Camera>();
    registry.add<Canvas>();
    registry.add<CanvasGroup>();
    registry.add<CircleCollider>();
    registry.add<Image>();
    registry.add<InputField>();
    registry.add<LineRenderer>();
    // The string, not the method's name, is what an action must spell after the dot: change it,
    // and bind() fails on scene data that uses the old one.
    registry.add<LocalAds>().operation("Skip", &LocalAds::Skip);
    registry.add<ParticleSystem>();
    registry.add<ProblemReport>().operation("Save", &ProblemReport::Save);
    registry.add<RigidBody>();
    registry.add<ScreenshotPainter>();
    registry.add<SpriteRenderer>();
    registry.add<Text>();
    registry.add<Toggle>();
}

}  // namespace ombrevale
