/*
 * Enters the components that steer the flow of the game, and names the members that two of them
 * need. Those strings repeat the member names by hand, so a renamed member calls for a look at
 * both.
 */
#include "app/components/components.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/sun.h"
#include "flow/util/persistent.h"
#include "flow/zoo.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/text.h"
#include "saves/multi_level_state_saver.h"
#include "screens/level_list.h"
#include "stats/skills/skill_master.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/variable_stat.h"

namespace ombrevale {

void registerFlow(ComponentRegistry& registry) {
    registry.add<Central>().needs<&Central::level_list>("level_list").needs<&Central::game_saver>("game_saver");
    registry.add<Moon>();
    registry.add<Noisemaker>();
    // `my_skillmaster` is one word after the prefix, as in the member, although the header is
    // skill_master.h.
    registry.add<Peripheral>()
        .needs<&Peripheral::my_inventory>("my_inventory")
        .needs<&Peripheral::my_skillmaster>("my_skillmaster");
    registry.add<ScoreKeeper>();
    registry.add<Sun>();
    registry.add<Persistent>();
    registry.add<Zoo>();
}

}  // namespace ombrevale
