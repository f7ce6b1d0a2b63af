/*
 * Builds a playable setting around a CVZMode and plays a song on it with made-up presses and
 * hand-moved clocks. The constructor puts the script, song, steps, clock and network client in
 * place, so a mode is started only after it. PlayTypedSong then turns the mode's offers into
 * stamped presses in the key map and calls Update once a frame. Reports reads back what the
 * recording client collected.
 */
#include "support/vz/VZModeEnv.h"

#include <cstring>
#include <map>
#include <string>

#include "note/script/ScriptState.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZSequencer.h"
#include "system/input/InputEvent.h"
#include "support/vz/VZJudgeScript.h"
#include "support/vz/VZRulesScript.h"

namespace testsupport {

CVZModeEnv::CVZModeEnv(float offset, float tempo, const char* file, INetHandler* client)
{
    CScriptState::SetDebugOutput([](const char*) {});
    const std::string script = std::string(kVZRulesScript) + kVZJudgeScript;
    songs.AppendScript(script.c_str(), script.size());
    songs.SetScriptReady(true);
    clock = new CFakeLocalTime;
    clock->now = 5000;
    if (!client) {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        client = net;
    }
    instance = std::make_unique<CInstanceMgr>(nullptr, clock, client);
    room.localSeat = 0;
    room.vzValue = 4242;
    song.SetId(kSongId);
    song.SetTempo(tempo);
    song.SetFirstBeatOffset(offset);
    song.SetPlayBars(2, 20);
    // At most 399 bytes are written: a longer name is cut, and the byte after them stays as it
    // was.
    std::strncpy(reinterpret_cast<char*>(song.bytes + 808), file, 399);
    // The list holds a pointer to the member, so later changes a test makes to song show through
    // it.
    songs.m_matchAvailable.push_back(&song);
    // Steps of one to eleven keys on four keys, and the eight-key ones.
    for (int len = 1; len <= 11; ++len) {
        // The ids of the two layouts stay apart: with three keys they run from 300 to 305 and from
        // 350 to 355.
        steps.AddRow(len * 100, len, 6);
        steps.AddRow(len * 100 + 50, len, 6, 8);
    }
}

CVZModeEnv::~CVZModeEnv()
{
    // song is destroyed before songs, so its pointer has to leave the list first.
    songs.m_matchAvailable.clear();
    CScriptState::SetDebugOutput(nullptr);
}

void CVZModeEnv::Press(uint32_t code, uint32_t stamp)
{
    SInputEvent ev;
    ev.nType = INPUT_KEY_DOWN;
    ev.nParam = code;
    ev.nTime = stamp;
    keys.GetEvents().push_back(ev);
}

void CVZModeEnv::PlayTypedSong(CVZMode& mode, int lastTypedBar, uint32_t end,
                               const std::function<uint32_t()>& frameStep, const std::function<void()>& afterFrame)
{
    const uint32_t start = mode.GetMusicStart();
    std::multimap<uint32_t, uint32_t> pending; // stamp -> code
    int typedBar = 0;
    for (uint32_t t = stamps.now; t < end;) {
        // Bars count from 1. With start 1000, t = 5600 gives 4600 / 2000 + 1 = bar 3, begun at
        // 5000; its keys get the stamps 5650, 5680 and so on, and the hit key 6980. The difference
        // is unsigned, so t must not lie before start.
        const int bar = int((t - start) / 2000) + 1;
        const uint32_t barStart = start + uint32_t(bar - 1) * 2000;
        if (bar >= 3 && bar <= lastTypedBar && bar != typedBar && t >= barStart + 600) {
            typedBar = bar;
            const auto& offered = mode.GetSequencer()->GetCandidates();
            if (!offered.empty() && mode.GetPauseBars() == 0) {
                const std::vector<SInputEvent> keys = VZTypedKeys(offered[0], barStart + 650);
                for (size_t k = 0; k < keys.size(); ++k)
                    pending.emplace(barStart + 650 + 30 * uint32_t(k), keys[k].nParam);
            }
            // The hit key is queued even if nothing was offered or the mode is pausing.
            pending.emplace(barStart + 2000 - 20, 0x39);
        }
        // Due presses enter before Update and keep their planned stamps, not the frame's time, so
        // a long frame delivers several at once, in stamp order.
        while (!pending.empty() && pending.begin()->first <= t) {
            Press(pending.begin()->second, pending.begin()->first);
            pending.erase(pending.begin());
        }
        stamps.now = t;
        clock->now = t;
        mode.Update();
        if (afterFrame)
            afterFrame();
        t += frameStep();
    }
}

std::vector<std::vector<uint8_t>> CVZModeEnv::Reports() const
{
    std::vector<std::vector<uint8_t>> out;
    if (!net)
        return out;
    for (const CMsg& m : net->m_sent)
        if (m.GetID() == 4080)
            out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    return out;
}

} // namespace testsupport
