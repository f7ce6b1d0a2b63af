// The hunting service's catalogue, hunter titles and monster-pet names (the ball part is
// MonsterHuntMgr.cpp).
#include <cstdint>
#include <memory>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PlayerNames.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/motion/MonsterHuntHandler.h"
#include "system/services/MonsterHuntMgr.h"
#include "system/services/MonsterTable.h"

namespace monsterhunt {

// Points belong to a band when low <= points < high; each band's low repeats the previous high, so
// the search needs only the highs.
struct STitleBand {
    int32_t low, high;
    const char* title;
};
// The last band has no upper end: its high is never given out.
constexpr STitleBand kTitleBands[] = {
    {INT32_MIN, 240, ""},
    {240, 960, "见习火枪手"},
    {960, 3600, "初级狩猎者"},
    {3600, 11400, "雇佣猎头"},
    {11400, 32400, "职业赏金猎人"},
    {32400, INT32_MAX, "王牌赏金猎人"},
};
constexpr size_t kTopBand = sizeof kTitleBands / sizeof kTitleBands[0] - 1;

// Climbs while the points reach the band's upper end: 240 leaves band 0 and stops in band 1, since
// 240 is below 960. The bound at the top band keeps even INT32_MAX inside the table, and negative
// points stay in band 0.
size_t BandOf(int32_t points)
{
    size_t band = 0;
    while (band < kTopBand && points >= kTitleBands[band].high)
        ++band;
    return band;
}

// Without a player manager or an own record the points count as 0, which gives the empty title and
// the range 0 to 240.
int32_t OwnPoints()
{
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? own->m_hunterPoints : 0;
}

} // namespace monsterhunt

void CMonsterHuntMgr::BuildCatalog()
{
    // Only a room session that already exists is bound here.
    if (CRoomSession* room = CRoomSession::Get())
        room->huntLink.Bind(&GetCatalog());
    for (size_t row = 0; row < monsterhunt::kMonsterCount; ++row) {
        const SMonsterRow& r = monsterhunt::kMonsterRows[row];
        const uint16_t index = uint16_t(row + 1);
        auto info = std::make_unique<CMonsterInfo>(r.name, r.species, r.factor, r.tier, monsterhunt::kBaseDegree,
                                                   monsterhunt::kRequiredDegree);
        // Table row 0 becomes index 1, the numbering the catalogue answer uses. Calling this again
        // on a filled catalogue keeps the old entries, as AddEntry refuses occupied indices.
        m_catalog.AddEntry(&index, std::make_unique<CMonsterEntry>(std::move(info), index));
    }
}

void CMonsterHuntMgr::ReselectCurrentHunt()
{
    CRoomSession* room = CRoomSession::Get();
    // With another source on the link, its current index would not refer to this catalogue, so the
    // hunt is left alone.
    if (!room || room->huntLink.GetSource() != &m_catalog)
        return;
    const int index = room->huntLink.GetCurrentIndex();
    if (index >= 0)
        room->huntLink.SelectForRoom(*room, index);
}

void CMonsterHuntMgr::ClearCatalog()
{
    m_catalog.Clear();
}

void CMonsterHuntMgr::SendTame(const uint8_t* index) const
{
    if (!index)
        return;
    CMsg msg(kMsgTame);
    msg.Write(*index);
    StateNetSend(msg, 1);
}

// Uses the same message id as SendTame, with the name after the index byte. An empty nickname is
// still written; a null one stops the request.
void CMonsterHuntMgr::SendTameWithName(const uint8_t* index, const std::string* nickname) const
{
    if (!index || !nickname)
        return;
    CMsg msg(kMsgTame);
    msg.Write(*index);
    msg.WriteString(nickname->c_str());
    StateNetSend(msg, 1);
}

void CMonsterHuntMgr::RequestCatalog() const
{
    StateNetSend(CMsg(kMsgCatalogRequest), 1);
}

void CMonsterHuntMgr::OnCatalogAck(CMsg* msg)
{
    m_catalog.OnCatalogAck(msg);
}

const char* CMonsterHuntMgr::HunterTitleOf(int32_t points)
{
    return monsterhunt::kTitleBands[monsterhunt::BandOf(points)].title;
}

std::string* CMonsterHuntMgr::GetHunterTitle(std::string* out, const int32_t* points) const
{
    if (out)
        *out = HunterTitleOf(points ? *points : 0);
    return out;
}

std::string* CMonsterHuntMgr::GetOwnHunterTitle(std::string* out) const
{
    // The title passes through a 64-byte buffer, so the length limit of CopyGbkField applies here
    // too.
    char title[64] = {};
    CopyOwnHunterTitle(title, sizeof title);
    if (out)
        *out = title;
    return out;
}

char* CMonsterHuntMgr::CopyOwnHunterTitle(char* buf, size_t size) const
{
    if (buf && size)
        CopyGbkField(buf, size, HunterTitleOf(monsterhunt::OwnPoints()));
    return buf;
}

bool CMonsterHuntMgr::RankRangeOf(int32_t points, int32_t* low, int32_t* high)
{
    const size_t band = monsterhunt::BandOf(points);
    if (band == monsterhunt::kTopBand)
        return false;
    // Band 0 starts at INT32_MIN in the table but is reported from 0: 100 points give 0 and 240,
    // while 1000 points give 960 and 3600.
    if (low)
        *low = band == 0 ? 0 : monsterhunt::kTitleBands[band].low;
    if (high)
        *high = monsterhunt::kTitleBands[band].high;
    return true;
}

void CMonsterHuntMgr::GetOwnRankRange(int32_t* low, int32_t* high) const
{
    RankRangeOf(monsterhunt::OwnPoints(), low, high);
}

std::string* CMonsterHuntMgr::MakeString(std::string* out, const char* s)
{
    if (out)
        *out = s ? s : "";
    return out;
}

void CMonsterHuntMgr::ApplyMonsterLook(CPetInfo* pet)
{
    if (pet)
        CMonsterHuntHandler::SetMonsterBodyParts(*pet);
}

std::string* CMonsterHuntMgr::GetMotionFileName(std::string* out, const int32_t* kind, const int32_t* species)
{
    if (!out)
        return out;
    char name[64] = {};
    // A null kind becomes -1 and then 255. Without the range check the cast would wrap 256 round
    // to 0 and name the motion of kind 0.
    const int32_t k = kind ? *kind : -1;
    // A kind past the motion kinds' byte has no word: 255 is such a kind.
    CMonsterHuntHandler::GetMonsterMotionName(name, sizeof name, uint8_t(k >= 0 && k <= 255 ? k : 255),
                                              uint32_t(species ? *species : 0));
    *out = name;
    return out;
}
