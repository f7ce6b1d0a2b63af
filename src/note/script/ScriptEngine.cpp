/*
 * Runs Lua scripts: it creates script states, calls their functions by name and steps their
 * coroutines over time. CallByName either finds the name in a fixed table, which sets the argument
 * count and the reading of the results, or makes a call without arguments whose result form the
 * caller picks. ResumeFile and ResumeString run a chunk, store the coroutine it leaves and list
 * the state for UpdateAll, which resumes it whenever its wait is over. The engine keeps plain
 * pointers to states, so a state must be unregistered before its memory goes. The key event sink
 * and the message hook are shared by all states.
 */
#include "note/script/ScriptEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "note/script/ScriptState.h"
#include "platform/clock/TimeSource.h"
#include "system/base/LogMgr.h"

namespace {
constexpr char kScriptEngineLog[] = ".\\note\\ScriptEngine";

// How the bridge reads the results of a known function.
enum EResultForm { RES_NONE, RES_BOOL, RES_TRUNC, RES_FLOAT, RES_CLASS_FLAG, RES_CLASS };

// One row of the call contract: a call whose argument count differs from the row is reported and
// never reaches Lua.
struct SKnownFunction {
    const char* name;
    int argCount; // -1: 3 numbers, a count value, then count + count numbers
    EResultForm form;
};

// Compared in this order; the first exact match wins.
const SKnownFunction kKnownFunctions[] = {
    {"CreateSkillTree", 1, RES_BOOL},
    {"updatePanjung", 1, RES_NONE},
    {"calcScore", 3, RES_TRUNC},
    {"calcScoreFree", 4, RES_TRUNC},
    {"calcScoreBase", 4, RES_TRUNC},
    {"calcScoreCrazy", 5, RES_TRUNC},
    {"calcScoreRev", 1, RES_FLOAT},
    {"calcScore8Key", 1, RES_FLOAT},
    {"calcplusMoney", 9, RES_NONE},
    {"CompareAll", 46, RES_BOOL},
    {"CompareHead", 45, RES_BOOL},
    {"isInvalidIndex", 1, RES_BOOL},
    {"getMatchedIndex", -1, RES_TRUNC},
    {"isFinishSuccess", 2, RES_BOOL},
    {"isFinishSkill", 1, RES_BOOL},
    {"SetTestMode0", 29, RES_BOOL},
    {"SetTestMode1", 8, RES_NONE},
    {"SetTestMode2", 4, RES_NONE},
    {"ChoseJudgeResult", 7, RES_CLASS_FLAG},
    {"ChoseDrumJudgeResult", 3, RES_CLASS_FLAG},
    {"ChoseMoveupJudgeResult", 2, RES_CLASS},
};

// Global because the Lua callbacks below are plain functions with no engine pointer. It may be
// empty, so they test it before each call.
CScriptEngine::KeyEventSink g_keySink;
CScriptEngine::MessageBoxHook g_messageBox;

// Truncation towards zero of a script number; values that no integer holds give 0.
int32_t TruncateNumber(double value)
{
    // The limits follow from truncation: -2147483648.9 still becomes -2147483648, and 2147483647.9
    // becomes 2147483647. Beyond them the cast would be undefined.
    if (!std::isfinite(value) || value <= -2147483649.0 || value >= 2147483648.0)
        return 0;
    return static_cast<int32_t>(value);
}

// Reports a refused call, whether the name is not in the table or the arguments do not fit. The
// hook is optional; the log entry is written whenever a log exists.
void ShowNoSuchFunction()
{
    static const char text[] = "Call你妈Call啊";
    static const char caption[] = "没这个函数";
    if (g_messageBox)
        g_messageBox(text, caption);
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kScriptEngineLog, __LINE__, "CScriptEngine::CallByName", text);
}

uint32_t MultimediaTime()
{
    return plat::clock::GetSteadyTimeSource().NowMs();
}

// Takes a time in milliseconds and a key number from the script. InputTestMode0(1500.7, 1) sends
// code 0x4F with time 1500; a missing argument counts as 0.
int InputTestMode0(lua_State* L)
{
    double time = lua_tonumber(L, 1);
    int key = TruncateNumber(lua_tonumber(L, 2));
    if (g_keySink)
        g_keySink(12, ScriptTestKeyCode(key), 0, static_cast<uint32_t>(TruncateNumber(time)));
    return 0;
}

int InputTestMode1(lua_State* L)
{
    // Uses the current clock reading, unlike InputTestMode0, where the script supplies the time.
    if (g_keySink)
        g_keySink(12, 0x39, 0, MultimediaTime());
    return 0;
}

// ---- native object binding --------------------------------------------------------------
constexpr char kObjectMeta[] = "object_metatable";
enum EObjectType { OBJ_OBJECT = 1, OBJ_SUB = 2 };

// Lives in memory that Lua allocates and collects, so it must stay plain data with nothing to
// destroy.
struct SNativeObject {
    int type;
    // Cleared by release; from then on reads give nil and writes are dropped, though the memory
    // stays until Lua collects it.
    bool alive;
    // Starts at 0 and is not writable from the script: ObjectNewIndex has no branch for it.
    int32_t readOnly;
    int32_t readWrite;
    int32_t subData;
};

int ObjectNoop(lua_State*) { return 0; }

int ObjectRelease(lua_State* L)
{
    // Raises a Lua error if the argument is not one of these objects, so the pointer below is
    // never null.
    auto* obj = static_cast<SNativeObject*>(luaL_checkudata(L, 1, kObjectMeta));
    obj->alive = false;
    return 0;
}

// Handles every field read, methods included. Returning 0 values makes Lua see nil, which is the
// answer for unknown names, non-text keys and released objects. A second obj:release() therefore
// fails in the script, as the method itself now reads as nil.
int ObjectIndex(lua_State* L)
{
    auto* obj = static_cast<SNativeObject*>(luaL_checkudata(L, 1, kObjectMeta));
    const char* key = lua_tostring(L, 2);
    if (!obj->alive || !key)
        return 0;
    if (!std::strcmp(key, "data_readonly"))
        lua_pushinteger(L, obj->readOnly);
    else if (!std::strcmp(key, "data_readwrite"))
        lua_pushinteger(L, obj->readWrite);
    else if (!std::strcmp(key, "release"))
        lua_pushcfunction(L, ObjectRelease);
    else if (!std::strcmp(key, "do_something"))
        lua_pushcfunction(L, ObjectNoop);
    else if (obj->type == OBJ_SUB && !std::strcmp(key, "sub_data"))
        lua_pushinteger(L, obj->subData);
    else if (obj->type == OBJ_SUB && !std::strcmp(key, "do_sub"))
        lua_pushcfunction(L, ObjectNoop);
    else
        return 0;
    return 1;
}

int ObjectNewIndex(lua_State* L)
{
    auto* obj = static_cast<SNativeObject*>(luaL_checkudata(L, 1, kObjectMeta));
    const char* key = lua_tostring(L, 2);
    if (!obj->alive || !key)
        return 0;
    // Fields hold integers: assigning 3.9 stores 3, and text that is not a number stores 0. Writes
    // to other names are ignored without an error.
    int32_t value = TruncateNumber(lua_tonumber(L, 3));
    if (!std::strcmp(key, "data_readwrite"))
        obj->readWrite = value;
    else if (obj->type == OBJ_SUB && !std::strcmp(key, "sub_data"))
        obj->subData = value;
    return 0;
}

int CreateObject(lua_State* L)
{
    const char* type = lua_tostring(L, 1);
    int kind = 0;
    if (type && !std::strcmp(type, "Object"))
        kind = OBJ_OBJECT;
    else if (type && !std::strcmp(type, "sub_object"))
        kind = OBJ_SUB;
    // An unknown or missing type name gives the script nil instead of an error.
    if (!kind)
        return 0;
    auto* obj = static_cast<SNativeObject*>(lua_newuserdata(L, sizeof(SNativeObject)));
    *obj = SNativeObject{kind, true, 0, 0, 0};
    // Attached last, after the fields are filled, because Lua hands out the memory uninitialised.
    // The type checks in the callbacks depend on this metatable.
    luaL_getmetatable(L, kObjectMeta);
    lua_setmetatable(L, -2);
    return 1;
}

// ---- the engine -------------------------------------------------------------------------
class CScriptEngineLua final : public CScriptEngine {
public:
    CScriptEngineLua() { m_named.reserve(100); }
    ~CScriptEngineLua() override
    {
        // States still alive at exit belong to their owners; they must not call back into us.
        for (CScriptState* s : m_live)
            s->DetachEngine();
        m_live.clear();
        m_updated.clear();
    }

    // Adds to NewState the live-list entry and the two test input functions. A state taken
    // straight from NewState has neither, so the engine's destructor will not detach it.
    CScriptState* CreateScript(intptr_t userValue) override
    {
        CScriptState* state = NewState(userValue);
        m_live.insert(state);
        if (lua_State* L = state->GetLuaState()) {
            lua_register(L, "InputTestMode0", InputTestMode0);
            lua_register(L, "InputTestMode1", InputTestMode1);
        }
        return state;
    }

    CScriptState* NewState(intptr_t userValue) override
    {
        auto* state = new CScriptState(this, userValue);
        // Ready with no wait, so the first update resumes the coroutine at once, if there is one.
        state->m_status = SCRIPT_READY;
        state->m_resumeTime = 0.0f;
        state->m_wait = 0.0f;
        return state;
    }

    void UnregisterState(CScriptState* state) override
    {
        // Removes the state from both lists but does not delete it. UpdateAll relies on this to
        // notice states that ended during its pass.
        m_live.erase(state);
        std::erase(m_updated, state);
    }

    void AddUpdatedState(CScriptState* state) override
    {
        if (state)
            m_updated.push_back(state);
    }

    void UpdateState(float now, CScriptState* state) override;

    void UpdateAll(float now) override
    {
        // Works on a copy because a step may change m_updated and invalidate its iterators. Each
        // pointer is looked up again before use, since an earlier step may have removed that
        // state. States added during the pass wait for the next one.
        std::vector<CScriptState*> list = m_updated; // a step may end a state
        for (CScriptState* s : list)
            if (std::find(m_updated.begin(), m_updated.end(), s) != m_updated.end())
                UpdateState(now, s);
    }

    void SetNamedValue(const char* name, void* value) override
    {
        // A later value replaces an earlier one under the same name. Null is ignored, so it cannot
        // be used to clear an entry. The pointer is only stored, never freed here.
        if (name && value)
            m_named[name] = value;
    }

    void* FindNamedValue(const char* name) const override
    {
        if (!name)
            return nullptr;
        auto it = m_named.find(name);
        return it == m_named.end() ? nullptr : it->second;
    }

    void ResumeFile(CScriptState* state, const char* path, bool startNow) override;
    void ResumeString(CScriptState* state, const char* text, bool startNow) override;

    void RunFile(CScriptState* state, const char* path) override
    {
        if (state)
            state->DoFile(path);
    }

    void RunString(CScriptState* state, const char* text) override
    {
        if (state)
            state->DoString(text);
    }

    void SetGlobalNumber(CScriptState* state, const char* name, float value) override
    {
        lua_State* L = Lua(state);
        if (!L || !name)
            return;
        lua_pushnumber(L, value);
        lua_setglobal(L, name);
    }

    void SetGlobalString(CScriptState* state, const char* name, const char* text) override
    {
        lua_State* L = Lua(state);
        if (!L || !name || !text)
            return;
        lua_pushstring(L, text);
        lua_setglobal(L, name);
    }

    float GetGlobalNumber(CScriptState* state, const char* name) override
    {
        lua_State* L = Lua(state);
        if (!L || !name)
            return 0.0f;
        lua_getglobal(L, name);
        // lua_isnumber also accepts text that reads as a number, so a global holding "12" gives
        // 12. Anything else gives 0.
        float v = lua_isnumber(L, -1) ? static_cast<float>(lua_tonumber(L, -1)) : 0.0f;
        lua_pop(L, 1);
        return v;
    }

    bool HasFunction(CScriptState* state, const char* name) override
    {
        lua_State* L = Lua(state);
        if (!L || !name)
            return false;
        lua_getglobal(L, name);
        const bool function = lua_isfunction(L, -1);
        lua_pop(L, 1);
        return function;
    }

    const char* GetGlobalString(CScriptState* state, const char* name) override
    {
        lua_State* L = Lua(state);
        if (!L || !name)
            return nullptr;
        lua_getglobal(L, name);
        const char* text = lua_tostring(L, -1); // converts a number in the stack slot only
        bool ok = text != nullptr;
        // Copied before the pop, because Lua may collect the string once nothing refers to it. The
        // next successful call for the same state overwrites the copy, so callers must not keep
        // the pointer.
        if (ok)
            state->m_globalText = text;
        lua_pop(L, 1);
        return ok ? state->m_globalText.c_str() : nullptr;
    }

    // A null state counts as finished, so code that waits for the end does not wait on nothing.
    int GetStatus(CScriptState* state) const override { return state ? state->GetStatus() : SCRIPT_DONE; }

    SScriptResult CallByName(CScriptState* state, const char* name, SScriptArgs* args, int kind) override;

    void ResetStatus(CScriptState* state) override
    {
        // Changes the status alone. A waiting state thus runs at the next update without sitting
        // out its wait, which is the way on for one that yielded a negative wait.
        if (state)
            state->m_status = SCRIPT_READY;
    }

    void RegisterObjectBinding(CScriptState* state) override
    {
        lua_State* L = Lua(state);
        if (!L)
            return;
        // Creates the metatable under its registry name, or fetches it if this state already has
        // one, so registering again just sets the same fields.
        luaL_newmetatable(L, kObjectMeta);
        lua_pushcfunction(L, ObjectIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, ObjectNewIndex);
        lua_setfield(L, -2, "__newindex");
        lua_pop(L, 1);
        lua_register(L, "create_object", CreateObject);
    }

private:
    static lua_State* Lua(CScriptState* state) { return state ? state->GetLuaState() : nullptr; }
    SScriptResult CallKnown(CScriptState* state, const SKnownFunction& fn, SScriptArgs* args);
    void StartCoroutine(CScriptState* state, bool loaded, bool startNow);

    // States from CreateScript that are not yet unregistered; the destructor detaches them.
    std::unordered_set<CScriptState*> m_live;
    // States with a coroutine to step, in the order they were added, which is also the order of
    // stepping.
    std::vector<CScriptState*> m_updated;
    std::unordered_map<std::string, void*> m_named;
};

SScriptResult CScriptEngineLua::CallKnown(CScriptState* state, const SKnownFunction& fn, SScriptArgs* args)
{
    SScriptResult result;
    lua_State* L = state->GetLuaState();
    size_t count = args ? args->values.size() : 0;
    // For -1 the list holds four fixed values and two runs of equal length: a count of 3 needs 4 +
    // 3 + 3 = 10 values, and an odd remainder is refused.
    bool countOk = fn.argCount >= 0 ? count == static_cast<size_t>(fn.argCount) : (count >= 4 && (count - 4) % 2 == 0);
    if (!args || !countOk) {
        ShowNoSuchFunction();
        return result;
    }
    int top = lua_gettop(L);
    if (!lua_checkstack(L, static_cast<int>(count) + 2)) {
        CScriptState::ReportError("CScriptEngine::CallByName", "stack overflow");
        return result;
    }
    // If the script lacks the function this pushes nil, and the protected call then fails and
    // gives the empty result.
    lua_getglobal(L, fn.name);
    for (const SScriptArg& a : args->values) {
        if (a.type == SScriptArg::Boolean)
            lua_pushboolean(L, a.value != 0.0);
        else
            lua_pushnumber(L, a.value);
    }
    // Must agree with the reads below. Lua fills missing results with nil, so a script that
    // returns too little reads as 0 or false.
    int nresults = fn.form == RES_NONE ? 0 : fn.form == RES_CLASS_FLAG ? 2 : 1;
    if (!state->ProtectedCall(static_cast<int>(count), nresults, top, "CScriptEngine::CallByName"))
        return SScriptResult{}; // a failing script gives the empty result
    switch (fn.form) {
    case RES_NONE:
        break;
    case RES_BOOL:
        result.SetInteger(lua_toboolean(L, -1) ? 1 : 0);
        break;
    case RES_TRUNC:
    case RES_CLASS:
        result.SetNumber(static_cast<float>(TruncateNumber(lua_tonumber(L, -1))));
        break;
    case RES_FLOAT:
        result.SetNumber(static_cast<float>(lua_tonumber(L, -1)));
        break;
    // The script returns the class first and the flag second, so the flag is on top. A return of
    // 3.7, true gives number 3 and integer 1.
    case RES_CLASS_FLAG: {
        bool flag = lua_toboolean(L, -1) != 0;
        result.SetNumber(static_cast<float>(TruncateNumber(lua_tonumber(L, -2))));
        result.SetInteger(flag ? 1 : 0);
        args->flagOut = flag;
        // Puts the new flag in the argument's place, so a list used again carries it on. Index 1
        // exists because both functions of this form take at least three values.
        args->values[1] = SScriptArg::Bool(flag);
        break;
    }
    }
    // Drops the results, so repeated calls do not grow the Lua stack.
    lua_settop(L, top);
    return result;
}

SScriptResult CScriptEngineLua::CallByName(CScriptState* state, const char* name, SScriptArgs* args, int kind)
{
    SScriptResult result;
    if (!state || !name || !state->GetLuaState())
        return result;
    if (kind == SCRIPT_CALL_KNOWN) {
        for (const SKnownFunction& fn : kKnownFunctions)
            if (!std::strcmp(fn.name, name))
                return CallKnown(state, fn, args);
        ShowNoSuchFunction();
        return result;
    }
    // The direct kinds take no arguments; a list, even an empty one, is reported as a refused
    // call.
    if (kind < SCRIPT_CALL_VOID || kind > SCRIPT_CALL_NUMBER || args) {
        ShowNoSuchFunction();
        return result;
    }
    lua_State* L = state->GetLuaState();
    int top = lua_gettop(L);
    lua_getglobal(L, name);
    int nresults = kind == SCRIPT_CALL_VOID ? 0 : 1;
    if (!state->ProtectedCall(0, nresults, top, "CScriptEngine::CallByName"))
        return result;
    // A void call asked for no results, so nothing may be read from the stack. The number form
    // keeps its fraction, unlike most table forms.
    if (kind == SCRIPT_CALL_BOOL)
        result.SetInteger(lua_toboolean(L, -1) ? 1 : 0);
    else if (kind == SCRIPT_CALL_NUMBER)
        result.SetNumber(static_cast<float>(lua_tonumber(L, -1)));
    lua_settop(L, top);
    return result;
}

// Expects the loaded chunk on top of the stack and runs it once. The chunk must return a function
// or a coroutine; a plain number, for instance, is reported as an error and nothing is scheduled.
void CScriptEngineLua::StartCoroutine(CScriptState* state, bool loaded, bool startNow)
{
    lua_State* L = state->GetLuaState();
    int top = lua_gettop(L);
    if (!loaded || !state->ProtectedCall(0, 1, top, "CScriptEngine::Resume")) {
        lua_settop(L, top);
        return;
    }
    if (lua_isfunction(L, -1)) {
        // Wraps the function in a new coroutine: a copy is moved to the coroutine's own stack and
        // the original removed, leaving the thread on top as if the script had returned one.
        lua_State* co = lua_newthread(L);
        lua_pushvalue(L, -2);
        lua_xmove(L, co, 1);
        lua_remove(L, -2);
    }
    if (!lua_isthread(L, -1)) {
        CScriptState::ReportError("CScriptEngine::Resume", "the script left no coroutine");
        lua_settop(L, top);
        return;
    }
    // A state holds one coroutine at a time; releasing the old reference lets Lua collect the
    // previous one.
    if (state->m_coroutineRef != LUA_NOREF)
        luaL_unref(L, LUA_REGISTRYINDEX, state->m_coroutineRef);
    // The registry reference keeps the coroutine from being collected between updates.
    state->m_coroutineRef = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_settop(L, top);
    AddUpdatedState(state);
    // The first step is stamped with time 0, so a wait of 500 ms yielded in it ends once `now`
    // reaches 0.5.
    if (startNow)
        UpdateState(0.0f, state);
}

void CScriptEngineLua::ResumeFile(CScriptState* state, const char* path, bool startNow)
{
    lua_State* L = Lua(state);
    if (!L || !path)
        return;
    std::string data;
    if (!state->ReadScriptFile(path, data))
        return;
    // A leading @ tells Lua that the chunk name is a file name, so error messages show the path
    // and line.
    std::string name = std::string("@") + path;
    // The load is evaluated as an argument, so the chunk is already on the stack when
    // StartCoroutine begins.
    StartCoroutine(state, state->LoadChunk(data.data(), data.size(), name.c_str(), "CScriptEngine::ResumeFile"), startNow);
}

void CScriptEngineLua::ResumeString(CScriptState* state, const char* text, bool startNow)
{
    lua_State* L = Lua(state);
    if (!L || !text)
        return;
    // The text doubles as its own chunk name and ends at its first zero byte.
    StartCoroutine(state, state->LoadChunk(text, std::strlen(text), text, "CScriptEngine::ResumeString"), startNow);
}

void CScriptEngineLua::UpdateState(float now, CScriptState* state)
{
    lua_State* L = Lua(state);
    if (!L)
        return;
    // The end of a wait only makes the state ready; the resume happens in the next call. Resumed
    // at 10.0 with a wait of 0.5, it turns ready at 10.5. A negative wait never ends by time.
    if (state->m_status == SCRIPT_WAITING) {
        if (state->m_wait >= 0.0f && state->m_resumeTime + state->m_wait <= now)
            state->m_status = SCRIPT_READY;
        return;
    }
    if (state->m_status != SCRIPT_READY)
        return;
    lua_rawgeti(L, LUA_REGISTRYINDEX, state->m_coroutineRef);
    // The pointer outlives the pop because the registry still holds the coroutine. A state that
    // never started one finds nil here and is marked done.
    lua_State* co = lua_isthread(L, -1) ? lua_tothread(L, -1) : nullptr;
    lua_pop(L, 1);
    if (!co) {
        state->m_status = SCRIPT_DONE;
        return;
    }
    state->BeginRun();
    int rc = lua_resume(co, 0);
    double wait = 0.0;
    if (rc == LUA_YIELD || rc == 0) {
        // The last value yielded is the wait in milliseconds. The type is compared exactly, so the
        // text "100" is reported as a message and not taken as a wait.
        if (lua_gettop(co) > 0 && lua_type(co, -1) == LUA_TNUMBER)
            wait = lua_tonumber(co, -1);
        else if (lua_gettop(co) > 0 && lua_type(co, -1) == LUA_TSTRING)
            CScriptState::ReportError("CScriptEngine::UpdateState", lua_tostring(co, -1));
    } else {
        // An error value need not be text, so null is replaced before reporting.
        const char* msg = lua_tostring(co, -1);
        CScriptState::ReportError("CScriptEngine::UpdateState", msg ? msg : "(coroutine error)");
    }
    // Yielded values must be removed before the coroutine is resumed again.
    if (rc == LUA_YIELD)
        lua_settop(co, 0);
    state->m_resumeTime = now;
    // Milliseconds become seconds, the unit of `now`: 500 gives 0.5. Yielding no number gives 0,
    // and any negative number becomes -1, which waits without end.
    state->m_wait = wait < 0.0 ? -1.0f : static_cast<float>(wait * 0.001);
    state->m_status = rc == LUA_YIELD ? SCRIPT_WAITING : SCRIPT_DONE;
}

// Held in a function so that it is built on first use and destroyed at program exit, when the
// destructor detaches the live states.
std::unique_ptr<CScriptEngine>& InstanceSlot()
{
    static std::unique_ptr<CScriptEngine> instance;
    return instance;
}
} // namespace

CScriptEngine* CScriptEngine::Instance()
{
    auto& slot = InstanceSlot();
    if (!slot)
        slot = std::make_unique<CScriptEngineLua>();
    return slot.get();
}

CScriptState* CScriptEngine::Create(intptr_t userValue)
{
    return Instance()->CreateScript(userValue);
}

void CScriptEngine::DestroyScript(CScriptState* state)
{
    delete state;
}

void CScriptEngine::SetNamedValueOnInstance(const char* name, void* value)
{
    // Creates the engine if none exists yet, so values can be set before the first script.
    Instance()->SetNamedValue(name, value);
}

void CScriptEngine::SetKeyEventSink(KeyEventSink sink)
{
    // Replaces the previous sink; an empty one turns key events off.
    g_keySink = std::move(sink);
}

const CScriptEngine::KeyEventSink& CScriptEngine::GetKeyEventSink()
{
    return g_keySink;
}

void CScriptEngine::SetMessageBoxHook(MessageBoxHook hook)
{
    g_messageBox = std::move(hook);
}

int ScriptTestKeyCode(int key)
{
    // Keys not listed, such as 5 or 10, give 0, and InputTestMode0 still passes that 0 to the
    // sink.
    switch (key) {
    case 1: return 0x4F;
    case 2: return 0x50;
    case 3: return 0x51;
    case 4: return 0x4B;
    case 6: return 0x4D;
    case 7: return 0x47;
    case 8: return 0x48;
    case 9: return 0x49;
    case 12: return 0x1F;
    case 14: return 0x1E;
    case 16: return 0x20;
    case 18: return 0x11;
    default: return 0;
    }
}
