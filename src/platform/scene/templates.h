#pragma once

#include <string>
#include <string_view>

#include "platform/data/json.h"

namespace ombrevale {

/// Turns scene data into plain trees: templates merged in, overrides applied, parameters filled in.
///
/// Each of these throws a `DataError`.
class Templates {
public:
    static const Json& named(std::string_view path);
    static const Json& scene(std::string_view name);
    static Json resolve(const Json& node);

    /// Follows the templates that this one uses, but leaves its parameters open.
    static void expandOnly(const std::string& path);
    /// Whether anything expanded so far places or extends that template.
    static bool isUsedByOthers(const std::string& path);
};

}  // namespace ombrevale
