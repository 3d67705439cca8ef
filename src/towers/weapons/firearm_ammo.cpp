#include <algorithm>

#include "controls/runes/mini_toy_button_driver.h"
#include "controls/visuals/play_n_pause.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/zoo.h"
#include "platform/core/time.h"
#include "saves/records/toy_saver.h"
#include "screens/motion/soft_tweener.h"
#include "services/tracker.h"
#include "stats/runes/rune.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "towers/building.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

/// The share of its kind's ammunition that one wish buys a tower.
constexpr float refill_per_wish = 0.5f;

Cost priceOf(int wishes) {
    return {CostType::Wishes, static_cast<float>(wishes)};
}

void showRefill(Vec2 tower) {
    constexpr Vec3 above_tower{0, 1, 4};
    const Ref<PlayNPause> sparks = Zoo::Instance->take<PlayNPause>("Monsters/Helpers/added_ammo_sparks", true);
    if (!sparks) return;
    sparks->object().setPosition(Vec3{tower, 0} + above_tower);
    sparks->StartMe();
}

}  // namespace

void Firearm::setAmmo(float amount) {
    ammo = amount;
    SoftTweener* blink = toy->building->tower_tweener;
    if (!blink) return;
    if (lowAmmo()) {
        blink->Init();
    } else {
        blink->StopMeNow();
    }
}

void Firearm::UseAmmo() {
    if (toy->toy_type != ToyType::Temporary || !isTemporary()) return;
    setAmmo(std::max(0.0f, ammo - ammo_per_shot));
    if (ammo_panel) ammo_panel->SetAmmo();
    if (ammo > 0) return;
    active = false;
    toy->Die();
}

void Firearm::drainAmmo() {
    if (!start_ammo_by_time) return;
    ammo_timer += Time::delta();
    if (ammo_timer < ghost_timer) return;
    ammo_timer = 0;
    UseAmmo();
}

bool Firearm::CanAddAmmo(int wishes) const {
    return isTemporary() && ammo < max_ammo && Peripheral::Instance->HaveResource(priceOf(wishes));
}

void Firearm::AddAmmo(int wishes, bool force) {
    // A tower under construction has no ammunition yet, and would lose what it was paid for when it gets its own.
    if (ammo >= max_ammo || !isTemporary() || toy->isDying()) {
        Noisemaker::clickIfPresent(ClickType::Cancel);
        return;
    }
    Peripheral& level = *Peripheral::Instance;
    if (!force && !level.UseResource(priceOf(wishes), {})) {
        Noisemaker::clickIfPresent(ClickType::Error);
        return;
    }

    setAmmo(std::min(max_ammo, ammo + static_cast<float>(wishes * toy->stats->ammo) * refill_per_wish));
    if (ammo_panel) ammo_panel->SetAmmo();
    Noisemaker::clickIfPresent(ClickType::Action);
    Tracker::Log(PlayerEvent::AmmoRecharge, true, {{"attribute_1", toy->my_name}},
                 {{"metric_1", static_cast<float>(level.my_inventory->GetWishCount(WishType::Sensible))},
                  {"metric_2", static_cast<float>(toy->rune->order)}});
    showRefill(position2D());
}

void Firearm::InitAmmoPanel() {
    if (!isTemporary()) return;
    if (!ammo_panel) ammo_panel = Zoo::Instance->take<Mini_Toy_Button_Driver>("GUI/ammo_panel", false);
    if (!ammo_panel) return;
    // A panel that is still up would subscribe twice.
    ammo_panel->object().setActive(false);
    ammo_panel->object().setActive(true);
    ammo_panel->InitMiniDriver(toy);
}

void Firearm::loadSnapshot(const ToySaver& saver) {
    // A tower that was saved without ammunition needs none, or gets its own when it is finished.
    if (saver.ammo < 0 || !isTemporary()) return;
    setAmmo(std::trunc(saver.ammo));
    InitAmmoPanel();
}

}  // namespace ombrevale
