#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "devtools/replay/my_player_event.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Button;
class PlayerSimulator;

/// One recorded run: reads a play-through from an analytics file, and puts its rows in order.
///
/// The game's own file holds one play-through after another. Each ends where the next game is loaded.
class FakeRunLoader final : public Component {
public:
    using Found = const MyPlayerEvent*;  ///< Null for none.
    using Rows = std::vector<MyPlayerEvent>;

    std::string file = "analytics.csv";  ///< Within the data folder, unless it is an absolute path.
    /// Which of the file's play-throughs from a level's beginning, counting from 0; by default the last.
    std::optional<int> play_through;
    Ref<Button> button;  ///< Replays it.

    /// Leaves no rows when the file cannot be read, or has no such play-through.
    void Load();
    void Replay();
    void showButton(bool show) const;
    void setSimulator(PlayerSimulator& simulator);

    bool IsLoaded() const { return isLoaded; }
    /// The first row of the play-through, in the file's order, that has a number that cannot be read.
    const std::optional<std::string>& unreadable() const { return unreadable_; }
    const Rows& GetRowList() const { return rowList; }
    int NumRows() const { return static_cast<int>(rowList.size()); }
    /// Null outside the list.
    MyPlayerEvent* GetAt(int i) { return i >= 0 && i < NumRows() ? &rowList[i] : nullptr; }

    Found findEventType(PlayerEvent find, const std::string& attribute_1) const;
    Found findEventType(PlayerEvent find) const { return first(&MyPlayerEvent::eventtype, find); }
    Found Find_a_attribute_1(const std::string& find) const { return first(&MyPlayerEvent::attribute_1, find); }
    Found Find_a_attribute_2(const std::string& find) const { return first(&MyPlayerEvent::attribute_2, find); }
    Found Find_m_metric_1(float find) const { return first(&MyPlayerEvent::metric_1, find); }
    Found Find_m_metric_2(float find) const { return first(&MyPlayerEvent::metric_2, find); }
    Found Find_m_wave_time(float find) const { return first(&MyPlayerEvent::wave_time, find); }
    Rows FindAllEventtype(PlayerEvent find) const { return every(&MyPlayerEvent::eventtype, find); }
    Rows FindAll_a_attribute_1(const std::string& find) const { return every(&MyPlayerEvent::attribute_1, find); }
    Rows FindAll_a_attribute_2(const std::string& find) const { return every(&MyPlayerEvent::attribute_2, find); }
    Rows FindAll_m_metric_1(float find) const { return every(&MyPlayerEvent::metric_1, find); }
    Rows FindAll_m_metric_2(float find) const { return every(&MyPlayerEvent::metric_2, find); }
    Rows FindAll_m_wave_time(float find) const { return every(&MyPlayerEvent::wave_time, find); }

private:
    template <class Value>
    Found first(Value MyPlayerEvent::*field, const Value& wanted) const {
        const auto found = std::ranges::find(rowList, wanted, field);
        return found == rowList.end() ? nullptr : &*found;
    }
    template <class Value>
    Rows every(Value MyPlayerEvent::*field, const Value& wanted) const {
        Rows rows = rowList;
        std::erase_if(rows, [&](const MyPlayerEvent& row) { return row.*field != wanted; });
        return rows;
    }

    Ref<PlayerSimulator> my_simulator;
    Rows rowList;
    bool isLoaded = false;
    std::optional<std::string> unreadable_;

    DESCRIBE_FIELDS(FakeRunLoader, (), file, play_through, button)
};

}  // namespace ombrevale
