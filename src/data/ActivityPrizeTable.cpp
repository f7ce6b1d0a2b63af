/*
 * Keeps the activity catalogue and the activity status records behind one global table pointer.
 * The catalogue travels from the download buffer to disk through SaveFile, then from disk into
 * m_image, and from there into the dialog's list. Status records are read from a message by
 * ReadStatus, stored by Append or ApplyStatus, and looked up by kind through FindValue. Prize
 * flags arrive separately by net message.
 */
#include "data/ActivityPrizeTable.h"

#include <cstdio>
#include <fstream>

#include "data/ActPrizeFile.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"

namespace {
CActivityPrizeTable* g_pActivityPrizeTable = nullptr;

constexpr const char* kTableSource = ".\\data\\ActivityPrizeTable";

void TableLog(ELogEventType type, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(type, kTableSource, __LINE__, function, text.c_str());
}

// The activities dialog's reading of the catalogue: per tier the items by sex, the two needs that
// decide the prize kind (the tier's two trailing values) and the points.
ActivityList ToActivityList(const std::vector<ActivityPrizeEntry>& entries)
{
    ActivityList list;
    list.reserve(entries.size());
    for (const ActivityPrizeEntry& e : entries) {
        SActivityEntry a;
        a.name = e.title;
        a.startDate = e.startDate;
        a.endDate = e.endDate;
        a.levelLimit = e.levelLimit;
        a.kind = e.kind;
        a.firstHour = e.startHour;
        a.lastHour = e.endHour;
        a.prizes.reserve(e.tiers.size());
        for (const ActivityPrizeTier& t : e.tiers) {
            SActPrizeEntry p;
            p.maleItem = t.maleItem;
            p.femaleItem = t.femaleItem;
            p.firstNeed = t.trailing[0];
            p.secondNeed = t.trailing[1];
            p.points = t.points;
            a.prizes.push_back(p);
        }
        list.push_back(std::move(a));
    }
    return list;
}
} // namespace

// The table created last is the one Get returns.
CActivityPrizeTable::CActivityPrizeTable() { g_pActivityPrizeTable = this; }

CActivityPrizeTable::~CActivityPrizeTable()
{
    // An older table that dies after a newer one was created must not take the newer one's
    // registration away.
    if (g_pActivityPrizeTable == this)
        g_pActivityPrizeTable = nullptr;
}

CActivityPrizeTable* CActivityPrizeTable::Get() { return g_pActivityPrizeTable; }

void CActivityPrizeTable::LoadDefault()
{
    LoadActAddPrizeFile(kActPrizeFileName);
}

void CActivityPrizeTable::LoadActAddPrizeFile(const std::string& path)
{
    // Opened at its end so that tellg gives the size; the seek to 0 below is needed before
    // reading.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return; // no catalogue yet: the next 2088 asks for it
    // The server's download is refused above this size, so a larger file is none of its.
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1, which passes this test and is caught by the size check before the
    // read.
    if (size > kActPrizeFileLimit) {
        TableLog(LOG_WARNING, "LoadActAddPrizeFile", "the activity catalogue is too large to be the server's: " + path);
        return;
    }
    std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
    in.seekg(0);
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        TableLog(LOG_WARNING, "LoadActAddPrizeFile", "the activity catalogue could not be read: " + path);
        return;
    }
    // From here on the old catalogue is replaced, even by an image that ends early; the returns
    // above leave it as it was.
    if (!ReadActivityPrizeImage(bytes.data(), bytes.size(), m_image)) {
        TableLog(LOG_WARNING, "LoadActAddPrizeFile",
                 "the activity catalogue ends early; the " + std::to_string(m_image.entries.size()) +
                     " activities read whole are kept and the file is asked for again");
        // With an empty version the lobby's file name link reports no catalogue, although the
        // complete activities stay usable.
        m_image.version.clear();
    }
    // Derived from m_image, so it must be rebuilt whenever the image changes.
    m_activities = ToActivityList(m_image.entries);
}

bool CActivityPrizeTable::SaveFile()
{
    // The bytes are moved out and the buffer reset before the file is opened, so a failed write
    // also lets the next chunk start a new file.
    const std::vector<uint8_t> file = std::move(ActPrizeBuffer().data);
    ActPrizeBuffer() = SActPrizeBuffer{};
    FILE* out = std::fopen(kActPrizeFileName, "wb");
    if (!out) {
        TableLog(LOG_WARNING, "SaveFile", "the activity catalogue could not be written");
        return false;
    }
    const bool whole = file.empty() || std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Closed even after a short write. The result counts, because buffered bytes may fail to reach
    // the disk only at this point. On false, OnActPrizeFileChunk skips the loader.
    const bool closed = std::fclose(out) == 0;
    if (!whole || !closed) {
        TableLog(LOG_WARNING, "SaveFile", "the activity catalogue could not be written whole");
        return false;
    }
    return true;
}

void CActivityPrizeTable::OnNetMsg(CMsg* msg)
{
    if (msg && msg->GetID() == 2121)
        OnPrizeFlags(msg);
}

void CActivityPrizeTable::OnPrizeFlags(CMsg* msg)
{
    uint8_t flag = 0;
    msg->Read(flag);
    // Read into a local first, so a message cut after two of the four flags leaves m_prizeFlags
    // unchanged.
    std::array<uint8_t, 4> flags = {};
    if (!msg->HasError() && flag != 0)
        for (uint8_t& f : flags)
            msg->Read(f);
    if (msg->HasError()) {
        TableLog(LOG_WARNING, "OnPrizeFlags", "a prize flags message cut short is ignored");
        return;
    }
    // A leading zero means no flags follow, and the earlier ones stay.
    if (flag != 0)
        m_prizeFlags = flags;
}

bool CActivityPrizeTable::ReadStatus(CMsg& msg, SActivityStatus& out)
{
    SActivityStatus s;
    msg.Read(s.kind);
    // Kinds below 2, negative ones included, carry a single value; from 2 on there are two fields.
    // `out` is written only after a complete read.
    if (s.kind < 2)
        msg.Read(s.value);
    else
        msg.Read(s.a).Read(s.b);
    if (msg.HasError())
        return false;
    out = s;
    return true;
}

void CActivityPrizeTable::Append(const SActivityStatus& status)
{
    // Once the list is full, further records are dropped without notice.
    if (m_status.size() < kMaxRecords)
        m_status.push_back(status);
}

// An even kind restarts the list, and an odd one takes the place after it. Kinds 0, 3, 5, 4 in
// turn give the lists 0, then 0 3, then 0 5, then 4. This function alone never builds more than
// two records.
bool CActivityPrizeTable::ApplyStatus(const SActivityStatus& status)
{
    const bool even = status.kind % 2 == 0;
    if (even) {
        m_status.clear();
        m_status.push_back(status);
        return true;
    }
    // Even negative kinds were already taken above, so this refuses the odd ones, such as -1.
    if (status.kind < 0)
        return false;
    switch (m_status.size()) {
    case 0: m_status.push_back(status); return true;
    case 1:
        // A lone odd record is replaced, not paired: 3 followed by 5 leaves just 5.
        if (m_status[0].kind % 2 != 0)
            m_status.clear();
        m_status.push_back(status);
        return true;
    case 2: m_status[1] = status; return true;
    // A list of three or more records refuses odd kinds and stays as it is.
    default: return false;
    }
}

// The first record of the kind wins. `value` may be null when the caller only asks whether one
// exists, and it is not written on a miss.
bool CActivityPrizeTable::FindValue(int32_t kind, int32_t* value) const
{
    for (const SActivityStatus& s : m_status)
        if (s.kind == kind) {
            if (value)
                *value = s.value;
            return true;
        }
    return false;
}
