#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flow/selected_type.h"
#include "platform/scene/component.h"
#include "stats/effect_type.h"

namespace ombrevale {

class Button;
class GenericPanel;
class SpecialSkill;
class StatBit;
struct SpecialSkillSaver;

/// The roster of special skills: binds learned skills to their slots and keeps the player's choice of them.
class SkillMaster final : public Component {
public:
    std::vector<Ref<SpecialSkill>> skills;
    int max_toy_skills = 4;
    Ref<GenericPanel> my_panel;
    Ref<Object> selected_item_image;       ///< The marker on the armed button.
    std::vector<EffectType> in_inventory;  ///< The chosen skills, in the order of choosing.

    void Init() { in_inventory.clear(); }
    /// Empty when there is no such slot.
    Ref<SpecialSkill> _getSkill(EffectType type) const;
    void SetSkill(std::shared_ptr<StatBit> statbit);

    /// Chooses a skill, with the recharge that it has left, or drops it. A full roster takes no more.
    void setInventory(const SpecialSkillSaver& saver, bool set);
    void setInventory(EffectType type, bool set);
    void resetInventory();
    std::vector<SpecialSkillSaver> getInventory() const;
    bool CheckSkill(EffectType type) const;
    bool inventoryFull() const { return std::ssize(in_inventory) >= max_toy_skills; }
    void DisableSkill(EffectType type);

    void ActivateSkill(EffectType type);
    /// Reports a cast: plays its sound and starts its recharge.
    void UseSkill(EffectType type);
    /// Reports a refused cast.
    void CancelSkill(EffectType type);
    void resetSkills();
    void SimulateSkill(const std::vector<Vec2>& positions, EffectType type);

    /// Puts the marker on a button. Without one it hides the marker, unless `name` is that of another skill's button.
    void setSelectedObject(Button* button, const std::string& name);
    void updatePanel();
    void onSelected(SelectedType type, const std::string& name);

private:
    void onEnable() override;
    void onDisable() override;
    void choose(EffectType type, float remaining_time);
    void drop(EffectType type);
    void removeFromIntentory(EffectType type) { std::erase(in_inventory, type); }

    DESCRIBE_FIELDS(SkillMaster, (), skills, max_toy_skills, my_panel, selected_item_image)
};

}  // namespace ombrevale
