#pragma once
// The script engine: creates sandboxed Lua states, runs texts and files in them, reads and
// writes globals, calls global functions by name through the table of known functions, and
// runs scripts as coroutines with waits. One instance per process, made on first use.
#include <cstdint>
#include <functional>
#include <string>

#include "note/script/ScriptTypes.h"

class CScriptState;

class CScriptEngine {
public:
    virtual ~CScriptEngine() = default;

    virtual CScriptState* CreateScript(intptr_t userValue) = 0;
    virtual CScriptState* NewState(intptr_t userValue) = 0;
    virtual void UnregisterState(CScriptState* state) = 0;
    virtual void AddUpdatedState(CScriptState* state) = 0;
    virtual void UpdateState(float now, CScriptState* state) = 0;
    virtual void UpdateAll(float now) = 0;
    virtual void SetNamedValue(const char* name, void* value) = 0;
    virtual void* FindNamedValue(const char* name) const = 0;
    virtual void ResumeFile(CScriptState* state, const char* path, bool startNow) = 0;
    virtual void ResumeString(CScriptState* state, const char* text, bool startNow) = 0;
    virtual void RunFile(CScriptState* state, const char* path) = 0;
    virtual void RunString(CScriptState* state, const char* text) = 0;
    virtual void SetGlobalNumber(CScriptState* state, const char* name, float value) = 0;
    virtual void SetGlobalString(CScriptState* state, const char* name, const char* text) = 0;
    virtual float GetGlobalNumber(CScriptState* state, const char* name) = 0;
    // Valid while the global holds the string; null when not convertible.
    virtual const char* GetGlobalString(CScriptState* state, const char* name) = 0;
    // Whether the global holds a function.
    virtual bool HasFunction(CScriptState* state, const char* name) = 0;
    virtual int GetStatus(CScriptState* state) const = 0;
    virtual SScriptResult CallByName(CScriptState* state, const char* name, SScriptArgs* args, int kind) = 0;
    virtual void ResetStatus(CScriptState* state) = 0;
    virtual void RegisterObjectBinding(CScriptState* state) = 0;

    // The single instance (made on first use, destroyed at exit).
    static CScriptEngine* Instance();
    static CScriptState* Create(intptr_t userValue);
    static void DestroyScript(CScriptState* state);
    static void SetNamedValueOnInstance(const char* name, void* value);

    // Where InputTestMode0/1 put their key events: the owner of the key map installs it.
    // Arguments: type (12 key down), code (scan code), 0, time stamp in ms.
    using KeyEventSink = std::function<void(int type, int code, int zero, uint32_t time)>;
    static void SetKeyEventSink(KeyEventSink sink);
    static const KeyEventSink& GetKeyEventSink();

    // Shown when a call names a function the bridge does not know or uses a wrong kind
    // (text, caption). The system installs its message box; without one the text is logged.
    using MessageBoxHook = std::function<void(const char* text, const char* caption)>;
    static void SetMessageBoxHook(MessageBoxHook hook);
};

// Scan code of a key number of InputTestMode0 (1..18); 0 for the others.
int ScriptTestKeyCode(int key);
