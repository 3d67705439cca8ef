#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/events/action_type.h"
#include "platform/core/ref.h"
#include "platform/data/describe.h"

namespace ombrevale {

class Object;

/// One thing that a scripted event does: shows a panel, steers the tap gate, gives a gift... See docs/events.md.
class GameAction {
public:
    ActionType _type = ActionType::Panel;
    std::optional<std::string> _name;
    std::string _text;
    float _number = 0;
    bool _bool = true;
    /// Objects by name, since a map's own come into being only when its scene starts.
    std::vector<std::string> _target;

    GameAction() = default;
    explicit GameAction(ActionType type) : _type(type) {}
    GameAction(ActionType type, std::string text, std::string name, float number, bool flag)
        : _type(type), _name(std::move(name)), _text(std::move(text)), _number(number), _bool(flag) {}

    void setActionType(ActionType type) { _type = type; }
    void setName(std::string name) { _name = std::move(name); }
    void setText(std::string text) { _text = std::move(text); }
    void setNumber(float number) { _number = number; }
    void setBool(bool flag) { _bool = flag; }

    /// Performs it at once, for the event of that name.
    void Do(const std::string& event_name) const;
    std::string name() const { return _name.value_or(""); }
    static bool supports(ActionType type);

private:
    void showPanel() const;
    void describeEnemy() const;
    void RemoveEventObjects() const;
    void removeObjects() const;
    void setFilter() const;
    void steerMap() const;
    void switchTargets() const;
    void unlockToy() const;
    void giveSpecialSkill() const;
    void enableReward(const std::string& event_name) const;
    std::vector<Ref<Object>> targets() const;

    DESCRIBE_FIELDS(GameAction, (), _type, _name, _text, _number, _bool, _target)
};

}  // namespace ombrevale
