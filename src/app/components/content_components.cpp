/*
 * Enters the content components in the registry, where scene data can name them. An operation
 * pairs a string with a method, and the string is a separate promise: renaming the method does not
 * change it.
 */
#include "app/components/components.h"
#include "content/catalogues/asset_visual_store.h"
#include "content/events/game_event.h"
#include "content/events/newcomers.h"
#include "content/events/reward_overseer.h"
#include "content/events/unblock_event.h"
#include "content/levels/fancy_loader.h"
#include "content/levels/legacy/loader.h"
#include "content/maps/level_map.h"
#include "platform/scene/component_registry.h"
#include "screens/overlays/callout.h"

namespace ombrevale {

void registerContent(ComponentRegistry& registry) {
    registry.add<EventOverseer>();
    registry.add<FancyLoader>();
    registry.add<GameEvent>();
    registry.add<Loader>();
    registry.add<Newcomers>();
    registry.add<RewardOverseer>();
    registry.add<UnblockEvent>().operation("OnClick", &UnblockEvent::OnClick);
    // Declared under screens but entered here; adding it to registerScreens too would enter it
    // twice.
    registry.add<Callout>().operation("Dismiss", &Callout::Dismiss);
    registry.add<AssetVisualStore>();
    registry.add<LevelMap>();
}

}  // namespace ombrevale
