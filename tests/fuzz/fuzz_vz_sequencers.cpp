// The second play style's key sequencers on arbitrary steps, kinds, seeds and operations: the
// input's first records become the song's step list (any id, key count, digits and layout); a
// sequencer of any kind (also one outside 0..8) is made with a seed from the input, given the
// rules script through a real judge script handle, and driven by the rest: maximum keys, start
// operations of any code and length, key frames of any codes, matches, switch requests,
// displays, reversed and companion keys. A typed key counts once, at most 12 are held, and
// nothing offered ever has more than 22 keys; nothing crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzRecords.h"
#include "note/chart/SongListMgr.h"
#include "note/script/JudgeScript.h"
#include "note/script/ScriptSlotMgr.h"
#include "note/script/ScriptState.h"
#include "state/vz/mode/VZSequencer.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/vz/VZRulesScript.h"
#include "system/input/InputEvent.h"

namespace fuzz_vz_sequencers_target {
int32_t Word(const uint8_t* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

void Check(const CVZSequencer& s)
{
    if (s.GetInput().count > 12 || s.GetCandidates().size() > 4)
        std::abort();
    for (const VZStep& c : s.GetCandidates())
        if (c.count > 22)
            std::abort();
}
} // namespace fuzz_vz_sequencers_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_vz_sequencers_target;
    if (size < 7)
        return 0;
    CScriptState::SetDebugOutput([](const char*) {});
    // Instances of this input's own: other targets of the process make and end theirs.
    CScriptSlotMgr slots;
    CSongListMgr songs;
    songs.AppendScript(testsupport::kVZRulesScript, std::strlen(testsupport::kVZRulesScript));
    songs.SetScriptReady(true);
    CJudgeScript judge;

    const int32_t kind = int32_t(data[0] % 11) - 1; // -1 .. 9
    const uint32_t seed = uint32_t(Word(data + 1));
    const size_t stepRecords = data[5] % 64;
    static const uint32_t kCodes[] = {0x4F, 0x50, 0x51, 0x4B, 0x4D, 0x47, 0x48, 0x49, 0xCF, 0xD0, 0xD1, 0xCB,
                                      0xCD, 0xC7, 0xC8, 0xC9, 0x1F, 0x1E, 0x20, 0x11, 0x39, 0x8001};

    std::vector<std::unique_ptr<VZStepInfo>> records;
    size_t at = 6;
    SFuzzRecord r;
    while (records.size() < stepRecords && NextFuzzRecord(data, size, at, r)) {
        auto info = std::make_unique<VZStepInfo>();
        std::memset(info.get(), 0, sizeof *info);
        info->stepId = r.size >= 4 ? Word(r.body) : int32_t(r.selector) - 8;
        info->keyCount = int32_t(r.selector % 15) - 1; // -1 .. 13
        for (size_t k = 0; k < r.size && k < 30; ++k)
            info->keys[k] = char('0' + r.body[k] % 10);
        info->layout = (r.selector & 0x80) ? 4 : 8;
        g_VZStepList.push_back(info.get());
        records.push_back(std::move(info));
    }
    {
        std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(seed, kind));
        if (s) {
            s->SetJudgeScript(&judge);
            s->Generate(seed);
            VZStep in, first;
            std::vector<VZStep> out;
            uint32_t time = 0;
            while (at + 1 < size) {
                const uint8_t op = data[at], arg = data[at + 1];
                at += 2;
                const int32_t len = int32_t(arg % 14) - 1;
                switch (op % 8) {
                case 0: s->SetMaxKeys(len); break;
                case 1:
                case 2: {
                    int32_t code = int32_t(op / 8 % 5) - 3; // -3 .. 1
                    if (code >= 0 && !records.empty())
                        code = records[arg % records.size()]->stepId;
                    if (op % 8 == 1)
                        s->Advance(code, len);
                    else
                        s->AdvancePet(code, len, arg & 0x80);
                    s->ResetInput();
                    break;
                }
                case 3: {
                    std::vector<SInputEvent> frame;
                    for (int k = 0; k < arg % 16 && at < size; ++k, ++at) {
                        SInputEvent ev;
                        ev.nType = INPUT_KEY_DOWN;
                        ev.nParam = kCodes[data[at] % (sizeof kCodes / sizeof kCodes[0])];
                        ev.nTime = time += 7;
                        frame.push_back(ev);
                    }
                    const uint32_t before = s->GetInput().count;
                    s->OnKeys(frame);
                    // A frame adds each counted key once at most.
                    if (s->GetInput().count > before + frame.size())
                        std::abort();
                    break;
                }
                case 4:
                    if (s->MatchInput() != -1 && s->GetCandidates().empty() && op & 0x80)
                        s->GetKeyCount(0);
                    break;
                case 5:
                    if (arg & 1)
                        s->SetLayoutState(uint8_t(arg >> 1) % 4);
                    else
                        s->SetReverseState(uint8_t(arg >> 1) % 4);
                    break;
                case 6:
                    s->GetDisplay(in, first);
                    s->CopyOut(out, in);
                    s->SetEightKeys(arg & 1);
                    s->IsFreeLength(len);
                    break;
                default:
                    if (!s->GetCandidates().empty()) {
                        VZStep copy = s->GetCandidates()[0];
                        s->ReverseKeys(copy, seed ^ arg, len);
                        s->MarkPetKeys(copy, seed + arg, len, arg & 0x40, arg & 0x20);
                        if (__builtin_popcount(copy.reverseMask) > 22)
                            std::abort();
                    }
                    s->ResetUsedSteps(arg % 3 == 2 ? -1 : arg % 3 == 1 ? 8 : 4);
                    break;
                }
                Check(*s);
            }
        }
    }
    g_VZStepList.clear();
    CScriptState::SetDebugOutput(nullptr);
    return 0;
}
