/*
 * Checks the catalogues against the data in order: terms, monsters, towers, and last the length of
 * the two dial lists. Pictures are checked on a store instantiated for the purpose and destroyed
 * at the end. Gaps are logged and the loops go on, so one run can report many.
 */
#include "content/catalogues/catalogue_check.h"

#include <fmt/core.h>

#include "content/catalogues/asset_visual_store.h"
#include "content/catalogues/enemy_store.h"
#include "content/catalogues/tower_store.h"
#include "platform/core/log.h"
#include "platform/data/terms.h"
#include "platform/scene/scene.h"
#include "screens/texts/script_localization.h"

namespace ombrevale {

namespace {

// AssetVisualStore::setTime divides a dial into 60 steps, so frames 0 to 60 are needed, both ends
// included.
constexpr std::size_t dial_frames = 61;

void checkTerms() {
    for (const Term& term : ScriptLocalization::all()) {
        if (!Terms::has(term.key)) Log::fault(fmt::format("assets/terms: there is no term \"{}\"", term.key));
    }
}

void checkMonsters(const AssetVisualStore& pictures) {
    for (const EnemyType type : enumValues<EnemyType>()) {
        if (type == EnemyType::Null) continue;
        const std::string name = enumName(type);
        for (const Defense& defense : EnemyStore::getDefenses(type)) guarded(name, [&] { defense.ValidateMe(); });
        if (!pictures.getEnemySprite(type)) Log::fault(fmt::format("AssetVisualStore: {} has no portrait", name));
        // The result is dropped; the path is the one EnemyStore::getInfoButtonSprite builds, for
        // example GUI/Enemies/Tank_info_button.
        Sprite::load(fmt::format("GUI/Enemies/{}_info_button", name));
    }
}

void checkTowers(const AssetVisualStore& pictures) {
    for (const ToyID& kind : TowerStore::allKinds()) {
        // Their picture comes with the landscape.
        if (kind.rune_type == RuneType::Castle || kind.rune_type == RuneType::FakeCastle) continue;
        // Basic is what the lookup falls back on for later stages, so a tower without it can end
        // up with no picture.
        if (!pictures.getSprite(kind.rune_type, kind.toy_type, TowerSpriteType::Basic, false)) {
            Log::fault(fmt::format("AssetVisualStore: {} has no Basic picture", kind.toString()));
        }
    }
}

}  // namespace

void checkCatalogues() {
    checkTerms();

    const Ref<Object> store = Scene::instantiate("Managers/AssetVisualStore", nullptr, false);
    // The terms have been checked by now, but without a store the picture checks are skipped.
    if (!store) return;
    const AssetVisualStore& pictures = *store->get<AssetVisualStore>();
    checkMonsters(pictures);
    checkTowers(pictures);
    if (pictures.timer_sprites.size() != dial_frames || pictures.round_timer_sprites.size() != dial_frames) {
        Log::fault(fmt::format("AssetVisualStore: each dial needs {} frames", dial_frames));
    }
    // pictures refers into this object, so nothing may use it past this line.
    store->destroy();
}

}  // namespace ombrevale
