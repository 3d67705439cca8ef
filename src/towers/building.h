#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class Mini_Toy_Button_Driver;
class ParticleSystem;
class SoftTweener;
class SpriteRenderer;
class TowerVisual;
class Toy;
struct ToySaver;

/// A tower's construction and its pictures: counts the building time down, then switches the tower on.
class Building final : public Component {
public:
    /// What `current_construction_time` holds once the tower stands.
    static constexpr float finished = -1;

    float init_construction_time = 0;
    Ref<SpriteRenderer> construction_sprite;
    std::vector<Ref<ParticleSystem>> construction_particles;
    Ref<SpriteRenderer> tower_sprite;
    Ref<SpriteRenderer> aux_tower_sprite;       ///< Kept just behind the tower's picture.
    Ref<SpriteRenderer> upgrade_sprite;         ///< Says that a skill can be upgraded.
    Ref<SpriteRenderer> highlighted_sprite;     ///< Says that the armed experience potion can be used here...
    Ref<SpriteRenderer> highlighted_sprite_no;  ///< ...or that it cannot.
    Ref<TowerVisual> tower_visual;
    Ref<SoftTweener> tower_tweener;  ///< The blink of a night tower that is low on ammunition.

    Ref<Toy> my_toy;
    float current_construction_time = finished;
    bool construction_in_progress = false;

    void initStats(Toy& toy);
    void StartConstruction() { StartConstruction(init_construction_time); }
    void StartConstruction(float time);
    void FinishConstruction();
    void loadSnapshot(const ToySaver& saver);

    void setHighlightedSprite();
    bool showProgress() const { return init_construction_time > min_to_show_progress_bar; }
    bool showConstruction() const { return init_construction_time > min_to_show_construction; }

private:
    static constexpr float min_to_show_progress_bar = 0.2f;
    static constexpr float min_to_show_construction = 0.12f;

    void onEnable() override;
    void update() override;

    void showSite(bool shown);
    void showHighlights(bool usable, bool unusable);
    /// A modulator never stands: it vanishes and turns its island into the other type.
    void DoModulatorStuff();

    Ref<Mini_Toy_Button_Driver> construction_indicator;

    DESCRIBE_FIELDS(Building, (), init_construction_time, construction_sprite, construction_particles, tower_sprite,
                    aux_tower_sprite, upgrade_sprite, highlighted_sprite, highlighted_sprite_no, tower_visual,
                    tower_tweener)
};

}  // namespace ombrevale
