/*
 * Builds the item bag window and connects it to the player's input and the server's messages. Run
 * creates the dialog, and OnShow then asks the server for the bag's contents. Create loads the
 * layout first, since the control pointers come from it, and the handlers, looks and starting
 * values are then set through those pointers. Input reaches the dialog through delegates, server
 * messages through OnNetMsg, which picks one handler by message id. Page numbers, the selected
 * index and the kind table are members shared by these steps.
 */
#include "dialog/itembag/ItemDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/chat/ExpressionPanel.h"
#include "dialog/itembag/ItemBagTexts.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/files/ProifoTable.h"
#include "net/NetHandler.h"
#include "platform/clock/LocalTime.h"
#include "ui/QelUIMgr.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

namespace item_dlg_frame {

constexpr uint32_t kNameColour = 0xFFFFFFD5;
constexpr uint32_t kCaptionColour = 0xFF0B527B;
constexpr uint32_t kDescColour = 0xFFBAFFFD;
constexpr uint32_t kPageColour = 0xFFFFF3F3;
constexpr uint32_t kPrizeColour = 0xFF3E074C;
constexpr const char* kPrizeTexts[3] = {"所需福币1250", "所需福币2500", "所需福币5000"};
// The order fixes the index in m_pTab; entry 0 is the tab that SetCreateLooks shows as pushed.
constexpr const char* kTabNames[5] = {"funcprop", "pill", "garnish", "effectplayer", "actioncard"};

// Builds a numbered control name, so "CabinetItem%d" with 3 looks up "CabinetItem3". The caller
// chooses whether numbering starts at 0 or 1. A name longer than 63 characters would be cut and
// not match.
Ctl2D::CCtlBase* Find(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return FindDlgCtl(name);
}

void Hide(Ctl2D::CCtlBase* control) { ShowCtl(control, false); }
// Disables as well as hides, unlike Hide, which leaves the enabled state as it was. Code that
// opens such a window has to undo both.
void HideWindow(Ctl2D::CCtlBase* control)
{
    ShowCtl(control, false);
    EnableCtl(control, false);
}

// Works on whole member arrays; the length comes from the array type, so a decayed pointer will
// not compile here.
template <size_t N>
void ForEach(Ctl2D::CCtlBase* (&controls)[N], void (*apply)(Ctl2D::CCtlBase*))
{
    for (Ctl2D::CCtlBase* control : controls)
        apply(control);
}

void Disable(Ctl2D::CCtlBase* control) { EnableCtl(control, false); }

// Takes over the delegate in either case: a present control receives it, and for a missing one it
// is deleted here so that it does not leak. The caller must not keep or delete the handler.
void Bind(Ctl2D::CCtlBase* control, int list, Ctl2D::CDelegate* handler)
{
    if (control)
        control->AddHandler(list, handler);
    else
        delete handler;
}
} // namespace item_dlg_frame
using namespace item_dlg_frame;
using namespace itembag;

CItemDlg::CItemDlg() = default;

CItemDlg::~CItemDlg()
{
    // The panel belongs to the dialog; deleting it is harmless when none was ever made, since
    // delete accepts null.
    delete m_expressionPanel;
    ReleaseDialogLayer();
}

void CItemDlg::Run()
{
    // Read before the base Run, which may change the answer. OnShow thus follows only a pass that
    // began with the dialog not yet created, and the requests are not repeated on later passes.
    const bool first = !IsCreated();
    CDlgBase::Run();
    if (first)
        OnShow();
}

// Create and OnShow send through this method, which gives the dialog one place where its messages
// go out.
void CItemDlg::Send(const CMsg& msg, int flag) { SendMsg(msg, flag); }

// The namespace qualifier is needed: an unqualified call would find this method itself and recurse
// without end.
void CItemDlg::EnableDialogLayer(bool enable) { itembag::EnableDialogLayer(enable); }

// Prepares everything that does not depend on the bag list. The order matters: the layout before
// the lookup, the lookup before handlers, looks and labels, because those steps work on the
// pointers found there.
void CItemDlg::Create()
{
    // 1.
    LoadDialogLayout(kLayout);
    // 2. The server answers with the value of 2170.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // The own record can be null, as it is when there is no player manager. The steps below then
    // use an empty name and a capacity of 0 instead of stopping.
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    CMsg request(kMsgPlayerValue);
    request << (own ? own->m_name : "");
    Send(request, 0);
    // 3.
    LookUpControls();
    // Can be set only after LookUpControls and stays null when the layout lacks that window.
    m_pMainWnd = m_pWinItemMain;
    // Comes after the lookup, because Bind discards the handler of a control that is still null.
    BindEvents();
    SetCreateLooks();
    // 4.
    m_equipPage = 1;
    m_equipTotalPages = 5;
    LabelNumber(m_pItemEquippedCurrentPage, m_equipPage);
    LabelNumber(m_pItemEquippedTotalPage, m_equipTotalPages);
    // 5.
    SetCurrentPackage("Datas\\Daoju.bin");
    // The cast doubles as the null check: a control that is missing or is no avatar view is
    // skipped.
    auto model = [](Ctl2D::CCtlBase* control) {
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(control))
            show->SetAvatarFromFile(kPreviewModel, 1);
    };
    for (int i = 0; i < kSlotsPerPage; ++i) {
        model(m_pItemEquipped[i]);
        model(m_pCabinetItem[i]);
    }
    model(m_pItemSel);
    // 6.
    m_equipOffset = 0;
    for (int i = 0; i < kSlotsPerPage; ++i)
        LabelText(m_pItemEquippedCate[i], kEquipCategoryNames[i]);
    // 7. A capacity of 0 still shows one page.
    m_pageOffset = 0;
    const int32_t capacity = own ? own->m_bagCapacity : 0;
    // Rounds up to whole pages: a capacity of exactly kSlotsPerPage gives 1 page and one slot more
    // gives 2. For 0 the division (0 - 1) / kSlotsPerPage truncates toward zero, and adding 1
    // leaves 1.
    m_totalPages = (capacity - 1) / kSlotsPerPage + 1;
    m_curPage = 1;
    // -1 means no selection; ClearSelection tests for it before using the index.
    m_selIndex = -1;
    LabelNumber(m_pItemCurrentPage, m_curPage);
    LabelNumber(m_pItemTotalPage, m_totalPages);
    // 8. The item descriptions shown for the selected item, and the recipient lists.
    if (const CProifoTable* descriptions = CProifoTable::Get())
        descriptions->CopyTo(m_itemDescs);
    // Called without a message here; the same method runs again from OnNetMsg when kMsgRecentNames
    // arrives.
    FillNameList(nullptr);
    // 9. The bag list enables the page buttons.
    Disable(m_pItemPageUp);
    Disable(m_pItemPageDown);
    // 10.
    FillKindTable();
    m_lastUsedId = -1;
    m_lastUsedPos = -1;
    m_inviteCount = 0;
    // INT_MAX is also the "no item" value of the bag's in-use rules.
    m_bannerItemId = m_cardItemId = INT_MAX;
    m_weddingCardCount = m_birthdayCardCount = 0;
    // 11.
    ClearCabinetSlots();
    // 12. The lottery's slots are looked up with the other controls.
    LoadGrowLotteryAwards();
    // 13.
    if (CInstanceMgr* instance = CInstanceMgr::Get())
        if (ILocalTime* clock = instance->GetLocalTime())
            m_lastHoverSoundTime = clock->GetTime();
    m_lastHoverItem = 0;
    m_luckyBagChoice = 3;
    // 14.
    ShowOwnValues();
    // 15.
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_pEdit1))
        edit->SetText(own ? own->m_name : "");
    Disable(m_pEdit1);
}

// Fills the control pointers from the loaded layout. Single controls come from a table of names
// and members, numbered ones from loops. The members are typed as the base class, so code that
// needs a list, edit or button casts later and has to expect null.
void CItemDlg::LookUpControls()
{
    struct SNamed {
        const char* name;
        // A pointer to member, not to an object: the static table is shared by all instances, and
        // the loop below applies it to the current one.
        Ctl2D::CCtlBase* CItemDlg::*member;
    };
    static const SNamed kNamed[] = {
        {"WinItemMain", &CItemDlg::m_pWinItemMain}, {"Close", &CItemDlg::m_pClose},
        {"NickName", &CItemDlg::m_pNickName}, {"Money_G", &CItemDlg::m_pMoney_G},
        {"Money_M", &CItemDlg::m_pMoney_M}, {"Money_P", &CItemDlg::m_pMoney_P},
        {"Money_J", &CItemDlg::m_pMoney_J}, {"CharBackEquipped", &CItemDlg::m_pCharBackEquipped},
        {"ButtonCharBack", &CItemDlg::m_pButtonCharBack}, {"ListBackEquipped", &CItemDlg::m_pListBackEquipped},
        {"ButtonListBack", &CItemDlg::m_pButtonListBack}, {"ItemEquippedPageUp", &CItemDlg::m_pItemEquippedPageUp},
        {"ItemEquippedPageDown", &CItemDlg::m_pItemEquippedPageDown},
        {"ItemEquippedCurrentPage", &CItemDlg::m_pItemEquippedCurrentPage},
        {"ItemEquippedTotalPage", &CItemDlg::m_pItemEquippedTotalPage}, {"SelMCard", &CItemDlg::m_pSelMCard},
        {"SelPCard", &CItemDlg::m_pSelPCard}, {"CloseCard", &CItemDlg::m_pCloseCard},
        {"MotionCard", &CItemDlg::m_pMotionCard}, {"PreCard", &CItemDlg::m_pPreCard},
        {"ItemPageUp", &CItemDlg::m_pItemPageUp}, {"ItemPageDown", &CItemDlg::m_pItemPageDown},
        {"ItemCurrentPage", &CItemDlg::m_pItemCurrentPage}, {"ItemTotalPage", &CItemDlg::m_pItemTotalPage},
        {"BuyItemSlot", &CItemDlg::m_pBuyItemSlot}, {"DeleteItem", &CItemDlg::m_pDeleteItem},
        {"ItemSel", &CItemDlg::m_pItemSel}, {"ItemName", &CItemDlg::m_pItemName},
        {"ItemAmount", &CItemDlg::m_pItemAmount}, {"LimitLevel", &CItemDlg::m_pLimitLevel},
        {"LimitTime", &CItemDlg::m_pLimitTime}, {"ItemDesc", &CItemDlg::m_pItemDesc},
        {"MoneyGPic", &CItemDlg::m_pMoneyGPic}, {"MoneyMPic", &CItemDlg::m_pMoneyMPic},
        {"BirthDayCard", &CItemDlg::m_pBirthDayCard}, {"BirthDayCard2", &CItemDlg::m_pBirthDayCard2},
        {"WinInvitation", &CItemDlg::m_pWinInvitation}, {"CloseInvitation", &CItemDlg::m_pCloseInvitation},
        {"CloseInvitation1", &CItemDlg::m_pCloseInvitation1}, {"InvitationTitle", &CItemDlg::m_pInvitationTitle},
        {"InvitationNumRest", &CItemDlg::m_pInvitationNumRest},
        {"InvitationReceiver", &CItemDlg::m_pInvitationReceiver},
        {"InvitationText", &CItemDlg::m_pInvitationText}, {"InviteFriendList", &CItemDlg::m_pInviteFriendList},
        {"SendInvitation", &CItemDlg::m_pSendInvitation}, {"InviteAll", &CItemDlg::m_pInviteAll},
        {"WinChooseChenghao", &CItemDlg::m_pWinChooseChenghao},
        {"ChooseChenghaolist", &CItemDlg::m_pChooseChenghaolist},
        {"ChooseChenghao", &CItemDlg::m_pChooseChenghao}, {"CloseChenghao", &CItemDlg::m_pCloseChenghao},
        {"WinBannerUse", &CItemDlg::m_pWinBannerUse}, {"BannerCaption", &CItemDlg::m_pBannerCaption},
        {"BannerReceiver", &CItemDlg::m_pBannerReceiver}, {"BannerText", &CItemDlg::m_pBannerText},
        {"BannerObj", &CItemDlg::m_pBannerObj}, {"ReportListWin", &CItemDlg::m_pReportListWin},
        {"BannerObjList", &CItemDlg::m_pBannerObjList}, {"SendBanner", &CItemDlg::m_pSendBanner},
        {"CloseBanner", &CItemDlg::m_pCloseBanner}, {"SuperSweetExp", &CItemDlg::m_pSuperSweetExp},
        {"WinRadarUse", &CItemDlg::m_pWinRadarUse}, {"RadarObj", &CItemDlg::m_pRadarObj},
        {"UseRadar", &CItemDlg::m_pUseRadar}, {"CloseRadar", &CItemDlg::m_pCloseRadar},
        {"WinAvatarBag", &CItemDlg::m_pWinAvatarBag}, {"AvatarChangeOk", &CItemDlg::m_pAvatarChangeOk},
        {"AvatarChangeEsc", &CItemDlg::m_pAvatarChangeEsc}, {"AvatarBagClose", &CItemDlg::m_pAvatarBagClose},
        {"AvatarBagScroll", &CItemDlg::m_pAvatarBagScroll}, {"NewYear_Change", &CItemDlg::m_pNewYear_Change},
        {"ConfirmChange", &CItemDlg::m_pConfirmChange}, {"ChangeClose", &CItemDlg::m_pChangeClose},
        {"Win_Marquee", &CItemDlg::m_pWin_Marquee}, {"MarqueeOK", &CItemDlg::m_pMarqueeOK},
        {"MarqueeCancle", &CItemDlg::m_pMarqueeCancle}, {"Marqueel", &CItemDlg::m_pMarqueel},
        {"edit1", &CItemDlg::m_pEdit1}, {"edit2", &CItemDlg::m_pEdit2}, {"edit3", &CItemDlg::m_pEdit3},
        {"Win_GrowLottery", &CItemDlg::m_pWin_GrowLottery}, {"Btn_CloseLottery", &CItemDlg::m_pBtn_CloseLottery},
        {"Btn_BeginLottery", &CItemDlg::m_pBtn_BeginLottery},
    };
    for (const SNamed& named : kNamed)
        this->*named.member = FindDlgCtl(named.name);
    // Layout names count from 1 and the arrays from 0, so m_pCabinetButton[0] is "CabinetButton1".
    for (int i = 0; i < kSlotsPerPage; ++i) {
        m_pItemEquippedCate[i] = Find("ItemEquippedCate%d", i + 1);
        m_pItemEquipped[i] = Find("ItemEquipped%d", i + 1);
        m_pItemEquippedButton[i] = Find("ItemEquippedButton%d", i + 1);
        m_pCabinetItem[i] = Find("CabinetItem%d", i + 1);
        m_pCabinetButton[i] = Find("CabinetButton%d", i + 1);
        m_pEquipFlagBack[i] = Find("EquipFlagBack%d", i + 1);
    }
    for (int i = 0; i < 5; ++i)
        m_pTab[i] = FindDlgCtl(kTabNames[i]);
    for (int i = 0; i < 6; ++i)
        m_pWin[i] = Find("Win%d", i + 1);
    // The avatar bag's controls count from 0, unlike the other groups: index 0 is
    // "AvatarCabinetButton0" and index 8 the last. Adding 1 here would shift every slot.
    for (int i = 0; i < 9; ++i) {
        m_pAvatarCabinetButton[i] = Find("AvatarCabinetButton%d", i);
        m_pAvatarCabinetWear[i] = Find("AvatarCabinetWear%d", i);
        m_pAvatarEquipFlagBack[i] = Find("AvatarEquipFlagBack%d", i);
        m_pAvatarEquipFlag[i] = Find("AvatarEquipFlag%d", i);
        m_pAvatarExpireFlag[i] = Find("AvatarExpireFlag%d", i);
        m_pAvatarExpireText[i] = Find("AvatarExpireText%d", i);
        m_pAvatarTime[i] = Find("AvatarTime%d", i);
    }
    for (int i = 0; i < 3; ++i) {
        m_pConfirmChangeCheck[i] = Find("ConfirmChangeCheck%d", i + 1);
        m_pGetPrizeAvt[i] = Find("GetPrizeAvt%d", i + 1);
        m_pPrizeExplain[i] = Find("PrizeExplain%d", i + 1);
    }
    // Counted from 1 again, so the last slot, index 9, is "Avt_LotteryAward10".
    for (int i = 0; i < 10; ++i) {
        m_lotteryAwardSlots[i].avatar = Find("Avt_LotteryAward%d", i + 1);
        m_lotteryAwardSlots[i].name = Find("Lab_LotteryAwardName%d", i + 1);
    }
    // Only this window's absence is logged. The function does not stop Create, which goes on with
    // its remaining steps.
    if (!m_pWinItemMain) {
        // Nothing of the bag can be shown; the owner deletes the closed dialog.
        Log(LOG_ERROR, __LINE__, "CItemDlg::Create", "the item bag layout lacks WinItemMain");
    }
}

// Attaches one new delegate per control and event. Create calls it once, after LookUpControls.
// Several controls share a handler; no index is bound with it, so such a handler has to tell them
// apart by its arguments.
void CItemDlg::BindEvents()
{
    using Ctl2D::MakeDelegate;
    Bind(m_pClose, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnClose));
    // Escape presses the close button.
    m_pDefaultCtl = m_pClose;
    Bind(m_pButtonCharBack, Ctl2D::kOnDoubleClick, MakeDelegate(this, &CItemDlg::OnCharBackDoubleClick));
    Bind(m_pButtonListBack, Ctl2D::kOnDoubleClick, MakeDelegate(this, &CItemDlg::OnListBackDoubleClick));
    for (Ctl2D::CCtlBase* button : m_pCabinetButton)
        Bind(button, Ctl2D::kOnHover, MakeDelegate(this, &CItemDlg::OnCabinetHover));
    Bind(m_pBuyItemSlot, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnBuyItemSlot));
    Bind(m_pDeleteItem, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnDeleteItem));
    Bind(m_pChooseChenghao, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnChooseTitle));
    Bind(m_pCloseChenghao, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseTitleChooser));
    Bind(m_pWinChooseChenghao, Ctl2D::kOnStaticPress, MakeDelegate(this, &CItemDlg::OnTitleChooserPress));
    // List clicks have their own handler collection, so Bind is not used. The delegate is made
    // inside the test, which means a missing list leaves nothing to free.
    if (auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(m_pInviteFriendList))
        list->m_clickHandlers.Add(MakeDelegate(this, &CItemDlg::OnInviteFriendSelect));
    Bind(m_pInviteAll, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnInviteAll));
    Bind(m_pSendInvitation, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnSendInvitation));
    Bind(m_pCloseInvitation, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseInvitation));
    // Both close buttons of the invitation window lead to the same handler.
    Bind(m_pCloseInvitation1, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseInvitation));
    Bind(m_pBannerObj, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnBannerObjClick));
    if (auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(m_pBannerObjList))
        list->m_clickHandlers.Add(MakeDelegate(this, &CItemDlg::OnBannerFriendPick));
    Bind(m_pSuperSweetExp, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnSuperSweetExp));
    Bind(m_pSendBanner, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnSendBanner));
    Bind(m_pCloseBanner, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseBanner));
    Bind(m_pUseRadar, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnUseRadar));
    Bind(m_pCloseRadar, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseRadar));
    Bind(m_pMarqueeOK, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnMarqueeOK));
    Bind(m_pMarqueeCancle, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnMarqueeCancel));
    // The views and item use.
    for (int i = 0; i < kSlotsPerPage; ++i) {
        // A cabinet button answers a press and a double click separately, on top of the hover
        // handler bound above.
        Bind(m_pCabinetButton[i], Ctl2D::kOnPress, MakeDelegate(this, &CItemDlg::OnCabinetClick));
        Bind(m_pCabinetButton[i], Ctl2D::kOnDoubleClick, MakeDelegate(this, &CItemDlg::OnCabinetDoubleClick));
        Bind(m_pItemEquippedButton[i], Ctl2D::kOnDoubleClick, MakeDelegate(this, &CItemDlg::OnEquippedDoubleClick));
        Bind(m_pItemEquippedButton[i], Ctl2D::kOnRightPress, MakeDelegate(this, &CItemDlg::OnEquippedRightPress));
    }
    // All five tabs share OnTabClick, so the chosen tab has to be worked out from the sender.
    for (Ctl2D::CCtlBase* tab : m_pTab)
        Bind(tab, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnTabClick));
    Bind(m_pItemPageUp, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnItemPageUp));
    Bind(m_pItemPageDown, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnItemPageDown));
    // Both directions go to one handler here, while the cabinet's page buttons have one each.
    Bind(m_pItemEquippedPageUp, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnEquippedPage));
    Bind(m_pItemEquippedPageDown, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnEquippedPage));
    Bind(m_pSelMCard, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnSelMCard));
    Bind(m_pSelPCard, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnSelPCard));
    Bind(m_pCloseCard, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseCard));
    // The avatar bag, the lucky bag and the lottery.
    if (auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(m_pAvatarBagScroll))
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CItemDlg::OnAvatarBagScroll));
    for (Ctl2D::CCtlBase* button : m_pAvatarCabinetButton)
        Bind(button, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnAvatarSlotClick));
    Bind(m_pAvatarChangeOk, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnAvatarChangeOk));
    // Cancel and close do the same thing, so leaving the avatar bag has a single path.
    Bind(m_pAvatarChangeEsc, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseAvatarBag));
    Bind(m_pAvatarBagClose, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseAvatarBag));
    for (Ctl2D::CCtlBase* box : m_pConfirmChangeCheck)
        Bind(box, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnLuckyBagCheck));
    Bind(m_pConfirmChange, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnConfirmLuckyBag));
    Bind(m_pChangeClose, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseLuckyBag));
    Bind(m_pBtn_BeginLottery, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnBeginLottery));
    Bind(m_pBtn_CloseLottery, Ctl2D::kOnClick, MakeDelegate(this, &CItemDlg::OnCloseLottery));
}

// Puts the controls into their starting state: the extra windows hidden and disabled, the slots
// and their buttons disabled, colours and fixed texts set. It needs the pointers from
// LookUpControls and touches no item data.
void CItemDlg::SetCreateLooks()
{
    Hide(m_pBirthDayCard);
    Disable(m_pCharBackEquipped);
    Disable(m_pListBackEquipped);
    LabelColour(m_pNickName, kNameColour);
    for (Ctl2D::CCtlBase* caption : m_pItemEquippedCate)
        LabelColour(caption, kCaptionColour);
    for (Ctl2D::CCtlBase* caption : {m_pItemName, m_pLimitLevel, m_pLimitTime})
        LabelColour(caption, kCaptionColour);
    LabelColour(m_pItemDesc, kDescColour);
    LabelColour(m_pMoney_M, kDescColour);
    for (Ctl2D::CCtlBase* page : {m_pItemEquippedCurrentPage, m_pItemEquippedTotalPage, m_pItemCurrentPage, m_pItemTotalPage})
        LabelColour(page, kPageColour);
    for (Ctl2D::CCtlBase* hidden : {m_pCloseCard, m_pMotionCard, m_pPreCard, m_pMoneyGPic, m_pMoneyMPic})
        Hide(hidden);
    ForEach(m_pEquipFlagBack, &Hide);
    // The confirm and close buttons of the exchange are in this list on their own, so showing that
    // window again means showing and enabling them too.
    for (Ctl2D::CCtlBase* window : {m_pWinInvitation, m_pWinChooseChenghao, m_pWinBannerUse, m_pReportListWin,
                                    m_pBannerObjList, m_pWinRadarUse, m_pWinAvatarBag, m_pNewYear_Change,
                                    m_pConfirmChange, m_pChangeClose, m_pWin_Marquee, m_pWin_GrowLottery})
        HideWindow(window);
    ForEach(m_pPrizeExplain, &HideWindow);
    Disable(m_pDeleteItem);
    // Disabled but not hidden: OnShow makes the item views visible, and enabling them is a
    // separate step.
    ForEach(m_pItemEquipped, &Disable);
    ForEach(m_pItemEquippedButton, &Disable);
    ForEach(m_pCabinetItem, &Disable);
    ForEach(m_pCabinetButton, &Disable);
    ForEach(m_pAvatarCabinetButton, &Disable);
    Disable(m_pAvatarChangeOk);
    // Skips null controls and those that are no avatar view, like the helper in Create.
    auto viewMode = [](Ctl2D::CCtlBase* control) {
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(control))
            show->SetViewMode(0);
    };
    for (int i = 0; i < kSlotsPerPage; ++i) {
        viewMode(m_pItemEquipped[i]);
        viewMode(m_pCabinetItem[i]);
    }
    viewMode(m_pItemSel);
    // Lets an invitation go to several friends at once; the receiver label accordingly starts at a
    // count of 0.
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(m_pInviteFriendList))
        list->SetMultiSelect(true);
    // Both message boxes accept more than one line.
    for (Ctl2D::CCtlBase* box : {m_pInvitationText, m_pBannerText})
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(box))
            edit->SetSingleLine(false);
    LabelText(m_pInvitationReceiver, "0 位好友");
    if (auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(m_pAvatarBagScroll)) {
        scroll->SetStep(1);
        // Matches the nine avatar slots found in LookUpControls; the two numbers have to change
        // together.
        scroll->SetPageSize(9);
    }
    // Marks the first tab by setting its state directly, so OnTabClick is not called from here.
    if (auto* tab = dynamic_cast<Ctl2D::CCtlButton*>(m_pTab[0]))
        tab->m_pushed = 1;
    // Index i joins label i + 1 of the layout with text i: "PrizeExplain1" shows 1250,
    // "PrizeExplain3" shows 5000.
    for (int i = 0; i < 3; ++i) {
        LabelColour(m_pPrizeExplain[i], kPrizeColour);
        LabelText(m_pPrizeExplain[i], kPrizeTexts[i]);
    }
}

// Copies the constant id and category pairs into a map for lookup by id. Emptying it first makes a
// repeated call harmless, and if an id occurred twice the later entry would win.
void CItemDlg::FillKindTable()
{
    m_kindTable.clear();
    for (const SItemKindEntry& entry : kItemKindEntries)
        m_kindTable[entry.itemId] = entry.category;
}

// Writes the name and the four money values into their labels. Without an own record it returns
// early and the labels keep their old texts. The P and J labels come from m_moneyValues, entries 0
// and 1.
void CItemDlg::ShowOwnValues()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return;
    LabelText(m_pNickName, own->m_name);
    LabelNumber(m_pMoney_M, own->m_mCoins);
    LabelNumber(m_pMoney_G, own->m_gCoins);
    LabelNumber(m_pMoney_P, own->m_moneyValues[0]);
    LabelNumber(m_pMoney_J, own->m_moneyValues[1]);
}

// Sends the two requests made when the dialog appears and shows the item views. It does not wait
// for replies; they come later through OnNetMsg, where 7018 goes to OnItemList.
void CItemDlg::OnShow()
{
    CMsg request(7000);
    // The explicit type fixes the width of the field; a bare 0 would be written as an int.
    request.Write<uint32_t>(0);
    Send(request, 1);
    // The same message object goes out again as the bag list request; a new id starts an empty
    // body, as the network library does.
    request.Reset();
    request.ID(7017);
    Send(request, 1);
    // Makes visible again what OnHide hides, which is why both cover the same controls.
    for (int i = 0; i < kSlotsPerPage; ++i) {
        ShowCtl(m_pItemEquipped[i], true);
        ShowCtl(m_pCabinetItem[i], true);
    }
    ShowCtl(m_pItemSel, true);
}

// Hides the item views and clears the ones in the two slot rows. The view of the selected item is
// only hidden and keeps its content.
void CItemDlg::OnHide()
{
    auto hideAndClear = [](Ctl2D::CCtlBase* control) {
        ShowCtl(control, false);
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(control))
            show->Clear();
    };
    for (int i = 0; i < kSlotsPerPage; ++i) {
        hideAndClear(m_pItemEquipped[i]);
        hideAndClear(m_pCabinetItem[i]);
    }
    ShowCtl(m_pItemSel, false);
}

// Bound to the close button. The views are emptied before the base class closes the dialog.
void CItemDlg::OnClose(int, Ctl2D::ICtlInput*, int)
{
    OnHide();
    CDlgBase::Close();
}

// Releases the pushed button, disables deleting and forgets the index, in that order, because the
// button is found through the index.
void CItemDlg::ClearSelection()
{
    // The index is reduced to a slot on the page by the remainder: with 8 slots a page, index 10
    // would be button 2. The test is needed because -1 % kSlotsPerPage is negative and would reach
    // outside the array.
    if (m_selIndex >= 0)
        if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(m_pCabinetButton[m_selIndex % kSlotsPerPage]))
            button->m_pushed = 0;
    Disable(m_pDeleteItem);
    m_selIndex = -1;
}

// Routes a server message to its handler by id. A null message is ignored, and so is any id
// without a case, which makes it harmless to pass in messages meant for others.
void CItemDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // Comes before the id is read and before the handlers receive the same message, so it must not
    // be confused with the Reset in OnShow, which starts an empty body.
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgPlayerValueAck: OnPlayerValueAck(msg); break;
    case kMsgChooseTitleAck: OnTitleChoiceAck(msg); break;
    case kMsgSellPrice: OnSellPriceAck(msg); break;
    case kMsgDeleteAck: OnDeleteAck(msg); break;
    case 7018: OnItemList(msg); break;
    case 7003: OnUseItemAck(msg); break;
    case 7016: OnPrizeAck(msg); break;
    case 2127: OnGiftAck(msg); break;
    case 7009: OnBuySpaceAck(msg); break;
    case 5005: OnSellAck(msg); break;
    case 2001: OnUserInfo(msg); break;
    case kMsgRecentNames: FillNameList(msg); break;
    case kMsgMailAck: OnInvitationAck(msg); break;
    case kMsgBannerQueueAck: OnBannerQueueAck(msg); break;
    case kMsgBannerSendAck: OnBannerSendAck(msg); break;
    case kMsgBannerShown: OnBannerBroadcast(msg); break;
    // Two message ids share this handler, which receives the whole message and can still read the
    // id from it.
    case kMsgCallCardAck: case kMsgCallCard2Ack: OnCallCardAck(msg); break;
    case kMsgRadarAck: OnRadarAck(msg); break;
    case kMsgItemGainAck: OnItemGainAck(msg); break;
    case kMsgSnowExchangeAck: OnSnowExchangeAck(msg); break;
    case kMsgFoodAck: OnFoodAck(msg); break;
    case kMsgAlchemyMaterialAck: OnAlchemyMaterialAck(msg); break;
    case kMsgSpiritGatherAck: OnSpiritGatherCardAck(msg); break;
    case kMsgSpiritLimitAck: OnSpiritLimitCardAck(msg); break;
    case kMsgWardrobeList: OnAvatarItemList(msg); break;
    case kMsgConvertClothesAck: OnClothesConversionAck(msg); break;
    case kMsgLuckyBagAck: OnLuckyBagPrizeAck(msg); break;
    case kMsgLotteryAck: OnLotteryAck(msg); break;
    default: break;
    }
}
