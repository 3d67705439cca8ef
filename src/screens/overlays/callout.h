#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/action.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// A tutorial card that points at a control or an island, from the nearest spot where it hides nothing that matters.
///
/// In a level that spares the display's controls and every island, towers and the castle included; on a crowded map
/// the card shrinks to find such a spot, and only when none is left does it hide as few islands as it can.
class Callout final : public Component {
public:
    std::string target;  ///< By name, since the card outlives the levels. Without one, the card stands at the top.
    /// When set, the target is the first child of this object named `target`: for what comes and goes in pools, such
    /// as the wishes that lie on the map, whose names are their pools'.
    std::string target_parent;
    float radius = 0;                     ///< Of the ring, in canvas units; 0 fits it to the target's rectangle.
    std::vector<std::string> keep_clear;  ///< What else the card must not cover while it shows.
    Ref<Object> card;
    Ref<Object> ring;
    Ref<Object> arrow;
    /// The path arrows on the map that the card speaks of, by name: they glow for as long as the card shows, whenever
    /// it comes, and the card leaves them in view as it does the islands.
    std::vector<std::string> shows;
    float lifespan = 0;               ///< Above 0, it dismisses itself after so many real seconds of play.
    bool yields_to_commands = false;  ///< It dismisses itself when any menu command is given.
    Action on_dismiss;

    /// Runs `on_dismiss`, once a showing.
    void Dismiss();
    /// Empty while the target is hidden.
    Ref<Object> shownTarget() const;

private:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    static bool inLevel();
    std::vector<Rect> rectsToKeepClear() const;
    /// Appends the rectangles of an object and of all that shows below it.
    void addRectsOf(const Object& other, std::vector<Rect>& rects) const;
    /// An object's rectangle in the callout's own units.
    Rect rectOf(const Object& other) const;
    Rect localOf(const Rect& world) const;
    Rect ringAround(const Object& pointed_at) const;
    /// The smallest ring that takes in a control and the price below it; none when the screen leaves no room.
    std::optional<Rect> ovalAround(const Rect& control, const Rect& price, const Rect& screen) const;
    /// What the islands show, with their towers, in the callout's own units.
    std::vector<Rect> islandRects() const;
    /// Lights the arrows that it shows, and gives what they cover, in the callout's own units.
    std::vector<Rect> lightArrows() const;
    /// The card and what stands out of it, around the card's middle.
    Rect cardFootprint() const;
    void placeCard(Vec2 wanted, const std::vector<Rect>& obstacles);
    void aimArrow(const Rect& circled, const std::vector<Rect>& obstacles);

    struct OvalFor {
        Rect control;
        Rect price;
        std::optional<Rect> ring;
    };
    mutable std::optional<OvalFor> oval_for_;
    std::optional<Vec2> placed_for_;
    float age_ = 0;
    bool dismissed_ = false;

    DESCRIBE_FIELDS(Callout, (), target, target_parent, radius, keep_clear, card, ring, arrow, shows, lifespan,
                    yields_to_commands, on_dismiss)
};

}  // namespace ombrevale
