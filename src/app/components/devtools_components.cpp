#include "app/components/components.h"
#include "devtools/autoplay/fake_player.h"
#include "devtools/autoplay/fake_runner.h"
#include "devtools/level_balancer.h"
#include "devtools/skill_trial.h"
#include "devtools/snapshots/game_snapshot_tester.h"
#include "devtools/snapshots/glassnap_example.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/image.h"
#include "towers/skills/interactable.h"

namespace ombrevale {

void registerDevtools(ComponentRegistry& registry) {
    registry.add<FakePlayer>();
    registry.add<FakeRunner>();
    registry.add<GameSnapshotTester>();
    registry.add<GlassnapExample>();
    registry.add<LevelBalancer>();
    registry.add<SkillTrial>().operation("Toggle", &SkillTrial::Toggle);
    registry.add<UITester>();
}

}  // namespace ombrevale
