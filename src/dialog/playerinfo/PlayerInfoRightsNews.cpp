// The servant game's news lines, countdown text, prices and the reader of one news entry.
#include <cstdio>

#include "dialog/playerinfo/PlayerInfoRights.h"
#include "net/Msg.h"

namespace {

#include "dialog/playerinfo/PlayerInfoRightsNews.inc"

constexpr size_t kNameMax = 64, kTextMax = 256; // bytes of a name and of a server text kept

// The format with each "%s" replaced in turn by the next name (the names are never formats).
std::string Fill(const char* format, const std::string& a, const std::string& b)
{
    const std::string text = format;
    std::string out;
    out.reserve(text.size() + a.size() + b.size());
    const std::string* names[2] = {&a, &b};
    size_t from = 0;
    for (int next = 0;; ++next) {
        const size_t at = text.find("%s", from);
        if (at == std::string::npos)
            break;
        out.append(text, from, at - from).append(*names[next < 2 ? next : 1]);
        from = at + 2;
    }
    return out.append(text, from, std::string::npos);
}

std::string Cut(const std::string& text, size_t limit)
{
    return text.substr(0, GbkCutLength(text.c_str(), text.size(), limit));
}

} // namespace

std::string RightsNewsLine(const SRightsNews& entry)
{
    const uint32_t type = entry.type;
    if (type < 1 || type > 50)
        return "";
    // The pranks done to the player name the master twice.
    if (type >= 31)
        return Fill(kOwnNews[type], entry.first, entry.first);
    return Fill(kOwnNews[type], entry.first, entry.second);
}

std::string RightsFriendNewsLine(const SRightsNews& entry)
{
    if (entry.type < 1 || entry.type > 9)
        return "";
    return Fill(kFriendNews[entry.type], entry.first, entry.second);
}

std::string RightsCountdownText(uint32_t seconds)
{
    // Rounded up to the next whole second before it is split, so that the seconds stay 0..59.
    const uint64_t s = uint64_t(seconds) + 1;
    char text[32];
    std::snprintf(text, sizeof(text), "%02llu:%02llu:%02llu", static_cast<unsigned long long>(s / 3600),
                  static_cast<unsigned long long>(s % 3600 / 60), static_cast<unsigned long long>(s % 60));
    return text;
}

std::string RightsName(const std::string& name)
{
    return Cut(name, kNameMax);
}

int RightsPrice(uint32_t bought)
{
    static const int kPrices[5] = {5000, 10000, 20000, 30000, 50000};
    return kPrices[bought < 4 ? bought : 4];
}

bool ReadRightsNews(CMsg* msg, bool friends, SRightsNews& entry)
{
    entry = {};
    msg->Read(entry.type);
    msg->ReadString(entry.first);
    if (friends ? entry.type <= 9 : entry.type == 4)
        msg->ReadString(entry.second);
    if (msg->HasError())
        return false;
    const size_t limit = !friends && entry.type == 10 ? kTextMax : kNameMax;
    entry.first = Cut(entry.first, limit);
    entry.second = Cut(entry.second, kNameMax);
    return true;
}
