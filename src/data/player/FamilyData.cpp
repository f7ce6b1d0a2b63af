/*
 * Keeps the own family's record and the shop goods, and converts between goods codes and places in
 * the six sections. The own record has separate ways in: KeepOwnDetails copies the detail fields,
 * SetNotice the notice, and ClearMyFamily resets all but the slogan and the lists. FindMember and
 * FindGoods return pointers into the stored lists, so a pointer must not be kept across a change
 * to its list.
 */
#include "data/player/FamilyData.h"

#include <cstring>

#include "data/player/PlayerInfoMgr.h"
#include "data/player/PlayerNames.h"

namespace {
CFamilyData* g_pFamilyData = nullptr;

// Page bases of the six goods sections and the codes each may hold.
constexpr int32_t kGoodsBase[CFamilyData::kGoodsSections] = {1, 201, 301, 401, 501, 601};
// The ends are exclusive: section 1 spans 200 codes, 1 to 200, and the other five span 100 each.
constexpr int32_t kGoodsEnd[CFamilyData::kGoodsSections] = {201, 301, 401, 501, 601, 701};

// Both arrays share the size N, so fields of different length don't compile. The whole buffer is
// copied, terminator included.
template <size_t N>
void CopyFamilyField(char (&to)[N], const char (&from)[N])
{
    std::memcpy(to, from, N);
}
} // namespace

CFamilyData::CFamilyData()
{
    g_pFamilyData = this;
    LoadGoods(kGoodsFile); // a missing file leaves the shop empty
}

CFamilyData::~CFamilyData()
{
    if (g_pFamilyData == this)
        g_pFamilyData = nullptr;
}

CFamilyData* CFamilyData::Get()
{
    return g_pFamilyData;
}

CFamilyMember* CFamilyData::FindMember(const char* name)
{
    if (!name)
        return nullptr;
    // Members are searched before applicants, so a name in both lists yields the member.
    for (auto* list : {&m_myFamily.m_members, &m_myFamily.m_applicants})
        for (CFamilyMember& member : *list)
            if (std::strcmp(member.m_name, name) == 0)
                return &member;
    return nullptr;
}

void CFamilyData::ClearMyFamily()
{
    // The kept parts are carried into a fresh record that then replaces the old one, so a field
    // added to CFamilyInfo is reset without a change here. The notice is among the fields lost.
    CFamilyInfo fresh;
    CopyFamilyField(fresh.m_slogan, m_myFamily.m_slogan);
    fresh.m_members = std::move(m_myFamily.m_members);
    fresh.m_applicants = std::move(m_myFamily.m_applicants);
    m_myFamily = std::move(fresh);
}

void CFamilyData::KeepOwnDetails(const CFamilyInfo& details)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // Without an own record, or with another family's id, nothing is copied.
    if (!own || own->m_familyId != details.m_familyId)
        return;
    CopyFamilyDetails(details, m_myFamily);
}

void CopyFamilyDetails(const CFamilyInfo& from, CFamilyInfo& to)
{
    // Fields are copied one by one so that the target's lists and notice survive; a new detail
    // field has to be added here too.
    to.m_familyId = from.m_familyId;
    CopyFamilyField(to.m_name, from.m_name);
    CopyFamilyField(to.m_leaderName, from.m_leaderName);
    to.m_emblem = from.m_emblem;
    to.m_honour = from.m_honour;
    to.m_popularity = from.m_popularity;
    to.m_level = from.m_level;
    to.m_memberLimit = from.m_memberLimit;
    to.m_memberCount = from.m_memberCount;
    to.m_bankMoney = from.m_bankMoney;
    CopyFamilyField(to.m_intro, from.m_intro);
    to.m_rank = from.m_rank;
    to.m_infoOpen = from.m_infoOpen;
    CopyFamilyField(to.m_slogan, from.m_slogan);
}

void CFamilyData::SetNotice(const char* text)
{
    CopyGbkField(m_myFamily.m_affiche, sizeof(m_myFamily.m_affiche), text ? text : "");
}

CFamilyShopGoods* CFamilyData::FindGoods(int32_t code)
{
    int section = 0, index = 0;
    if (!FamilyGoodsSlot(code, &section, &index))
        return nullptr;
    std::vector<CFamilyShopGoods>& list = m_goods[section - 1];
    // Sections count from 1 but the array from 0: code 305 is section 3, index 4, hence
    // m_goods[2][4], and null if that section holds fewer than five goods.
    return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

int32_t FamilyGoodsCode(int section, int index)
{
    if (section < 1 || section > CFamilyData::kGoodsSections)
        return 0;
    // The index is not bounded here: section 2 with index 5 gives 206, but index 100 would give
    // 301, a code of section 3. The 0 for a bad section is no goods code, as these start at 1.
    return kGoodsBase[section - 1] + index;
}

bool FamilyGoodsSlot(int32_t code, int* section, int* index)
{
    for (int s = CFamilyData::kGoodsSections; s >= 1; --s) {
        if (code >= kGoodsBase[s - 1] && code < kGoodsEnd[s - 1]) {
            *section = s;
            *index = code - kGoodsBase[s - 1];
            return true;
        }
    }
    // The two outputs are left untouched on this path, so they may be read only after true.
    return false;
}

bool CFamilyRoomMember::Less(const CFamilyRoomMember& a, const CFamilyRoomMember& b)
{
    // The own family comes first, then higher duty, then higher level. Two members of other
    // families compare false both ways and so count as equal, which keeps the order valid for a
    // sort.
    if (!a.m_ownFamily)
        return false;
    if (!b.m_ownFamily)
        return true;
    if (a.m_duty != b.m_duty)
        return a.m_duty > b.m_duty;
    return a.m_level > b.m_level;
}
