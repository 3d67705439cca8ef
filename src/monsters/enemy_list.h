#pragma once

#include <unordered_map>

#include "monsters/dog_tag.h"

namespace ombrevale {

/// An entry of the `EnemyList`.
struct EnemyID {
    int ID = 0;
    Ref<DogTag> Tag;
};

/// The registry of a level's monsters by object identifier, which towers ask for ages.
///
/// Nothing is ever removed: a pooled monster comes back with the same identifier and the same tag.
class EnemyList {
public:
    std::unordered_map<int, EnemyID> list;

    void addMonster(int id, DogTag* tag) { list.try_emplace(id, EnemyID{id, tag}); }

    /// The monster's age; 0 for an unknown one.
    [[nodiscard]] float getID(int id) const {
        const auto entry = list.find(id);
        return entry != list.end() && entry->second.Tag ? entry->second.Tag->getID() : 0;
    }
};

}  // namespace ombrevale
