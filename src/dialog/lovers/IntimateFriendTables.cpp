// The close-friend dialog's tables: the eleven close-friend rings (ring r is item
// 26304 - 2(r - 1)) with their names, the names the partner's request uses, the five badges and
// the star pictures of the bond's level.
#include "dialog/lovers/IntimateFriendDlg.h"

namespace {
constexpr const char* kRingNames[CIntimateFriendDlg::kRings] = {
    "密友草戒",        "密友925纯银戒",     "密友K-GOLD纯金戒", "密友卡迪奥 红宝石戒",
    "密友挚爱一生 钻戒", "密友Hello Kitty戒指", "密友永恒 海洋之心", "密友恋爱之心",
    "密友蓝星蜜语",     "密友缤纷糖果戒指",   "密友恶魔之泪",
};
constexpr const char* kRequestRingNames[CIntimateFriendDlg::kRings] = {
    "草戒",         "925纯银戒",   "K-GOLD纯金戒", "卡迪奥 红宝石戒", "挚爱一生 钻戒", "HelloKitty戒指",
    "永恒 海洋之心", "恋爱之心",    "蓝星密语戒指", "缤纷糖果戒指",   "恶魔之泪",
};
constexpr const char* kBadgeNames[CIntimateFriendDlg::kBadges] = {"亲密无间", "心心相印", "情有独钟", "至情至真", "相濡以沫"};
constexpr int32_t kFirstRingItem = 26304;
} // namespace

int32_t CIntimateFriendDlg::RingItemOf(int ring)
{
    return ring >= 1 && ring <= kRings ? kFirstRingItem - 2 * (ring - 1) : 0;
}

const char* CIntimateFriendDlg::RingNameOf(int ring)
{
    return ring >= 1 && ring <= kRings ? kRingNames[ring - 1] : "";
}

const char* CIntimateFriendDlg::RequestRingNameOf(int ring)
{
    return ring >= 1 && ring <= kRings ? kRequestRingNames[ring - 1] : "";
}

uint8_t CIntimateFriendDlg::RingOfItem(int32_t itemId)
{
    for (int ring = 1; ring <= kRings; ++ring)
        if (RingItemOf(ring) == itemId)
            return uint8_t(ring);
    return 0;
}

const char* CIntimateFriendDlg::BadgeNameOf(int badge)
{
    return badge >= 1 && badge <= kBadges ? kBadgeNames[badge - 1] : "error";
}

const char* CIntimateFriendDlg::StarPictureOf(int level)
{
    if (level >= 24)
        return "IntimateFriend\\PatchStar6.an";
    if (level >= 20)
        return "IntimateFriend\\PatchStar5.an";
    if (level >= 16)
        return "IntimateFriend\\PatchStar4.an";
    if (level >= 12)
        return "IntimateFriend\\PatchStar3.an";
    if (level >= 8)
        return "IntimateFriend\\PatchStar2.an";
    if (level >= 4)
        return "IntimateFriend\\PatchStar1.an";
    return "IntimateFriend\\empty.an";
}

int CIntimateFriendDlg::BadgeButtonsOf(int level)
{
    // (L - 1) / 5 + 1 towards zero: levels 0 to 5 one, 6 to 10 two, ...; the list has five.
    const int count = (level - 1) / 5 + 1;
    return count < 1 ? 1 : count > kBadges ? kBadges : count;
}
