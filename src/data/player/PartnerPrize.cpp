// The partner prize file: blocks of "id, value, count," followed by count lines of
// "kind, type, value". Blanks, tabs and line ends are skipped everywhere, except that a line end
// ends a condition's third number.
#include "data/player/PartnerPrize.h"

#include <cstring>

#include "data/DataNet.h"
#include "data/player/PartnerTeamRecord.h"
#include "system/files/ReadDataFile.h"

namespace partnerprize {

constexpr char kSource[] = ".\\data\\PartnerPrizeTable";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A decimal number: leading sign allowed, digits up to the first other character.
int32_t Number(const std::string& token)
{
    size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+'))
        negative = token[i++] == '-';
    int64_t v = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i)
        v = (v * 10 + (token[i] - '0')) & 0xFFFFFFFFll;
    return int32_t(uint32_t(negative ? -v : v));
}

// Collects one token from `at`: blanks and tabs are skipped, a comma ends it (and is passed),
// and with `lineEnds` a line break or carriage return ends it too. The token keeps at most 259
// characters. False when the text ended before the token's end.
bool Token(const std::string& text, size_t& at, bool lineEnds, std::string& token)
{
    token.clear();
    while (at < text.size()) {
        const char c = text[at++];
        if (c == ',')
            return true;
        if (lineEnds && (c == '\n' || c == '\r') && !token.empty())
            return true;
        if (IsSpace(c))
            continue;
        if (token.size() < CPartnerPrizeTable::kTokenBytes - 1)
            token.push_back(c);
    }
    return false;
}

template <class T>
void Put(std::vector<uint8_t>& block, T v)
{
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    block.insert(block.end(), bytes, bytes + sizeof(T));
}

template <class T>
T Take(const uint8_t*& p)
{
    T v;
    std::memcpy(&v, p, sizeof(T));
    p += sizeof(T);
    return v;
}

} // namespace partnerprize

bool CPartnerPrize::CanExchange(const PartnerTeamRecord& team, uint8_t* missing) const
{
    if (missing)
        std::memset(missing, 0, kMissingFlags);
    bool ok = true;
    for (int32_t kind : kinds) {
        if (kind < 0 || kind >= kKinds)
            continue;
        const SCondition& c = conditions[kind];
        int flag = -1;
        if (c.type == 0)
            flag = team.exchange1 < c.required ? 0 : -1;
        else if (c.type == 1)
            flag = team.exchange2 < c.required ? 1 : -1;
        else if (c.type >= 2) {
            // Only the team's thirteen items have a flag byte; any other item counts as missing.
            const bool known = c.type >= kFirstItem && c.type <= kLastItem;
            const int index = known ? int(c.type - kFirstItem) : -1;
            if (!known || team.itemFlags[index] == 0)
                flag = known ? 2 + index : -2;
        }
        if (flag == -1)
            continue;
        ok = false;
        if (missing && flag >= 0)
            missing[flag] = 1;
    }
    return ok;
}

CPartnerPrizeTable::~CPartnerPrizeTable() = default;

int32_t CPartnerPrizeTable::Load(const char* path)
{
    if (!path)
        return 0;
    std::vector<uint8_t> bytes;
    if (!ReadDataFile(path, bytes)) {
        DataLogWarning(partnerprize::kSource, "CPartnerPrizeTable::Load", std::string("cannot open ") + path);
        return 0;
    }
    Parse(std::string(bytes.begin(), bytes.end()));
    return 1;
}

void CPartnerPrizeTable::Parse(const std::string& text)
{
    using namespace partnerprize;
    size_t at = 0;
    std::string token;
    for (;;) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at >= text.size())
            return;
        // The header: id, value, count, each ended by a comma.
        int32_t header[3] = {};
        for (int32_t& v : header) {
            const bool ended = Token(text, at, false, token);
            v = Number(token);
            if (!ended)
                return;
        }
        const uint8_t count = uint8_t(header[2]);
        if (count == 0)
            continue;
        std::vector<uint8_t> block;
        Put<uint8_t>(block, count);
        Put<int32_t>(block, header[0]);
        Put<int16_t>(block, int16_t(header[1]));
        bool whole = true;
        for (int i = 0; i < count && whole; ++i) {
            int32_t kind = 0, type = 0;
            whole = Token(text, at, false, token);
            kind = Number(token);
            whole = whole && Token(text, at, false, token);
            type = Number(token);
            if (!whole)
                break;
            // The third number may end with the text itself.
            Token(text, at, true, token);
            Put<int32_t>(block, kind);
            Put<int32_t>(block, type);
            Put<int16_t>(block, int16_t(Number(token)));
        }
        if (!whole) {
            DataLogWarning(kSource, "CPartnerPrizeTable::Load",
                           "the text ends inside the conditions of prize " + std::to_string(header[0]) + ": dropped");
            return;
        }
        if (CPartnerPrize* prize = MakePrize(block.data()))
            m_prizes.emplace_back(prize);
    }
}

CPartnerPrize* CPartnerPrizeTable::MakePrize(const uint8_t* block)
{
    using namespace partnerprize;
    if (!block)
        return nullptr;
    const uint8_t* p = block;
    const uint8_t count = Take<uint8_t>(p);
    const int32_t id = Take<int32_t>(p);
    const int16_t value = Take<int16_t>(p);
    auto prize = std::make_unique<CPartnerPrize>();
    for (int i = 0; i < count; ++i) {
        const int32_t kind = Take<int32_t>(p);
        const int32_t type = Take<int32_t>(p);
        const int16_t required = Take<int16_t>(p);
        if (kind < 0 || kind >= CPartnerPrize::kKinds) {
            DataLogWarning(kSource, "CPartnerPrizeTable::MakePrize",
                           "prize " + std::to_string(id) + " names condition kind " + std::to_string(kind) + ": dropped");
            return nullptr;
        }
        prize->conditions[kind] = {kind, type, uint16_t(required)};
        prize->kinds.push_back(kind);
    }
    prize->prizeId = id;
    prize->prizeValue = value;
    return prize.release();
}

const CPartnerPrize* CPartnerPrizeTable::FindPrize(int32_t prizeId) const
{
    for (const auto& prize : m_prizes)
        if (prize->prizeId == prizeId)
            return prize.get();
    return nullptr;
}
