/*
 * Lets callers keep a small slot number instead of a state pointer. A load takes the lowest clear
 * bit in m_enabled, creates a state at that index and runs the source in it at once. Calls that
 * take a slot number test the bit first and give a neutral answer when it is clear; otherwise they
 * forward the stored state to the engine. Freeing destroys the state and clears the bit.
 */
#include "note/script/ScriptSlotMgr.h"

#include <cmath>

#include "note/script/ScriptEngine.h"
#include "note/script/ScriptState.h"

namespace {
CScriptSlotMgr* g_pScriptSlotMgr = nullptr;
}

CScriptSlotMgr::CScriptSlotMgr()
{
    g_pScriptSlotMgr = this;
}

CScriptSlotMgr::~CScriptSlotMgr()
{
    FreeAll();
    // A manager constructed later has taken over the pointer, and destroying the older one must
    // not clear it.
    if (g_pScriptSlotMgr == this)
        g_pScriptSlotMgr = nullptr;
}

CScriptSlotMgr* CScriptSlotMgr::Get()
{
    return g_pScriptSlotMgr;
}

// Sets the bit before a state exists, so Load has to fill m_states next. With slots 0 to 2 taken
// and 1 freed, the next load gets 1 again, so a number kept after Free can reach a different
// script.
int CScriptSlotMgr::AllocateSlot()
{
    for (int i = 0; i < kSlotCount; ++i) {
        if (!m_enabled.test(static_cast<size_t>(i))) {
            m_enabled.set(static_cast<size_t>(i));
            return i;
        }
    }
    return -1;
}

int CScriptSlotMgr::Load(bool file, const char* source, intptr_t userValue)
{
    int slot = AllocateSlot();
    if (slot < 0)
        return -1;
    m_states[slot] = CScriptEngine::Create(userValue);
    if (file)
        CScriptEngine::Instance()->RunFile(m_states[slot], source);
    else
        CScriptEngine::Instance()->RunString(m_states[slot], source);
    return slot;
}

int CScriptSlotMgr::LoadString(const char* text, intptr_t userValue)
{
    return Load(false, text, userValue);
}

int CScriptSlotMgr::LoadStringDefault(const char* text)
{
    return LoadString(text, 0);
}

int CScriptSlotMgr::LoadFile(const char* path, intptr_t userValue)
{
    return Load(true, path, userValue);
}

SScriptResult CScriptSlotMgr::Call(int slot, const char* name, SScriptArgs* args, int kind)
{
    if (!IsEnabled(slot))
        return SScriptResult{};
    return CScriptEngine::Instance()->CallByName(m_states[slot], name, args, kind);
}

void CScriptSlotMgr::Free(int slot)
{
    // The -1 of a failed load and a second Free of the same slot both end here.
    if (!IsEnabled(slot))
        return;
    CScriptEngine::DestroyScript(m_states[slot]);
    m_states[slot] = nullptr;
    m_enabled.reset(static_cast<size_t>(slot));
}

void CScriptSlotMgr::FreeAll()
{
    for (int i = 0; i < kSlotCount; ++i)
        Free(i);
}

void CScriptSlotMgr::SetGlobalNumber(int slot, const char* name, float value)
{
    if (IsEnabled(slot))
        CScriptEngine::Instance()->SetGlobalNumber(m_states[slot], name, value);
}

void CScriptSlotMgr::SetGlobalString(int slot, const char* name, const char* text)
{
    if (IsEnabled(slot))
        CScriptEngine::Instance()->SetGlobalString(m_states[slot], name, text);
}

float CScriptSlotMgr::GetGlobalNumber(int slot, const char* name)
{
    return IsEnabled(slot) ? CScriptEngine::Instance()->GetGlobalNumber(m_states[slot], name) : 0.0f;
}

int CScriptSlotMgr::GetGlobalInteger(int slot, const char* name)
{
    float v = GetGlobalNumber(slot, name);
    // The literal is stored as 2147483648, so NaN, infinities and magnitudes from there up give 0,
    // and what lround returns fits an int. 2.5 gives 3, -2.5 gives -3.
    if (!std::isfinite(v) || std::fabs(v) >= 2147483647.0f)
        return 0;
    return static_cast<int>(std::lround(v));
}

bool CScriptSlotMgr::HasFunction(int slot, const char* name) const
{
    return IsEnabled(slot) && CScriptEngine::Instance()->HasFunction(m_states[slot], name);
}

const char* CScriptSlotMgr::GetGlobalString(int slot, const char* name)
{
    return IsEnabled(slot) ? CScriptEngine::Instance()->GetGlobalString(m_states[slot], name) : nullptr;
}

int CScriptSlotMgr::GetStatus(int slot)
{
    return IsEnabled(slot) ? CScriptEngine::Instance()->GetStatus(m_states[slot]) : SCRIPT_DONE;
}

void CScriptSlotMgr::ResetStatus(int slot)
{
    if (IsEnabled(slot))
        CScriptEngine::Instance()->ResetStatus(m_states[slot]);
}
