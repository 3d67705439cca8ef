#pragma once

#include <string>

#include "platform/core/time.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// A live monster's identity: its label, its wave and its age.
class DogTag final : public Component {
public:
    float my_time = 0;  ///< Game seconds since it was set up.
    std::string my_name;
    int wave = 0;

    void Init() { my_time = 0; }
    [[nodiscard]] const std::string& getLabel() const { return my_name; }
    /// The age, by which towers tell the oldest monster from the newest.
    [[nodiscard]] float getID() const { return my_time; }

private:
    void update() override { my_time += Time::delta(); }
};

}  // namespace ombrevale
