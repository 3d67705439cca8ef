/*
 * Fills the level panel with the texts and preview of one level. Init blanks it, setLevelName
 * shows a level and remembers it, and onDisable hides that level again. Disable the panel between
 * two levels, since only the latest preview is hidden.
 */
#include "screens/set_level_panel.h"

#include <fmt/core.h>

#include "platform/data/terms.h"
#include "platform/widgets/text.h"

namespace ombrevale {

void SetLevelPanel::Init() {
    setTexts("", "");
    for (int level = 0; level < std::ssize(levelPreviews); ++level) showPreview(level, false);
}

void SetLevelPanel::setLevelName(int level) {
    showPreview(level, true);
    // Levels count from 0 but their terms from 01: level 4 looks up "05Level - Short Desc" with
    // the default suffix.
    const std::string number = fmt::format("{:02}", level + 1);
    setTexts(Terms::get(number + shortDescString), Terms::get(number + longDescString));
    currentLevel = level;
}

void SetLevelPanel::onDisable() {
    showPreview(currentLevel, false);
    setTexts("", "");
}

void SetLevelPanel::showPreview(int level, bool shown) {
    // An index outside the list or an empty entry is skipped, so a level may lack a preview.
    if (level >= 0 && level < std::ssize(levelPreviews) && levelPreviews[level]) levelPreviews[level]->setActive(shown);
}

void SetLevelPanel::setTexts(const std::string& short_text, const std::string& long_text) {
    if (shortText) shortText->text = short_text;
    if (longText) longText->text = long_text;
}

}  // namespace ombrevale
