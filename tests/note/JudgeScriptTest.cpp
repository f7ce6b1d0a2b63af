#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "note/script/JudgeScript.h"
#include "note/script/ScriptSlotMgr.h"
#include "note/script/ScriptState.h"
#include "note/chart/SongListMgr.h"

namespace judge_script_test {

namespace {
// A small rules script that answers every call from its arguments, so that the test sees what
// the handle passed in and how it reads the answer back.
const char kRules[] = R"(
auto = true
function IsAutoPlay() return auto end
function ChoseJudgeResult(dist, flag, lane, marked, judged, show, mode)
  last = string.format('%g %s %g %s %s %s %g', dist, tostring(flag), lane, tostring(marked), tostring(judged), tostring(show), mode)
  if dist == 1 then return 3.7, true end
  if dist == 2 then return -0.5, 1 end
  if dist == 3 then return 2, nil end
  if dist == 4 then return 9, true end
  if dist == 5 then return 0/0, true end
  return 4, not flag
end
function ChoseDrumJudgeResult(dist, flag, alt)
  last = string.format('%g %s %s', dist, tostring(flag), tostring(alt))
  return 1.9, alt
end
function ChoseMoveupJudgeResult(dist, lane) return dist end
function updatePanjung(v) m_currPanjung = v end
function initPanjung() inited = 1 end
function perfect() return true end
function great() return false end
function cool() return 1 end
function bad() return nil end
function miss() return false end
function setmiss() return 2.5 end
function isInvalidIndex(i) return i < 0 end
function CompareAll(a, b, ...) local n = select('#', ...) local s = a + b for i = 1, n do s = s + select(i, ...) end sum = s return n == 44 end
function CompareHead(a, ...) local n = select('#', ...) head = a return n == 44 end
function SetTestMode0(...) t0 = select('#', ...) t0u = ... return true end
function SetTestMode1(...) t1 = select('#', ...) end
)";

class Judge : public ::testing::Test {
protected:
    void SetUp() override { CScriptState::SetDebugOutput([](const char*) {}); }
    void TearDown() override { CScriptState::SetDebugOutput(nullptr); }
    void Give(const char* text)
    {
        songs.AppendScript(text, std::strlen(text));
        songs.SetScriptReady(true);
    }
    CScriptSlotMgr slots;
    CSongListMgr songs;
};
} // namespace

TEST_F(Judge, NoScriptMeansClassZeroEverywhere)
{
    CJudgeScript judge;
    EXPECT_FALSE(judge.IsLoaded());
    bool flag = true;
    EXPECT_EQ(judge.ChoseJudgeResult(1, flag, 0, false, false, false, 1), 0);
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_EQ(judge.ChoseDrumJudgeResult(1, flag, true), 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(judge.ChoseMoveupJudgeResult(3, 6), 0);
    EXPECT_FALSE(judge.IsPerfect());
    EXPECT_EQ(judge.GetCurrPanjung(), 0);
}

TEST_F(Judge, ScriptNotReadyIsNotLoaded)
{
    songs.AppendScript(kRules, std::strlen(kRules));
    CJudgeScript judge;
    EXPECT_FALSE(judge.IsLoaded());
}

TEST_F(Judge, ClassAndFlagExchange)
{
    Give(kRules);
    CJudgeScript judge;
    ASSERT_TRUE(judge.IsLoaded());
    EXPECT_EQ(judge.GetSlot(), 0);
    EXPECT_TRUE(judge.IsAutoPlay());
    struct Case {
        double dist;
        bool flagIn;
        int cls;
        bool flagOut;
    } cases[] = {
        {1, false, 3, true},  // 3.7 truncates to 3
        {2, true, 0, true},   // -0.5 gives 0; 1 is a true flag
        {3, true, 2, false},  // nil clears the flag
        {4, false, 9, true},  // a class out of range is handed on
        {5, false, 0, true},  // not a number becomes 0
        {6, true, 4, false},
    };
    for (const Case& c : cases) {
        bool flag = c.flagIn;
        EXPECT_EQ(judge.ChoseJudgeResult(c.dist, flag, 2, true, false, true, 2), c.cls) << c.dist;
        EXPECT_EQ(flag, c.flagOut) << c.dist;
    }
    EXPECT_STREQ(CScriptSlotMgr::Get()->GetGlobalString(judge.GetSlot(), "last"), "6 true 2 true false true 2");
    bool flag = false;
    EXPECT_EQ(judge.ChoseDrumJudgeResult(12, flag, true), 1);
    EXPECT_TRUE(flag);
    EXPECT_STREQ(CScriptSlotMgr::Get()->GetGlobalString(judge.GetSlot(), "last"), "12 false true");
    const int moveup[][3] = {{5, 6, 5}, {5, 3, 5}, {4, 3, 4}, {-1, 0, -1}};
    for (auto& m : moveup)
        EXPECT_EQ(judge.ChoseMoveupJudgeResult(m[0], m[1]), m[2]) << m[0] << " " << m[1];
}

TEST_F(Judge, SecondStyleCalls)
{
    Give(kRules);
    CJudgeScript judge;
    judge.UpdatePanjung(2.5f);
    EXPECT_EQ(judge.GetCurrPanjung(), 3);
    judge.InitPanjung();
    EXPECT_EQ(CScriptSlotMgr::Get()->GetGlobalInteger(judge.GetSlot(), "inited"), 1);
    EXPECT_TRUE(judge.IsPerfect());
    EXPECT_FALSE(judge.IsGreat());
    EXPECT_TRUE(judge.IsCool());
    EXPECT_FALSE(judge.IsBad());
    EXPECT_FALSE(judge.IsMiss());
    EXPECT_TRUE(judge.IsNotMiss());
    EXPECT_EQ(judge.SetMiss(), 3);
    EXPECT_TRUE(judge.IsInvalidIndex(-1));
    EXPECT_FALSE(judge.IsInvalidIndex(0));
    int32_t input[CJudgeScript::kSequenceWords] = {};
    int32_t step[CJudgeScript::kSequenceWords] = {};
    input[0] = 100;
    step[0] = 200;
    for (int i = 1; i <= 22; ++i) {
        input[i] = i;
        step[i] = 10 * i;
    }
    step[85] = 85;
    EXPECT_TRUE(judge.CompareAll(input, step));
    EXPECT_EQ(CScriptSlotMgr::Get()->GetGlobalInteger(judge.GetSlot(), "sum"), 100 + 200 + 253 + 2530);
    EXPECT_TRUE(judge.CompareHead(input, step));
    EXPECT_EQ(CScriptSlotMgr::Get()->GetGlobalInteger(judge.GetSlot(), "head"), 200);
    EXPECT_TRUE(judge.SetTestMode0(0xFFFFFFFFu, 1.0f, 2.0f, 3, step, input));
    EXPECT_EQ(CScriptSlotMgr::Get()->GetGlobalInteger(judge.GetSlot(), "t0"), 29);
    EXPECT_EQ(CScriptSlotMgr::Get()->GetGlobalNumber(judge.GetSlot(), "t0u"), 4294967295.0f);
    judge.SetTestMode1(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(CScriptSlotMgr::Get()->GetGlobalInteger(judge.GetSlot(), "t1"), 8);
}

TEST_F(Judge, TestModesNeedAutoPlay)
{
    std::string rules = std::string(kRules) + "auto = false";
    Give(rules.c_str());
    CJudgeScript judge;
    ASSERT_TRUE(judge.IsLoaded());
    EXPECT_FALSE(judge.IsAutoPlay());
    int32_t rec[CJudgeScript::kSequenceWords] = {};
    EXPECT_FALSE(judge.SetTestMode0(1, 1, 1, 1, rec, rec));
    judge.SetTestMode1(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(CScriptSlotMgr::Get()->GetGlobalNumber(judge.GetSlot(), "t0"), 0.0f);
    EXPECT_EQ(CScriptSlotMgr::Get()->GetGlobalNumber(judge.GetSlot(), "t1"), 0.0f);
}

TEST_F(Judge, RaisingScriptGivesEmptyResults)
{
    Give("function IsAutoPlay() error('no') end\n"
         "function ChoseJudgeResult() error('broken rules') end\n"
         "function ChoseDrumJudgeResult() local t = nil return t.x end\n"
         "function ChoseMoveupJudgeResult() os.execute('rm -rf /') end\n"
         "function perfect() return io.open('/etc/passwd') end\n");
    CJudgeScript judge;
    ASSERT_TRUE(judge.IsLoaded());
    EXPECT_FALSE(judge.IsAutoPlay());
    bool flag = true;
    EXPECT_EQ(judge.ChoseJudgeResult(0, flag, 0, false, false, false, 1), 0);
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_EQ(judge.ChoseDrumJudgeResult(0, flag, false), 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(judge.ChoseMoveupJudgeResult(0, 6), 0);
    EXPECT_FALSE(judge.IsPerfect());
}

TEST_F(Judge, EachHandleHasItsOwnSlotAndFreesIt)
{
    Give(kRules);
    {
        CJudgeScript a, b;
        EXPECT_EQ(a.GetSlot(), 0);
        EXPECT_EQ(b.GetSlot(), 1);
        a.UpdatePanjung(7);
        EXPECT_EQ(a.GetCurrPanjung(), 7);
        EXPECT_EQ(b.GetCurrPanjung(), 0);
    }
    EXPECT_FALSE(CScriptSlotMgr::Get()->IsEnabled(0));
    EXPECT_FALSE(CScriptSlotMgr::Get()->IsEnabled(1));
}

} // namespace judge_script_test
