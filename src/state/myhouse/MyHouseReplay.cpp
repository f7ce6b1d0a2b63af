#include "state/myhouse/MyHouseReplay.h"

#include <cstdint>

#include "note/replay/ReplayFileLayout.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/base/LogMgr.h"
#include "system/files/FileWin32.h"

namespace {

void LogReplay(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMyHouse::kSource, __LINE__, "CStateMyHouse::StartReplay", text.c_str());
}

} // namespace

int ReplayStateOfFile(const std::string& path)
{
    CFileWin32 file;
    if (!file.OpenRead(path.c_str())) {
        LogReplay("the replay file cannot be opened: the first replay state");
        return CStateMyHouse::kStateReplay;
    }
    char tag[replayfile::kTagSize] = {};
    if (file.Read(tag, sizeof tag) != sizeof tag) {
        LogReplay("the replay file is shorter than its tag");
        return CStateMyHouse::kStateReplay;
    }
    const int number = replayfile::TagNumber(tag);
    if (number < CStateMyHouse::kReplayFirstTag || number > CStateMyHouse::kReplayLastTag)
        return CStateMyHouse::kStateReplay;
    uint8_t block[replayfile::kRoomBlockSize] = {};
    if (file.Read(block, sizeof block) != sizeof block) {
        LogReplay("the replay file is shorter than its header: the first replay state");
        return CStateMyHouse::kStateReplay;
    }
    return block[CStateMyHouse::kReplayStyleOffset] == 1 ? CStateMyHouse::kStateReplayStyle2 : CStateMyHouse::kStateReplay;
}
