/*
 * Parses the event desk's three list messages in a shared pattern: a leading status decides
 * whether a list follows, the entries go into a local list, and the caller's data is replaced only
 * once the whole body has been read without a stream error. A short or damaged message therefore
 * never leaves a half-filled list on screen. The readers differ in detail: the match reader also
 * reverses the order and sums the flowers.
 */
#include "dialog/popups/EventLists.h"

#include <algorithm>

#include "net/Msg.h"
#include "system/base/LogMgr.h"

namespace eventdesk {

namespace {
std::string ReadName(CMsg& msg)
{
    // A longer name is cut to its buffer's 127 bytes at a character boundary, not refused.
    std::string text;
    msg.ReadString(text);
    text.resize(GbkCutLength(text.data(), text.size(), kNameSize - 1));
    // Text after an embedded zero byte is dropped, so "AB\0CD" is kept as "AB".
    const size_t end = text.find('\0');
    if (end != std::string::npos)
        text.resize(end);
    return text;
}

// A count from the server: negative counts are none; every entry is read, 128 kept.
int32_t ReadCount(CMsg& msg)
{
    int32_t n = 0;
    msg.Read(n);
    return n < 0 ? 0 : n;
}

void LogDamaged(const char* what)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(0, __FILE__, __LINE__, "eventdesk", what);
}
} // namespace

EMatchRead ReadMatchList(CMsg& msg, SMatchList& out)
{
    int32_t seconds = 0, result = 0;
    msg.Read(seconds);
    if (msg.HasError())
        return EMatchRead::Damaged;
    if (seconds == -1)
        return EMatchRead::NothingFollows;
    msg.Read(result);
    // If reading the result fails and leaves it 0, the code goes on, but the loop does not run and
    // the check after it returns Damaged.
    if (result != 0)
        return msg.HasError() ? EMatchRead::Damaged : EMatchRead::NobodyPlays;
    const int32_t n = ReadCount(msg);
    SMatchList list;
    list.signUpSeconds = seconds;
    // Each entry takes at least 28 bytes: a count beyond the body stops at its end.
    for (int32_t i = 0; i < n && !msg.HasError(); ++i) {
        SMatch m;
        msg.Read(m.id);
        m.contestant1 = ReadName(msg);
        m.contestant2 = ReadName(msg);
        m.third = ReadName(msg);
        msg.Read(m.start).Read(m.state).Read(m.flowers1).Read(m.flowers2);
        m.winner = ReadName(msg);
        if (msg.HasError())
            break;
        // Entries past the limit are still read, so damage behind them is noticed. With 200
        // matches the first 128 are kept, yet a body that ends in entry 150 rejects them all.
        if (list.matches.size() < kMaxEntries)
            list.matches.push_back(std::move(m));
    }
    if (msg.HasError()) {
        LogDamaged("61003: the match list ends early; kept the previous list");
        return EMatchRead::Damaged;
    }
    // The last match kept moves to the front, so row order is the reverse of message order.
    std::reverse(list.matches.begin(), list.matches.end());
    // The cast widens the sum before the addition: two counts of 2,000,000,000 give 4,000,000,000,
    // which an int32_t cannot hold. Only the kept matches are summed.
    for (const SMatch& m : list.matches)
        list.flowerTotal += int64_t(m.flowers1) + m.flowers2;
    out = std::move(list);
    return EMatchRead::Ok;
}

bool ReadBettors(CMsg& msg, int32_t& flowerTotal, std::vector<SBettor>& out)
{
    int32_t result = 0, total = 0;
    msg.Read(result);
    if (result != 0 || msg.HasError())
        return false;
    msg.Read(total);
    const int32_t n = ReadCount(msg);
    std::vector<SBettor> list;
    for (int32_t i = 0; i < n && !msg.HasError(); ++i) {
        SBettor b;
        msg.Read(b.value);
        b.supported = ReadName(msg);
        b.bettor = ReadName(msg);
        msg.Read(b.flowers);
        if (!msg.HasError() && list.size() < kMaxEntries)
            list.push_back(std::move(b));
    }
    if (msg.HasError()) {
        LogDamaged("61008: the bettor list ends early; kept the previous list");
        return false;
    }
    // Total and list change together, after the last error check, so they stay from the same
    // message.
    flowerTotal = total;
    out = std::move(list);
    return true;
}

bool ReadGifts(CMsg& msg, std::vector<SGift>& out)
{
    int32_t result = 0;
    msg.Read(result);
    if (result != 0 || msg.HasError())
        return false;
    const int32_t n = ReadCount(msg);
    std::vector<SGift> list;
    for (int32_t i = 0; i < n && !msg.HasError(); ++i) {
        SGift g;
        g.first = ReadName(msg);
        msg.Read(g.state);
        g.winner = ReadName(msg);
        g.supported = ReadName(msg);
        msg.Read(g.flowers);
        if (!msg.HasError() && list.size() < kMaxEntries)
            list.push_back(std::move(g));
    }
    if (msg.HasError()) {
        LogDamaged("61010: the gift list ends early; kept the previous list");
        return false;
    }
    out = std::move(list);
    return true;
}

} // namespace eventdesk
