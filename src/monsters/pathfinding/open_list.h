#pragma once

#include <vector>

namespace ombrevale {

/// An entry of the `OpenList`.
struct NodeSearch {
    int id = 0;
    float Fv = 0;  ///< The cost by which the heap is ordered.
    int F = 0;     ///< A rank of the caller's own.

    [[nodiscard]] int CompareTo(const NodeSearch& other) const { return (F > other.F) - (F < other.F); }
};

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
    /// Sets a waypoint's rank, which leaves the order of the heap alone.
    void ChangeFValue(int id, int rank);

private:
    void swapEntries(std::size_t a, std::size_t b);
    void siftUp(std::size_t index);

    std::vector<NodeSearch> heap_;
    std::vector<std::size_t> sorted_index_;  ///< Each waypoint's place in the heap.
};

}  // namespace ombrevale
