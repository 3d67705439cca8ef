/*
 * Keeps the text of an old-format file as a queue of lines that `takeLine` uses up, and converts
 * parsed entries to points. `setFile` replaces whatever was left in the queue.
 */
#include "content/levels/legacy/line_reader.h"

#include <algorithm>

#include "content/levels/legacy/json_parser.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"

namespace ombrevale {

void LineReader::setFile(std::string_view text) {
    const std::vector<std::string> lines = split(text, '\n');
    file.assign(lines.begin(), lines.end());
}

std::string LineReader::takeLine() {
    if (file.empty()) return end_of_file;
    std::string line = std::move(file.front());
    file.pop_front();
    // For a line of nothing but line-end characters the search answers `npos`, and adding 1 wraps
    // it to 0, so the whole line is erased.
    line.erase(line.find_last_not_of("\r\n") + 1);
    return line;
}

Vec3 LineReader::Vector3D(const JSONObject& scale) {
    const auto axis = [&scale](const char* name) {
        const auto entry = scale.dict.find(name);
        // An axis that is absent or no number counts as 0.
        return entry == scale.dict.end() ? 0 : parseFloat(entry->second.value).value_or(0);
    };
    return {axis("x"), axis("y"), axis("z")};
}

Vec3 LineReader::Vector2D(const JSONObject& scale) {
    const Vec3 read = Vector3D(scale);
    return {read.x, std::max(read.x, read.z), read.z};
}

float LineReader::Distance(int xi, int yi, int xf, int yf) {
    return distance(Vec2(static_cast<float>(xi), static_cast<float>(yi)),
                    Vec2(static_cast<float>(xf), static_cast<float>(yf)));
}

}  // namespace ombrevale
