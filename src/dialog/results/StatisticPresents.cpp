/*
 * Shows and hides the festival controls and sends red bags, finding its controls by name in the
 * current dialog layout. The equipped bag's item id decides which notices and which of a row's two
 * buttons appear. A click's control name is turned by `RedBagButton` into a row and a size, and
 * that size then picks the item id and the counter that `SendRedBag` uses. No state is kept here:
 * the counts belong to the caller.
 */
#include "dialog/results/StatisticPresents.h"

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticTables.h"
#include "net/Msg.h"
#include "state/StateNet.h"

#include <cstring>

using namespace Ctl2D;

void HideOff(CCtlBase* c)
{
    ShowCtl(c, false);
    EnableCtl(c, false);
}

void ShowOn(CCtlBase* c)
{
    ShowCtl(c, true);
    EnableCtl(c, true);
}

// Starting from all eight controls hidden lets it be called again after the bag changes, without
// an old notice staying beside the new one.
void ShowEventNotices(int eventKind, int32_t redBagItem, int32_t smallBags, int32_t bigBags, int32_t chocolates,
                      uint8_t sex)
{
    const char* notices[] = {"EquippedRedBag",       "HadRedBagNotice",       "RedBagNum",
                             "FatRedBagNum",         "HadFatRedBagNotice",    "NotHadRedBagNotice",
                             "ValentineNoticeNoGift", "ValentineNoticeHadGift"};
    for (const char* name : notices)
        ShowCtl(FindDlgCtl(name), false);
    EnableCtl(FindDlgCtl("EquippedRedBag"), false);
    if (eventKind == 2) {
        ShowCtl(FindDlgCtl(chocolates ? "ValentineNoticeHadGift" : "ValentineNoticeNoGift"), true);
        return;
    }
    if (eventKind != 1)
        return;
    // Any id other than the two bag items counts as no bag equipped.
    if (redBagItem != kSmallRedBag && redBagItem != kBigRedBag) {
        ShowCtl(FindDlgCtl("NotHadRedBagNotice"), true);
        return;
    }
    const bool small = redBagItem == kSmallRedBag;
    if (auto* show = dynamic_cast<CCtlAvtShow*>(FindDlgCtl("EquippedRedBag")))
        show->ShowItem(redBagItem, sex);
    ShowCtl(FindDlgCtl("EquippedRedBag"), true);
    ShowCtl(FindDlgCtl(small ? "HadRedBagNotice" : "HadFatRedBagNotice"), true);
    CCtlBase* count = FindDlgCtl(small ? "RedBagNum" : "FatRedBagNum");
    StatisNumber(count, small ? smallBags : bigBags);
    ShowCtl(count, true);
}

void SetRedBagButtons(CCtlBase* small, CCtlBase* big, int32_t redBagItem)
{
    if (redBagItem == kSmallRedBag) {
        ShowOn(small);
        HideOff(big);
    } else if (redBagItem == kBigRedBag) {
        ShowOn(big);
        HideOff(small);
    } else {
        HideOff(small);
        HideOff(big);
    }
}

bool RedBagButton(const char* name, int* row, bool* small)
{
    // For "redbaoS3" the size is the 'S' at index 6 and the row digit is at index 7; a null or
    // shorter name gives size 0 and fails below.
    const char size = name && std::strlen(name) > 6 ? name[6] : 0;
    *row = statis::RowDigit(name, 7);
    *small = size == 'S';
    if (*row >= 0 && (size == 'S' || size == 'B'))
        return true;
    StatisWarn("RedBagButton", "the red-bag button names no row");
    return false;
}

void SendRedBag(bool small, const std::string& receiver, int32_t& count)
{
    CMsg msg(2106);
    msg.Write(small ? kSmallRedBag : kBigRedBag);
    msg << receiver;
    StateNetSend(msg, 0);
    // The caller's own count is lowered and stops at 0.
    if (count > 0)
        --count;
    StatisNumber(FindDlgCtl(small ? "RedBagNum" : "FatRedBagNum"), count);
}
