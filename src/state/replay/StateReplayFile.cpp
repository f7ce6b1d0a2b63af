// Reading a replay file: only a bare file name inside the record folder is opened, the bytes
// are read by the version reader, and a plimo replay asks the server for its charts as soon as
// its rounds are known.
#include <string>
#include <vector>

#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/replay/StateReplay.h"
#include "system/base/LogMgr.h"
#include "system/files/FileWin32.h"

namespace statereplayfile {

constexpr char kLogSource[] = ".\\state\\StateReplay";
constexpr char kFunction[] = "CStateReplay::ReadReplayFile";
// A replay of five long rounds stays far below this; a bigger file is not read past it.
constexpr uint32_t kMostFileBytes = 64u << 20;
constexpr uint32_t kWireSongIdBase = 0xFFFFFF;

void Warn(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, kFunction, text.c_str());
}

} // namespace statereplayfile

int CStateReplay::ReadReplayFile(const char* fileName)
{
    // The name comes from the options and, through them, from whoever wrote them: a path that
    // leaves the record folder is not opened.
    if (!replayfile::IsBareFileName(fileName)) {
        statereplayfile::Warn(std::string("the replay name \"") + (fileName ? fileName : "") +
             "\" is not a file name inside the record folder: nothing is read");
        return replayfile::READ_NOT_OPENED;
    }
    const int fileDate = replayfile::FileDate(fileName);
    const std::string path = m_baseFolder + "record\\" + fileName;
    CFileWin32 file;
    if (!file.OpenRead(path.c_str())) {
        statereplayfile::Warn("the replay file " + path + " does not open");
        return replayfile::READ_NOT_OPENED;
    }
    uint32_t size = file.GetSize();
    if (size > statereplayfile::kMostFileBytes) {
        statereplayfile::Warn("the replay file " + path + " has " + std::to_string(size) + " bytes: only the first " +
             std::to_string(statereplayfile::kMostFileBytes) + " are read");
        size = statereplayfile::kMostFileBytes;
    }
    std::vector<uint8_t> bytes(size);
    bytes.resize(size ? file.Read(bytes.data(), size) : 0);
    file.Close();
    return replayfile::ReadBytes(bytes.data(), bytes.size(), fileDate, m_data, [this](const SReplayFileData& data) {
        if (data.PlayStyle() == 2 && replayfile::AsksForPlimoCharts(data.tagNumber))
            SendPlimoChartRequest(data);
    });
}

void CStateReplay::SendPlimoChartRequest(const SReplayFileData& data)
{
    m_bChartRequestOpen = true;
    CMsg msg(kMsgPlimoCharts);
    msg.Write<uint8_t>(uint8_t(data.roundCount));
    for (uint32_t r = 0; r < data.roundCount; ++r)
        msg.Write<uint32_t>(uint32_t(data.RoundSongId(int(r))) + statereplayfile::kWireSongIdBase);
    StateNetSend(msg, 0);
}
