#include "note/replay/ReplayFileLayout.h"

#include <cstring>

namespace replayfile {

namespace {

// One row per tag. Counts that depend on the file date are marked -1 and filled in below.
struct STagRow {
    bool wideProfileValue, wideProfileByte;
    int bodyItems;
    bool hasPet, petGrowthByte;
    int petItems;
    bool hasBaby, wideField16, clampField16, wideField18, byteField21, hasField22, hasField23, hasField25,
        petOutFlag;
};

// clang-format off
constexpr STagRow kTagRows[kLastTag] = {
    //  f4     f6     f9  pet    growth items baby   f16w   f16c   f18w   f21b   f22    f23    f25    out
    {true,  true,  15, false, false, 13,  false, true,  false, true,  true,  false, false, false, true },  // 1
    {true,  true,  15, false, false, 13,  false, true,  false, true,  true,  false, false, false, true },  // 2
    {true,  true,  15, true,  false, 13,  false, true,  false, true,  true,  false, false, false, false}, // 3
    {true,  true,  15, true,  false, 13,  false, false, false, true,  true,  false, false, false, false}, // 4
    {true,  true,  15, true,  false, 13,  false, false, false, true,  false, true,  true,  false, true },  // 5
    {false, false, 15, true,  false, 13,  false, false, false, false, false, true,  true,  false, true },  // 6
    {false, false, 15, true,  true,  -1,  false, false, false, false, false, true,  true,  true,  true },  // 7
    {false, false, 15, true,  true,  -1,  false, false, false, false, false, true,  true,  true,  true },  // 8
    {false, false, 15, true,  true,  -1,  false, false, false, false, false, true,  true,  true,  true },  // 9
    {false, false, 15, true,  true,  -1,  true,  false, false, false, false, true,  false, true,  true },  // 10
    {false, false, 12, true,  true,  -1,  true,  false, false, false, false, true,  true,  true,  true },  // 11
    {false, false, -1, true,  true,  -1,  true,  false, false, false, false, true,  true,  true,  true },  // 12
    {false, false, 21, true,  true,  -1,  true,  false, true,  false, false, true,  true,  true,  true },  // 13
};
// clang-format on

// Tag 12 grew its body item list three times while its tag stayed.
int Tag12BodyItems(int fileDate)
{
    if (fileDate <= 121219)
        return 15;
    if (fileDate <= 130129)
        return 16;
    if (fileDate <= 130424)
        return 20;
    return 21;
}

// The block offsets of the fields after the 12 bytes the old layout lacks; the pads at 315,
// 326 and 327 between them are not fields.
struct SMovedField {
    size_t at;
    size_t size;
};
constexpr SMovedField kMovedFields[] = {
    {188, 4},  // event count
    {192, 20}, // song id of each round
    {212, 24}, // seats in recording order
    {236, 72}, // stage position of each seat
    {308, 1},  // step count
    {309, 6},  // pair slot of each seat
    {316, 4},  // start offset
    {320, 6},  // seat flags
    {328, 48}, // the rest of the block
};
constexpr size_t kOldLayoutGap = kRoomBlockSize - kOldRoomBlockSize;

} // namespace

int FileDate(const char* fileName)
{
    if (!fileName)
        return 0;
    int date = 0;
    for (int i = 0; i < 6 && fileName[i] >= '0' && fileName[i] <= '9'; ++i)
        date = date * 10 + (fileName[i] - '0');
    return date;
}

int TagNumber(const char* tag12)
{
    if (!tag12 || std::memcmp(tag12, "REPLAY0000", 10) != 0)
        return 0;
    const char a = tag12[10], b = tag12[11];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return 0;
    const int n = (a - '0') * 10 + (b - '0');
    return n >= kFirstTag && n <= kLastTag ? n : 0;
}

bool HasOldRoomBlock(int tag, int fileDate)
{
    if (tag <= 6)
        return true;
    if (tag == 7)
        return fileDate <= 81218;
    if (tag == 8)
        return fileDate <= 81229;
    return false;
}

void MoveOldRoomBlock(const uint8_t (&old)[kOldRoomBlockSize], uint8_t (&block)[kRoomBlockSize])
{
    std::memcpy(block, old, kOldRoomBlockSize);
    for (const SMovedField& f : kMovedFields)
        std::memmove(block + f.at, old + f.at - kOldLayoutGap, f.size);
}

SPlayerBlockLayout PlayerBlockLayout(int tag, int fileDate)
{
    SPlayerBlockLayout l;
    if (tag < kFirstTag || tag > kLastTag)
        return l;
    const STagRow& r = kTagRows[tag - 1];
    l.wideProfileValue = r.wideProfileValue;
    l.wideProfileByte = r.wideProfileByte;
    l.bodyItems = r.bodyItems >= 0 ? r.bodyItems : Tag12BodyItems(fileDate);
    l.hasPet = r.hasPet;
    l.petGrowthByte = r.petGrowthByte;
    l.petItems = r.petItems >= 0 ? r.petItems : (fileDate <= 81218 ? 12 : 13);
    l.hasBaby = r.hasBaby;
    l.wideField16 = r.wideField16;
    l.clampField16 = r.clampField16;
    l.wideField18 = r.wideField18;
    l.byteField21 = r.byteField21;
    l.hasField22 = r.hasField22;
    l.hasField23 = r.hasField23;
    l.hasField25 = r.hasField25;
    l.petOutFlag = r.petOutFlag;
    return l;
}

} // namespace replayfile
