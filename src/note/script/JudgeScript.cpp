/*
 * Answers judgement questions by calling named functions of the rules script and turning the
 * results into classes, flags and numbers. Load puts the song list's script text into a slot and
 * keeps the slot number; the queries send that number through CallSlot, and Unload gives it back.
 * Argument lists are built by position, and their lengths must match the script engine's table of
 * known functions. Functions without arguments use the simpler call kinds instead.
 */
#include "note/script/JudgeScript.h"

#include <cmath>

#include "note/script/ScriptSlotMgr.h"
#include "note/chart/SongListMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

namespace {
constexpr char kJudgeScriptLog[] = ".\\note\\JudgeScript";

// The handle rounds the bridge's (already truncated) class half away from zero.
int RoundClass(float value)
{
    // Tested before rounding because lround has no defined result for NaN or for values its type
    // cannot hold; such input becomes class 0.
    if (!std::isfinite(value) || std::fabs(value) > 1e6f)
        return 0;
    return static_cast<int>(std::lround(value));
}

// A class the rules never name is handed on as it is: the engine applies only the classes it
// knows and records the others as the lane's last judgement. It is logged, as the script
// should not give it.
int BoundClass(int cls, int highest, const char* function)
{
    if (cls >= 0 && cls <= highest)
        return cls;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kJudgeScriptLog, __LINE__, function, "judge script gave a class outside the known ones");
    return cls;
}

SScriptResult CallSlot(int slot, const char* name, SScriptArgs* args, int kind)
{
    // Without a manager the caller gets a default result, which it reads like any other answer.
    CScriptSlotMgr* mgr = CScriptSlotMgr::Get();
    if (!mgr)
        return SScriptResult{};
    return mgr->Call(slot, name, args, kind);
}

// Adds words 1..22 of a record; word 0 is left to the caller, since CompareHead passes it for one
// record only.
void PushKeys(SScriptArgs& args, const int32_t* record)
{
    for (int i = 1; i <= CJudgeScript::kSequenceKeys; ++i)
        args.values.push_back(SScriptArg::Num(record[i]));
}
} // namespace

CJudgeScript::CJudgeScript()
{
    Load();
}

CJudgeScript::~CJudgeScript()
{
    Unload();
}

void CJudgeScript::Load()
{
    ResetCurrentPackage(); // the script text is held in memory; later opens use plain paths
    CSongListMgr* songs = CSongListMgr::Get();
    CScriptSlotMgr* slots = CScriptSlotMgr::Get();
    // The m_loaded test keeps a second Load from taking another slot and losing the number of the
    // first.
    if (m_loaded || !songs || !slots)
        return;
    const char* text = songs->GetScriptText();
    if (!text)
        return;
    int slot = slots->LoadString(text, 0);
    if (slot == -1)
        return;
    m_slot = slot;
    // Set before the query below, because CallBool answers false while the handle is not loaded.
    // The auto-play answer is kept, so the script is asked once per load.
    m_loaded = 1;
    m_autoPlay = CallBool("IsAutoPlay") ? 1 : 0;
}

void CJudgeScript::Unload()
{
    // Makes a repeated call do nothing, so the destructor can follow an explicit Unload without
    // freeing the slot twice.
    if (!m_loaded)
        return;
    if (CScriptSlotMgr* slots = CScriptSlotMgr::Get())
        slots->Free(m_slot);
    m_loaded = 0;
    m_slot = -1;
    m_autoPlay = 0;
}

bool CJudgeScript::HasFunction(const char* name) const
{
    const CScriptSlotMgr* slots = CScriptSlotMgr::Get();
    return m_loaded && slots && slots->HasFunction(m_slot, name);
}

bool CJudgeScript::CallBool(const char* name)
{
    if (!m_loaded)
        return false;
    // Passes no argument list at all: for this call kind the engine rejects even an empty one.
    return CallSlot(m_slot, name, nullptr, SCRIPT_CALL_BOOL).GetInteger() != 0;
}

int CJudgeScript::ChoseJudgeResult(double distance, bool& scriptFlag, int lane, bool marked, bool judged, bool showTime, int mode)
{
    if (!m_loaded) {
        scriptFlag = false;
        return 0;
    }
    SScriptArgs args;
    args.values = {SScriptArg::Num(distance), SScriptArg::Bool(scriptFlag), SScriptArg::Num(lane), SScriptArg::Bool(marked),
                   SScriptArg::Bool(judged), SScriptArg::Bool(showTime), SScriptArg::Num(mode)};
    SScriptResult r = CallSlot(m_slot, "ChoseJudgeResult", &args, SCRIPT_CALL_KNOWN);
    // Overwritten whatever the outcome, so the caller's old flag does not survive a call that gave
    // no result.
    scriptFlag = r.GetInteger() != 0;
    return BoundClass(RoundClass(r.GetNumber()), 4, "CJudgeScript::ChoseJudgeResult");
}

int CJudgeScript::ChoseDrumJudgeResult(double distance, bool& scriptFlag, bool altDrumBoard)
{
    if (!m_loaded) {
        scriptFlag = false;
        return 0;
    }
    SScriptArgs args;
    // Three values, as the table demands; the flag must stay second, where the engine writes the
    // new one back.
    args.values = {SScriptArg::Num(distance), SScriptArg::Bool(scriptFlag), SScriptArg::Bool(altDrumBoard)};
    SScriptResult r = CallSlot(m_slot, "ChoseDrumJudgeResult", &args, SCRIPT_CALL_KNOWN);
    scriptFlag = r.GetInteger() != 0;
    return BoundClass(RoundClass(r.GetNumber()), 4, "CJudgeScript::ChoseDrumJudgeResult");
}

int CJudgeScript::ChoseMoveupJudgeResult(double distance, int lane)
{
    if (!m_loaded)
        return 0;
    SScriptArgs args;
    args.values = {SScriptArg::Num(distance), SScriptArg::Num(lane)};
    SScriptResult r = CallSlot(m_slot, "ChoseMoveupJudgeResult", &args, SCRIPT_CALL_KNOWN);
    // The limit is inclusive: a 5 on lane 6 passes quietly, while a 5 on lane 2 is logged and
    // still returned.
    return BoundClass(RoundClass(r.GetNumber()), lane == 6 ? 5 : 4, "CJudgeScript::ChoseMoveupJudgeResult");
}

void CJudgeScript::UpdatePanjung(float value)
{
    if (!m_loaded)
        return;
    SScriptArgs args;
    args.values = {SScriptArg::Num(value)};
    // Goes through the known-function table because it carries an argument; initPanjung has none
    // and is called directly.
    CallSlot(m_slot, "updatePanjung", &args, SCRIPT_CALL_KNOWN);
}

void CJudgeScript::InitPanjung()
{
    if (m_loaded)
        CallSlot(m_slot, "initPanjung", nullptr, SCRIPT_CALL_VOID);
}

int CJudgeScript::GetCurrPanjung()
{
    CScriptSlotMgr* slots = CScriptSlotMgr::Get();
    if (!m_loaded || !slots)
        return 0;
    return slots->GetGlobalInteger(m_slot, "m_currPanjung");
}

bool CJudgeScript::IsPerfect() { return CallBool("perfect"); }
bool CJudgeScript::IsGreat() { return CallBool("great"); }
bool CJudgeScript::IsCool() { return CallBool("cool"); }
bool CJudgeScript::IsBad() { return CallBool("bad"); }
bool CJudgeScript::IsMiss() { return CallBool("miss"); }

int CJudgeScript::SetMiss()
{
    if (!m_loaded)
        return 0;
    // This call kind does not truncate, so rounding matters here: 2.5 becomes 3. The class is not
    // checked against a highest value.
    return RoundClass(CallSlot(m_slot, "setmiss", nullptr, SCRIPT_CALL_NUMBER).GetNumber());
}

bool CJudgeScript::IsInvalidIndex(double index)
{
    if (!m_loaded)
        return false;
    SScriptArgs args;
    args.values = {SScriptArg::Num(index)};
    return CallSlot(m_slot, "isInvalidIndex", &args, SCRIPT_CALL_KNOWN).GetInteger() != 0;
}

bool CJudgeScript::CompareAll(const int32_t* input, const int32_t* step)
{
    if (!m_loaded || !input || !step)
        return false;
    SScriptArgs args;
    // Both leading words, then 22 keys of each record: 2 + 44 = 46 values. Each record must be
    // readable up to word 22.
    args.values = {SScriptArg::Num(input[0]), SScriptArg::Num(step[0])};
    PushKeys(args, input);
    PushKeys(args, step);
    return CallSlot(m_slot, "CompareAll", &args, SCRIPT_CALL_KNOWN).GetInteger() != 0;
}

bool CJudgeScript::CompareHead(const int32_t* input, const int32_t* step)
{
    if (!m_loaded || !input || !step)
        return false;
    SScriptArgs args;
    // Only the step's leading word is sent, which gives 1 + 44 = 45 values.
    args.values = {SScriptArg::Num(step[0])};
    PushKeys(args, input);
    PushKeys(args, step);
    return CallSlot(m_slot, "CompareHead", &args, SCRIPT_CALL_KNOWN).GetInteger() != 0;
}

bool CJudgeScript::SetTestMode0(uint32_t value, float a, float b, int32_t value2, const int32_t* step, const int32_t* second)
{
    if (!m_loaded || !m_autoPlay || !step || !second)
        return false;
    SScriptArgs args;
    // Seven single values and 22 keys make the 29 expected. Word 85 is read, so `step` needs at
    // least 86 words, while `second` needs only one.
    args.values = {SScriptArg::Unsigned(value), SScriptArg::Num(a), SScriptArg::Num(b), SScriptArg::Num(value2),
                   SScriptArg::Num(step[85]), SScriptArg::Num(second[0]), SScriptArg::Num(step[0])};
    PushKeys(args, step);
    return CallSlot(m_slot, "SetTestMode0", &args, SCRIPT_CALL_KNOWN).GetInteger() != 0;
}

void CJudgeScript::SetTestMode1(float a, float b, float c, uint32_t u1, uint32_t u2, int32_t i1, int32_t i2, int32_t i3)
{
    if (!m_loaded || !m_autoPlay)
        return;
    SScriptArgs args;
    args.values = {SScriptArg::Num(a), SScriptArg::Num(b), SScriptArg::Num(c), SScriptArg::Unsigned(u1),
                   SScriptArg::Unsigned(u2), SScriptArg::Num(i1), SScriptArg::Num(i2), SScriptArg::Num(i3)};
    CallSlot(m_slot, "SetTestMode1", &args, SCRIPT_CALL_KNOWN);
}
