#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// The root of a tree of widgets, which are drawn in child order.
///
/// A screen canvas is `width` units wide and as high as the screen's proportions make it. It lies in the world like
/// everything else, kept over the camera's view, so world positions on it and on the map compare directly. A
/// world-space canvas stays where it is put, and is drawn among the map's sprites by its order and depth.
class Canvas final : public Component {
public:
    static constexpr float width = 20;

    bool world_space = false;
    int order = 0;

    /// Moves every screen canvas over the camera's view. The engine does so before input and before drawing.
    static void followCamera();

private:
    void onCreate() override;
    void styleTree(TreeStyle& style) const override;
    bool stylesTree() const override { return true; }
    void fitToView();

    DESCRIBE_FIELDS(Canvas, (), world_space, order)
};

/// Fades, and shields from the pointer, everything at and below its object.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;    ///< When false, controls below it still stop the pointer but do nothing.
    bool blocks_pointer = true;  ///< When false, the pointer passes through.

    void styleTree(TreeStyle& style) const override;
    bool stylesTree() const override { return true; }

    DESCRIBE_FIELDS(CanvasGroup, (), alpha, interactable, blocks_pointer)
};

}  // namespace ombrevale
