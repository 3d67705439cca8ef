#include "controls/runes/in_game_toy_button_driver.h"

#include "controls/items/toy_scroll_driver.h"
#include "controls/runes/toy_button.h"
#include "controls/widget_parts.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "platform/core/strings.h"
#include "platform/drawing/camera.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "screens/eagle_eyes.h"
#include "screens/labels/my_label.h"
#include "screens/labels/my_text.h"
#include "screens/layout/clear_spot.h"
#include "screens/texts/figure_table.h"
#include "screens/texts/script_localization.h"
#include "stats/runes/rune.h"
#include "stats/runes/static_rune.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {

namespace {

constexpr Vec3 description_position{0, 0.37f, 0};
constexpr float description_scale = 0.08f;
constexpr float full_bar_width = 2;

/// Covers the accented letters too, which lie as far from their capitals as the plain ones do.
std::string toUpper(const std::string& text) {
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) {
        if ((letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'ö')) letter -= U'a' - U'A';
    }
    return encodeUtf8(letters);
}

constexpr float control_margin = 0.1f;
constexpr float size_tolerance = 0.01f;
constexpr float island_margin = 0.06f;
constexpr float edge_margin = 0.05f;
/// What of its own tower the card must leave in sight, in world units.
constexpr Vec2 tower_in_sight{1, 1};

Rect moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

/// The islands, and the towers on them, with the room that a page or a card leaves around them.
std::vector<Rect> islandsInSight() {
    std::vector<Rect> islands = drawnIslands();
    for (Rect& island : islands) island = grown(island, island_margin);
    return islands;
}

Rect usableView() {
    const Rect view = Camera::view();
    return {view.min + Vec2{edge_margin, edge_margin}, view.max - Vec2{edge_margin, edge_margin}};
}

/// The tray lies under the page and the card, which hold the game still while they show.
std::vector<Rect> controlsAbovePages() {
    const Ref<Object> tray = Scene::find("tower_buttons");
    return displayControls(control_margin, {tray.get()});
}

void placeAt(Object& part, const Spot& spot) {
    part.setPosition(spot.place);
    part.setLocalScale({spot.scale, spot.scale, 1});
}

void writeExtraText(MyLabel& label, LabelName name, const std::string& text) {
    if (const Ref<MyText> extra = label.getText(name)) extra->setText(text);
}

}  // namespace

void InGame_Toy_Button_Driver::onCreate() {
    Init();
    DisableMe();
    Sun::OnDayTimeChange.subscribe(this, &InGame_Toy_Button_Driver::onDayTimeChange);
}

// The day turns in real time, so also while the page holds the game still; the figures change with it.
void InGame_Toy_Button_Driver::onDayTimeChange(TimeName /*now*/) {
    if (!show || !parent) return;
    // The rune hears the change as well, but perhaps after this panel: its figures have to be the new ones now.
    parent->rune->UpdateTimeOfDay();
    setStuff();
    setVerboseLabel();
}

Rune* InGame_Toy_Button_Driver::towerRune() const {
    return parent ? parent->rune.get() : nullptr;
}

void InGame_Toy_Button_Driver::SetParent(Toy* p) {
    if (!p || !SetDriver(p->runetype)) return;
    if (page().button_map.empty()) Init();
    // First, or the last tower's skill could not be deselected, and one tap would buy it for this one.
    showSellQuestion(false);
    parent = p;
    for (const Ref<Toy_Button>& button : page().buttons) button->toy_parent = p;
    Global_Toy_Button_Driver::SetParent(p);
    HideOtherPanels(true);
    fitPage(primary_label ? std::optional<Rect>(cardAtHome(primary_label->object())) : std::nullopt);
    fitted_card_size_.reset();
    if (primary_label) fitCard(primary_label->object(), *p);
}

// The page lies along the bottom of the screen, right of the tower's card. It slides along it, and shrinks as far as a
// finger allows, to keep clear of the display's controls and to hide as few islands as it can. Only when it cannot
// stay clear of the card's corner as well does it take that, and the card goes elsewhere.
void InGame_Toy_Button_Driver::fitPage(const std::optional<Rect>& card_home) {
    Object& sheet = *page().panel;
    const auto rest = std::ranges::find(page_rests_, &sheet, &std::pair<const Object*, Vec2>::first);
    const Vec2 home =
        rest == page_rests_.end() ? page_rests_.emplace_back(&sheet, sheet.localPosition().xy()).second : rest->second;
    sheet.setLocalScale({1, 1, 1});
    sheet.setLocalPosition(home);
    const Vec2 wanted = sheet.position2D();
    const Rect footprint = moved(sheet.worldRect(), -wanted);
    const Rect usable = usableView();
    const std::vector<Rect> islands = islandsInSight();
    SpotSearch search{
        .footprint = footprint,
        .wanted = wanted,
        .room =
            [&](float scale) {
                return Rect{{usable.min.x - footprint.min.x * scale, wanted.y},
                            {usable.max.x - footprint.max.x * scale, wanted.y}};
            },
        .obstacles = controlsAbovePages(),
        .islands = islands,
        .smallest = fingerScale(sheet),
    };
    std::optional<Spot> spot;
    if (card_home) {
        search.obstacles.push_back(*card_home);
        spot = nearestClearSpot(search);
        search.obstacles.pop_back();
    }
    if (!spot) spot = nearestClearSpot(search);
    if (spot) placeAt(sheet, *spot);
}

Rect InGame_Toy_Button_Driver::cardAtHome(Object& card) {
    constexpr float home_x = 0.04f;  // Where the card's template puts it.
    Layout layout = card.layout();
    layout.anchor = layout.pivot = {0, 0};
    card.setLayout(layout);
    card.setLocalScale({1, 1, 1});
    card.setLocalPosition(Vec2{home_x, 0});
    return card.worldRect();
}

// The card starts in the bottom left corner, and goes to the nearest spot that leaves its own tower in sight, covers
// neither the page nor the display's controls, and hides as few islands as it can.
void InGame_Toy_Button_Driver::fitCard(Object& card, const Toy& tower, const std::optional<Rect>& also_clear_of) {
    cardAtHome(card);
    const Vec2 wanted = card.position2D();
    const Rect footprint = moved(card.worldRect(), -wanted);
    const Rect usable = usableView();

    std::vector<Rect> obstacles = controlsAbovePages();
    if (page().panel->activeSelf()) obstacles.push_back(grown(page().panel->worldRect(), control_margin));
    obstacles.push_back(Rect::around(tower.position2D(), tower_in_sight));
    if (also_clear_of) obstacles.push_back(*also_clear_of);
    const std::vector<Rect> islands = islandsInSight();
    const std::optional<Spot> spot = nearestClearSpot({
        .footprint = footprint,
        .wanted = wanted,
        .room = anywhereIn(usable, footprint),
        .obstacles = obstacles,
        .islands = islands,
    });
    if (spot) placeAt(card, *spot);
}

// The cards grow with their text a frame after it is written, and are placed again then.
void InGame_Toy_Button_Driver::lateUpdate() {
    if (!show || !parent) return;
    if (primary_label && primary_label->object().activeSelf()) {
        const Vec2 size = primary_label->object().size();
        if (!fitted_card_size_ || distance(*fitted_card_size_, size) > size_tolerance) {
            fitCard(primary_label->object(), *parent);
            fitted_card_size_ = size;
        }
    }
    if (verbose_label && selected_button && verbose_label->object().activeInHierarchy()) fitSkillCard();
}

// A skill's card stands on the page above its button, with its tail on the button. It slides along the page's edge,
// and shrinks, to keep clear of the tower's card and the display's controls and to hide as few islands as it can.
void InGame_Toy_Button_Driver::fitSkillCard() {
    const Ref<Object> card = verbose_label->object().find("full_size/card");
    const Ref<Object> tail = card ? card->find("tail") : nullptr;
    if (!card || !tail) return;
    if (!skill_card_rest_) skill_card_rest_ = {card->localPosition().xy(), tail->localPosition().xy()};
    card->setLocalScale({1, 1, 1});
    card->setLocalPosition(skill_card_rest_->first);
    tail->setLocalPosition(skill_card_rest_->second);
    const Vec2 wanted = card->position2D();
    const Rect footprint = moved(card->worldRect(), -wanted);
    const float button_x = selected_button->object().position2D().x;
    const float tail_room = tail->worldRect().size().x;
    const Rect usable = usableView();

    std::vector<Rect> obstacles = controlsAbovePages();
    if (primary_label && primary_label->object().activeSelf()) {
        obstacles.push_back(grown(primary_label->object().worldRect(), control_margin));
    }
    const std::vector<Rect> islands = islandsInSight();
    SpotSearch search{
        .footprint = footprint,
        .wanted = wanted,
        .room =
            [&](float scale) {
                // The tail keeps within the card's bottom edge.
                const float low =
                    std::max(usable.min.x - footprint.min.x * scale, button_x - footprint.max.x * scale + tail_room);
                const float high =
                    std::min(usable.max.x - footprint.max.x * scale, button_x - footprint.min.x * scale - tail_room);
                return Rect{{low, wanted.y}, {std::max(low, high), wanted.y}};
            },
        .obstacles = obstacles,
        .islands = islands,
    };
    std::optional<Spot> spot = nearestClearSpot(search);
    bool moves_the_tower_card = false;
    if (!spot) {
        // The card that the player has just asked for goes first, and the tower's card makes way.
        search.obstacles = controlsAbovePages();
        spot = nearestClearSpot(search);
        moves_the_tower_card = primary_label && primary_label->object().activeSelf();
    }
    if (!spot) return;
    placeAt(*card, *spot);
    tail->setPosition(Vec2{button_x, tail->position2D().y});
    if (moves_the_tower_card) fitCard(primary_label->object(), *parent, grown(card->worldRect(), control_margin));
}

void InGame_Toy_Button_Driver::DisableMe() {
    showSellQuestion(false);
    info_pause_.release();
    setShown(primary_label, false);
    HideOtherPanels(false);
    Global_Toy_Button_Driver::DisableMe();
}

void InGame_Toy_Button_Driver::HideOtherPanels(bool hide) {
    const Ref<EagleEyes> screen = EagleEyes::Instance;
    if (screen && screen->wish_scroll_driver) screen->wish_scroll_driver->Hide(hide);
}

void InGame_Toy_Button_Driver::toggleInfo() {
    Global_Toy_Button_Driver::toggleInfo();
    const Ref<Object> info = page().info_panel;
    if (info && info->activeSelf()) {
        info_pause_.take();
    } else {
        info_pause_.release();
    }
}

void InGame_Toy_Button_Driver::setSelectedButton(Toy_Button* select_me) {
    if (sell_panel && sell_panel->activeSelf()) return;
    if (select_me) setShown(page().info_panel, false);
    selected_button = select_me;
    for (const Ref<Toy_Button>& button : page().buttons) {
        button->selected = button->effect_type == getSelectedEffectType();
    }
    Global_Toy_Button_Driver::setSelectedButton(select_me);
    setUpgradeCost();
    setVerboseLabel();
}

void InGame_Toy_Button_Driver::setUpgradeCost() {
    if (!upgrade_cost_label) return;
    const Rune* rune = towerRune();
    const auto cost = selected_button && rune ? rune->GetUpgradeCost(getSelectedEffectType()) : std::nullopt;
    upgrade_cost_label->setText(cost ? toText(cost->amount) : "");
}

void InGame_Toy_Button_Driver::setVerboseLabel() {
    setShown(verbose_label, selected_button != nullptr);
    if (!verbose_label || !selected_button) return;
    Object& description = verbose_label->object();
    description.setParent(&selected_button->object(), false);
    description.setLocalPosition(description_position);
    description.setLocalScale(Vec3::all(description_scale));
    setText(getSelectedEffectType(), towerRune(), false);
    for (const StateHint& hint : state_hints) setShown(hint.hint, hint.state == selected_button->current_state);
}

void InGame_Toy_Button_Driver::setPrimaryLabel() {
    const Rune* rune = towerRune();
    if (!primary_label || !rune) return;
    setVerboseImageLabels(*primary_label, StaticRune::getPrimaryDamageType(*rune));
    setXpLabels(*primary_label, rune->toy_type == ToyType::Temporary);

    const std::string description = StaticRune::getPrimaryDescription(*rune);
    setShown(primary_label, show && !description.empty());
    writeExtraText(*primary_label, LabelName::Null, asFigureTable(description));
    writeExtraText(*primary_label, LabelName::Name, StaticRune::getProperName(rune->runetype, rune->toy_type));
    writeExtraText(*primary_label, LabelName::Level,
                   toUpper(ScriptLocalization::Lvl()) + ": " + std::to_string(rune->level));
}

void InGame_Toy_Button_Driver::setXpLabels(MyLabel& label, bool ammo) {
    const Rune& rune = *parent->rune;
    const std::string key = ammo ? "ammo_amount" : rune.canGetMoreXp() ? "xp_amount" : "max_xp_amount";
    for (const MyImageLabel& caption : label.image_labels) {
        if (!containsText(caption.name, "amount")) continue;
        setShown(caption.image, caption.name == key);
        setShown(caption.text, caption.name == key);
    }
    xp_bar->object().parent()->setActive(!ammo);
    ammo_bar->object().parent()->setActive(ammo);

    const Ref<Firearm> weapon = parent->firearm;
    const float share = clamp01(ammo && weapon ? weapon->Ammo() / weapon->max_ammo
                                               : rune.getCurrentLevelXp() / rune.getXpToNextLevel());
    Image& bar = ammo ? *ammo_bar : *xp_bar;
    bar.repeats = {share, 1};
    bar.object().setSize({full_bar_width * share, bar.object().layout().size.y});
}

void InGame_Toy_Button_Driver::toggleSell() {
    if (!parent || parent->toy_type == ToyType::Hero || parent->runetype == RuneType::Castle) return;
    const bool asking = !sell_panel->activeSelf();
    showSellQuestion(asking);
    if (asking && sell_cost_label) {
        sell_cost_label->setText(
            replaceAll(ScriptLocalization::Confirm_Sell_Tower(), "*", std::to_string(parent->getSellCost())));
    }
}

void InGame_Toy_Button_Driver::showSellQuestion(bool shown) {
    setShown(sell_panel, shown);
    if (shown) {
        question_pause_.take();
    } else {
        question_pause_.release();
    }
}

// The sale closes this panel, and with it the confirmation and the pause.
void InGame_Toy_Button_Driver::sellToy() {
    if (parent) Peripheral::Instance->sellToy(*parent, parent->getSellCost());
}

bool InGame_Toy_Button_Driver::moveToy() {
    return parent && Peripheral::Instance->moveToy(*parent);
}

}  // namespace ombrevale
