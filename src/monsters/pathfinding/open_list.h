#pragma once

#include <vector>

namespace ombrevale {

/// The frontier of a path search: a binary heap of waypoint numbers whose costs can be lowered in place.
class OpenList {
public:
    /// Empties it, for a graph of that many waypoints.
    void reset(int waypoint_count);
    bool empty() const { return heap_.empty(); }

    void BHInsertNode(int id, float cost);
    /// Lowers the cost of a waypoint that is on the list.
    void BHSortNode(int id, float cost);
    /// Takes off the cheapest waypoint; -1 when there is none.
    int BHGetLowest();

private:
    struct NodeSearch {
        int id;
        float Fv;
    };

    void swapEntries(std::size_t a, std::size_t b);
    void siftUp(std::size_t index);

    std::vector<NodeSearch> heap_;
    std::vector<std::size_t> sorted_index_;  ///< Each waypoint's place in the heap.
};

}  // namespace ombrevale
