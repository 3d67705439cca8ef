#include "controls/runes/mini_toy_button_driver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "controls/runes/toy_button.h"
#include "controls/widget_parts.h"
#include "flow/peripheral.h"
#include "platform/widgets/image.h"
#include "stats/runes/rune.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/wish.h"
#include "towers/building.h"
#include "towers/tower_visual.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {

namespace {

constexpr float xp_bar_width = 0.042f;
// A tower asks for a redraw at every gain of experience, which is far more often than the eye needs.
constexpr float xp_redraw_seconds = 0.5f;
constexpr float smallest_xp_change = 0.05f;

bool hasUpgradeReady(const Rune& rune) {
    using enum EffectType;
    constexpr std::array marked_skills{Fear,     RapidFire, Laser,     Weaken,  DOT,   Sparkles,
                                       Calamity, Swarm,     Transform, Diffuse, Focus, Foil};
    // None of them is a special skill, so all wait for the rune's next level, and most of the time none is ready.
    if (!rune.hasXpToUpgrade()) return false;
    return std::ranges::any_of(marked_skills, [&](EffectType skill) {
        return rune.HasUpgrade(skill) && rune.CanUpgrade(skill) == StateType::Yes;
    });
}

}  // namespace

void Mini_Toy_Button_Driver::InitMiniDriver(Toy* p) {
    parent = p;
    rideOn(p->object());
    xp_full = false;
    setLevelMax();

    const bool uses_ammo = p->firearm && p->firearm->Ammo() != Firearm::unlimited_ammo;
    setShown(ammo, uses_ammo);
    if (uses_ammo) SetAmmo();
    if (add_ammo) {
        if (const auto button = add_ammo->get<Toy_Button>()) button->toy_parent = p;
        Inventory::onWishChanged.unsubscribe(this);
        Inventory::onWishChanged.subscribe(this, [this](const Wish& wish, bool, bool, float) { onWishChanged(wish); });
    }
    SetTimeBonus();
    UpdateMe();
}

void Mini_Toy_Button_Driver::InitMiniDriver(Building* p) {
    rideOn(p->object());
    xp_full = false;
    level_max = false;
    _setColor();
}

void Mini_Toy_Button_Driver::rideOn(Object& carrier) {
    object().setParent(&carrier, false);
    object().setLocalPosition(Vec3{});
}

void Mini_Toy_Button_Driver::onDisable() {
    Inventory::onWishChanged.unsubscribe(this);
    xp_full = false;
    level_max = false;
    if (TowerVisual* visual = towerVisual()) visual->setUpgrade(false);
}

TowerVisual* Mini_Toy_Button_Driver::towerVisual() const {
    return parent && parent->building ? parent->building->tower_visual.get() : nullptr;
}

void Mini_Toy_Button_Driver::UpdateMe() {
    SetUpgrade();
    SetXP();
}

void Mini_Toy_Button_Driver::SetXP() {
    const float now = Peripheral::Instance->TIME;
    const float waited = now - time_of_last_xp_update_;
    if ((waited > 0 && waited < xp_redraw_seconds) || !XP || !parent || setLevelMax()) return;
    time_of_last_xp_update_ = now;

    const float span = parent->rune->getXpToNextLevel();  // The castle needs no experience at all.
    const float share = span > 0 ? parent->rune->getCurrentLevelXp() / span : 1;
    setXPFull(share >= 1);
    if (!xp_full && std::abs(share - XP->size().y) >= smallest_xp_change) XP->setSize({xp_bar_width, share});
}

bool Mini_Toy_Button_Driver::setLevelMax() {
    if (!parent) return false;
    level_max = parent->rune->isMaxLevel();
    _setColor();
    return level_max;
}

void Mini_Toy_Button_Driver::setXPFull(bool b) {
    xp_full = b;
    _setColor();
}

void Mini_Toy_Button_Driver::SetTimeBonus() {
    setShown(time_bonus, false);
}

void Mini_Toy_Button_Driver::_setColor() {
    if (XP_image) XP_image->color = level_max || xp_full ? Color::clear() : Color::white();
}

// Every gain of experience and every change of dreams asks for it, many times a frame in a crowd, and each look goes
// through all the marked skills of the rune.
void Mini_Toy_Button_Driver::SetUpgrade() {
    wakeFrameStep();
}

void Mini_Toy_Button_Driver::update() {
    refreshUpgrade();
    sleepFrameStep();
}

void Mini_Toy_Button_Driver::refreshUpgrade() {
    TowerVisual* visual = towerVisual();
    if (!visual) return;
    InitUpgradeVisual();
    if (parent->building->construction_in_progress) {
        visual->setUpgrade(false);
    } else if (visual->haveUpgrades) {
        const bool ready = hasUpgradeReady(*parent->rune);
        SetXP();
        visual->setUpgrade(ready);
    }
}

void Mini_Toy_Button_Driver::InitUpgradeVisual() {
    const RuneType type = parent->runetype;
    if (upgrade_initialized_ || (type != RuneType::Sensible && type != RuneType::Airy && type != RuneType::Vexing)) {
        return;
    }
    upgrade_initialized_ = true;
    Peripheral::onDreamsChanged.subscribe(this, &Mini_Toy_Button_Driver::onDreamsChanged);
}

void Mini_Toy_Button_Driver::SetAmmo() {
    if (!parent || !parent->firearm) return;
    SetAmmoPercentage(parent->firearm->Ammo() / parent->firearm->max_ammo);
    showAddAmmo();
}

void Mini_Toy_Button_Driver::SetAmmoPercentage(float i) {
    // A night tower built at night starts with more than its maximum.
    if (ammo) ammo->setSize({clamp01(i), ammo->layout().size.y});
}

void Mini_Toy_Button_Driver::showAddAmmo() {
    setShown(add_ammo, parent && parent->firearm && parent->firearm->CanAddAmmo(1));
}

void Mini_Toy_Button_Driver::onWishChanged(const Wish& wish) {
    if (wish.type != WishType::Sensible) return;
    showAddAmmo();
    SetUpgrade();
}

void Mini_Toy_Button_Driver::onDreamsChanged(float /*dreams*/, bool /*visual*/, Vec3 /*position*/) {
    if (parent && parent->active) SetUpgrade();
}

}  // namespace ombrevale
