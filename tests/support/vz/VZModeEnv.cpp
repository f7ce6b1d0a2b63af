#include "support/vz/VZModeEnv.h"

#include <cstring>
#include <string>

#include "note/script/ScriptState.h"
#include "system/input/InputEvent.h"
#include "support/vz/VZRulesScript.h"

namespace testsupport {

const char kVZJudgeScript[] = R"(
m_currPanjung = 4
function initPanjung() m_currPanjung = 4 end
function updatePanjung(p)
  local d = p
  if 1 - p < d then d = 1 - p end
  if d < 0.03 then m_currPanjung = 0
  elseif d < 0.06 then m_currPanjung = 1
  elseif d < 0.1 then m_currPanjung = 2
  elseif d < 0.2 then m_currPanjung = 3
  else m_currPanjung = 4 end
end
function perfect() return m_currPanjung == 0 end
function great() return m_currPanjung == 1 end
function cool() return m_currPanjung == 2 end
function bad() return m_currPanjung == 3 end
function miss() return m_currPanjung == 4 end
function setmiss() m_currPanjung = 4 return 4 end
function isInvalidIndex(r) return r == -1 end
)";

CVZModeEnv::CVZModeEnv(float offset, float tempo, const char* file)
{
    CScriptState::SetDebugOutput([](const char*) {});
    const std::string script = std::string(kVZRulesScript) + kVZJudgeScript;
    songs.AppendScript(script.c_str(), script.size());
    songs.SetScriptReady(true);
    clock = new CFakeLocalTime;
    clock->now = 5000;
    net = new CFakeNetHandler;
    net->SetConnected(true);
    instance = std::make_unique<CInstanceMgr>(nullptr, clock, net);
    room.localSeat = 0;
    room.vzValue = 4242;
    song.SetId(kSongId);
    song.SetTempo(tempo);
    song.SetFirstBeatOffset(offset);
    song.SetPlayBars(2, 20);
    std::strncpy(reinterpret_cast<char*>(song.bytes + 808), file, 399);
    songs.m_matchAvailable.push_back(&song);
    // Steps of one to eleven keys on four keys, and the eight-key ones.
    for (int len = 1; len <= 11; ++len) {
        steps.AddRow(len * 100, len, 6);
        steps.AddRow(len * 100 + 50, len, 6, 8);
    }
}

CVZModeEnv::~CVZModeEnv()
{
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

std::vector<std::vector<uint8_t>> CVZModeEnv::Reports() const
{
    std::vector<std::vector<uint8_t>> out;
    for (const CMsg& m : net->m_sent)
        if (m.GetID() == 4080)
            out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    return out;
}

} // namespace testsupport
