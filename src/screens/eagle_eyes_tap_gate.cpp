/*
 * Decides which taps get through while a filter is set. SetUIFilter stores one type and content
 * and restarts the tap count; UIBlocked compares each tap with that pair.
 */
#include "screens/eagle_eyes.h"

namespace ombrevale {
namespace {

/// The menu and the sound switches stay within reach during a lesson.
bool isAlwaysOpen(const std::string& type, const std::string& content) {
    if (type == "InGame") return content == "MainMenu";
    if (type == "Settings") {
        return content == "Mute" || content == "Play" || content == "MuteMusic" || content == "PlayMusic";
    }
    return type == "MainMenu";
}

}  // namespace

void EagleEyes::SetUIFilter(const std::string& type, const std::string& content, int max_taps) {
    UIFilterType = type;
    UIFilterContent = content;
    UIFilterMaximumTaps = max_taps;
    UIFilterCurrentTaps = 0;
}

bool EagleEyes::UIBlocked(const std::string& type, const std::string& content) {
    // A maximum of 0 or less sets no limit. With 2, two matching taps pass and the third is
    // blocked.
    if (UIFilterMaximumTaps > 0 && UIFilterCurrentTaps >= UIFilterMaximumTaps) return true;
    if (UIFilterType.empty() && UIFilterContent.empty()) return false;
    if (isAlwaysOpen(type, content)) return false;
    if (type != UIFilterType || content != UIFilterContent) return true;
    // Asking is what counts the tap, so call this once per tap.
    ++UIFilterCurrentTaps;
    return false;
}

}  // namespace ombrevale
