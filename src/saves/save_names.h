#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrevale {

/// Whether a name from the data may name a file of the save folder: it holds no folder, no byte that ends a path
/// early, and nothing else that a terminal or a file manager would show otherwise.
bool isPlainFileName(std::string_view name);

/// For each name of the slots and premade games, in order, what keeps it from naming a file of the save folder of
/// its own, or nothing. They share the folder, so a name may repeat none before it, in any letter case.
std::vector<std::optional<std::string>> saveNameProblems(const std::vector<std::string>& names);

}  // namespace ombrevale
