/*
 * Registers labels, panels, motion components and small visual helpers. The first group is text
 * and layout, the second is motion, where some methods are also given operation names, and the
 * third is visual behaviour registered by type alone. Text_Event_Listener is the one entry with a
 * needed field.
 */
#include "app/components/components.h"
#include "controls/buttons/ui_button.h"
#include "controls/visuals/bouncy.h"
#include "controls/visuals/glowing_chain.h"
#include "controls/visuals/glowy_randomizer.h"
#include "controls/visuals/image_aids.h"
#include "controls/visuals/play_n_pause.h"
#include "controls/visuals/resize_arrow.h"
#include "controls/visuals/rotate_me.h"
#include "controls/visuals/sprite_anim.h"
#include "controls/visuals/stationary_z.h"
#include "controls/visuals/tidying.h"
#include "controls/visuals/wait_n_destroy.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/text.h"
#include "screens/labels/meter.h"
#include "screens/labels/my_label.h"
#include "screens/labels/my_text.h"
#include "screens/labels/text_event_listener.h"
#include "screens/layout/generic_panel.h"
#include "screens/layout/list_panel.h"
#include "screens/motion/fade_me.h"
#include "screens/motion/global_tweener.h"
#include "screens/motion/soft_tweener.h"

namespace ombrevale {

void registerVisuals(ComponentRegistry& registry) {
    registry.add<MyLabel>();
    registry.add<MyText>();
    registry.add<Meter>();
    registry.add<Text_Event_Listener>().needs<&Text_Event_Listener::text>("text");
    registry.add<GenericPanel>();
    registry.add<List_Panel>();

    registry.add<SoftTweener>().operation("Init", &SoftTweener::Init);
    registry.add<GlobalTweener>();
    // Both fade directions have names of their own besides OnClick, so either can be asked for by
    // name without going through the click.
    registry.add<FadeMe>()
        .operation("OnClick", &FadeMe::OnClick)
        .operation("FadeIn", &FadeMe::FadeIn)
        .operation("FadeOut", &FadeMe::FadeOut);
    // OnClick appears under FadeMe as well; the two are told apart by the type whose add began the
    // chain.
    registry.add<Fade_Telegram>()
        .operation("OnClick", &Fade_Telegram::OnClick)
        .operation("OnClickDone", &Fade_Telegram::OnClickDone);

    // This group names no methods, so an entry needs an operation added to its line before one of
    // its methods can be tied to a name.
    registry.add<GlowingChain>();
    registry.add<GlowyRandomizer>();
    registry.add<SpriteAnim>();
    registry.add<StationaryZ>();
    registry.add<DynamicZ>();
    registry.add<AutoCorrectZ>();
    registry.add<WaitNDestroy>();
    registry.add<PlayNPause>();
    registry.add<ResizeArrow>();
    registry.add<Billboard>();
    registry.add<RotateMe>();
    registry.add<ImageSpriteLoader>();
    registry.add<IgnoreImage>();
    registry.add<ReturnInvisible>();
    registry.add<SignalRetired>();
    registry.add<Junk>();
    registry.add<EnableInEditorOrNot>();
    registry.add<Bouncy>();
}

}  // namespace ombrevale
