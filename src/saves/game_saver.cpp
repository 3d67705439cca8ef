/*
 * Copies the five numbers over the old ones but appends the saved islands, so islands from an
 * earlier call stay listed.
 */
#include "saves/game_saver.h"

#include "saves/save_state.h"

namespace ombrevale {

void GameSaver::Init(float dreams_now, float health_now, float sensible, float airy, float vexing) {
    dreams = dreams_now;
    health = health_now;
    sensible_wish = sensible;
    airy_wish = airy;
    vexing_wish = vexing;

    SaveState level;
    level.SaveIslands();
    islands.insert(islands.end(), level.islands.begin(), level.islands.end());
}

}  // namespace ombrevale
