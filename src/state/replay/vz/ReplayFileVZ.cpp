#include "state/replay/vz/ReplayFileVZ.h"

#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "state/replay/ReplayByteCursor.h"
#include "state/replay/ReplayFileReader.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "system/base/LogMgr.h"

namespace replayfilevz {

constexpr char kLogSource[] = ".\\state\\StateReplay_VZ";
constexpr char kFunction[] = "CStateReplay_VZ::ReadReplayFile";
constexpr int kFirstStepListTag = 8;
constexpr int kFirstMonsterTag = 9;
constexpr size_t kMonsterRecordSize = 5;

void Warn(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, kFunction, text.c_str());
}

using replayfile::CByteCursor;

// A count of records of `size` bytes, cut to what the bytes left hold (`cut` says whether it was).
uint32_t RecordCount(CByteCursor& in, size_t size, const char* what, bool& cut)
{
    const uint32_t said = in.U32();
    const uint32_t n = in.Count(said, size, what);
    cut = n < said;
    return n;
}

// After the whole records of a cut count, the bytes left are the start of the record the file
// was cut inside: nothing after it is read, as in a file that ends there.
void EndAtCutRecord(CByteCursor& in, bool cut)
{
    if (cut)
        in.Skip(in.Left());
}

void ReadStepRecords(CByteCursor& in, std::vector<SReplayStepRecord>& out)
{
    bool cut = false;
    out.resize(RecordCount(in, vzreplayfile::kStepRecordSize, "sequence record", cut));
    for (SReplayStepRecord& r : out)
        in.Bytes(r.bytes, sizeof r.bytes);
    EndAtCutRecord(in, cut);
}

void ReadStepLists(CByteCursor& in, SVZReplayFileData& out)
{
    out.hasStepLists = true;
    // Every list holds at least its own count; lists past the file's end are not made.
    const uint32_t lists = in.Count(in.U32(), 4, "sequence list");
    for (uint32_t i = 0; i < lists && !in.AtEnd(); ++i)
        ReadStepRecords(in, out.stepLists.emplace_back());
    ReadStepRecords(in, out.stepList);
}

// The normal style's seat records of every round and player: read and dropped. Each group
// holds at least its seat and its count, so a huge round count ends with the file.
void SkipSeatGroups(CByteCursor& in, uint32_t rounds, uint32_t players)
{
    if (players == 0)
        return;
    for (uint32_t r = 0; r < rounds && !in.AtEnd(); ++r)
        for (uint32_t i = 0; i < players && !in.AtEnd(); ++i) {
            in.U32();
            bool cut = false;
            const uint32_t n = RecordCount(in, vzreplayfile::kSeatRecordSize, "seat record", cut);
            in.Skip(size_t(n) * vzreplayfile::kSeatRecordSize);
            EndAtCutRecord(in, cut);
        }
}

// A block cut short keeps what was read before the cut; one whose seat itself is cut is none.
void ReadPlayers(CByteCursor& in, int tag, int fileDate, SVZReplayFileData& out)
{
    const replayfile::SPlayerBlockLayout layout = vzreplayfile::PlayerBlockLayout(tag, fileDate);
    const uint32_t count = out.PlayerCount();
    for (uint32_t i = 0; i < count && !in.AtEnd(); ++i) {
        const uint32_t seat = in.U32();
        if (in.WasCut())
            return;
        SReplayPlayer block = replayfile::FreshPlayerBlock();
        uint8_t noPetDance = 0;
        replayfile::ReadPlayerBlock(in, layout, false, block, noPetDance);
        if (seat >= uint32_t(SVZReplayFileData::kSeats)) {
            Warn("the player block of seat " + std::to_string(seat) + " is read and dropped");
            continue;
        }
        if (in.WasCut())
            Warn("the file ends inside the player block of seat " + std::to_string(seat) + ": what was read is kept");
        if (out.players[seat])
            Warn("a second player block of seat " + std::to_string(seat) + " takes the seat");
        auto record = std::make_unique<CPlayerInfo>();
        replayplayer::ToRecord(block, *record, {false});
        out.players[seat] = std::move(record);
    }
}

// The reading itself; false when the file is refused (already logged). A file that ends early
// is read as far as it goes: the reads past its end give nothing, counts are cut to the bytes
// left, and what was read before the cut is kept.
bool Read(CByteCursor& in, int fileDate, SVZReplayFileData& out)
{
    in.Bytes(out.tag, replayfile::kTagSize);
    out.tag[replayfile::kTagSize] = 0;
    out.tagNumber = vzreplayfile::AcceptedTag(out.tag);
    const int tag = out.tagNumber;
    if (!tag) {
        Warn("the file's tag is not one of the nine replay versions of the second play style");
        return false;
    }
    in.Bytes(out.room, sizeof out.room);
    out.roundCount = in.U32();
    if (out.Mode() > vzreplayfile::kLastMode) {
        Warn("mode " + std::to_string(out.Mode()) + " has no screen");
        return false;
    }
    if (out.PlayerCount() > uint32_t(SVZReplayFileData::kSeats)) {
        Warn("player count " + std::to_string(out.PlayerCount()) + " is more than six");
        return false;
    }
    if (vzreplayfile::HasStepLists(tag, out.PlayStyle()))
        ReadStepLists(in, out);
    else
        SkipSeatGroups(in, out.roundCount, out.PlayerCount());
    bool cut = false;
    out.events.resize(RecordCount(in, sizeof(SReplayEvent), "event", cut));
    for (SReplayEvent& e : out.events)
        in.Bytes(&e, sizeof e);
    EndAtCutRecord(in, cut);
    if (tag >= kFirstMonsterTag)
        in.Skip(kMonsterRecordSize);
    ReadPlayers(in, tag, fileDate, out);
    if (in.WasCut() || in.WasOverCount())
        Warn("the file ends before its layout does: what it holds is kept");
    return true;
}

} // namespace replayfilevz

SVZReplayFileData::SVZReplayFileData() = default;
SVZReplayFileData::~SVZReplayFileData() = default;

void SVZReplayFileData::Clear()
{
    std::memset(tag, 0, sizeof tag);
    tagNumber = 0;
    std::memset(room, 0, sizeof room);
    roundCount = 0;
    hasStepLists = false;
    stepLists.clear();
    stepList.clear();
    events.clear();
    for (auto& p : players)
        p.reset();
}

uint32_t SVZReplayFileData::RoomWord(size_t at) const
{
    uint32_t v = 0;
    if (at + 4 <= sizeof room)
        std::memcpy(&v, room + at, 4);
    return v;
}

namespace vzreplayfile {

int AcceptedTag(const char* tag12)
{
    const int n = replayfile::TagNumber(tag12);
    return n >= kFirstTag && n <= kLastTag ? n : 0;
}

bool HasStepLists(int tag, uint8_t playStyle)
{
    return playStyle == 1 || (tag >= replayfilevz::kFirstStepListTag && playStyle == 2);
}

replayfile::SPlayerBlockLayout PlayerBlockLayout(int tag, int fileDate)
{
    replayfile::SPlayerBlockLayout l = replayfile::PlayerBlockLayout(tag, fileDate);
    l.petItems = 13;
    l.clampField16 = false;
    l.petOutFlag = false;
    return l;
}

int ReadBytes(const uint8_t* data, size_t size, int fileDate, SVZReplayFileData& out)
{
    out.Clear();
    replayfile::CByteCursor in(data, size, &replayfilevz::Warn);
    if (replayfilevz::Read(in, fileDate, out))
        return READ_OK;
    const bool unknownTag = out.tagNumber == 0;
    out.Clear();
    return unknownTag ? READ_UNKNOWN_TAG : READ_REFUSED;
}

} // namespace vzreplayfile
