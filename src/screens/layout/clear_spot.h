#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/vector.h"

namespace ombrevale {

class Island_Button;
class Object;

/// Where a card, a ring or a page should stand, and how large.
///
/// The one rule for everything that opens over the map: the nearest spot to where it belongs that covers none of the
/// display's controls and hides no island, at the largest size that has one, down to half size; when no size has
/// one, the spot that hides the fewest islands. All rectangles are in one set of units, the caller's.
struct SpotSearch {
    static constexpr float smallest_scale = 0.5f;

    Rect footprint;  ///< What it takes at full size, around the point that is placed.
    /// The pieces that it is made of, when it has gaps that may show what lies below, such as a ring of buttons; what
    /// it hides or covers is then what they do.
    std::vector<Rect> parts;
    Vec2 wanted;  ///< Where it belongs.
    /// Where the point may go at each size: anywhere in the rectangle, or at its one point when it has no size.
    std::function<Rect(float scale)> room;
    std::vector<Rect> obstacles;      ///< What it must never cover.
    std::vector<Rect> islands;        ///< What it should hide as little of as it can.
    float smallest = smallest_scale;  ///< Larger when it holds buttons that a finger must still hit.
    float largest = 1;
    float step = 0.15f;  ///< Between the spots looked at.
};

struct Spot {
    Vec2 place;
    float scale = 1;
    int hidden = 0;  ///< The islands that it hides there.
};

/// Empty when every spot covers an obstacle.
std::optional<Spot> nearestClearSpot(const SpotSearch& search);

/// Room for `footprint` anywhere inside `area`, at every size.
std::function<Rect(float scale)> anywhereIn(const Rect& area, const Rect& footprint);

/// How many of the rectangles the one given overlaps.
int countOverlaps(const Rect& rect, const std::vector<Rect>& others);

Rect grown(const Rect& rect, float by);
Rect united(const Rect& a, const Rect& b);

/// What the islands show in the world, each with its tower above it (the castle is one of these), but for `except`:
/// the drawn parts of their pictures, without the clear room around them.
std::vector<Rect> drawnIslands(const Island_Button* except = nullptr);

/// The world rectangles of an object and of all that shows below it, each grown by `margin`; those that lie within
/// the one added before them are left out.
void addShownRects(const Object& object, std::vector<Rect>& rects, float margin);

/// The world rectangles of the in-level display's controls that are shown, each grown by `margin`.
std::vector<Rect> displayControls(float margin, const std::vector<const Object*>& except = {});

/// The least share of its full size at which the buttons below `root` stay large enough for a finger, never below
/// half size. Measured at its present size, which it takes to be `scale_now`.
float fingerScale(const Object& root, float scale_now = 1);
/// The same for a button of that smaller side at full size, in world units.
float fingerScale(float side);

}  // namespace ombrevale
