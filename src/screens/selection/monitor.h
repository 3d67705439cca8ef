#pragma once

#include <string>
#include <utility>
#include <vector>

#include "flow/selected_type.h"
#include "platform/scene/component.h"
#include "stats/rune_type.h"
#include "towers/island_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

class FadeMe;
class GlowyRandomizer;
class InGame_Toy_Button_Driver;
class Island_Button;
class Range_Indicator;
class SpriteRenderer;
class SpyGlass;
class Toy;
struct unitStats;

/// The selection monitor: knows the level's islands and follows which one the player has chosen.
///
/// It hears every selection event and opens the build menu, the tower panel or the range circle to match. The rest
/// of the game also reaches the level's scenery through it.
class Monitor final : public Component, public Single<Monitor> {
public:
    static constexpr const char* bad = "BAD";  ///< The key that stands for no island.

    std::string island_selected = bad;
    std::string last_island = bad;
    Ref<InGame_Toy_Button_Driver> global_rune_panel;
    Ref<Range_Indicator> signal;
    Ref<GlowyRandomizer> glowy_randomizer;
    Ref<Object> islands_parent;
    std::vector<Ref<Object>> path_arrows;
    /// Each island under the name that its selection events carry, in scene order.
    std::vector<std::pair<std::string, Ref<Island_Button>>> islands;
    Ref<Island_Button> castle_island;
    std::vector<Ref<Island_Button>> fake_castles;
    bool is_active = true;
    Ref<SpriteRenderer> background_image;
    Ref<SpriteRenderer> glowy_image;
    Ref<FadeMe> highlighted_path;
    Ref<SpyGlass> my_spyglass;
    bool color_islands = false;
    bool enable_overpasses = false;

    /// Indexes the children of `islands_parent` afresh. Creation does so; call it again after adding islands.
    void RegisterIslands();
    Ref<Island_Button> findIsland(const std::string& name) const;
    Ref<Island_Button> getIslandByID(const std::string& id) const;
    Ref<Island_Button> getEmptyInvisibleIsland() const;
    Ref<Toy> getInvisibleHero(RuneType runeType) const;
    void ShowIslandSprites(bool show, IslandType type);
    void ShowIslandSprite(bool show, const std::string& name);
    void ResetIslands();
    /// Night towers may stand at any distance from the city.
    bool SetAllowedRange(const std::string& /*toy_name*/) const { return true; }

    void InitLevel();
    void setHighlightedPath(bool set, bool instantly);
    void DisablePaths();

    void onSelected(SelectedType type, const std::string& n);
    static bool notAnIsland(SelectedType type, const std::string& n);
    /// Chooses an island that holds a tower or waits for one.
    void SetIsland(std::string new_island);
    /// Chooses a free island and opens the build menu on it.
    void SetIslandDirectly(std::string new_island);
    void SetIslandNull() { SetIsland("junk"); }
    void PlaceStuff(bool panel);
    static void TooFarSignal();

    // A circle's size is half the range that it shows.
    void SetMainSignal(bool set);
    void InitSignal(Ref<Range_Indicator> my_signal, Island_Button& island, float size, bool main);
    void InitMainSignal(RuneType runeType, ToyType toyType);
    static float getSignalSize(const std::string& selected);
    static float getSignalSize(RuneType runeType, ToyType toyType);
    static void SetSignalSize(Range_Indicator& my_signal, float size);
    void SetSignalSize(float size);

private:
    void onCreate() override;
    void onDisable() override;

    void clearChoice();
    void closeTowerPanel();
    void unmark(const std::string& island);
    void flipIslands();
    void takeSignal(bool active);
    static float _getSignalSize(const unitStats* kind);

    DESCRIBE_FIELDS(Monitor, (), glowy_randomizer, islands_parent, path_arrows, castle_island, fake_castles,
                    background_image, glowy_image, highlighted_path, my_spyglass, color_islands, enable_overpasses)
};

}  // namespace ombrevale
