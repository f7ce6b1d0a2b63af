/*
 * Reads a song's monster values out of the raw bytes of its record. The look-up by id finds the
 * record in the normal song list, then copies the tier's 4 bytes at an offset asked from the
 * settings on each read. A song that is found with a tier out of range still counts as success,
 * with the value 0.
 */
#include "system/services/MonsterSongValues.h"

#include <cstring>
#include <string>

#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/Settings.h"
#include "system/base/LogMgr.h"

namespace monsterhunt {

int64_t MonsterValuesOffset()
{
    const int64_t offset = plat::GetSettings().GetInt(kMonsterValuesOffsetKey, kDefaultMonsterValuesOffset);
    // Three 4-byte values take 12 bytes, so in a 756-byte record the largest offset accepted is
    // 744.
    if (offset >= 0 && offset <= int64_t(SSongRecord::kSize) - 12)
        return offset;
    static bool logged = false;
    if (!logged) {
        logged = true;
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, ".\\system\\services\\MonsterSongValues", __LINE__, "MonsterValuesOffset",
                       ("song monster values at " + std::to_string(offset) + " lie outside the record: " +
                        std::to_string(kDefaultMonsterValuesOffset) + " is used")
                           .c_str());
    }
    return kDefaultMonsterValuesOffset;
}

uint32_t MonsterValueOf(const SSongRecord& record, int32_t tier)
{
    if (tier < 0 || tier > 2)
        return 0;
    uint32_t value = 0;
    // With the default offset, tier 2 is read at 508 + 8 = 516. Copying bytes also works at an
    // offset that is not a multiple of 4.
    std::memcpy(&value, record.bytes + MonsterValuesOffset() + 4 * tier, sizeof value);
    return value;
}

bool SongMonsterValue(int32_t songId, int32_t tier, uint32_t* value)
{
    CSongListMgr* songs = CSongListMgr::Get();
    const SSongRecord* record =
        songs ? CSongListMgr::FindSongById(songId, songs->m_songs[CSongListMgr::MODE_NORMAL]) : nullptr;
    if (!record)
        return false;
    if (value)
        *value = MonsterValueOf(*record, tier);
    return true;
}

} // namespace monsterhunt
