/*
 * Tracks the last constructed input manager.
 */
#include "system/input/InputMgr.h"

namespace {
IInputMgr* g_pInputMgr = nullptr;
}

IInputMgr::IInputMgr() { g_pInputMgr = this; }

IInputMgr::~IInputMgr()
{
    // A newer manager may already hold the slot.
    if (g_pInputMgr == this)
        g_pInputMgr = nullptr;
}

IInputMgr* IInputMgr::Get() { return g_pInputMgr; }
