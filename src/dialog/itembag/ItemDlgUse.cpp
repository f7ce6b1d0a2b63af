// Using an item of the bag: a double-click on a cabinet slot uses its item by its id (the use
// request 7002, a window of the dialog, a question first, a web page or a request of its own); a
// double-click on an equipped row acts on the item in use there.
#include <climits>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/GardenData.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemBagKinds.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/itembag/ItemTitleUnlock.h"
#include "state/StateServices.h"
#include "system/base/LogMgr.h"
#include "system/services/DlgNav.h"
#include "ui/IconTableLookup.h"
#include "ui/web/SitePage.h"

using namespace itembag;

namespace item_dlg_use {
constexpr int kUseSound = 232;
constexpr uint16_t kMsgGiftDraw = 2126;
constexpr uint16_t kMsgWardrobe = 7000;
constexpr uint16_t kMsgSnowExchange = 63502;
constexpr int32_t kGiftDrawItem = 101115;
constexpr int32_t kLuckyBag = 100970;
constexpr int32_t kSnowItem = 101256;
// Compared with m_luckyCoins in OpenLuckyBag to decide whether the confirm button is enabled.
constexpr int32_t kLuckyBagPrice = 1250;
// The order matters: entry i is shown on m_pGetPrizeAvt[i], next to the explanation
// m_pPrizeExplain[i].
constexpr int32_t kLuckyBagPrizes[3] = {100969, 100968, 100967};
constexpr int32_t kCertificateDialog = 11;
constexpr int kDoubleScoreCategory = 5;
constexpr int kKickProofCategory = 14;
constexpr const char* kTextKickProof = "防踢卡取下后即消失，是否确定取下防踢卡？";
constexpr const char* kTextDoubleScore = "经验翻倍卡取下后即消失，是否确定取下经验翻倍卡？";
constexpr const char* kTextVip = "是否升级成为VIP用户";
constexpr const char* kTextCertificate = "会替换当前情侣登记证，是否替换";
constexpr uint32_t kBannerTextColour = 0xFF873059;
constexpr const char* kEventHostKey = "itembag.eventPageHost";
constexpr const char* kVotePage = "/wyx/2012/6/newnn/";
constexpr const char* kPayPage = "/wyx/2014/4/pay/";

// A double-score card that may be taken off (the ones of 100807..100862 and 100973 are used
// again at once), or the kick-proof card in use.
bool AsksTakeOff(const CPlayerInfo& own, int32_t id, bool* kickProof)
{
    // INT_MAX stands for "nothing in use". Without the tests against it below, an empty row would
    // equal an empty category and ask about a card that is not there. *kickProof is written on
    // every call, also when the result is false, so the caller can pick its text from it.
    const int32_t doubleScore = InUseItemOfCategory(own, kDoubleScoreCategory);
    const int32_t kick = InUseItemOfCategory(own, kKickProofCategory);
    *kickProof = id == kick && id != INT_MAX;
    // For example, 100850 in use as the double-score card gives false here, so its double-click
    // goes on as a normal use, while an in-use id outside the exceptions gives true and leads to
    // the question.
    const bool doubleOff = id == doubleScore && id != INT_MAX && !InRange(static_cast<uint32_t>(id), 100807, 100862) &&
                           id != 100973;
    return doubleOff || *kickProof;
}

void OpenEventPage(const char* path)
{
    // The host comes from the setting named by the key and the page from the path; an empty
    // address means that no host is set, and nothing is opened.
    const std::string address = SitePageAddress(kEventHostKey, path);
    if (address.empty()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::UseItem",
            std::string("the event page is not opened: ") + kEventHostKey + " names no host");
        return;
    }
    const auto& opener = EventPageOpener();
    // An installed opener replaces the browser entirely. Either way, a false result ends in the
    // log, not in a message to the player.
    if (!(opener ? opener(address) : OpenSitePageInBrowser(address)))
        Log(LOG_WARNING, __LINE__, "CItemDlg::UseItem", "the event page could not be opened");
}
} // namespace item_dlg_use
using namespace item_dlg_use;

void CItemDlg::OnCabinetDoubleClick(Ctl2D::ICtlInput* sender, int)
{
    // A sender that is none of the cabinet's buttons gives -1 and is ignored.
    const int slot = CabinetSlotOf(sender);
    if (slot >= 0)
        DoubleClickCabinetSlot(slot);
}

void CItemDlg::DoubleClickCabinetSlot(int slot)
{
    // Stored before any question is asked, because OnCertificateAnswer runs later and has no other
    // way to learn the slot. It is a position on the page (0 to 7), which CabinetEntry turns into
    // a list index through m_pageOffset.
    m_pendingSlot = slot;
    const CBagItem* item = CabinetEntry(slot);
    if (!item)
        return; // an empty slot: nothing to use
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const int32_t current = players ? players->m_currentValue : 0;
    // m_currentValue holds the certificate id that OnItemList read from the head of the bag list.
    // A certificate with a different id asks before it replaces that one; the same id is used at
    // once, like any other item. Without a player manager the current id counts as 0.
    if (IsCoupleCertificate(item->itemId) && static_cast<int32_t>(item->itemId) != current) {
        Notice(kNoticeOkCancel, kTextCertificate, [this](int answer) { OnCertificateAnswer(answer); });
        return;
    }
    UseItem(slot);
}

void CItemDlg::OnCertificateAnswer(int answer)
{
    // Every answer but OK leaves both the item and the dialog as they were.
    if (answer != kAnswerOk)
        return;
    UseItem(m_pendingSlot);
    // The next dialog's code is set before this dialog closes. Close is qualified with CDlgBase,
    // so the base version runs even if a derived class overrides it.
    if (CDlgNav* request = CDlgNav::Get())
        request->m_nextCode = kCertificateDialog;
    CDlgBase::Close();
}

void CItemDlg::OpenBannerWindow(int32_t itemId, int caption)
{
    OpenSubWindow(m_pWinItemMain, m_pWinBannerUse);
    EnableCtl(m_pWinBannerUse, true); // creating left it disabled
    m_bannerItemId = itemId;
    // A negative caption leaves the six caption windows as they were; UseItem passes -1 for 100500
    // to 100502.
    if (caption < 0)
        return;
    // Exactly one caption is left visible and enabled: for item 100050, caption 1 turns on
    // m_pWin[1] and turns off the other five.
    for (int i = 0; i < 6; ++i) {
        ShowCtl(m_pWin[i], i == caption);
        EnableCtl(m_pWin[i], i == caption);
    }
}

void CItemDlg::OpenInvitationWindow(int32_t itemId)
{
    // Any id but 100052 is treated as the birthday card, so callers must pass one of the two card
    // ids. The counts come from OnItemList, which adds them up over the whole bag.
    const bool wedding = itemId == 100052;
    m_cardItemId = itemId;
    LabelNumber(m_pInvitationNumRest, wedding ? m_weddingCardCount : m_birthdayCardCount);
    OpenSubWindow(m_pWinItemMain, m_pWinInvitation);
    EnableCtl(m_pWinInvitation, true); // creating left it disabled
    ShowCtl(m_pBirthDayCard, !wedding);
    ShowCtl(m_pBirthDayCard2, wedding);
}

void CItemDlg::OpenAvatarBag()
{
    // The request carries a single zero and is not waited for: the windows are swapped at once.
    CMsg request(kMsgWardrobe);
    request.Write<uint32_t>(0);
    SendMsg(request, 1);
    ShowCtl(m_pWinItemMain, false);
    EnableCtl(m_pWinAvatarBag, false);
    ShowCtl(m_pWinAvatarBag, true);
    EnableCtl(m_pWinAvatarBag, true);
}

void CItemDlg::OpenLuckyBag()
{
    EnableCtl(m_pNewYear_Change, true);
    ShowCtl(m_pNewYear_Change, true);
    ShowCtl(m_pConfirmChange, true);
    ShowCtl(m_pChangeClose, true);
    EnableCtl(m_pChangeClose, true); // creating disabled it with the windows: it could never close
    // The main window is disabled but not hidden, so it stays in view and takes no input while the
    // exchange is open.
    EnableCtl(m_pWinItemMain, false);
    // The three boxes work as one choice, starting with the first.
    for (int i = 0; i < 3; ++i)
        Tick(m_pConfirmChangeCheck[i], i == 0);
    for (int row : {1, 3, 5})
        ShowCtl(m_pItemEquipped[row], false);
    const CPlayerInfo* own = OwnRecord();
    // The button was shown above and stays visible; it is merely disabled without an own record or
    // with too few coins. 1249 coins disable it, 1250 enable it.
    EnableCtl(m_pConfirmChange, own && own->m_luckyCoins >= kLuckyBagPrice);
    for (int i = 0; i < 3; ++i) {
        if (Ctl2D::CCtlAvtShow* show = AvtShow(m_pGetPrizeAvt[i]))
            show->ShowItem(kLuckyBagPrizes[i], 1);
        ShowCtl(m_pGetPrizeAvt[i], true);
        ShowCtl(m_pPrizeExplain[i], true);
    }
}

void CItemDlg::AskTakeOff(int32_t itemId, bool kickProof)
{
    // Nothing is sent here. The finished request waits in m_heldMsg while the question is open,
    // and the answer handler takes over from there.
    m_heldMsg = CMsg(kMsgUseItem);
    m_heldMsg.Write<int32_t>(itemId);
    Notice(kNoticeYesNo, kickProof ? kTextKickProof : kTextDoubleScore,
           [this](int answer) { OnTakeOffAnswer(answer); });
}

// Runs in stages: ids that end early, ids with a window of their own, then the other special ids,
// with UseByDefault for the rest. The steps after the second switch are reached by every id that
// did not return early, so a new special case must decide whether it wants them.
void CItemDlg::UseItem(int slot)
{
    EnableCtl(m_pDeleteItem, false);
    PlaySound(kUseSound);
    const CBagItem* record = CabinetEntry(slot);
    if (!record) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::UseItem", "slot " + std::to_string(slot) + " of the page holds no item");
        return;
    }
    const CBagItem rec = *record; // the lists may change while the item is used
    const auto id = static_cast<int32_t>(rec.itemId);
    // There is no return after this send: 101115 also goes on to UseByDefault.
    if (id == kGiftDrawItem)
        SendMsg(CMsg(kMsgGiftDraw), 0);
    // These ids stop after the sound and the disabled delete button: no request is sent and the
    // page position is not worked out again.
    if (InRange(rec.itemId, 300000, 400000))
        return;
    if (id == kLuckyBag) {
        OpenLuckyBag();
        return;
    }
    // Starts true and is cleared by the default case alone, so a case added to this switch counts
    // as having opened a window.
    bool windowOpened = true;
    switch (id) {
    case 100050: OpenBannerWindow(id, 1); break;
    case 100051: case 100999: case 101041: OpenBannerWindow(id, 0); break;
    case 100887: OpenBannerWindow(id, 2); break;
    case 100888: OpenBannerWindow(id, 3); break;
    case 101046: case 101175:
        OpenBannerWindow(id, id == 101046 ? 4 : 5);
        LabelColour(m_pBannerReceiver, kBannerTextColour);
        LabelColour(m_pBannerText, kBannerTextColour);
        break;
    case 100500: case 100501: case 100502: OpenBannerWindow(id, -1); break;
    case 100052: case 100725: OpenInvitationWindow(id); break;
    default: windowOpened = false; break;
    }
    if (!windowOpened) {
        // These ids leave windowOpened false, even those that open the title chooser or the avatar
        // bag, so the slot's tick and the item tips are kept for them.
        switch (id) {
        case 100935: case 100936: case 100937: case 100938: case 100942: case 100943: case 100958: case 100959:
            OpenTitleChooser(id);
            break;
        case 101035: OpenAvatarBag(); break;
        case 101240: OpenEventPage(kVotePage); break;
        case 101288: case 101289: OpenEventPage(kPayPage); break;
        default: UseByDefault(rec); break;
        }
    }
    // End of every use that got this far.
    if (InRange(rec.itemId, 202093, 202096)) {
        // The award index counts from 1: 202093 gives 1 and 202095 gives 3.
        ShowLotteryAwards(id - 202093 + 1);
        if (CGardenData* garden = CGardenData::Get())
            garden->m_lotteryFruitId = id;
    }
    // One of the windows of the first switch now holds the item, so the cabinet's selection marks
    // and tips are removed.
    if (windowOpened) {
        for (Ctl2D::CCtlBase* button : m_pCabinetButton)
            Tick(button, false);
        ClearItemTips();
    }
    // Works the page out again from the item's index in the whole list. With offset 16 and slot 3
    // the index is 19, integer division gives 2, so the offset is 16 and the page 3.
    const int32_t n = m_pageOffset + slot;
    m_pageOffset = n / kSlotsPerPage * kSlotsPerPage;
    m_curPage = n / kSlotsPerPage + 1;
}

// The checks run from the most specific to the plain request, and the first that applies ends the
// use: titles, a card that asks before it is taken off, the snow exchange, the VIP question, then
// the use request.
void CItemDlg::UseByDefault(const CBagItem& rec)
{
    const auto id = static_cast<int32_t>(rec.itemId);
    CPlayerInfo* own = OwnRecord();
    const STitleHolder holder = TitleHolderOf(own);
    const STitleHolder* player = &holder;
    // A level other than 0 means the lookup found unlocked titles for this item, so the player
    // picks one instead of sending a use request.
    if (CIconTableLookup(player, id).GetLevel() != 0) {
        OpenTitleChooser(id);
        return;
    }
    bool kickProof = false;
    if (own && AsksTakeOff(*own, id, &kickProof)) {
        // Noted before the question, since the request is sent after the answer and not from this
        // method.
        m_lastUsedId = id;
        AskTakeOff(id, kickProof);
        return;
    }
    if (id == kSnowItem) {
        SendMsg(CMsg(kMsgSnowExchange), 0);
        return;
    }
    if (id == static_cast<int32_t>(kVipItem)) {
        Notice(kNoticeOkCancel, kTextVip, [this](int answer) { OnVipAnswer(answer); });
        return;
    }
    CMsg request(kMsgUseItem);
    request.Write<int32_t>(id);
    SendMsg(request, 0);
    // The id and bag position are remembered for whoever handles the reply, and the dialog layer
    // is disabled once the request is out; this method does not enable it again.
    m_lastUsedId = id;
    m_lastUsedPos = static_cast<int16_t>(rec.slot);
    EnableDialogLayer(false);
}

void CItemDlg::OnEquippedDoubleClick(Ctl2D::ICtlInput* sender, int)
{
    const int row = EquippedRowOf(sender);
    if (row >= 0)
        DoubleClickEquippedRow(row);
}

void CItemDlg::DoubleClickEquippedRow(int row)
{
    PlaySound(kUseSound);
    const CPlayerInfo* own = OwnRecord();
    if (!own || row < 0 || row >= kSlotsPerPage)
        return;
    // INT_MAX and -1 mean "no item" and "no category". In the card modes the category stays -1, so
    // neither the title chooser nor the request at the end can apply to a card.
    int32_t id = INT_MAX;
    int category = -1;
    if (m_bMotionCardMode || m_bPreCardMode) {
        const bool motion = m_bMotionCardMode != 0;
        const std::vector<CBagItem>& cards = motion ? m_motionCards : m_preCards;
        // The sum is taken in 64 bits and checked at both ends, so a row past the last card of a
        // short page is ignored.
        const int64_t index = int64_t(motion ? m_motionCardOffset : m_preCardOffset) + row;
        if (index < 0 || index >= static_cast<int64_t>(cards.size()))
            return;
        id = static_cast<int32_t>(cards[static_cast<size_t>(index)].itemId);
        m_lastUsedPos = static_cast<int16_t>(cards[static_cast<size_t>(index)].slot);
    } else {
        // Outside the card modes a row is a category, not a list entry: offset 8 and row 2 give
        // category 10.
        category = m_equipOffset + row;
        id = InUseItemOfCategory(*own, category);
    }
    // There is no return here: for a title card in use, the same double-click opens the list and
    // then still sends the use request below.
    if (category == kTitleCardCategory)
        OpenTitleChooser(id);
    bool kickProof = false;
    if (AsksTakeOff(*own, id, &kickProof)) {
        AskTakeOff(id, kickProof);
        return;
    }
    // Other categories end here with no request: for them a double-click does nothing more than
    // play the sound, unless the take-off question applied.
    if (id != INT_MAX && category == kTitleCardCategory) {
        CMsg request(kMsgUseItem);
        request.Write<int32_t>(id);
        SendMsg(request, 1);
        EnableDialogLayer(false);
    }
}
