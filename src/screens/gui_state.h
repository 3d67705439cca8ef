#pragma once

#include <vector>

#include "flow/game_state.h"
#include "platform/core/ref.h"
#include "platform/data/describe.h"
#include "screens/menu_button.h"

namespace ombrevale {

class FadeMe;
class MyLabel;
class Object;

/// One screen: the child of the canvas that holds a game state's elements, and how it is scaled.
struct GUIState {
    GameState state = GameState::Empty;
    Ref<Object> bucket;
    Ref<FadeMe> fademe;  ///< The bucket's own when the scene names none.
    std::vector<Ref<MyLabel>> labels;
    bool scaleMe = false;                      ///< The bucket's height follows the screen's proportions.
    std::vector<Ref<Object>> setCanvasHeight;  ///< What grows on tall screens.
    std::vector<Ref<Object>> setCanvasScale;   ///< What shrinks on flat screens.
    std::vector<Ref<Object>> fitCanvasHeight;  ///< What fills the flattest row's canvas, and shrinks to a lower one.

    DESCRIBE_FIELDS(GUIState, (), state, bucket, fademe, labels, scaleMe, setCanvasHeight, setCanvasScale,
                    fitCanvasHeight)
};

/// The question that a menu command asks before it acts.
struct ConfirmPanel {
    MenuButton type = MenuButton::Start;
    Ref<Object> panel;

    DESCRIBE_FIELDS(ConfirmPanel, (), type, panel)
};

}  // namespace ombrevale
