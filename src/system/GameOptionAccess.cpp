/*
 * Keeps one process-wide set of window options; readers get a copy, not a reference.
 */
#include "system/GameOptionAccess.h"

namespace {
SWindowOptions g_windowOptions;
}

SWindowOptions GetWindowOptions()
{
    return g_windowOptions;
}

void SetFullScreenOption(bool on)
{
    g_windowOptions.fullScreen = on;
}

void SaveWindowOptions() {}
