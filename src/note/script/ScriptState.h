#pragma once
// One Lua state of the script engine. The rules script comes from the server, so every state
// is a sandbox: only the base (without file loading or bytecode), string, table and math
// libraries; a memory ceiling through its allocator; and an instruction budget per run through
// a count hook. Every run is protected: an error is logged and the stack is restored.
#include <cstddef>
#include <cstdint>
#include <string>

struct lua_State;
class CScriptEngine;

class CScriptState {
public:
    CScriptState(CScriptEngine* engine, intptr_t userValue);
    virtual ~CScriptState();
    CScriptState(const CScriptState&) = delete;
    CScriptState& operator=(const CScriptState&) = delete;

    // Compile and run a text (or a text file) with no arguments, all results kept. A compile or
    // run error is logged and the stack is cut back. Returns false on an error.
    virtual bool DoString(const char* text);
    virtual bool DoFile(const char* path);
    virtual lua_State* GetLuaState() const { return m_L; }
    virtual intptr_t GetUserValue() const { return m_userValue; }
    // 2 (waiting without a time limit) is reported when the wait is negative while waiting.
    virtual int GetStatus() const;

    bool IsValid() const { return m_L != nullptr; }
    CScriptEngine* GetEngine() const { return m_engine; }

    // Starts a fresh instruction budget for one run from the game (a call or a resume).
    void BeginRun();
    // lua_pcall under a fresh budget; on an error the message is logged and popped, the stack
    // is cut back to `top` and false is returned.
    bool ProtectedCall(int nargs, int nresults, int top, const char* function);
    // Loads a chunk of source text; binary chunks are refused. Pushes the function on success.
    // Reads a script file whole (up to the memory ceiling); false (logged) when it cannot open.
    bool ReadScriptFile(const char* path, std::string& data);
    bool LoadChunk(const char* data, size_t size, const char* chunkName, const char* function);

    // Writes an error text to the debugger output (one line per ":"-separated piece) and to
    // the run-time log.
    static void ReportError(const char* function, const char* message);
    // Where the debugger output goes (stderr when none is set); tests capture it.
    using DebugOutput = void (*)(const char* line);
    static void SetDebugOutput(DebugOutput out);

    // Coroutine scheduling data, kept for the engine.
    int m_status = 0;
    float m_resumeTime = 0.0f;
    float m_wait = 0.0f;
    int m_coroutineRef = -2; // LUA_NOREF
    std::string m_globalText; // the last text handed out by GetGlobalString

    void DetachEngine() { m_engine = nullptr; }

private:
    static void* Allocate(void* ud, void* ptr, size_t osize, size_t nsize);
    static void CountHook(lua_State* L, struct lua_Debug* ar);
    void OpenSandbox();

    lua_State* m_L = nullptr;
    CScriptEngine* m_engine;
    intptr_t m_userValue;
    size_t m_memoryUsed = 0;
    size_t m_memoryLimit = 0;
    int64_t m_instructions = 0;
    int64_t m_instructionLimit = 0;
};
