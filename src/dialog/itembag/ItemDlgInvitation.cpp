// Invitation cards: the wedding invitation and the birthday card go out as one mail (6004) per
// friend chosen in the window's list; when every answer (6005) is in, the player reads how many
// arrived and the bag is asked for again. Also the recipient lists of this window and of the
// banner window, from the recent-name list.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/BodyReader.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/base/LogMgr.h"
#include "system/services/RecentNameList.h"

using namespace itembag;

namespace item_dlg_invitation {
constexpr const char* kTextChooseFriends = "请选择要邀请的好友";
constexpr const char* kTextNoBirthdayCards = "生日卡数量不足";
constexpr const char* kTextNoWeddingCards = "喜帖数量不足,请去商城购买";
constexpr const char* kTextSentCount = "共发送";
constexpr const char* kTextWeddingOf = "份喜事贴，其中";
constexpr const char* kTextBirthdayOf = "份生日帖，其中";
constexpr const char* kTextDelivered = "份发送成功";
constexpr uint8_t kCardByteWedding = 1, kCardByteBirthday = 2;
// Column of the invitation list that holds the name; the banner list's is 0.
constexpr int32_t kInviteNameColumn = 2;

Ctl2D::CCtlReportList* AsReportList(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtlReportList*>(control); }

// A row whose cell `column` shows the name in the column's font and colour. A list without that
// column gets the row and no text.
void AppendName(Ctl2D::CCtlReportList* list, int32_t column, const std::string& name)
{
    if (!list)
        return;
    const int32_t row = list->InsertItem("", 0);
    if (row >= 0 && column < list->GetColumnCount())
        list->SetItemText(row, column, name.c_str());
}
} // namespace item_dlg_invitation
using namespace item_dlg_invitation;

void CItemDlg::OnSendInvitation(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlReportList* list = AsReportList(m_pInviteFriendList);
    const bool birthday = m_cardItemId == kBirthdayCard;
    const int32_t cards = birthday ? m_birthdayCardCount : m_weddingCardCount;
    const int32_t chosen = list ? list->GetSelCount() : 0;
    if (chosen <= 0) {
        Notice(kNoticeClose, kTextChooseFriends);
        return;
    }
    if (chosen > cards) {
        Notice(kNoticeClose, birthday ? kTextNoBirthdayCards : kTextNoWeddingCards);
        return;
    }
    const std::string title = EditText(m_pInvitationTitle);
    const std::string text = EditText(m_pInvitationText);
    m_invitesSent = 0;
    int32_t row = -1;
    while (list->GetNextSel(&row)) {
        std::string recipient;
        if (!list->GetItemText(row, kInviteNameColumn, recipient)) {
            Log(LOG_WARNING, __LINE__, "CItemDlg::OnSendInvitation", "row " + std::to_string(row) + " names nobody");
            continue;
        }
        CMsg mail(kMsgMail);
        mail << recipient << title << text;
        mail.Write<uint8_t>(birthday ? kCardByteBirthday : kCardByteWedding);
        Send(mail, 0);
        ++m_invitesSent;
    }
    m_invitesAnswered = 0;
    m_invitesOk = 0;
    if (m_invitesSent > 0)
        EnableCtl(m_pWinInvitation, false); // until the answers are in
}

void CItemDlg::OnInvitationAck(CMsg* msg)
{
    // Mail of the mail dialog is answered with the same id: only our own mails count.
    if (!m_pWinInvitation || !m_pWinInvitation->IsVisible() || m_invitesSent == 0)
        return;
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnInvitationAck", "a 6005 without its result counts as not delivered");
    ++m_invitesAnswered;
    if (r.Ok() && result == 0)
        ++m_invitesOk;
    if (m_invitesAnswered < m_invitesSent)
        return;
    const bool wedding = m_cardItemId == kWeddingCard;
    Notice(kNoticeClose, kTextSentCount + std::to_string(m_invitesSent) + (wedding ? kTextWeddingOf : kTextBirthdayOf) +
                             std::to_string(m_invitesOk) + kTextDelivered);
    m_invitesSent = m_invitesAnswered = m_invitesOk = 0;
    EnableCtl(m_pWinItemMain, true);
    EnableCtl(m_pWinInvitation, false);
    ShowCtl(m_pWinInvitation, false);
    ClearInvitationWindow();
    Send(CMsg(kMsgBagList), 1);
}

void CItemDlg::OnCloseInvitation(int, Ctl2D::ICtlInput*, int)
{
    // The counters stay: late answers find the window hidden and are ignored.
    EnableCtl(m_pWinItemMain, true);
    EnableCtl(m_pWinInvitation, false);
    ShowCtl(m_pWinInvitation, false);
    ClearInvitationWindow();
}

void CItemDlg::ClearInvitationWindow()
{
    for (Ctl2D::CCtlBase* box : {m_pInvitationTitle, m_pInvitationText, m_pInvitationNumRest, m_pInvitationReceiver})
        SetEditQuietly(box, "");
    m_inviteCount = 0;
    if (Ctl2D::CCtlReportList* list = AsReportList(m_pInviteFriendList))
        list->ClearSelection();
    Tick(m_pInviteAll, false);
}

void CItemDlg::FillNameList(CMsg*)
{
    const CRecentNameList* names = CRecentNameList::Get();
    if (!names)
        return;
    // Each fill replaces the lists: appending to them would list every friend again and a
    // friend chosen twice would cost two cards. The emptied list has nothing chosen.
    Ctl2D::CCtlReportList* invite = AsReportList(m_pInviteFriendList);
    Ctl2D::CCtlReportList* banner = AsReportList(m_pBannerObjList);
    if (invite) {
        invite->DeleteAllItems();
        m_inviteCount = 0;
        Tick(m_pInviteAll, false);
        LabelText(m_pInvitationReceiver, "0 位好友");
    }
    if (banner)
        banner->DeleteAllItems();
    for (const std::string& name : names->m_vNames) {
        AppendName(invite, kInviteNameColumn, name);
        AppendName(banner, 0, name);
    }
    if (invite)
        invite->UpdateScrollRange();
    if (banner)
        banner->UpdateScrollRange();
}
