#pragma once

#include <string>
#include <vector>

#include "platform/core/random.h"

namespace ombrevale {

class Json;

/// Damages a sound input in a few places, by its seed.
///
/// Most of its changes keep the input well formed, so that they get past the parser and into the game.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    std::string damageJson(const std::string& text);
    /// For formats of lines whose values stand between quotes or commas.
    std::string damageLines(const std::string& text);
    /// Chooses the file to damage.
    const std::string& pick(const std::vector<std::string>& files);
    /// What it did, one change a line.
    const std::string& changes() const { return changes_; }

private:
    void changeTree(Json& root);
    void changeValue(Json& value, const Json& relative, const Json& stranger);
    Json oddValueLike(const Json& value);
    void changeLines(std::vector<std::string>& lines);
    void changeBytes(std::string& text);

    template <class List>
    auto& anyOf(List& list) {
        return list[random_.integer(0, static_cast<int>(std::size(list)))];
    }
    bool chance(float probability) { return random_.real(0, 1) < probability; }

    RandomStream random_;
    std::string changes_;
};

}  // namespace ombrevale
