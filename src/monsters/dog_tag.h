#pragma once

#include <string>

#include "platform/core/time.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// A live monster's identity: its label, its wave and its age.
///
/// The age is read off the game clock rather than counted up each frame: hundreds of monsters would each cost a step,
/// and the towers, which only compare ages, see the same order.
class DogTag final : public Component {
public:
    std::string my_name;
    int wave = 0;

    /// Its age starts from now.
    void Init() { born_ = Time::preciseNow(); }
    [[nodiscard]] const std::string& getLabel() const { return my_name; }
    /// The age in game seconds, by which towers tell the oldest monster from the newest.
    [[nodiscard]] float getID() const { return static_cast<float>(Time::preciseNow() - born_); }

private:
    double born_ = 0;
};

}  // namespace ombrevale
