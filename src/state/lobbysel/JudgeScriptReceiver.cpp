/*
 * Collects the rules script from chunk messages and appends each block to the song list manager.
 * One static STransfer carries the progress between messages: BeginRequest empties it, OnChunk
 * advances it, and Drop abandons it together with the text gathered so far. IsComplete compares
 * that record with what the manager still holds.
 */
#include "state/lobbysel/JudgeScriptReceiver.h"

#include <vector>

#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "system/base/LogMgr.h"

namespace judgescript {

namespace {
constexpr const char* kSource = ".\\state\\StateLobbySel";

struct STransfer {
    bool open = false; // a buffer exists: the total has been announced
    bool complete = false;
    int32_t total = 0;
    int32_t received = 0;
};

STransfer& Transfer()
{
    static STransfer transfer;
    return transfer;
}

bool Drop(int line, const char* why)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, line, "CStateLobbySel::OnJudgeScriptData", why);
    STransfer& t = Transfer();
    t.open = false;
    t.total = t.received = 0;
    if (CSongListMgr* songs = CSongListMgr::Get())
        songs->ClearScript();
    return false;
}
} // namespace

bool IsComplete()
{
    STransfer& t = Transfer();
    // The script lives in the song list manager: a new one (the client's next run in the same
    // process) has none, and the script is asked for again.
    const CSongListMgr* songs = CSongListMgr::Get();
    if (t.complete && (!songs || !songs->GetScriptText()))
        t = STransfer{};
    return t.complete;
}

void BeginRequest()
{
    STransfer& t = Transfer();
    if (t.complete)
        return;
    t = STransfer{};
    if (CSongListMgr* songs = CSongListMgr::Get())
        songs->ClearScript();
}

void Reset()
{
    Transfer() = STransfer{};
}

bool OnChunk(CMsg& msg)
{
    STransfer& t = Transfer();
    if (t.complete)
        return Drop(__LINE__, "a rules script chunk after the complete script is dropped");
    int32_t last = 0, value = 0;
    msg.Read(last).Read(value);
    // In the first chunk this value is the total and the length follows it; in later chunks it is
    // the length itself. A first chunk may read 0, 9000, 4000 and a last one 1, 5000.
    int32_t length = value;
    if (!t.open) {
        const int64_t limit = plat::GetSettings().GetInt("login.maxScriptBytes", kDefaultLimit);
        if (value <= 0 || value > limit)
            return Drop(__LINE__, "the rules script's total size is out of bounds");
        t.open = true;
        t.total = value;
        t.received = 0;
        msg.Read(length);
    }
    // Checked before the block is allocated, so the length can never ask for more memory than the
    // message holds. The error test also covers the earlier reads.
    if (msg.HasError() || length < 0 || static_cast<size_t>(length) > msg.GetRemaining())
        return Drop(__LINE__, "a rules script chunk is cut short");
    // Compared by subtraction: received never exceeds total, so this cannot overflow as a sum
    // could.
    if (length > t.total - t.received)
        return Drop(__LINE__, "rules script chunks pass the announced total");
    std::vector<char> block(static_cast<size_t>(length));
    if (length > 0)
        msg.ReadData(block.data(), length);
    CSongListMgr* songs = CSongListMgr::Get();
    if (songs && length > 0)
        songs->AppendScript(block.data(), block.size());
    t.received += length;
    if (last == 1) {
        t.complete = true;
        if (songs)
            songs->SetScriptReady(true);
    }
    return true;
}

} // namespace judgescript
