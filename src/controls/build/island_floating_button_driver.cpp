#include "controls/build/island_floating_button_driver.h"

#include <array>

#include "content/catalogues/tower_store.h"
#include "controls/build/mobile_toy_button.h"
#include "controls/build/tower_summary.h"
#include "controls/items/toy_scroll_driver.h"
#include "controls/spy_glass.h"
#include "controls/widget_parts.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "flow/util/get.h"
#include "platform/core/log.h"
#include "platform/drawing/camera.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "screens/eagle_eyes.h"
#include "screens/labels/my_label.h"
#include "screens/layout/clear_spot.h"
#include "screens/layout/generic_panel.h"
#include "screens/selection/monitor.h"
#include "stats/unit_stats.h"
#include "towers/island_button.h"

namespace ombrevale {

namespace {

constexpr float preview_depth = 0.05f;
/// From the middle of the outermost button to the description box, in button widths.
constexpr float description_gap = 0.75f;

float ringRadius(int buttons) {
    if (buttons <= 6) return 1.2f;
    if (buttons == 7) return 1.35f;
    return buttons == 8 ? 1.5f : 1.6f;
}

/// Room left for the in-level display's top row, in canvas units, and from the screen's edges, in world units.
constexpr float top_margin = 1.1f;
constexpr float edge_margin = 0.1f;
constexpr float control_margin = 0.1f;
constexpr float item_margin = 0.06f;
/// The share of its island's picture, a round one, that the ring's square items leave in sight.
constexpr float own_island_core = 0.6f;
/// How far the ring may stand off its island's middle, at full size, in world units.
constexpr float ring_slack = 0.3f;
/// The steps by which the ring turns, in degrees, and how many items at most move from one of its rows to the other.
constexpr float turn_step = 15;
constexpr int most_rows_shift = 2;
/// The other shapes it may take where no turn leaves its neighbours in sight: a circle further out, in shares of its
/// radius; an arc, by the degrees between its items, as long as they stay clear of each other; two rows further
/// apart, by how far each stands from the island, in shares of their spacing; or both on one side of it, the nearer
/// as far as that, and the other a little more than a spacing beyond.
constexpr std::array circle_reach{1.0f, 1.25f};
constexpr std::array arc_spreads{72.0f, 60.0f, 50.0f, 42.0f};
constexpr std::array rows_apart{1.0f, 1.3f, 1.6f};
constexpr std::array rows_aside{1.0f, 1.3f};
constexpr float beyond_the_nearer_row = 1.05f;
/// A card that moves less than this with the map stays where it is.
constexpr float tolerated_drift = 0.05f;

float pushInside(float low, float high, float lowest, float highest) {
    return low < lowest ? lowest - low : std::min(highest - high, 0.0f);
}

Rect moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

/// Where the potion column ends on the right, when it lies beside `bounds`.
float potionsEdge(const Rect& bounds) {
    constexpr float far_left = -1e6f;
    const EagleEyes* screen = EagleEyes::Instance;
    if (!screen || !screen->wish_scroll_driver) return far_left;
    const Object& column = screen->wish_scroll_driver->object();
    if (!column.activeInHierarchy()) return far_left;
    const Rect potions = column.shownRect();
    const bool beside = potions.min.y < bounds.max.y && potions.max.y > bounds.min.y;
    return beside ? potions.max.x : far_left;
}

/// The view less its edges and the display's top row.
Rect usableView() {
    const Rect view = Camera::view();
    const float unit = view.size().x / Canvas::width;
    return {view.min + Vec2{edge_margin, edge_margin}, view.max - Vec2{edge_margin, edge_margin + top_margin * unit}};
}

/// What an item of the ring and what it holds, such as its price, take around `middle`, measured at rest, since the
/// items pop open; the highlight of the chosen one is left out.
Rect restingRect(const Object& item, Vec2 middle, float unit, const Object* except) {
    Rect taken = Rect::around(middle, item.size() * unit);
    for (const Object* child : item.childList()) {
        if (child == except || !child->activeSelf()) continue;
        taken = united(taken, restingRect(*child, middle + child->localPosition().xy() * unit, unit, except));
    }
    return taken;
}

bool anyOverlap(const std::vector<Rect>& parts) {
    for (std::size_t one = 0; one < parts.size(); ++one) {
        for (std::size_t other = one + 1; other < parts.size(); ++other) {
            if (parts[one].overlaps(parts[other])) return true;
        }
    }
    return false;
}

bool fitsOn(const Island_Button& island, const unitStats& kind) {
    if (kind.island_type == IslandType::Either) return true;
    if (kind.island_type != island.island_type) return false;
    if (kind.island_type != IslandType::Temporary) return true;
    return Monitor::Instance->SetAllowedRange("sensible_city") &&
           Island_Button::verify_toy_for_distance(IslandType::Temporary, kind.name) != Island_Button::too_far;
}

}  // namespace

void Island_Floating_Button_Driver::onCreate() {
    // The buttons must hear the prices before the menu first opens.
    my_panel->Init();
    SetPanel(false);
    hidePreview();
    Sun::OnDayTimeChange.subscribe(this, &Island_Floating_Button_Driver::onDayTimeChange);
}

// The figures of the chosen kind follow the time of day while its description is open.
void Island_Floating_Button_Driver::onDayTimeChange(TimeName /*now*/) {
    if (!selected_button || !description->activeSelf()) return;
    const MyLabel& kind = *selected_button->label;
    setDescription(kind.toytype, kind.runetype, my_panel->position());
}

// The canvas moves with the camera, while the menu has to stay on its island.
void Island_Floating_Button_Driver::lateUpdate() {
    if (!selected_island) {
        // The island went with its level while the menu was open.
        hidePreview();
        SetPanel(false);
        return;
    }
    Canvas::followCamera();
    object().setPosition(selected_island->position2D());
    fitRing();
    if (description->activeSelf()) fitCard();
}

// The ring stays around its island, pushed in from the screen's edges and the potions beside it, and off the display's
// controls. Where its items would hide a neighbouring island it first turns about its island or takes another shape,
// and then shrinks, as the cards do, but never below what a finger still hits.
void Island_Floating_Button_Driver::fitRing() {
    Object& ring = my_panel->object();
    if (!ring.activeSelf()) return;
    const float unit = std::abs(ring.parent()->worldScale().x);
    std::vector<const Object*> items;
    for (const Ref<PanelObject>& item : my_panel->list) {
        if (item && !item->do_not_display && item->object().activeSelf()) items.push_back(&item->object());
    }
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());

    // What each item takes, with its price below it, around the ring's middle when the ring stands turned so.
    float item_size = 0;
    const auto partsFor = [&](const PanelTurn& turn) {
        std::vector<Rect> parts;
        for (int index = 0; index < count; ++index) {
            const Object& button = *items[static_cast<std::size_t>(index)];
            const Vec2 local = my_panel->placeOf(index, count, turn);
            const Vec2 middle = Vec2{-local.x, local.y} * unit;
            parts.push_back(restingRect(button, middle, unit, selected_button_image.get()));
            item_size = std::max(item_size, std::min(button.size().x, button.size().y) * unit);
        }
        return parts;
    };
    const auto footprintOf = [](const std::vector<Rect>& parts) {
        Rect footprint = parts.front();
        for (const Rect& part : parts) footprint = united(footprint, part);
        return footprint;
    };

    const Vec2 island = selected_island->position2D();
    const Rect usable = usableView();
    SpotSearch search{
        .wanted = island,
        .islands = drawnIslands(selected_island.get()),
    };
    // It may stand a little off the island's middle to leave a neighbour in sight, never so far that the island leaves
    // the ring's middle.
    search.room = [&](float scale) {
        const Rect& footprint = search.footprint;
        const Rect bounds{island + footprint.min * scale, island + footprint.max * scale};
        const float rise = pushInside(bounds.min.y, bounds.max.y, usable.min.y, usable.max.y);
        const float left = std::max(usable.min.x, potionsEdge(moved(bounds, {0, rise})) + edge_margin);
        const Vec2 place = island + Vec2{pushInside(bounds.min.x, bounds.max.x, left, usable.max.x), rise};
        const Rect allowed{{left - footprint.min.x * scale, usable.min.y - footprint.min.y * scale},
                           {usable.max.x - footprint.max.x * scale, usable.max.y - footprint.max.y * scale}};
        const auto within = [](float middle, float slack, float low, float high, float& from, float& to) {
            from = std::max(middle - slack, low);
            to = std::min(middle + slack, high);
            if (from > to) from = to = middle;
        };
        Rect spots;
        within(place.x, ring_slack * scale, allowed.min.x, allowed.max.x, spots.min.x, spots.max.x);
        within(place.y, ring_slack * scale, allowed.min.y, allowed.max.y, spots.min.y, spots.max.y);
        return spots;
    };
    // It never lies over the display's controls, and its own island stays in sight in its middle.
    search.obstacles = displayControls(control_margin);
    const Rect own = selected_island->pictureRect();
    search.obstacles.push_back(Rect::around(own.centre(), own.size() * own_island_core));
    // Where it can, it also leaves room for each tower that it offers as that shows on the island once chosen. That
    // room is kept whether a tower is chosen or not, so that the ring stands still between the tap that chooses a
    // tower and the one that builds it.
    std::vector<Rect> previews;
    const float preview_scale = std::abs(selected_island_image->object().worldScale().x);
    for (const Ref<PanelObject>& item : my_panel->list) {
        const auto* kind = dynamic_cast<const MyLabel*>(item.get());
        if (!kind || kind->do_not_display || !item->object().activeSelf() || kind->runetype == RuneType::Modulator)
            continue;
        const Sprite picture = TowerStore::getPreviewSprite(kind->runetype, kind->toytype);
        if (!picture) continue;
        // As `setSelectedIslandImage` places it, in an image that stretches it around its middle.
        const Vec2 place = island + TowerStore::getSpritePosition(kind->runetype, kind->toytype).xy();
        previews.push_back(picture.visibleRect(place, picture.size() * preview_scale, {0.5f, 0.5f}));
    }
    const auto spotFor = [&](const PanelTurn& turn) -> std::optional<Spot> {
        search.parts = partsFor(turn);
        if (anyOverlap(search.parts)) return std::nullopt;
        search.footprint = footprintOf(search.parts);
        search.smallest = item_size > 0 ? fingerScale(item_size) : 1;
        search.largest = 1;
        std::optional<Spot> spot = nearestClearSpot(search);
        // When no size leaves every neighbour in sight, the smallest hides the least of them, unless it hides more.
        if (spot && spot->hidden > 0) {
            search.largest = search.smallest;
            const std::optional<Spot> smallest = nearestClearSpot(search);
            if (smallest && smallest->hidden <= spot->hidden) spot = smallest;
        }
        return spot;
    };

    // The way it stands now is kept unless another hides fewer islands, or as few at a larger size.
    PanelTurn chosen = my_panel->turn;
    std::optional<Spot> spot;
    const auto tryEveryTurn = [&] {
        for (const PanelTurn& turn : turnsToTry(count)) {
            // None can do better than full size with every neighbour in sight.
            if (spot && spot->hidden == 0 && spot->scale > 1 - 1e-3f) return;
            const std::optional<Spot> there = spotFor(turn);
            const bool better = there && (!spot || there->hidden < spot->hidden ||
                                          (there->hidden == spot->hidden && there->scale > spot->scale + 1e-3f));
            if (!better) continue;
            spot = there;
            chosen = turn;
        }
    };
    const std::size_t fixed_obstacles = search.obstacles.size();
    search.obstacles.insert(search.obstacles.end(), previews.begin(), previews.end());
    tryEveryTurn();
    // A neighbour in sight comes first; a chosen tower's picture may then lie partly under the ring.
    if (!spot || spot->hidden > 0) {
        search.obstacles.resize(fixed_obstacles);
        tryEveryTurn();
    }
    if (!spot) {
        // Too near the screen's edge to take in its island: as large as it goes, and pushed into the screen.
        chosen = my_panel->turn;
        search.parts = partsFor(chosen);
        search.footprint = footprintOf(search.parts);
        search.obstacles.clear();
        search.largest = 1;
        search.smallest = 1;
        spot = nearestClearSpot(search);
    }
    if (!spot) return;
    if (!(chosen == my_panel->turn)) {
        my_panel->turn = chosen;
        my_panel->UpdatePanel();
    }
    ring.setPosition(spot->place);
    ring.setLocalScale({spot->scale, spot->scale, 1});
}

// The ways the ring may stand, the one it stands in first and then from the plainest on: a circle turned by a few
// steps either way, up to half the angle between its items, then wider, then gathered into an arc on any side of its
// island; or two rows that share the items otherwise, then stand further apart, then both on one side of it.
std::vector<PanelTurn> Island_Floating_Button_Driver::turnsToTry(int count) const {
    std::vector<PanelTurn> turns{my_panel->turn};
    const auto add = [&turns](const PanelTurn& turn) {
        if (std::ranges::find(turns, turn) == turns.end()) turns.push_back(turn);
    };
    if (count > GenericPanel::fullest_circle) {
        const int half = (count + 1) / 2;
        std::vector<int> splits{0};
        for (int shift = 1; shift <= most_rows_shift; ++shift) {
            for (const int top : {half - shift, half + shift}) {
                if (top > 0 && top < count) splits.push_back(top);
            }
        }
        for (const float above : rows_apart) {
            for (const float below : rows_apart) {
                for (const int top : splits) add({.top_row = top, .above = above, .below = below});
            }
        }
        for (const float nearer : rows_aside) {
            const float further = nearer + beyond_the_nearer_row;
            for (const int top : splits) {
                add({.top_row = top, .above = -nearer, .below = further});
                add({.top_row = top, .above = further, .below = -nearer});
            }
        }
        return turns;
    }
    const float between = 360.0f / static_cast<float>(count);
    for (const float reach : circle_reach) {
        add({.reach = reach});
        for (float degrees = turn_step; degrees <= between / 2 + 1e-3f; degrees += turn_step) {
            add({.degrees = degrees, .reach = reach});
            add({.degrees = -degrees, .reach = reach});
        }
    }
    for (const float reach : circle_reach) {
        for (const float spread : arc_spreads) {
            if (spread >= between) continue;
            for (float degrees = 0; degrees < 360 - 1e-3f; degrees += turn_step) {
                add({.degrees = degrees, .spread = spread, .reach = reach});
            }
        }
    }
    return turns;
}

// The card stands beside the ring, or else at the nearest spot that hides no island and covers neither the ring nor the
// display's controls.
void Island_Floating_Button_Driver::fitCard() {
    Object& card = *description_bg;
    card.setLocalPosition(Vec2{});
    card.setLocalScale({1, 1, 1});
    placeDescription();
    const Vec2 wanted = card.position2D();
    const Rect shown = card.worldRect();
    const Rect footprint = moved(shown, -wanted);
    const Vec2 from_view = wanted - Camera::view().min;

    std::vector<Rect> obstacles = displayControls(control_margin);
    for (const Ref<PanelObject>& item : my_panel->list) {
        if (item && item->object().activeSelf()) obstacles.push_back(grown(item->object().shownRect(), item_margin));
    }
    std::vector<Rect> islands = drawnIslands();
    for (Rect& island : islands) island = grown(island, item_margin);

    const bool settled = card_placed_for_ && distance(card_placed_for_->first, from_view) < tolerated_drift &&
                         distance(card_placed_for_->second, footprint.size()) < tolerated_drift;
    if (settled) {
        const Rect now = moved({footprint.min * card_scale_, footprint.max * card_scale_}, card_spot_);
        const bool free = std::ranges::none_of(obstacles, [&now](const Rect& other) { return other.overlaps(now); });
        if (free && countOverlaps(now, islands) == 0) {
            card.setPosition(card_spot_);
            card.setLocalScale({card_scale_, card_scale_, 1});
            return;
        }
    }
    card_placed_for_ = {from_view, footprint.size()};

    const Rect usable = usableView();
    const std::optional<Spot> spot = nearestClearSpot({
        .footprint = footprint,
        .wanted = wanted,
        .room = anywhereIn(usable, footprint),
        .obstacles = obstacles,
        .islands = islands,
    });
    card_spot_ = spot ? spot->place : wanted;
    card_scale_ = spot ? spot->scale : 1;
    card.setPosition(card_spot_);
    card.setLocalScale({card_scale_, card_scale_, 1});
}

void Island_Floating_Button_Driver::UpdatePanel(Island_Button* button) {
    if (button == selected_island.get()) return;
    selected_island = button;
    if (!button) {
        // A kind left selected would close whatever is open when it next becomes too dear.
        if (std::exchange(selected_button, nullptr)) Peripheral::Instance->SelectToy("", RuneType::Null, true);
        hidePreview();
        SetPanel(false);
        return;
    }

    EagleEyes::Instance->UpdateToyButtons("blah", ToyType::Normal, true);
    const int count = offerTowers();
    if (count == 0) {
        hidePreview();
        Noisemaker::playIfPresent("island_too_far");
        return;
    }
    object().setPosition(button->position2D());
    my_panel->radius = ringRadius(count);
    my_panel->spacing = my_panel->radius * 2 * pi / static_cast<float>(count);
    my_panel->turn = {};
    SetPanel(true);
    my_panel->UpdatePanel();
    setShown(selected_island_image, true);
    selected_island_image->object().setPosition(button->position2D());
}

int Island_Floating_Button_Driver::offerTowers() {
    int count = 0;
    for (const Ref<PanelObject>& item : my_panel->list) {
        auto* label = dynamic_cast<MyLabel*>(item.get());
        if (!label) {
            Log::error("The build menu holds an item that is not a label");
            break;
        }
        if (!label->AmIActive()) {
            label->SetHidden(true);
            continue;
        }
        const auto kind = Central::Instance->getToy(label->runetype, label->toytype);
        if (!kind) continue;
        const bool fits = fitsOn(*selected_island, *kind);
        label->SetHidden(!fits);
        label->ShowButtons(fits);
        if (fits) ++count;
    }
    return count;
}

void Island_Floating_Button_Driver::SetPanel(bool set) {
    setShown(my_panel, set);
    if (!set) setDescription(ToyType::Null, RuneType::Null, {});
}

void Island_Floating_Button_Driver::hidePreview() {
    setShown(selected_island_image, false);
    setShown(selected_tower_button, false);
}

void Island_Floating_Button_Driver::SelectButton(Mobile_Toy_Button* button, bool set) {
    if (selected_button) selected_button->SetSelectedToy(false);
    if (button) button->SetSelectedToy(set);
    if (!set || !button) {
        setShown(selected_button_image, false);
        setSelectedIslandImage(RuneType::Null, ToyType::Null);
        setShown(selected_tower_button, false);
        return;
    }

    selected_button = button;
    const MyLabel& kind = *button->label;
    Monitor::Instance->InitMainSignal(kind.runetype, kind.toytype);
    selected_button_image->setActive(true);
    selected_button_image->setParent(&button->object(), false);
    selected_button_image->setSiblingIndex(0);
    setSelectedIslandImage(kind.runetype, kind.toytype);
    setDescription(kind.toytype, kind.runetype, my_panel->position());
    playClick(ClickType::Success);
}

void Island_Floating_Button_Driver::ResetSelected() {
    selected_button = nullptr;
    Peripheral::Instance->SelectToy("", RuneType::Null, false);
    Monitor::Instance->InitMainSignal(RuneType::Null, ToyType::Null);
    for (const Ref<PanelObject>& item : my_panel->list) {
        auto* label = dynamic_cast<MyLabel*>(item.get());
        if (!label) continue;
        if (label->ui_button) label->ui_button->SetSelectedToy(false);
        label->SetHidden(false);
    }
    SelectButton(nullptr, false);
    setDescription(ToyType::Null, RuneType::Null, {});
}

void Island_Floating_Button_Driver::buildSelectedTower() {
    if (selected_button) selected_button->OnMyOwnClick();
}

void Island_Floating_Button_Driver::setSelectedIslandImage(RuneType runeType, ToyType toyType) {
    Sprite picture;
    if (runeType == RuneType::Modulator && selected_island) {
        const bool temporary = selected_island->island_type == IslandType::Temporary;
        picture = Get::getIslandSprite(Peripheral::Instance->env_type,
                                       temporary ? IslandType::Permanent : IslandType::Temporary);
    } else {
        picture = TowerStore::getPreviewSprite(runeType, toyType);
    }
    Object& preview = selected_island_image->object();
    selected_island_image->sprite = picture;
    preview.setSize(picture.size());
    if (!selected_island) return;

    const Vec2 place = selected_island->position2D() + TowerStore::getSpritePosition(runeType, toyType).xy();
    preview.setPosition(Vec3{place, preview_depth});
    selected_tower_button->setPosition(place);
    selected_tower_button->setActive(true);
}

void Island_Floating_Button_Driver::setDescription(ToyType toyType, RuneType runeType, Vec3 position) {
    const bool chosen = toyType != ToyType::Null && runeType != RuneType::Null;
    description->setActive(chosen);
    if (!chosen) return;
    const IslandType island_type = selected_island ? selected_island->island_type : IslandType::Permanent;
    description_text->text = towerSummary(runeType, toyType, island_type);
    description->setPosition(position);
    placeDescription();
}

void Island_Floating_Button_Driver::placeDescription() {
    const Object& leftmost = getPanelItem(false);
    const Object& rightmost = getPanelItem(true);
    const Vec2 box = description_bg->size();
    const float ring_scale = my_panel->object().localScale().x;
    const float room_needed = box.x * description_bg->worldScale().x + leftmost.size().x * leftmost.worldScale().x;
    const bool fits_on_the_left = Monitor::Instance->my_spyglass->CameraX() + leftmost.position().x >= room_needed;

    const float x = fits_on_the_left
                        ? (leftmost.localPosition().x + description_gap * leftmost.size().x) * ring_scale
                        : (rightmost.localPosition().x - description_gap * rightmost.size().x) * ring_scale -
                              box.x * description_bg->localScale().x;
    description_group->setLocalPosition(Vec3{x, box.y * description_bg->localScale().y / 2, 0});
}

Object& Island_Floating_Button_Driver::getPanelItem(bool left) const {
    Object* found = nullptr;
    for (const Ref<PanelObject>& item : my_panel->list) {
        if (!item || !item->object().activeSelf()) continue;
        const float x = item->position().x;
        if (!found || (left ? x > found->position().x : x < found->position().x)) found = &item->object();
    }
    return found ? *found : my_panel->object();
}

}  // namespace ombrevale
