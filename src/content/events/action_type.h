/*
 * Lists the kinds of scripted action and describes them to Boost, so that code can go between a
 * value and its name.
 */
#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// What a scripted action does; docs/events.md says which values each kind reads.
enum class ActionType : int {
    // Values count up from 0 in this order, so a kind inserted in the middle renumbers those after
    // it.
    Panel,
    StopTween,
    RemoveObject,
    HideUIElement,
    RemoveEventObjects,
    DisableUIElement,
    AddWish,
    Pause,
    Resume,
    UnlockToy,
    DisableMonitor,
    PointSpyGlass,
    EnableSpyGlass,
    EnableReward,
    MakeFloaty,
    MakeWish,
    PanelPause,
    GiveSpecialSkill,
    EnemyDescription,
    UIFilter,
    AddDream,
    SetSensibleWishUplift,
    ShowIslands,
    EnableTargets,
    EnablePathArrow,
    UIPanel,
    ClearUIPanels,
    RuneSelected,
    SSkillPanel,
};
// Kept by hand beside the enum: a kind left out here still compiles but is missing from the
// described names.
BOOST_DESCRIBE_ENUM(ActionType, Panel, StopTween, RemoveObject, HideUIElement, RemoveEventObjects, DisableUIElement,
                    AddWish, Pause, Resume, UnlockToy, DisableMonitor, PointSpyGlass, EnableSpyGlass, EnableReward,
                    MakeFloaty, MakeWish, PanelPause, GiveSpecialSkill, EnemyDescription, UIFilter, AddDream,
                    SetSensibleWishUplift, ShowIslands, EnableTargets, EnablePathArrow, UIPanel, ClearUIPanels,
                    RuneSelected, SSkillPanel)

}  // namespace ombrevale
