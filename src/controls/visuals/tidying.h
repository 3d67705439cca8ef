#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class SpriteRenderer;

/// Returns an object to its pool when this object's sprite leaves the view.
class ReturnInvisible final : public Component {
public:
    Ref<Object> parent;  ///< What is returned; its object's parent when the scene names none.

private:
    void onEnable() override;
    void lateUpdate() override;

    Ref<SpriteRenderer> sprite_;
    bool was_in_view_ = false;

    DESCRIBE_FIELDS(ReturnInvisible, (), parent)
};

/// Returns its object to the pool some time after it starts.
class SignalRetired final : public Component {
public:
    float duration = 0;
    bool temporary = false;

private:
    void onStart() override;
    Routine retire();

    DESCRIBE_FIELDS(SignalRetired, (), duration, temporary)
};

/// A bin: whatever is put in after its first child is destroyed.
class Junk final : public Component {
private:
    void onChildrenChanged() override;
};

/// Keeps its object only when it is meant for players' devices, such as a designer's guide in a template.
class EnableInEditorOrNot final : public Component {
public:
    bool enable_in_editor = false;  ///< Says what the guide is for; the running game does not read it.
    bool enable_in_device = false;

private:
    void onStart() override { object().setActive(enable_in_device); }

    DESCRIBE_FIELDS(EnableInEditorOrNot, (), enable_in_editor, enable_in_device)
};

}  // namespace ombrevale
