#include "app/components/components.h"
#include "flow/util/persistent.h"
#include "flow/zoo.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/sun.h"
#include "platform/widgets/text.h"
#include "saves/multi_level_state_saver.h"
#include "screens/level_list.h"
#include "stats/inventory.h"
#include "stats/skill_master.h"
#include "stats/variable_stat.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {

void registerFlow(ComponentRegistry& registry) {
    registry.add<Central>();
    registry.add<Moon>();
    registry.add<Noisemaker>();
    registry.add<Peripheral>();
    registry.add<ScoreKeeper>();
    registry.add<Sun>();
    registry.add<Persistent>();
    registry.add<Zoo>();
}

}  // namespace ombrevale
