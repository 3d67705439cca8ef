#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ombrevale {

class CanvasGroup;
class Text;

/// Tells the player what became of a save that failed, or of a slot's file that could not be read. It lies over every
/// screen for a few seconds and lets the pointer through, since a failed save changes nothing in play.
class SaveNotice final : public Component {
public:
    Ref<CanvasGroup> view;
    Ref<Text> text;
    float shown_for = 7;  ///< Real seconds before it fades.

    void Show(const std::string& message);
    /// Empty once it has faded.
    std::string shown() const;

private:
    void onCreate() override;
    Routine fadeLater();

    TaskId showing_;

    DESCRIBE_FIELDS(SaveNotice, (), view, text, shown_for)
};

}  // namespace ombrevale
