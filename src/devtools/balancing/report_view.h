#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class Text;

/// Shows a comma-separated report as a table.
class ReportView final : public Component {
public:
    std::vector<Ref<Text>> columns;

    void show(const std::string& report) const;
    /// The same table for a terminal.
    static std::string asText(const std::string& report);

    DESCRIBE_FIELDS(ReportView, (), columns)
};

}  // namespace ombrevale
