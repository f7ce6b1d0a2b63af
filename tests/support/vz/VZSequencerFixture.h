#pragma once
// What a key sequencer of the second play style needs around it in tests: the rules script
// (kVZRulesScript) loaded into the real script sandbox through a judge script handle, a local
// clock moved by hand, and step records placed in the global step list as the step table would.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "note/chart/SongListMgr.h"
#include "note/script/JudgeScript.h"
#include "note/script/ScriptSlotMgr.h"
#include "state/vz/mode/VZStep.h"
#include "support/FakeLocalTime.h"
#include "system/InstanceMgr.h"
#include "system/input/InputEvent.h"

namespace testsupport {

// Step records of the global step list, removed again by the destructor.
class VZStepList {
public:
    VZStepList() = default;
    ~VZStepList();
    VZStepList(const VZStepList&) = delete;
    VZStepList& operator=(const VZStepList&) = delete;
    const VZStepInfo* Add(int32_t id, const std::string& digits, int32_t layout = 4);
    // `count` steps of `keys` keys in a layout, ids from `firstId` on, digits varied by id.
    void AddRow(int32_t firstId, int32_t keys, int count, int32_t layout = 4);

private:
    std::vector<std::unique_ptr<VZStepInfo>> m_records;
};

class CVZSequencerEnv {
public:
    CVZSequencerEnv();
    ~CVZSequencerEnv();
    int HeadCalls() { return slots.GetGlobalInteger(judge->GetSlot(), "headCalls"); }
    int AllCalls() { return slots.GetGlobalInteger(judge->GetSlot(), "allCalls"); }

    CScriptSlotMgr slots;
    CSongListMgr songs;
    std::unique_ptr<CJudgeScript> judge;
    CFakeLocalTime* clock; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> instance;
};

// Key presses of one frame: (DirectInput code, stamp) pairs.
std::vector<SInputEvent> VZKeys(std::initializer_list<std::pair<uint32_t, uint32_t>> presses);
// Presses of the keypad keys of a digit text, stamped from `time` on, 10 ms apart.
std::vector<SInputEvent> VZDigitKeys(const std::string& digits, uint32_t time = 1000);
// The presses that type an offered sequence (its companion keys, 10 plus a digit, on S, A, D, W).
std::vector<SInputEvent> VZTypedKeys(const VZStep& step, uint32_t time = 1000);

} // namespace testsupport
