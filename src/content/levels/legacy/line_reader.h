#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace ombrevale {

struct JSONObject;

/// What both level loaders know of the old, line-based format: its queue of lines, and how it writes points.
class LineReader : public Component {
public:
    void setFile(std::string_view text);

    static Vec3 Vector3D(const JSONObject& scale);
    /// From "x" and "z"; y is the larger of them.
    static Vec3 Vector2D(const JSONObject& scale);
    static float Distance(int xi, int yi, int xf, int yf);

protected:
    static constexpr const char* end_of_file = ":";

    /// The next line without its line end, and `end_of_file` after the last.
    std::string takeLine();

private:
    std::deque<std::string> file;
};

}  // namespace ombrevale
