#pragma once

#include <optional>
#include <string>

#include "flow/selected_type.h"
#include "platform/core/event.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"
#include "towers/island_type.h"

namespace ombrevale {

class Collider;
class dead_island;
class Peripheral;
class SpriteRenderer;
class Toy;
struct CompleteIslandSaver;
struct IslandSaver;

/// An island: one tower slot of the map, and what a tap, hold or drop on it does.
///
/// It is free, occupied, or blocked by a wreck. Selections and saves know it by the name of its `parent`.
class Island_Button final : public Component, public PointerHandler {
public:
    /// What `selected_toy` holds for a kind that cannot stand here.
    static constexpr const char* too_far = "TOOFAR";

    static inline Event<SelectedType, const std::string&> onSelected;

    Ref<Object> parent;
    Ref<Collider> collider;
    IslandType island_type = IslandType::Permanent;
    bool force_type = false;  ///< Harder difficulties never flip it.
    bool invisible = false;   ///< A parking place for a hero, off the map.

    std::string ID;  ///< Its type and place, by which recordings know it.
    bool blocked = false;
    Ref<Toy> my_toy;
    std::string selected_toy;  ///< The kind that waits to be built here.
    bool am_selected = false;  ///< One more tap builds it.
    Ref<dead_island> block;

    /// The level in play, which it finds when it is first asked.
    Peripheral& getPeripheral();
    void onCreatePeripheral(Peripheral& level);

    void setID();
    float getSize() const;
    /// The picture on its first child.
    Ref<SpriteRenderer> My_sprite();
    /// The upright box of that picture on the map; only its place when it has none.
    Rect pictureRect();
    void HighlightMe(bool set);

    bool isHidden() const { return hidden; }
    /// A hidden island takes no input.
    void setHidden(bool am_hidden);
    bool isBlocked() const { return blocked; }
    void setBlocked(bool am_blocked);
    void setEmpty();

    /// Only a free island changes, unless forced.
    void ChangeType(IslandType new_type, bool force);
    void ResetIslandType();
    /// Blocks it with a wreck, for the usual time when `timer` is not above 0.
    void MakeDeadIsland(float timer = 0);
    bool haveDeadIsland() const;

    /// The kind's name, or `too_far` when it needs a city and the island gives no reach.
    static std::string verify_toy_for_distance(IslandType type, const std::string& toy_name);
    /// Builds the waiting kind.
    bool DoAThing();
    bool canDo(bool click) const;
    void OnInput(bool is_click);
    void resetPress();

    void onPointerClick(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onDrop(const PointerEvent& event) override;

    /// None for a free island of its first type.
    std::optional<IslandSaver> getSnapshot() const;
    std::optional<CompleteIslandSaver> getCompleteSnapshot() const;

private:
    static constexpr float move_hero_when_timer = 0.35f;

    void onCreate() override;
    void onStart() override;
    void update() override;

    void actOnTower();
    void offerSelectedKind(bool is_click, bool dragging);
    template <class Saver, class ToyRecord>
    std::optional<Saver> snapshot(ToyRecord (Toy::*record)() const) const;

    IslandType original_island_type = IslandType::Null;
    Ref<Peripheral> peripheral;
    Ref<SpriteRenderer> my_sprite;
    float size = 1;
    bool hidden = false;
    bool am_pressed = false;
    bool dont_do_anything = false;  ///< This press moved a hero, so its click means nothing.
    float press_timer = 0;

    DESCRIBE_FIELDS(Island_Button, (), parent, collider, island_type, force_type, invisible)
};

}  // namespace ombrevale
