/*
 * Runs untrusted Lua source under three limits: a reduced set of globals, a memory ceiling in the
 * allocator and an instruction count in a hook. The allocator's user pointer is the state object
 * itself, which is how both static callbacks find their counters. A run goes through LoadChunk,
 * which leaves a function on the stack, and then ProtectedCall, which resets the budget and calls
 * it. Failures end in ReportError, with the stack cut back to the height noted before loading.
 */
#include "note/script/ScriptState.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "note/script/ScriptEngine.h"
#include "platform/Settings.h"
#include "system/base/LogMgr.h"

namespace {
constexpr int kHookInterval = 1000; // instructions between two budget checks
constexpr char kScriptStateLog[] = ".\\note\\ScriptEngine";

// Shared by all states of the process; null sends the lines to stderr.
CScriptState::DebugOutput g_debugOutput = nullptr;

// Replacement for the script's loadstring. It keeps Lua's convention of returning the function, or
// nil and a message, so a script can test the result instead of catching an error.
int SafeLoadString(lua_State* L)
{
    size_t size = 0;
    const char* text = luaL_checklstring(L, 1, &size);
    const char* name = luaL_optstring(L, 2, text);
    if (size > 0 && text[0] == LUA_SIGNATURE[0]) {
        lua_pushnil(L);
        lua_pushliteral(L, "binary chunks are not accepted");
        return 2;
    }
    if (luaL_loadbuffer(L, text, size, name) != 0) {
        lua_pushnil(L);
        // The message is already on top; moving nil below it gives the order nil, message.
        lua_insert(L, -2);
        return 2;
    }
    return 1;
}
} // namespace

CScriptState::CScriptState(CScriptEngine* engine, intptr_t userValue) : m_engine(engine), m_userValue(userValue)
{
    plat::Settings& settings = plat::GetSettings();
    // Both limits are read before lua_newstate, because creating the state already allocates
    // through Allocate, and a ceiling still at 0 would refuse the first block.
    m_memoryLimit = static_cast<size_t>(settings.GetInt("script.max_memory", 64ll << 20));
    m_instructionLimit = settings.GetInt("script.max_instructions", 10000000);
    m_L = lua_newstate(&CScriptState::Allocate, this);
    if (!m_L) {
        ReportError("CScriptState::CScriptState", "cannot create a script state");
        return;
    }
    OpenSandbox();
    lua_sethook(m_L, &CScriptState::CountHook, LUA_MASKCOUNT, kHookInterval);
}

CScriptState::~CScriptState()
{
    // The engine drops its pointer while the Lua state is still open. After DetachEngine there is
    // no engine to tell.
    if (m_engine)
        m_engine->UnregisterState(this);
    if (m_L)
        lua_close(m_L);
}

void* CScriptState::Allocate(void* ud, void* ptr, size_t osize, size_t nsize)
{
    auto* self = static_cast<CScriptState*>(ud);
    if (nsize == 0) {
        std::free(ptr);
        self->m_memoryUsed -= osize;
        return nullptr;
    }
    // Only growth is checked, and only by the difference: a block going from 100 to 160 bytes
    // needs 60 bytes of room under the ceiling.
    if (nsize > osize && self->m_memoryUsed + (nsize - osize) > self->m_memoryLimit)
        return nullptr; // Lua raises a memory error, caught by the protected run
    void* p = std::realloc(ptr, nsize);
    if (!p)
        return nullptr;
    self->m_memoryUsed = self->m_memoryUsed - osize + nsize;
    return p;
}

void CScriptState::CountHook(lua_State* L, lua_Debug*)
{
    void* ud = nullptr;
    // Coroutines share the allocator of their main state, so this finds the owner whichever thread
    // the hook fires on.
    lua_getallocf(L, &ud);
    auto* self = static_cast<CScriptState*>(ud);
    // Charged in whole intervals: with a limit of 10000000 the error comes at the hook call that
    // brings the count to 10001000.
    self->m_instructions += kHookInterval;
    if (self->m_instructions > self->m_instructionLimit) {
        // From now on every instruction fails, so a script cannot swallow the error with pcall
        // and go on running.
        lua_sethook(L, &CScriptState::CountHook, LUA_MASKCOUNT, 1);
        luaL_error(L, "instruction limit reached");
    }
}

void CScriptState::OpenSandbox()
{
    static const lua_CFunction openers[] = {luaopen_base, luaopen_table, luaopen_string, luaopen_math};
    for (lua_CFunction open : openers) {
        lua_pushcfunction(m_L, open);
        if (lua_pcall(m_L, 0, 0, 0) != 0) {
            ReportError("CScriptState::OpenSandbox", lua_tostring(m_L, -1));
            lua_pop(m_L, 1);
        }
    }
    // Nothing that reaches files, other modules or bytecode.
    for (const char* name : {"dofile", "loadfile", "load", "require", "module", "loadstring"}) {
        lua_pushnil(m_L);
        lua_setglobal(m_L, name);
    }
    lua_pushcfunction(m_L, SafeLoadString);
    lua_setglobal(m_L, "loadstring");
    lua_getglobal(m_L, "string");
    if (lua_istable(m_L, -1)) {
        lua_pushnil(m_L);
        lua_setfield(m_L, -2, "dump");
    }
    // Pops whatever lua_getglobal pushed, a table or not.
    lua_pop(m_L, 1);
}

int CScriptState::GetStatus() const
{
    if (m_status == SCRIPT_WAITING && m_wait < 0.0f)
        return SCRIPT_WAITING_FOREVER;
    return m_status;
}

// Restoring the interval matters as much as the zero. If the hook stayed at one instruction after
// an overrun, each instruction would be charged as 1000 and a limit of 10000000 would trip after
// 10001 of them.
void CScriptState::BeginRun()
{
    m_instructions = 0;
    if (m_L)
        lua_sethook(m_L, &CScriptState::CountHook, LUA_MASKCOUNT, kHookInterval);
}

// The function and its arguments must already be pushed, and top is the height from before that.
// On success the results stay on the stack for the caller.
bool CScriptState::ProtectedCall(int nargs, int nresults, int top, const char* function)
{
    BeginRun();
    if (lua_pcall(m_L, nargs, nresults, 0) != 0) {
        const char* msg = lua_tostring(m_L, -1);
        ReportError(function, msg ? msg : "(error object is not a string)");
        // Comes after the report, because msg points into the error value that this removes.
        lua_settop(m_L, top);
        return false;
    }
    return true;
}

bool CScriptState::LoadChunk(const char* data, size_t size, const char* chunkName, const char* function)
{
    // Tested before luaL_loadbuffer, which by itself accepts precompiled chunks as well as text.
    if (size > 0 && data[0] == LUA_SIGNATURE[0]) {
        ReportError(function, "binary chunks are not accepted");
        return false;
    }
    if (luaL_loadbuffer(m_L, data, size, chunkName) != 0) {
        const char* msg = lua_tostring(m_L, -1);
        ReportError(function, msg ? msg : "(load error)");
        lua_pop(m_L, 1);
        return false;
    }
    return true;
}

bool CScriptState::DoString(const char* text)
{
    if (!m_L || !text)
        return false;
    int top = lua_gettop(m_L);
    // Only the first 60 bytes of the text serve as the chunk name, which keeps error messages
    // short.
    std::string name(text, strnlen(text, 60));
    if (!LoadChunk(text, std::strlen(text), name.c_str(), "CScriptState::DoString")) {
        lua_settop(m_L, top);
        return false;
    }
    return ProtectedCall(0, LUA_MULTRET, top, "CScriptState::DoString");
}

bool CScriptState::DoFile(const char* path)
{
    if (!m_L || !path)
        return false;
    std::string data;
    if (!ReadScriptFile(path, data))
        return false;
    int top = lua_gettop(m_L);
    // The @ prefix tells Lua that the name is a file, so messages show it as path and line.
    std::string name = std::string("@") + path;
    if (!LoadChunk(data.data(), data.size(), name.c_str(), "CScriptState::DoFile")) {
        lua_settop(m_L, top);
        return false;
    }
    return ProtectedCall(0, LUA_MULTRET, top, "CScriptState::DoFile");
}

bool CScriptState::ReadScriptFile(const char* path, std::string& data)
{
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        ReportError("CScriptState::DoFile", "cannot open the script file");
        return false;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0 && data.size() < m_memoryLimit)
        data.append(buffer, n);
    std::fclose(f);
    return true;
}

void CScriptState::SetDebugOutput(DebugOutput out)
{
    g_debugOutput = out;
}

void CScriptState::ReportError(const char* function, const char* message)
{
    std::string text = message ? message : "";
    size_t start = 0;
    // For "a.lua:3: bad" the debug output gets "a.lua", "3" and " bad" as separate lines, while
    // the log below receives the text in one piece.
    while (true) {
        size_t colon = text.find(':', start);
        std::string piece = text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (g_debugOutput)
            g_debugOutput(piece.c_str());
        else
            std::fprintf(stderr, "%s\n", piece.c_str());
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kScriptStateLog, __LINE__, function, text.c_str());
}
