#pragma once
// A dense chart for the judgement tests: `perMeasure` notes on lane 0 in every measure from 1 to
// `measures` (120 beats a minute: 2000 ms a measure), written over the song room's chart, and
// the recorded keys that press (or leave) each note at its stamp on a fixed-step frame loop.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "note/engine/NewNote.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyMap.h"

namespace gameplayjudgechart {

constexpr uint32_t kMeasureMs = 2000;
constexpr uint32_t kLane0Key = 0x1F;
constexpr double kTicksPerMeasure = 192.0;

// The rules script of the song list: class 4 up to a distance of 3, 3 up to 6, 2 up to 10.
inline const char kJudgeRules[] = R"(
function IsAutoPlay() return false end
local function cls(d) if d <= 3 then return 4 elseif d <= 6 then return 3 elseif d <= 10 then return 2 end return 1 end
function ChoseJudgeResult(dist, flag, lane, marked, judged, show, mode) return cls(dist), flag end
function ChoseDrumJudgeResult(dist, flag, alt) return cls(dist), flag end
function ChoseMoveupJudgeResult(dist, lane) return cls(dist) end
)";

inline void WriteDenseChart(const std::string& folder, CRoomSession& room, int measures, int perMeasure)
{
    testsupport::CChartWriter chart;
    chart.playTime[0] = chart.playTime[1] = uint32_t((measures + 2) * 2);
    chart.Add(0, 0, 10, {testsupport::NoteEvent(1000)});
    for (int m = 1; m <= measures; ++m)
        chart.Add(0, m, 2, std::vector<uint32_t>(size_t(perMeasure), testsupport::NoteEvent(1)));
    chart.Add(0, measures + 1, 10, {0});
    chart.Add(1, 1, 2, {testsupport::NoteEvent(1)});
    auto container = chart.Build();
    gameplayfixture::WriteFile(folder + "/Music/song01.ogn", container.file);
    std::memcpy(room.startBuffers[0][0], container.key.bytes, 84);
}

inline void LoadJudgeRules(CSongListMgr& songs)
{
    songs.AppendScript(kJudgeRules, std::strlen(kJudgeRules));
    songs.SetScriptReady(true);
}

// The stamp at which the chart's tick 0 reaches the judge line, from the engine's position at
// its last frame stamp once the panel's intro moves (120 beats a minute: 2000 ms a measure of
// 192 ticks).
inline uint32_t TickZeroStamp(const CNewNote& note)
{
    return note.NowStamp() - uint32_t(int64_t(note.GetPosition() * kMeasureMs / kTicksPerMeasure));
}

// The keys of the notes, in order; `press[i]` false leaves note i to pass as a miss.
class CRecordedKeys {
public:
    // `start`: the stamp of tick 0 (TickZeroStamp).
    CRecordedKeys(uint32_t start, int measures, int perMeasure, const std::vector<bool>& press)
    {
        size_t i = 0;
        for (int m = 1; m <= measures; ++m)
            for (int j = 0; j < perMeasure; ++j, ++i)
                if (i >= press.size() || press[i])
                    m_stamps.push_back(start + uint32_t(m) * kMeasureMs + uint32_t(j) * kMeasureMs / uint32_t(perMeasure));
    }
    // Presses (and lets go of) every key whose stamp the clock has reached.
    void Feed(CKeyMap& keys, uint32_t now)
    {
        while (m_next < m_stamps.size() && m_stamps[m_next] <= now) {
            SInputEvent e;
            e.nType = INPUT_KEY_DOWN;
            e.nParam = kLane0Key;
            e.nTime = m_stamps[m_next];
            keys.OnInputEvent(e);
            e.nType = INPUT_KEY_UP;
            e.nTime = m_stamps[m_next] + 10;
            keys.OnInputEvent(e);
            ++m_next;
        }
    }

private:
    std::vector<uint32_t> m_stamps;
    size_t m_next = 0;
};

} // namespace gameplayjudgechart
