/*
 * Runs the data checks in table order, from Terms to events, and hands each one to its own guarded
 * call under the label "Bad data".
 */
#include "app/check.h"

#include "app/first_scene_check.h"
#include "content/catalogues/catalogue_check.h"
#include "content/events/event_check.h"
#include "content/levels/level_check.h"
#include "content/maps/map_rules.h"
#include "platform/core/log.h"
#include "platform/data/terms.h"
#include "platform/scene/scene_check.h"

namespace ombrevale {
namespace {

// An entry takes no arguments and returns nothing, so its findings cannot come back as a result.
constexpr void (*checks[])() = {
    Terms::check, checkCatalogues, checkMaps, checkFirstScene, checkScenesAndTemplates, checkLevels, checkEvents,
};

}  // namespace

void checkData() {
    for (auto* check : checks) guarded("Bad data", check);
}

}  // namespace ombrevale
