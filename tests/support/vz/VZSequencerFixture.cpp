/*
 * Supplies step records, a script environment and key presses for sequencer tests. VZStepList owns
 * the records while the global list only points at them, so it must outlive whatever reads that
 * list. The key helpers build on each other: VZTypedKeys spells a step as digit text, and
 * VZDigitKeys turns such text into stamped presses.
 */
#include "support/vz/VZSequencerFixture.h"

#include <cstdio>
#include <cstring>

#include "note/script/ScriptState.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/vz/VZRulesScript.h"

namespace testsupport {

VZStepList::~VZStepList()
{
    // Empties the whole global list, whoever filled it, before the records are freed; two
    // VZStepList objects therefore can't be used side by side.
    g_VZStepList.clear();
}

const VZStepInfo* VZStepList::Add(int32_t id, const std::string& digits, int32_t layout)
{
    auto info = std::make_unique<VZStepInfo>();
    // The zeroed record keeps the key text terminated, since the copy below leaves the last byte
    // alone. keyCount is the full length of digits even where the text is cut.
    std::memset(info.get(), 0, sizeof *info);
    info->stepId = id;
    info->keyCount = static_cast<int32_t>(digits.size());
    std::strncpy(info->keys, digits.c_str(), sizeof info->keys - 1);
    std::snprintf(info->motionName, sizeof info->motionName, "move%d", id);
    std::strcpy(info->secondName, "second");
    info->layout = layout;
    // The raw pointer is taken before the move empties info; it stays valid when m_records grows,
    // as only the owning pointers move.
    g_VZStepList.push_back(info.get());
    m_records.push_back(std::move(info));
    return m_records.back().get();
}

void VZStepList::AddRow(int32_t firstId, int32_t keys, int count, int32_t layout)
{
    // A layout other than 4 draws from eight digits. Id 200 with two keys in layout 4 gives 1000 %
    // 4 = 0 and 1203 % 4 = 3, so "28". Digits can repeat between ids: with one key, 100 and 104
    // are both "2".
    const std::string alphabet = layout == 4 ? "2468" : "12346789";
    for (int i = 0; i < count; ++i) {
        const int32_t id = firstId + i;
        std::string digits;
        for (int k = 0; k < keys; ++k)
            digits.push_back(alphabet[(id * 5 + k * 3 + id * k) % alphabet.size()]);
        Add(id, digits, layout);
    }
}

CVZSequencerEnv::CVZSequencerEnv()
{
    CScriptState::SetDebugOutput([](const char*) {});
    songs.AppendScript(kVZRulesScript, std::strlen(kVZRulesScript));
    songs.SetScriptReady(true);
    judge = std::make_unique<CJudgeScript>();
    clock = new CFakeLocalTime;
    clock->now = 5000;
    instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
}

CVZSequencerEnv::~CVZSequencerEnv()
{
    // The handle goes first, while the instance manager and the script members still exist; the
    // default order would destroy the instance manager before it.
    judge.reset();
    CScriptState::SetDebugOutput(nullptr);
}

std::vector<SInputEvent> VZKeys(std::initializer_list<std::pair<uint32_t, uint32_t>> presses)
{
    std::vector<SInputEvent> events;
    for (const auto& [code, time] : presses) {
        SInputEvent ev;
        ev.nType = INPUT_KEY_DOWN;
        ev.nParam = code;
        ev.nTime = time;
        events.push_back(ev);
    }
    return events;
}

std::vector<SInputEvent> VZDigitKeys(const std::string& digits, uint32_t time)
{
    // Keypad codes of the digits 0..9 (0 and 5 are no keys of the style).
    static const uint32_t kPad[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    static const uint32_t kCompanion[10] = {0, 0, 0x1F, 0, 0x1E, 0, 0x20, 0, 0x11, 0};
    std::vector<SInputEvent> events;
    for (size_t i = 0; i < digits.size(); ++i) {
        SInputEvent ev;
        ev.nType = INPUT_KEY_DOWN;
        const int d = digits[i] - '0';
        // A letter before a digit names the companion key of that digit ("c2" is DIK_S).
        if (digits[i] == 'c' && i + 1 < digits.size()) {
            // Steps over the digit as well, so "c2" is one press. The stamp counts presses, not
            // characters: "c24" at 1000 gives stamps 1000 and 1010.
            ev.nParam = kCompanion[digits[++i] - '0'];
        } else {
            ev.nParam = kPad[d];
        }
        ev.nTime = time + 10 * static_cast<uint32_t>(events.size());
        events.push_back(ev);
    }
    return events;
}

std::vector<SInputEvent> VZTypedKeys(const VZStep& step, uint32_t time)
{
    std::string digits;
    for (uint32_t i = 0; i < step.count && i < VZStep::kMaxKeys; ++i) {
        const uint32_t key = step.keys[i];
        // A companion key such as 12 becomes "c2", a plain 8 stays "8".
        if (key >= 10)
            digits.push_back('c');
        digits.push_back(static_cast<char>('0' + key % 10));
    }
    return VZDigitKeys(digits, time);
}

} // namespace testsupport
