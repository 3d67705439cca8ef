#include "controls/runes/in_game_toy_button_driver.h"

#include "controls/items/toy_scroll_driver.h"
#include "controls/runes/toy_button.h"
#include "controls/widget_parts.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "platform/core/strings.h"
#include "platform/widgets/image.h"
#include "screens/eagle_eyes.h"
#include "screens/labels/my_label.h"
#include "screens/labels/my_text.h"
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

/// The card lies in the bottom left corner, and moves up under the counters when it would hide its own tower. Up there
/// it keeps right of the potions' button and column, which stay in the top left corner.
void keepClearOf(Object& card, const Toy& tower) {
    constexpr float tower_radius = 0.7f;
    constexpr float counters_height = 1.15f;
    constexpr float home_x = 0.04f;  // Where the card's template puts it.
    constexpr float gap = 0.12f;

    card.setLocalPosition(Vec2{home_x, card.localPosition().y});
    const Vec2 place = tower.position2D();
    const bool raised = place.x - tower_radius < card.worldRect().max.x && place.y < card.parent()->position().y;
    Layout layout = card.layout();
    layout.anchor.y = layout.pivot.y = raised ? 1 : 0;
    card.setLayout(layout);
    float x = home_x;
    const Ref<EagleEyes> screen = EagleEyes::Instance;
    const Ref<Object> potions = screen && screen->wish_scroll_driver ? screen->wish_scroll_driver->my_button : nullptr;
    if (raised && potions) {
        const float scale = card.parent()->worldScale().x;
        x += std::max(0.0f, potions->worldRect().max.x - card.worldRect().min.x) / scale + gap;
    }
    card.setLocalPosition(Vec2{x, raised ? -counters_height : 0});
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
    if (primary_label) keepClearOf(primary_label->object(), *p);
    HideOtherPanels(true);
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
