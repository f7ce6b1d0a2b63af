/*
 * Takes one chunk from a message, checks it against the message and the announced size, and passes
 * it to the song list manager, which holds all state between calls. The manager's progress flag,
 * not the message, decides whether a chunk is read as a first one. For 5000 bytes the messages
 * could be {2, 5000, 3000, bytes} and then {1, 2000, bytes}.
 */
#include "note/chart/ServerConfigTransfer.h"

#include <string>

#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "system/base/LogMgr.h"

namespace {
constexpr int32_t kLastChunk = 1;

void Refuse(CSongListMgr& songs, const std::string& why)
{
    songs.DropServerConfig();
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\note\\SongListMgr", __LINE__, "OnServerConfigData",
                   ("server configuration dropped: " + why).c_str());
}
} // namespace

void OnServerConfigData(CMsg* msg)
{
    CSongListMgr* songs = CSongListMgr::Get();
    if (!msg || !songs)
        return;
    int32_t state = 0;
    msg->Read(state);
    if (state == 0 || msg->HasError())
        return;
    int32_t value = 0;
    int32_t length = 0;
    msg->Read(value);
    if (!songs->IsServerConfigInProgress()) {
        msg->Read(length);
        if (msg->HasError())
            return Refuse(*songs, "the first chunk is cut short");
        if (!songs->BeginServerConfig(value))
            return Refuse(*songs, "announced size " + std::to_string(value) + " is out of range");
    } else {
        // In a later chunk the word after the state is already the length.
        length = value;
    }
    // This also catches a failed read of a later chunk's length. The sign is tested before the
    // cast to an unsigned size.
    if (msg->HasError() || length < 0 || size_t(length) > msg->GetRemaining())
        return Refuse(*songs, "chunk length " + std::to_string(length) + " does not fit the message");
    if (!songs->AddServerConfigChunk(msg->GetBody() + msg->GetReadPos(), length))
        return Refuse(*songs, "chunk of " + std::to_string(length) + " bytes passes the announced size");
    if (state != kLastChunk)
        return;
    if (songs->GetServerConfigReceived() != songs->GetServerConfigTotal())
        return Refuse(*songs, "the last chunk came before the announced size was complete");
    // The manager drops the transfer itself whether or not the write succeeds, so a failure just
    // leaves the loaded songs as they are.
    if (!songs->WriteServerConfig())
        return;
    songs->FreeAllSongs();
    // The loader keeps a configuration it already holds: forget it so the new file is read.
    songs->ClearServerConfig();
    songs->LoadServerConfig();
}
