#include "system/input/KeyMap.h"

#include <algorithm>

namespace {
CKeyMap* g_pKeyMap = nullptr;
}

CKeyMap::CKeyMap() { g_pKeyMap = this; }

CKeyMap::~CKeyMap()
{
    if (g_pKeyMap == this)
        g_pKeyMap = nullptr;
}

CKeyMap* CKeyMap::Get() { return g_pKeyMap; }

void CKeyMap::ResetBindings()
{
    Bind(0x8002, 31); // S
    Bind(0x8005, 32); // D
    Bind(0x8008, 33); // F
    Bind(0x800A, 57); // Space
    Bind(0x8007, 36); // J
    Bind(0x8004, 37); // K
    m_nPressCount = 0;
}

void CKeyMap::Bind(uint32_t source, uint32_t target)
{
    auto it = std::find_if(m_vBindings.begin(), m_vBindings.end(), [&](const SBinding& b) { return b.nSource == source; });
    if (it != m_vBindings.end()) {
        if (target == 0)
            m_vBindings.erase(it);
        else
            it->nTarget = target;
    } else if (target != 0) {
        m_vBindings.push_back({source, target});
    }
}

void CKeyMap::OnInputEvent(const SInputEvent& event)
{
    switch (event.nType) {
    // The mask tells keyboard keys from mat buttons; a mouse event's second field holds its
    // modifier flags, so the mouse passes for keyboard and mat players alike (a mat player's
    // clicks on the dancers, pets and notice links).
    case INPUT_LBUTTON_DOWN:
    case INPUT_LBUTTON_UP:
    case INPUT_RBUTTON_UP:
    case INPUT_LBUTTON_DBLCLK:
        m_vEvents.push_back(event);
        return;
    case INPUT_KEY_DOWN:
    case INPUT_KEY_UP: {
        if ((event.nParam & 0xFF00) != m_nDeviceMask)
            return;
        auto it = std::find_if(m_vBindings.begin(), m_vBindings.end(), [&](const SBinding& b) { return b.nSource == event.nParam; });
        if (it == m_vBindings.end())
            return;
        m_vEvents.push_back(SInputEvent{event.nType, it->nTarget, 0, event.nTime});
        if (event.nType == INPUT_KEY_DOWN && m_fnInGame && m_fnInGame())
            ++m_nPressCount;
        return;
    }
    default:
        return;
    }
}
