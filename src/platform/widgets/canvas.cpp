/*
 * Keeps a list of the screen canvases, fitting each when it is created and again whenever the
 * camera is followed. Canvases and groups also hand depth, fading and pointer blocking down their
 * trees through the style.
 */
#include "platform/widgets/canvas.h"

#include "platform/core/engine_local.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/draw_list.h"

namespace ombrevale {
namespace {

EngineLocal<std::vector<Ref<Canvas>>> screen_canvases;

}  // namespace

void Canvas::onCreate() {
    if (world_space) return;
    screen_canvases->emplace_back(this);
    fitToView();
}

void Canvas::followCamera() {
    // References that have become null go first, as the loop calls through each one.
    std::erase(*screen_canvases, nullptr);
    for (Canvas* canvas : *screen_canvases) canvas->fitToView();
}

void Canvas::fitToView() {
    const Rect view = Camera::view();
    // A view 40 units wide gives a scale of 2; if it is 30 high, the canvas is 15 of its own units
    // high.
    const float scale = view.size().x / width;
    const float outer_scale = object().parent() ? object().parent()->worldScale().x : 1;
    object().setSize({width, view.size().y / scale});
    // The parent's scale is divided out, so that it does not count twice.
    object().setLocalScale({scale / outer_scale, scale / outer_scale, 1});
    object().setPosition(view.centre());
}

void Canvas::styleTree(TreeStyle& style) const {
    // Inside another canvas, a world-space one keeps the depth it was handed.
    if (style.in_canvas && world_space) return;
    style.in_canvas = true;
    style.depth = {!world_space, order, world_space ? position().z : 0};
}

void CanvasGroup::styleTree(TreeStyle& style) const {
    style.tint.a *= clamp01(alpha);
    if (!blocks_pointer) style.blocks_pointer = false;
}

}  // namespace ombrevale
