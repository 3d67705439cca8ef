#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class Building;
class Image;
class Toy;
class TowerVisual;
struct Wish;

/// The small panel that rides on a tower: its experience or ammunition, and the mark that an upgrade is ready.
///
/// On a building site its ammunition bar shows the construction instead.
class Mini_Toy_Button_Driver final : public Component {
public:
    Ref<Toy> parent;
    Ref<Object> XP;  ///< Its height is the share of the level's experience...
    Ref<Image> XP_image;
    Ref<Object> ammo;  ///< ...and its width the share of the ammunition.
    Ref<Object> add_ammo;
    Ref<Object> time_bonus;
    bool xp_full = false;
    bool level_max = false;

    void InitMiniDriver(Toy* p);
    void InitMiniDriver(Building* p);
    void UpdateMe();
    void SetAmmo();
    void SetAmmoPercentage(float i);
    /// Asks for the upgrade mark to be looked at again, once in the coming frame however often it is asked.
    void SetUpgrade();
    void SetXP();
    bool setLevelMax();
    void setXPFull(bool b);
    /// No time of day shows the marker of its bonus.
    void SetTimeBonus();

private:
    void onDisable() override;
    void update() override;

    void onWishChanged(const Wish& wish);
    void onDreamsChanged(float dreams, bool visual, Vec3 position);
    void rideOn(Object& carrier);
    void refreshUpgrade();
    void InitUpgradeVisual();
    void showAddAmmo();
    void _setColor();
    TowerVisual* towerVisual() const;

    float time_of_last_xp_update_ = 0;
    bool upgrade_initialized_ = false;

    DESCRIBE_FIELDS(Mini_Toy_Button_Driver, (), XP, XP_image, ammo, add_ammo, time_bonus)
};

}  // namespace ombrevale
