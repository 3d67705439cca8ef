/*
 * Keeps waypoint numbers in a binary heap with the least cost in front. Entries change places
 * through `swapEntries`, which keeps `sorted_index_` in step, so that a waypoint's cost can be
 * lowered without looking for its entry. Call `reset` before a search, since it sizes that index.
 */
#include "monsters/pathfinding/open_list.h"

#include <utility>

namespace ombrevale {

void OpenList::reset(int waypoint_count) {
    heap_.clear();
    sorted_index_.resize(waypoint_count);
}

void OpenList::BHInsertNode(int id, float cost) {
    sorted_index_[id] = heap_.size();
    heap_.push_back({id, cost});
    siftUp(heap_.size() - 1);
}

// It sifts only upward, so a raised cost would break the order, and the waypoint must be on the
// list.
void OpenList::BHSortNode(int id, float cost) {
    heap_[sorted_index_[id]].Fv = cost;
    siftUp(sorted_index_[id]);
}

int OpenList::BHGetLowest() {
    if (heap_.empty()) return -1;
    const int lowest = heap_.front().id;
    swapEntries(0, heap_.size() - 1);
    heap_.pop_back();

    // The children of place 0 are 1 and 2; swapping with the cheaper one leaves the parent no
    // dearer than either.
    for (std::size_t index = 0, child = 1; child < heap_.size(); index = child, child = 2 * index + 1) {
        if (child + 1 < heap_.size() && heap_[child + 1].Fv < heap_[child].Fv) ++child;
        if (heap_[index].Fv <= heap_[child].Fv) break;
        swapEntries(index, child);
    }
    return lowest;
}

void OpenList::ChangeFValue(int id, int rank) {
    for (NodeSearch& entry : heap_) {
        if (entry.id == id) entry.F = rank;
    }
}

void OpenList::swapEntries(std::size_t a, std::size_t b) {
    std::swap(heap_[a], heap_[b]);
    sorted_index_[heap_[a].id] = a;
    sorted_index_[heap_[b].id] = b;
}

void OpenList::siftUp(std::size_t index) {
    while (index > 0) {
        const std::size_t parent = (index - 1) / 2;
        if (heap_[index].Fv >= heap_[parent].Fv) return;
        swapEntries(index, parent);
        index = parent;
    }
}

}  // namespace ombrevale
