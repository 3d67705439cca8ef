/*
 * Carries out one action of a scripted event. Do rejects unsupported types, makes sure the
 * managers it needs are there, and then switches on _type to a helper or a direct call. The fields
 * change meaning with the type: _text can be a sound, a tower, a monster or a hero, and _number a
 * scale switch, an amount or a badge slot. Panels are fetched from the Zoo, hung on a layer of
 * EagleEyes and given back to the Zoo on removal.
 */
#include "content/events/game_action.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/catalogues/level_mod.h"
#include "content/events/reward_overseer.h"
#include "controls/spy_glass.h"
#include "controls/visuals/glowing_chain.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "flow/zoo.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/drawing/camera.h"
#include "platform/scene/scene.h"
#include "screens/eagle_eyes.h"
#include "screens/enemy_info/enemy_description_label.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "towers/island_button.h"

namespace ombrevale {
namespace {

constexpr const char* enemy_description = "Tutorial/Descriptions/generic_enemy_description";
constexpr float badge_swell = 1.1f;  // The badge's tween grows it so far.
constexpr float badge_gap = 0.08f;

void reportMissing(const std::string& name) {
    Log::error("GameAction could not find object " + name + "\n");
}

/// Where the `slot`th badge of a new monster goes: down the view's right edge, from below the controls at the top to
/// above the wave button, at the `slot`th place that leaves the islands clear. Past the last such place, the last.
Vec2 badgePlace(const Object& badge, int slot) {
    const Rect view = Camera::view();
    const Vec2 size = badge.worldRect().size() * badge_swell;
    const float x = view.max.x - badge_gap - size.x / 2;
    float top = view.max.y;
    float bottom = view.min.y;
    for (const Rect& cover : EagleEyes::Instance->mapCovers()) {
        // Covers are measured from the view's centre, hence the added centre. One that ends left
        // of the badge column cannot touch a badge and is ignored; of the others, those in the
        // upper half lower the top and the rest raise the bottom.
        if (cover.max.x + view.centre().x < x - size.x / 2) continue;
        if (cover.centre().y > 0) {
            top = std::min(top, cover.min.y + view.centre().y);
        } else {
            bottom = std::max(bottom, cover.max.y + view.centre().y);
        }
    }
    const auto clear = [](const Rect& box) {
        return std::ranges::none_of(Monitor::Instance->islands, [&box](const auto& entry) {
            return !entry.second->invisible && entry.second->pictureRect().overlaps(box);
        });
    };
    // With top at 5 and a badge 1 high, the first centre is 5 - 0.08 - 0.5 = 4.42 and the next
    // 3.34, one height and one gap lower. This first place also stands if no spot is clear.
    Vec2 place{x, top - badge_gap - size.y / 2};
    int found = 0;
    for (Vec2 spot = place; spot.y - size.y / 2 >= bottom; spot.y -= size.y + badge_gap) {
        if (!clear(Rect::around(spot, size))) continue;
        place = spot;
        // Slot 0 stops at the first clear spot and slot 2 at the third; with just two clear ones,
        // slot 2 runs out of room and keeps the second.
        if (found++ == slot) break;
    }
    return place;
}

void placeOnLayer(Object& panel, Object* layer, float scale) {
    panel.setParent(layer, false);
    panel.setLocalPosition(Vec3{});
    panel.setLocalScale(Vec3::all(scale));
    panel.setLocalRotation(0);
}

}  // namespace

bool GameAction::supports(ActionType type) {
    using enum ActionType;
    // A range over the declaration order of ActionType: a type added between Panel and SSkillPanel
    // counts as supported at once, and without a case in Do it would pass in silence through the
    // default.
    return type >= Panel && type <= SSkillPanel && type != StopTween && type != PanelPause && type != RuneSelected;
}

void GameAction::Do(const std::string& event_name) const {
    if (!supports(_type)) {
        Log::error(event_name + " " + enumName(_type) + " gameAction has an unsupported ActionType\n");
        return;
    }
    const Ref<Peripheral> level = manager<Peripheral>();
    const Ref<EagleEyes> director = manager<EagleEyes>();
    // Without these managers the action is dropped and nothing is logged. Helpers such as
    // showPanel use Zoo::Instance and EagleEyes::Instance unchecked and rely on this test.
    if (!level || !director || !manager<Zoo>()) return;

    using enum ActionType;
    switch (_type) {
        case Panel:
        case UIPanel:
        case SSkillPanel: showPanel(); break;
        case EnemyDescription: describeEnemy(); break;
        case RemoveObject: removeObjects(); break;
        // The using enum above brings in an enumerator with the method's name, which hides the
        // method in this scope; the class name before the call reaches it.
        case ActionType::RemoveEventObjects: GameAction::RemoveEventObjects(); break;
        case HideUIElement: director->PlaceElement(name(), _bool); break;
        case DisableUIElement: director->DisableElement(name(), _bool); break;
        case UIFilter: setFilter(); break;
        case Pause:
        case Resume: level->Pause(_type == Pause); break;
        case DisableMonitor:
        case EnableSpyGlass:
        case ShowIslands:
        case ClearUIPanels: steerMap(); break;
        case EnableTargets:
        case EnablePathArrow: switchTargets(); break;
        case AddWish:
        case MakeFloaty: level->my_inventory->AddWish(Get::WishTypeFromString(_text), _number, 1); break;
        case AddDream:
            if (_number > 0) level->addDreams(_number, {}, false);
            break;
        case SetSensibleWishUplift: level->getLevelMod()->sensible_wish_uplift = _number; break;
        case UnlockToy: unlockToy(); break;
        case GiveSpecialSkill: giveSpecialSkill(); break;
        case EnableReward: enableReward(event_name); break;
        default: break;
    }
}

void GameAction::showPanel() const {
    const Ref<Object> panel = Zoo::Instance->getObject(name(), true);
    // Comes before the null test, so the sound is tried even when the panel is missing.
    if (!_text.empty()) Noisemaker::playIfPresent(_text);
    if (!panel) {
        reportMissing(name());
        return;
    }

    const EagleEyes& director = *EagleEyes::Instance;
    Ref<Object> layer = _type == ActionType::UIPanel ? director.ui_events : director.sskill_events;
    if (_type == ActionType::Panel) {
        if (_bool) Log::error("World space panel " + name() + "\n");
        layer = _bool ? director.world_space_events : director.events;
    }
    // _text is a switch here as well as a sound: new_path asks for scaling even when _number is
    // not 1.
    const bool scaled = _number == 1 || _text == "new_path";
    placeOnLayer(*panel, layer, scaled ? director.getScaledCanvasY() : 1);
    for (const Ref<Object>& piece : panel->children()) piece->setActive(true);
}

void GameAction::describeEnemy() const {
    const Ref<EnemyDescriptionLabel> label = Zoo::Instance->take<EnemyDescriptionLabel>(enemy_description, true);
    if (!label) {
        reportMissing(name());
        return;
    }
    placeOnLayer(label->object(), EagleEyes::Instance->events, 1);
    label->object().child(0)->setActive(true);
    label->setType(_text);
    // _number is the slot. badgePlace reads the Monitor's islands, so without a Monitor the button
    // stays where it is.
    if (manager<Monitor>()) label->button->setPosition(badgePlace(*label->button, toInt(_number)));
}

void GameAction::RemoveEventObjects() const {
    const EagleEyes& director = *EagleEyes::Instance;
    std::vector layers{director.events, director.ui_events, director.sskill_events};
    // _bool is true unless set otherwise, so an action left at its defaults clears the world space
    // layer; false selects the three others.
    if (_bool) layers = {director.world_space_events};

    const std::vector<std::string> names = split(name(), ';');
    for (const Ref<Object>& layer : layers) {
        for (const Ref<Object>& shown : layer->children()) {
            // A _name that was never set removes all the layer's children, while a;b removes those
            // named a or b. A name set to empty text does not count as unset.
            if (!_name || std::ranges::count(names, shown->name) > 0) Zoo::Instance->returnObject(shown, true);
        }
    }
}

void GameAction::removeObjects() const {
    for (const Ref<Object>& target : targets()) Zoo::Instance->returnObject(target);
    if (!name().empty()) Zoo::Instance->returnObject(Scene::find(name()));
}

void GameAction::setFilter() const {
    if (name().empty()) {
        EagleEyes::Instance->ResetUIFilter();
    } else {
        EagleEyes::Instance->SetUIFilter(name(), _text, toInt(_number));
    }
}

void GameAction::steerMap() const {
    const Ref<Monitor> monitor = manager<Monitor>();
    if (!monitor) return;
    if (_type == ActionType::DisableMonitor) monitor->is_active = _bool;
    if (_type == ActionType::EnableSpyGlass) monitor->my_spyglass->DisableByEvent(!_bool);
    if (_type == ActionType::ClearUIPanels) monitor->SetIslandNull();
    if (_type != ActionType::ShowIslands) return;

    // A name that is no island type, and the name Null itself, is handed on as the name of a
    // single island.
    const IslandType type = enumFromName<IslandType>(name()).value_or(IslandType::Null);
    if (type == IslandType::Null) {
        monitor->ShowIslandSprite(_bool, name());
    } else {
        monitor->ShowIslandSprites(_bool, type);
    }
}

void GameAction::switchTargets() const {
    const bool arrows = _type == ActionType::EnablePathArrow;
    for (const Ref<Object>& target : targets()) {
        // For an arrow, _bool switches the chain and not the object: with false the object is
        // still activated and the chain gets TurnMeOn(false). For EnableTargets, _bool sets the
        // object itself.
        target->setActive(arrows || _bool);
        if (const Ref<GlowingChain> chain = target->get<GlowingChain>(); chain && arrows) chain->TurnMeOn(_bool);
    }
}

void GameAction::unlockToy() const {
    const std::shared_ptr<unitStats> kind = Central::Instance->getToy(_text);
    if (!kind) {
        Log::error("Cannot unlock the unknown tower " + _text);
        return;
    }
    kind->is_unlocked = true;
    EagleEyes::Instance->UpdateToyButtons("blah", ToyType::Null, false);
}

void GameAction::giveSpecialSkill() const {
    const EffectType effect = enumFromName<EffectType>(name()).value_or(EffectType::Null);
    const RuneType hero = enumFromName<RuneType>(_text).value_or(RuneType::Null);
    if (const std::shared_ptr<Rune> rune = Central::Instance->getHeroRune(hero)) {
        rune->GiveSpecialSkill(effect);
    } else {
        Log::error(fmt::format("Cannot find a rune for hero of type {}, cannot give skill {}\n", enumName(hero),
                               enumName(effect)));
    }
}

void GameAction::enableReward(const std::string& event_name) const {
    // An unknown reward name and the name Null end alike in the log; a missing overseer is passed
    // over silently.
    const RewardType type = enumFromName<RewardType>(_text).value_or(RewardType::Null);
    if (type == RewardType::Null) {
        Log::error(event_name + " RewardType gameAction has an invalid rewardType( " + _text + ")\n");
    } else if (const Ref<RewardOverseer> overseer = manager(RewardOverseer::RewardInstance)) {
        overseer->EnableReward(type);
    }
}

std::vector<Ref<Object>> GameAction::targets() const {
    std::vector<Ref<Object>> found;
    for (const std::string& path : _target) {
        // Looked up afresh on each call. A path that is not found is logged and skipped, so the
        // result can be shorter than _target.
        if (const Ref<Object> target = Scene::find(path)) {
            found.push_back(target);
        } else {
            reportMissing(path);
        }
    }
    return found;
}

}  // namespace ombrevale
