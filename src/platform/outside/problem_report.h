#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"
#include "platform/system/screen.h"

namespace ombrevale {

class Button;
class InputField;

/// Shows a picture in its object's `Image`, and lets the pointer paint on it.
class ScreenshotPainter final : public Component, public DragHandler {
public:
    void setPicture(Bitmap picture);
    const Bitmap& picture() const { return picture_; }

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    Vec2 pixelAt(Vec2 world) const;
    void dab(Vec2 pixel);
    void show() const;

    Bitmap picture_;
    Vec2 brush_;
};

/// The problem report: a screenshot to paint on and a text, saved to a folder of their own under "reports".
class ProblemReport final : public Component {
public:
    Ref<Object> view;  ///< Hidden while the screenshot is taken.
    Ref<ScreenshotPainter> painter;
    Ref<InputField> description;
    Ref<Button> save_button;
    Ref<Object> saved_notice;
    Ref<Object> failed_notice;

    void Save();

private:
    void onEnable() override;
    void showOutcome(bool saved, bool failed);

    DESCRIBE_FIELDS(ProblemReport, (), view, painter, description, save_button, saved_notice, failed_notice)
};

}  // namespace ombrevale
