#pragma once
// Plays a chart through a real note track: a fake clock drives the local time, recorded keys go
// through the real key map queue, and a real rules script judges and logs every distance.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "note/draw/JudgeEffects.h"
#include "note/script/JudgeScript.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteTrack.h"
#include "note/script/ScriptSlotMgr.h"
#include "note/script/ScriptState.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "support/files/ChartWriter.h"
#include "system/input/KeyMap.h"

namespace notetest {

// Classes by distance; every distance is logged as "lane:distance".
inline const char kRules[] = R"(
log = ''
function IsAutoPlay() return false end
local function cls(d) if d <= 3 then return 4 elseif d <= 6 then return 3 elseif d <= 10 then return 2 end return 1 end
function ChoseJudgeResult(dist, flag, lane, marked, judged, show, mode)
  log = log .. string.format('%d:%d ', lane, dist)
  return cls(dist), flag
end
function ChoseDrumJudgeResult(dist, flag, alt)
  log = log .. string.format('d:%d ', dist)
  return cls(dist), flag
end
function ChoseMoveupJudgeResult(dist, lane)
  log = log .. string.format('m%d:%d ', lane, dist)
  if lane == 6 then if dist <= 3 then return 5 end return 2 end
  return cls(dist)
end
)";

// At 150 beats a minute from the start position -192: the ms of a tick, plus `lateMs`.
inline uint32_t At(int tick, int lateMs = 0) { return static_cast<uint32_t>(1600 + tick * 25 / 3 + lateMs); }

struct SKey {
    uint32_t stamp; // ms after the start of play
    int code;       // lane scan code
    bool down;
};

class Harness {
public:
    plat::clock::FakeTimeSource clock{5000};
    std::unique_ptr<ILocalTime> local{CreateLocalTime(&clock)};
    CNoteContextValues room;
    CKeyMap keys;
    CScriptSlotMgr slots;
    CSongListMgr songs;
    CNoteTrack track;
    CNewNote* note = nullptr;
    uint32_t start = 0;

    explicit Harness(uint8_t keyStyle, const char* rules = kRules)
    {
        CScriptState::SetDebugOutput([](const char*) {});
        room.keyStyle = keyStyle;
        INoteContext::Set(&room);
        if (rules) {
            songs.AppendScript(rules, std::strlen(rules));
            songs.SetScriptReady(true);
        }
        for (uint32_t code : {0x1Fu, 0x20u, 0x21u, 0x39u, 0x24u, 0x25u, 0x26u, 0x2Au, 0x36u})
            keys.Bind(code, code);
        track.SetKeyMap(&keys);
    }
    ~Harness()
    {
        track.DestroyNote();
        INoteContext::Set(nullptr);
        CScriptState::SetDebugOutput(nullptr);
    }

    bool Load(const testsupport::CChartWriter& w, SNoteLoadInput in = {})
    {
        track.CreateNote();
        note = track.GetNote();
        note->SetLocalTime(local.get());
        in.keyStyle = room.keyStyle;
        in.gameMode = room.gameMode;
        note->SetLoadInput(in);
        auto c = w.Build();
        return note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key);
    }

    // Starts play with the intro already over, so that play starts at this very frame.
    void StartWithoutIntro()
    {
        note->Effects().SetPhase(4);
        start = clock.NowMs();
        note->StartPlay(0);
        Frame();
    }

    // Starts play through the intro (empty word lists end after one frame interval each) and
    // takes the first frame of play as the start.
    void StartWithIntro()
    {
        note->StartPlay(0);
        Frame();
        while (note->Effects().GetPhase() != 4) {
            clock.Advance(100);
            Frame();
        }
        clock.Advance(100);
        start = clock.NowMs();
        Frame();
    }

    void Frame()
    {
        local->Tick();
        track.Update(true);
    }

    // Frames of the given steps (cycled) until `until` ms after the start; each key reaches the
    // queue in the first frame at or after its stamp.
    void Play(const std::vector<SKey>& script, const std::vector<uint32_t>& steps, uint32_t until)
    {
        size_t next = 0, step = 0;
        uint32_t t = clock.NowMs() - start;
        while (t < until) {
            t += steps[step++ % steps.size()];
            while (next < script.size() && script[next].stamp <= t) {
                const SKey& k = script[next++];
                keys.OnInputEvent(SInputEvent{k.down ? uint32_t(INPUT_KEY_DOWN) : uint32_t(INPUT_KEY_UP),
                                              static_cast<uint32_t>(k.code), 0, start + k.stamp});
            }
            clock.Set(start + t);
            Frame();
        }
    }

    std::string Log() { return CScriptSlotMgr::Get()->GetGlobalString(note->Script().GetSlot(), "log"); }
};

} // namespace notetest
