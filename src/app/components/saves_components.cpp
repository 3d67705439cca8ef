/*
 * Enters the saving components in the registry. Choosing a game to delete and deleting it are
 * separate operations, so scene data can name either one by itself.
 */
#include "app/components/components.h"
#include "controls/buttons/my_save_game_button.h"
#include "platform/scene/component_registry.h"
#include "saves/game_saver.h"
#include "saves/multi_level_state_saver.h"

namespace ombrevale {

void registerSaves(ComponentRegistry& registry) {
    registry.add<GameSaver>();
    registry.add<MultiLevelStateSaver>()
        .operation("SelectGameToDelete", &MultiLevelStateSaver::SelectGameToDelete)
        .operation("DeleteSelectedGame", &MultiLevelStateSaver::DeleteSelectedGame);
}

}  // namespace ombrevale
