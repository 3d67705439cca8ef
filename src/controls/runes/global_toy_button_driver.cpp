/*
 * Opens and closes the page of a rune type and keeps its labels, buttons and descriptions in step
 * with the rune shown. SetDriver picks the page and SetParent shows it; setStuff then rewrites the
 * level and cost labels, and CheckUpgrades redoes the button states, also on each change of dreams
 * while the panel is shown. Derived classes answer which rune a button or label speaks of, and may
 * answer none. Init has to map the pages first, because CheckUpgrades walks button_map.
 */
#include "controls/runes/global_toy_button_driver.h"

#include <algorithm>
#include <array>

#include "controls/runes/toy_button.h"
#include "controls/widget_parts.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/util/get.h"
#include "platform/core/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "screens/labels/my_label.h"
#include "screens/labels/my_text.h"
#include "screens/texts/figure_table.h"
#include "screens/texts/get_text.h"
#include "screens/texts/script_localization.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "stats/skills/static_stat.h"
#include "towers/toy.h"

namespace ombrevale {

namespace {

using enum EffectType;
constexpr std::array magic_skills{Speed, Weaken, WishCatcher, Calamity, Magic, Swarm, Frost, EMP, Critical, Plague};
// Checked before magic_skills matters for the damage caption: a skill in neither list counts as
// dealing damage that is not magic.
constexpr std::array harmless_skills{Null, Teleport, Fear, Range, Renew, Architect, Transform};

template <class Skills>
bool isAmong(const Skills& skills, EffectType type) {
    return std::ranges::find(skills, type) != skills.end();
}

// Lists filled beforehand are kept. Only buttons with a Button control enter button_map, so
// CheckUpgrades passes over the others, though they stay in the page's buttons.
void mapButtons(Sub_Toy_Button_Driver& page) {
    if (page.buttons.empty()) page.buttons = page.panel->getAllInChildren<Toy_Button>();
    if (page.labels.empty()) page.labels = page.panel->getAllInChildren<MyLabel>();
    for (const Ref<Toy_Button>& button : page.buttons) {
        const Ref<Button> control = button->get<Button>();
        if (!control) continue;
        if (button->my_button != control) Log::error("MISCONFIG OF MY_BUTTON ON " + button->object().name + "\n");
        page.button_map.push_back(button);
    }
}

/// The figures of a skill: those of its first level while it is unlearned, else its own and what the next adds.
std::string describeLevels(const Rune& rune, const StatBit& skill) {
    const EffectType type = skill.effect_type;
    // Range skips this branch, so even at level 0 it is described by its current figures.
    if (type != Range && skill.level <= 0) return skill.getCompactDescription(LabelName::NextLvlSkillDesc, 1);
    // A skill at level 2 that can grow passes 1 and so shows the next step too; one that the rune
    // cannot raise passes 0.
    const bool can_grow = rune.haveUpgrade(type) && rune.CanUpgrade(type) != StateType::No;
    return skill.getCompactDescription(LabelName::CurrentLvlSkillDesc, can_grow ? 1 : 0);
}

}  // namespace

void Global_Toy_Button_Driver::Init() {
    // Pages already mapped are skipped, as mapButtons appends and a second call of Init would list
    // each button twice.
    for (Sub_Toy_Button_Driver& each : drivers) {
        if (each.button_map.empty()) mapButtons(each);
    }
    // Init can run again, so the old subscription goes first and a change is heard once.
    Peripheral::onDreamsChanged.unsubscribe(this);
    Peripheral::onDreamsChanged.subscribe(this, &Global_Toy_Button_Driver::onDreamsChanged);
}

void Global_Toy_Button_Driver::onDreamsChanged(float /*dreams*/, bool /*visual*/, Vec3 /*position*/) {
    if (show) CheckUpgrades();
}

// False leaves the current page as it was. Changing page only hides the old one; the new one is
// opened by SetAll.
bool Global_Toy_Button_Driver::SetDriver(RuneType type) {
    const auto found = std::ranges::find(drivers, type, &Sub_Toy_Button_Driver::type);
    if (found == drivers.end()) return false;
    if (&*found != &page()) {
        for (Object* part : {page().panel, page().hero_panel, page().info_panel}) setShown(part, false);
    }
    // The distance from the start is the index that page() reads: the third driver gives 2.
    current_driver_ = found - drivers.begin();
    return true;
}

// Whoever overrides this sets the parent before calling it, since SetAll reads it for the pause
// and the hero panel. The show flag comes before setStuff, which skips the labels while it is
// false.
void Global_Toy_Button_Driver::SetParent(Toy* /*p*/) {
    show = true;
    setStuff();
    SetAll(true);
    setSelectedButton(nullptr);
}

void Global_Toy_Button_Driver::DisableMe() {
    show = false;
    SetAll(false);
}

void Global_Toy_Button_Driver::SetAll(bool open) {
    if (open) {
        // Only a player in a level pauses on purpose; the screen between levels always sets the game going again.
        pause_.take(!parent);
    } else if (page().panel->activeSelf()) {
        // Tested before the page is switched off below; afterwards it would look closed already
        // and the pause would stay held.
        pause_.release();
    }
    page().panel->setActive(open);
    if (parent) setShown(page().hero_panel, parent->toy_type == ToyType::Hero);
    setShown(page().info_panel, false);
    if (!open) setSelectedButton(nullptr);
}

void Global_Toy_Button_Driver::toggleInfo() {
    const Ref<Object> info = page().info_panel;
    if (!info) return;
    info->setActive(!info->activeSelf());
    // The help and a skill's card open over the same stretch of the page, so the help puts the card away.
    if (info->activeSelf()) setSelectedButton(nullptr);
}

void Global_Toy_Button_Driver::setStuff() {
    for (const Ref<MyLabel>& label : page().labels) {
        if (!show || (!label->haveText() && label->image_labels.empty())) continue;
        if (label->type == "info") setInfoLabel(*label, getCheckRune(*label));
        if (label->type == "cost") setCostLabel(*label, getCheckRune(*label));
    }
    CheckUpgrades();
    updateOtherLabels();
}

// Any missing link, be it the rune, its bundle or the stat, ends in level 0, which blanks the
// text. Level 3 writes "3".
void Global_Toy_Button_Driver::setInfoLabel(MyLabel& label, Rune* check_rune) {
    const EffectType type = label.effect_type;
    const auto bundle = check_rune ? check_rune->GetStats(Get::isSpecial(type)) : nullptr;
    const auto skill = bundle ? bundle->GetStatBit(type) : nullptr;
    const int level = skill && skill->hasStat() ? check_rune->getLevel(type) : 0;
    label.setText(level > 0 ? std::to_string(level) : "");
    if (!label.image_labels.empty()) label.image_labels.front().setLabel("", level);
}

void Global_Toy_Button_Driver::setCostLabel(MyLabel& label, Rune* rune) {
    // No cost, from a missing rune or a skill with no further price, empties the label and leaves
    // its color alone.
    const auto cost = rune ? rune->GetUpgradeCost(label.effect_type) : std::nullopt;
    label.setText(cost ? toText(cost->amount) : "");
    if (!cost) return;
    // Only a plain Yes gets the affordable color; each other state gets the unaffordable one.
    label.setColor(rune->CanUpgrade(label.effect_type) == StateType::Yes ? affordable_color : unaffordable_color);
}

bool Global_Toy_Button_Driver::UpgradeButton(const std::string& type) {
    return type == "upgrade" || type == "building_selected" || type == "upgrade_select";
}

void Global_Toy_Button_Driver::CheckUpgrades() {
    for (const Ref<Toy_Button>& button : page().button_map) checkButton(*button);
    for (const Ref<MyLabel>& label : page().labels) {
        if (label->type == "current_score") label->setText(std::to_string(ScoreKeeper::Instance->getTotalScore()));
    }
}

void Global_Toy_Button_Driver::checkButton(Toy_Button& button) {
    const Rune* rune = getCheckRune(button);
    const std::string& type = button.type;
    if (UpgradeButton(type)) {
        // Without a rune the state is No, so the button stays in sight but takes the look of No.
        // Only WrongType hides it.
        const StateType state = rune ? rune->CanUpgrade(button.effect_type, RuneType::Sensible) : StateType::No;
        setShown(&button, state != StateType::WrongType);
        button.setState(state);
        button.setButtonImage(state);
        return;
    }
    if (!rune) return;
    const bool hero = rune->toy_type == ToyType::Hero;
    // Matches toggleSell of the in-game panel, which also refuses heroes and the castle.
    if (type == "sell") setShown(&button, !hero && rune->runetype != RuneType::Castle);
    if (type == "move_confirm" || type == "reset_skills" || type == "reset_special_skills") setShown(&button, hero);
}

// Moves only the marker over the button; selected_button is not touched here, so an override has
// to set it, as the in-game panel does before calling this.
void Global_Toy_Button_Driver::setSelectedButton(Toy_Button* select_me) {
    if (!selected_button_image) return;
    selected_button_image->setActive(select_me != nullptr);
    if (!select_me) return;
    layOver(*selected_button_image, select_me->my_button->object());
    selected_button_image->setSiblingIndex(select_me->my_button->object().siblingIndex());
}

EffectType Global_Toy_Button_Driver::getSelectedEffectType() const {
    return selected_button ? selected_button->effect_type : Null;
}

void Global_Toy_Button_Driver::setText(EffectType type, Rune* rune, bool verbose) {
    if (!verbose_label) return;
    verbose_label->setText(type == Null ? ScriptLocalization::Select_A_Skill() : GetText::getName(type));
    setVerboseImageLabels(*verbose_label, type);

    const Ref<MyText> body = verbose_label->getText(LabelName::Null);
    if (!body) return;
    // With no rune or no selected button there are no levels to tell of, so the general
    // description of the skill stands in.
    if (type == Null || !rune || !selected_button) {
        body->setText(StaticStat::getSkillDescription(type));
        return;
    }
    const auto skill = rune->getStat(type);
    if (!skill) return;
    // The summary goes above the level figures, parted by an empty line, and falls away when
    // verbose is set.
    const std::string summary = verbose ? "" : skill->getCompactDescription(LabelName::Null) + "\n\n";
    setShown(body, true);
    body->setText(asFigureTable(summary + describeLevels(*rune, *skill)));
}

// The first image stands for damage that is not magic, the second for magic. Frost gets the
// caption and the second image, Teleport neither image and an empty caption.
void Global_Toy_Button_Driver::setVerboseImageLabels(MyLabel& label, EffectType type) {
    if (label.image_labels.size() < 2) return;
    const bool hurts = !isAmong(harmless_skills, type);
    const bool magic = isAmong(magic_skills, type);
    label.image_labels[0].setText(hurts ? ScriptLocalization::Damage() : "");
    setShown(label.image_labels[0].image, hurts && !magic);
    setShown(label.image_labels[1].image, magic);
}

}  // namespace ombrevale
