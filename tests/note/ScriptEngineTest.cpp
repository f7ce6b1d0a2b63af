/*
 * Runs Lua chunks through numbered slots and through the engine itself, and checks what comes back
 * from calls, globals, files, coroutines and native objects. The fixture owns the slot manager and
 * catches two kinds of failure report: debug lines go to a file-level vector, message boxes to a
 * member. The slot cases load a chunk, which runs at once, then call its functions by name and
 * read its globals. The coroutine, binding and file cases also create a state on the shared
 * engine, step it with UpdateAll where it has to wait, and destroy it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "note/script/ScriptEngine.h"
#include "note/script/ScriptSlotMgr.h"
#include "note/script/ScriptState.h"
#include "platform/Settings.h"

namespace {
// Shared by the whole file because the debug output is a plain function with no access to the
// fixture. It outlives each test, so SetUp has to empty it.
std::vector<std::string> g_debugLines;
void CaptureDebug(const char* line)
{
    g_debugLines.push_back(line);
}

class ScriptSlots : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_debugLines.clear();
        CScriptState::SetDebugOutput(CaptureDebug);
        // Each box is kept as "text|caption", so one comparison covers both strings.
        CScriptEngine::SetMessageBoxHook([this](const char* text, const char* caption) {
            boxes.push_back(std::string(text) + "|" + caption);
        });
    }
    // The message hook captures this, and a key sink may capture a test's local vector. Both are
    // taken away here, before the objects they point at can be called after their end.
    void TearDown() override
    {
        CScriptState::SetDebugOutput(nullptr);
        CScriptEngine::SetMessageBoxHook(nullptr);
        CScriptEngine::SetKeyEventSink(nullptr);
    }
    CScriptSlotMgr slots;
    std::vector<std::string> boxes;
};
} // namespace

TEST_F(ScriptSlots, LowestFreeIndexIsReused)
{
    EXPECT_EQ(slots.LoadString("x = 1", 0), 0);
    EXPECT_EQ(slots.LoadString("x = 2", 0), 1);
    // Slot 1 stays loaded while slot 0 is freed, so the next load has to fill the gap and return 0
    // rather than 2. The last check shows that slot 1 kept its own x.
    slots.Free(0);
    EXPECT_EQ(slots.GetStatus(0), SCRIPT_DONE);
    EXPECT_EQ(slots.LoadStringDefault("x = 3"), 0);
    EXPECT_EQ(slots.GetGlobalInteger(0, "x"), 3);
    EXPECT_EQ(slots.GetGlobalInteger(1, "x"), 2);
}

TEST_F(ScriptSlots, AllSlotsInUseGivesMinusOne)
{
    for (int i = 0; i < CScriptSlotMgr::kSlotCount; ++i)
        ASSERT_EQ(slots.LoadString("", 0), i);
    // With every slot taken a load reports -1. That index may be handed straight to Call, which
    // answers an empty record.
    EXPECT_EQ(slots.LoadString("", 0), -1);
    EXPECT_TRUE(slots.Call(-1, "IsAutoPlay", nullptr, SCRIPT_CALL_BOOL).IsEmpty());
    EXPECT_EQ(slots.GetStatus(256), SCRIPT_DONE);
}

TEST_F(ScriptSlots, FreedSlotAnswersEmptyRecord)
{
    int s = slots.LoadString("function f() return true end", 0);
    // A Lua true comes back as the integer 1 under the bool kind.
    EXPECT_EQ(slots.Call(s, "f", nullptr, SCRIPT_CALL_BOOL).GetInteger(), 1);
    slots.Free(s);
    // The index is now stale. Each reader has its own neutral answer for it: an empty record, a
    // null string or 0.0.
    EXPECT_TRUE(slots.Call(s, "f", nullptr, SCRIPT_CALL_BOOL).IsEmpty());
    EXPECT_EQ(slots.GetGlobalString(s, "f"), nullptr);
    EXPECT_EQ(slots.GetGlobalNumber(s, "f"), 0.0f);
}

TEST_F(ScriptSlots, GenericCallKinds)
{
    int s = slots.LoadString("function n() return nil end function t() return '12' end "
                             "function v() called = 5 end x = 2.5 y = -2.5 z = 'abc'",
                             0);
    EXPECT_EQ(slots.Call(s, "n", nullptr, SCRIPT_CALL_BOOL).GetInteger(), 0);
    // The function returns the string '12'. The number kind accepts a numeric string and gives 12.
    EXPECT_FLOAT_EQ(slots.Call(s, "t", nullptr, SCRIPT_CALL_NUMBER).GetNumber(), 12.0f);
    // A void call gives an empty record even on success, so only the global it sets proves that
    // the function ran.
    EXPECT_TRUE(slots.Call(s, "v", nullptr, SCRIPT_CALL_VOID).IsEmpty());
    EXPECT_EQ(slots.GetGlobalInteger(s, "called"), 5);
    // Integer reads round halves away from zero: 2.5 gives 3 and -2.5 gives -3. Truncation would
    // give 2 and -2.
    EXPECT_EQ(slots.GetGlobalInteger(s, "x"), 3);
    EXPECT_EQ(slots.GetGlobalInteger(s, "y"), -3);
    EXPECT_STREQ(slots.GetGlobalString(s, "z"), "abc");
    // Text that is not numeric reads as 0 instead of failing.
    EXPECT_EQ(slots.GetGlobalNumber(s, "z"), 0.0f);
    slots.SetGlobalNumber(s, "w", 7.0f);
    slots.SetGlobalString(s, "u", "hi");
    // The number 7.0 read as a string has no decimal part, as Lua prints whole numbers.
    EXPECT_STREQ(slots.GetGlobalString(s, "w"), "7");
    EXPECT_STREQ(slots.GetGlobalString(s, "u"), "hi");
}

TEST_F(ScriptSlots, UnknownNameOrWrongKindShowsTheBox)
{
    int s = slots.LoadString("function f() return 1 end", 0);
    SScriptArgs args;
    args.values = {SScriptArg::Num(1)};
    // Each row fails for a different reason: an unknown name, a known name with the wrong number
    // of arguments, arguments given with a generic kind, and a kind that does not exist. In the
    // last two rows the function f itself exists, so the refusal comes from the way it is called.
    struct Case {
        const char* name;
        SScriptArgs* args;
        int kind;
    } cases[] = {
        {"NoSuchFunction", &args, SCRIPT_CALL_KNOWN},
        {"ChoseJudgeResult", &args, SCRIPT_CALL_KNOWN}, // wrong argument count
        {"f", &args, SCRIPT_CALL_NUMBER},               // arguments with a generic kind
        {"f", nullptr, 7},
    };
    for (const Case& c : cases) {
        // Emptied for each row so that the count below means one box per failed call.
        boxes.clear();
        EXPECT_TRUE(slots.Call(s, c.name, c.args, c.kind).IsEmpty()) << c.name;
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0], "Call你妈Call啊|没这个函数");
    }
}

TEST_F(ScriptSlots, CompileErrorLogsOneLinePerPieceAndKeepsTheSlot)
{
    // Lua compiles a chunk as a whole before running it, so the error in the second line also
    // keeps the valid first line from running, and x reads as 0.
    int s = slots.LoadString("x = 1\nthis is not lua", 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(slots.GetGlobalInteger(s, "x"), 0); // the chunk never ran
    // [string "x = 1..."]:2: '=' expected near 'is'
    ASSERT_EQ(g_debugLines.size(), 3u);
    // The message is cut at its colons: the chunk name, the line number, then the text. The colons
    // are dropped, but the space after the last one stays.
    EXPECT_EQ(g_debugLines[1], "2");
    EXPECT_EQ(g_debugLines[2], " '=' expected near 'is'");
}

TEST_F(ScriptSlots, SandboxRefusesSystemAccess)
{
    // The chunk tests the names while it loads and keeps the result twice: ok as a boolean for okf
    // to return, and okn as 1 or 0 because GetGlobalInteger reads a number.
    int s = slots.LoadString("ok = (io == nil and os == nil and package == nil and debug == nil and require == nil "
                             "and dofile == nil and loadfile == nil and load == nil and string.dump == nil) "
                             "okn = ok and 1 or 0 "
                             "function okf() return ok end "
                             "function f() os.execute('touch /tmp/qel_pwned') return 1 end "
                             "function g() return io.open('/etc/passwd') end "
                             "function h() return loadstring(string.char(27) .. 'LuaQ') end "
                             "function k() return loadstring('return 6')() end",
                             0);
    // Read in the slot that set them: every system library is out of reach.
    EXPECT_EQ(slots.GetGlobalInteger(s, "okn"), 1);
    EXPECT_EQ(slots.Call(s, "okf", nullptr, SCRIPT_CALL_BOOL).GetInteger(), 1);
    EXPECT_EQ(slots.Call(s, "ok", nullptr, SCRIPT_CALL_BOOL).GetInteger(), 0); // ok is not a function
    // Cleared so that the lines found below can only come from the calls to f and g.
    g_debugLines.clear();
    // os is nil here, so indexing it raises a Lua error before the return is reached. The record
    // is therefore empty rather than 1.
    EXPECT_TRUE(slots.Call(s, "f", nullptr, SCRIPT_CALL_NUMBER).IsEmpty());
    EXPECT_TRUE(slots.Call(s, "g", nullptr, SCRIPT_CALL_BOOL).IsEmpty());
    EXPECT_FALSE(g_debugLines.empty());
    EXPECT_EQ(slots.Call(s, "h", nullptr, SCRIPT_CALL_BOOL).GetInteger(), 0); // nil: refused
    // loadstring itself is still there for source text: the inner chunk compiles, runs and returns
    // 6. Only the precompiled form tried by h gives nil.
    EXPECT_FLOAT_EQ(slots.Call(s, "k", nullptr, SCRIPT_CALL_NUMBER).GetNumber(), 6.0f);
    // A second slot is sandboxed alike, and its globals are its own.
    int t = slots.LoadString("sandboxed = (io == nil and os == nil and package == nil and debug == nil) "
                             "function b() return sandboxed end",
                             0);
    EXPECT_EQ(slots.Call(t, "b", nullptr, SCRIPT_CALL_BOOL).GetInteger(), 1);
    // This third slot never sets the name sandboxed. It reads nil there and so gives 0, although
    // the second slot holds true under the same name.
    EXPECT_EQ(slots.Call(slots.LoadString("function b() return sandboxed end", 0), "b", nullptr, SCRIPT_CALL_BOOL).GetInteger(), 0);
}

TEST_F(ScriptSlots, BinaryChunkIsRejected)
{
    // Escape followed by LuaQ is how a precompiled Lua 5.1 chunk begins. A string built from a
    // char pointer ends at the first zero byte, so just these five bytes reach the loader, and
    // they are enough for it to refuse.
    std::string chunk = "\x1bLuaQ\x00\x01\x04\x08\x04\x08\x00";
    int s = slots.LoadString(chunk.c_str(), 0);
    // As with a compile error, the slot is still given out.
    EXPECT_EQ(s, 0);
    ASSERT_FALSE(g_debugLines.empty());
    EXPECT_EQ(g_debugLines[0], "binary chunks are not accepted");
}

TEST_F(ScriptSlots, EndlessLoopsAndHugeAllocationsStop)
{
    // The limits are set before the script is loaded and erased at the end, because the settings
    // are shared by the whole process.
    plat::GetSettings().SetInt("script.max_instructions", 200000);
    plat::GetSettings().SetInt("script.max_memory", 4 << 20);
    // spin is a plain endless loop. sneaky catches the error that stops its inner loop and starts
    // again, so the stop has to get past pcall. grow keeps strings of more than 1000 characters,
    // and about 4200 of them exceed 4 << 20 = 4194304 bytes.
    int s = slots.LoadString("function spin() while true do end end "
                             "function sneaky() while true do pcall(function() while true do end end) end end "
                             "function grow() local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1000) .. i end end "
                             "function fine() local n = 0 for i = 1, 1000 do n = n + i end return n end",
                             0);
    for (const char* name : {"spin", "sneaky", "grow"}) {
        g_debugLines.clear();
        EXPECT_TRUE(slots.Call(s, name, nullptr, SCRIPT_CALL_VOID).IsEmpty()) << name;
        EXPECT_FALSE(g_debugLines.empty()) << name;
    }
    // The same slot still works after three stopped calls, and their instructions are not charged
    // to this one. The sum of 1 to 1000 is 1000 * 1001 / 2 = 500500.
    EXPECT_FLOAT_EQ(slots.Call(s, "fine", nullptr, SCRIPT_CALL_NUMBER).GetNumber(), 500500.0f);
    plat::GetSettings().Erase("script.max_instructions");
    plat::GetSettings().Erase("script.max_memory");
}

TEST_F(ScriptSlots, InputTestModesFeedTheKeySink)
{
    struct Ev {
        int type, code, zero;
        uint32_t time;
    };
    std::vector<Ev> events;
    // The sink holds events by reference. The calls are made while LoadString runs the chunk, so
    // the vector is filled before the next line.
    CScriptEngine::SetKeyEventSink([&](int type, int code, int zero, uint32_t time) { events.push_back({type, code, zero, time}); });
    int s = slots.LoadString("InputTestMode0(1500, 5) InputTestMode0(20, 1) InputTestMode0(30, 18) InputTestMode1()", 0);
    (void)s;
    // Three InputTestMode0 calls and one InputTestMode1 call give one event each. The first
    // argument arrives as the time and the second goes through the key table: 5 has no key there,
    // yet its event is still sent, with code 0.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, 12);
    EXPECT_EQ(events[0].code, 0);
    EXPECT_EQ(events[0].time, 1500u);
    EXPECT_EQ(events[1].code, 0x4F);
    EXPECT_EQ(events[2].code, 0x11);
    EXPECT_EQ(events[3].code, 0x39);
    const int table[][2] = {{1, 0x4F}, {2, 0x50}, {3, 0x51}, {4, 0x4B}, {5, 0}, {6, 0x4D}, {7, 0x47}, {8, 0x48},
                            {9, 0x49}, {12, 0x1F}, {14, 0x1E}, {16, 0x20}, {18, 0x11}, {19, 0}, {0, 0}, {-1, 0}};
    for (auto& row : table)
        EXPECT_EQ(ScriptTestKeyCode(row[0]), row[1]) << row[0];
}

TEST_F(ScriptSlots, CoroutineWaitsAndFinishes)
{
    CScriptEngine* engine = CScriptEngine::Instance();
    CScriptState* state = CScriptEngine::Create(7);
    EXPECT_EQ(state->GetUserValue(), 7);
    // The chunk returns a coroutine, which the engine runs at once up to its first yield. That is
    // why steps is already 1 before any update.
    engine->ResumeString(state, "return coroutine.create(function() steps = 1 coroutine.yield(500) "
                                "steps = 2 coroutine.yield(-1) steps = 3 end)",
                         true);
    EXPECT_EQ(engine->GetGlobalNumber(state, "steps"), 1.0f);
    EXPECT_EQ(engine->GetStatus(state), SCRIPT_WAITING);
    // The yielded 500 counts in milliseconds and UpdateAll in seconds, so 0.4 is too early and the
    // wait ends at the call with 0.5.
    engine->UpdateAll(0.4f);
    EXPECT_EQ(engine->GetStatus(state), SCRIPT_WAITING);
    engine->UpdateAll(0.5f); // wait over: ready
    EXPECT_EQ(engine->GetStatus(state), SCRIPT_READY);
    // Ending a wait and resuming take two updates: the one before only marked the state ready, and
    // this one runs it on to the next yield.
    engine->UpdateAll(0.6f);
    EXPECT_EQ(engine->GetGlobalNumber(state, "steps"), 2.0f);
    // Yielding -1 waits without a time limit. No update ends it, however large, until ResetStatus
    // is called.
    EXPECT_EQ(engine->GetStatus(state), SCRIPT_WAITING_FOREVER);
    engine->UpdateAll(100.0f);
    EXPECT_EQ(engine->GetStatus(state), SCRIPT_WAITING_FOREVER);
    engine->ResetStatus(state);
    engine->UpdateAll(100.0f);
    EXPECT_EQ(engine->GetGlobalNumber(state, "steps"), 3.0f);
    EXPECT_EQ(engine->GetStatus(state), SCRIPT_DONE);
    CScriptEngine::DestroyScript(state);
    engine->UpdateAll(200.0f); // the destroyed state left the update list
}

TEST_F(ScriptSlots, NativeObjectBinding)
{
    CScriptEngine* engine = CScriptEngine::Instance();
    CScriptState* state = CScriptEngine::Create(0);
    engine->RegisterObjectBinding(state);
    // Expected results: the integer property drops the fraction, so 9.7 reads back as 9. Writing
    // the read-only one is ignored without an error and it stays 0. A property of the other class,
    // or of a released object, reads as nil, and an unknown class name creates nil.
    engine->RunString(state, "local o = create_object('Object') o.data_readwrite = 9.7 o.data_readonly = 4 "
                             "a = o.data_readwrite b = o.data_readonly o:do_something() "
                             "local s = create_object('sub_object') s.sub_data = 3 c = s.sub_data s:do_sub() "
                             "d = (o.sub_data == nil) and 1 or 0 o:release() e = (o.data_readwrite == nil) and 1 or 0 "
                             "f = (create_object('Other') == nil) and 1 or 0");
    EXPECT_EQ(engine->GetGlobalNumber(state, "a"), 9.0f);
    EXPECT_EQ(engine->GetGlobalNumber(state, "b"), 0.0f);
    EXPECT_EQ(engine->GetGlobalNumber(state, "c"), 3.0f);
    EXPECT_EQ(engine->GetGlobalNumber(state, "d"), 1.0f);
    EXPECT_EQ(engine->GetGlobalNumber(state, "e"), 1.0f);
    EXPECT_EQ(engine->GetGlobalNumber(state, "f"), 1.0f);
    int named = 5;
    CScriptEngine::SetNamedValueOnInstance("answer", &named);
    // The engine hands back the very pointer it was given, not a copy of the value.
    EXPECT_EQ(engine->FindNamedValue("answer"), &named);
    EXPECT_EQ(engine->FindNamedValue("missing"), nullptr);
    CScriptEngine::DestroyScript(state);
}

TEST_F(ScriptSlots, ScriptFilesRunInTheSandboxToo)
{
    const std::string path = ::testing::TempDir() + "rules_test.lua";
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        // One file serves both uses. A slot runs it for its globals, while ResumeFile also takes
        // the coroutine it returns and starts it.
        std::fputs("value = 41 + 1\nfunction co() return coroutine.create(function() coroutine.yield(10) done = 1 end) end\n"
                   "return coroutine.create(function() step = 1 coroutine.yield(0) step = 2 end)",
                   f);
        std::fclose(f);
    }
    int s = slots.LoadFile(path.c_str(), 3);
    EXPECT_EQ(slots.GetGlobalInteger(s, "value"), 42);
    CScriptEngine* engine = CScriptEngine::Instance();
    CScriptState* state = CScriptEngine::Create(0);
    engine->ResumeFile(state, path.c_str(), true);
    EXPECT_EQ(engine->GetGlobalNumber(state, "step"), 1.0f);
    // Even a yield of 0 needs both steps: the first update makes the state ready, the second
    // resumes it and lets it finish.
    engine->UpdateAll(0.0f);
    engine->UpdateAll(0.0f);
    EXPECT_EQ(engine->GetGlobalNumber(state, "step"), 2.0f);
    EXPECT_EQ(engine->GetStatus(state), SCRIPT_DONE);
    CScriptEngine::DestroyScript(state);
    g_debugLines.clear();
    // Slot 0 is still held by s, so the failed load gets index 1 and leaves one debug line.
    EXPECT_EQ(slots.LoadFile("/nonexistent/rules.lua", 0), 1); // a slot even when nothing ran
    EXPECT_EQ(g_debugLines.size(), 1u);
}
