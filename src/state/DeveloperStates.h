#pragma once
// The developer states (the developer menu 29, the avatar preview 30, the chart test 31 and the
// scene viewer 32) exist only for the people who build the client. With the setting
// "debug.developerStates" = 1 the state manager starts in the developer menu, these numbers
// may be requested without a server connection and the menu and the viewer are created; without
// it their numbers create nothing, as a number without a state does.
#include "state/StateFactory.h"

constexpr int kStateDebugMenu = 29;
constexpr int kStateAvatarView = 30;
constexpr int kStateNote = 31;
constexpr int kStateSceneView = 32;

// The setting, read each time (tests switch it).
bool DeveloperStatesOn();
// One of 29 to 32 while the setting is on.
bool IsReachableDeveloperState(int number);

// The table creator of a developer state: the state while the setting is on, else null.
template <class TState>
IState* CreateDeveloperState()
{
    return DeveloperStatesOn() ? CreateState<TState>() : nullptr;
}
