#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class Text;

/// The name, story and preview of the level that was tapped on the map.
class SetLevelPanel final : public Component {
public:
    Ref<Text> shortText;
    Ref<Text> longText;
    std::vector<Ref<Object>> levelPreviews;
    std::string shortDescString = "Level - Short Desc";
    std::string longDescString = "Level - Long Desc";

    void Init();
    /// The previous preview goes only when the panel is disabled.
    void setLevelName(int level);

private:
    void onDisable() override;
    void showPreview(int level, bool shown);
    void setTexts(const std::string& short_text, const std::string& long_text);

    int currentLevel = 0;

    DESCRIBE_FIELDS(SetLevelPanel, (), shortText, longText, levelPreviews, shortDescString, longDescString)
};

}  // namespace ombrevale
