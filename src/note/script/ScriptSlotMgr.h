#pragma once
// Up to 256 numbered script slots, each holding one script state; the judge script handles
// load the rules script into one slot each. Single instance, created by the system root.
#include <bitset>
#include <cstdint>

#include "note/script/ScriptTypes.h"

class CScriptState;

class CScriptSlotMgr {
public:
    static constexpr int kSlotCount = 256;

    CScriptSlotMgr();
    virtual ~CScriptSlotMgr();
    CScriptSlotMgr(const CScriptSlotMgr&) = delete;
    CScriptSlotMgr& operator=(const CScriptSlotMgr&) = delete;

    static CScriptSlotMgr* Get();

    // Lowest free slot, a new state, the text run in it. -1 only when all slots are in use;
    // a text with errors still leaves an enabled slot.
    virtual int LoadString(const char* text, intptr_t userValue);
    virtual int LoadStringDefault(const char* text);
    virtual int LoadFile(const char* path, intptr_t userValue);
    // The all-zero record for a slot that is not enabled.
    virtual SScriptResult Call(int slot, const char* name, SScriptArgs* args, int kind);
    virtual void Free(int slot);
    virtual void FreeAll();
    virtual void SetGlobalNumber(int slot, const char* name, float value);
    virtual void SetGlobalString(int slot, const char* name, const char* text);
    virtual float GetGlobalNumber(int slot, const char* name);
    // The number rounded half away from zero; 0 when disabled.
    virtual int GetGlobalInteger(int slot, const char* name);
    virtual const char* GetGlobalString(int slot, const char* name);
    // Whether the slot's script defines this global function; false when disabled.
    bool HasFunction(int slot, const char* name) const;
    virtual int GetStatus(int slot);
    virtual void ResetStatus(int slot);

    bool IsEnabled(int slot) const { return slot >= 0 && slot < kSlotCount && m_enabled.test(static_cast<size_t>(slot)); }
    CScriptState* GetState(int slot) const { return IsEnabled(slot) ? m_states[slot] : nullptr; }

private:
    int AllocateSlot();
    int Load(bool file, const char* source, intptr_t userValue);

    CScriptState* m_states[kSlotCount] = {};
    std::bitset<kSlotCount> m_enabled;
};
