/*
 * Gates the developer state numbers behind a setting that counts as on only at exactly 1.
 */
#include "state/DeveloperStates.h"

#include "platform/Settings.h"

bool DeveloperStatesOn()
{
    return plat::GetSettings().GetInt("debug.developerStates", 0) == 1;
}

bool IsReachableDeveloperState(int number)
{
    return number >= kStateDebugMenu && number <= kStateSceneView && DeveloperStatesOn();
}
