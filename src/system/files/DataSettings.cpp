#include "system/files/DataSettings.h"

#include "platform/Settings.h"

namespace datasettings {
namespace {
uint32_t Get(const char* key, uint32_t def)
{
    return static_cast<uint32_t>(plat::GetSettings().GetInt(key, def));
}
} // namespace

uint32_t DescrambleMultiplier() { return Get("data.descramble_multiplier", 0x2C9277B5u); }
uint32_t ArcIndexSeed() { return Get("data.arc_index_seed", 0x6D2B79F5u); }
uint32_t ArcMemberSeed() { return Get("data.arc_member_seed", 0x1F3A5C7Du); }
uint32_t ArcMarkerMask1() { return Get("data.arc_marker_mask1", 0xA5C3F00Du); }
uint32_t ArcMarkerMask2() { return Get("data.arc_marker_mask2", 0x5E3D1B29u); }
uint32_t ArcMaxArchives() { return Get("data.arc_max_archives", 1024u); }
} // namespace datasettings
