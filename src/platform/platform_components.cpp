#include "platform/platform_components.h"

#include "platform/audio/audio.h"
#include "platform/drawing/animator.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/line_renderer.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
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
    registry.add<ParticleSystem>();
    registry.add<RigidBody>();
    registry.add<SpriteRenderer>();
    registry.add<Text>();
    registry.add<Toggle>();
}

}  // namespace ombrevale
