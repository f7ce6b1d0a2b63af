/*
 * Builds the motion dialog, follows the player's choices in it and turns them into an invitation
 * message. Load fills the motion list and the partner names from the own record and the room
 * session, and it reads what SetInvite and SetHouseMode stored, so both must be called before it.
 * The selection handlers only update texts on the controls. Invite fetches the room and the own
 * record afresh and does its own checks, because either may have changed since Load.
 */
#include "dialog/room/InterMotionDlg.h"

#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/room/InterMotionRules.h"
#include "state/room/InterMotionTable.h"

using namespace Ctl2D;

namespace {

constexpr int kInterPlayingSeats = 6;

const CPlayerInfo* OwnRecord()
{
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// The playing seat whose player bears the name (-1 none).
int PlayingSeatNamed(const CRoomSession* room, const std::string& name)
{
    // The room test sits in the loop condition, so a result of 0 or more also tells the caller
    // that room is not null. An empty name matches nobody, not even a record whose name is empty.
    for (int seat = 0; room && seat < kInterPlayingSeats; ++seat)
        if (const CPlayerInfo* p = room->seatPlayers[seat]; p && !name.empty() && name == p->m_name)
            return seat;
    return -1;
}

} // namespace

CInterMotionDlg::CInterMotionDlg(const uint32_t* busy, int count, const char* defaultName)
    : m_defaultName(defaultName ? defaultName : "")
{
    // Entries past kSeats are dropped, and seats the caller did not pass stay 0, which Load reads
    // as free.
    for (int i = 0; busy && i < std::min(count, kSeats); ++i)
        m_busy[i] = busy[i];
}

CInterMotionDlg::~CInterMotionDlg()
{
    // Load sets the flag, so a dialog that was never loaded does not release a layer it does not
    // hold.
    if (m_loaded)
        ReleaseDialogLayer();
}

// Null names become empty strings. From here on Invite takes the seat and sex stored here instead
// of those found by name.
void CInterMotionDlg::SetInvite(const char* ownName, const char* partnerName, uint8_t partnerSex, int partnerSeat)
{
    m_ownName = ownName ? ownName : "";
    m_partnerName = partnerName ? partnerName : "";
    m_partnerSex = partnerSex;
    m_partnerSeat = partnerSeat;
    m_fixedPartner = 1;
}

CCtlBase* CInterMotionDlg::Ctl(const char* name) const
{
    return FindDlgCtl(name);
}

const char* CInterMotionDlg::Description(int row, uint8_t sex)
{
    static const char* const kTexts[kRows] = {
        "男女互相搂着对方的腰部，女方头放在男方胸口。轻轻地慢摇",
        nullptr,
        nullptr,
        "两人上前一步握住对方的手，之后互相拉一下撞向对方，肩膀和肩膀相撞之后分开",
        "两人上前一步走，互相搭肩拥抱，拥抱时拍拍对方",
        "两人站立向前走一步，双手互相击掌，做出庆祝的动作",
        "两人头顶着头，双手放在背上，在原地转2圈",
        "将对方扛起来，旋转三圈后放下",
        "站在对方面前，用手指一推，对方玩家脚钉在地上不动，上身象不倒翁一样摇来摇去",
        "男女玩家在等待房间内将展现一段令人赞叹的性感舞蹈",
        "男女玩家在等待房间内将展现一段令人赞叹的性感舞蹈",
        "男女玩家在等待房间内将展现一段令人赞叹的性感舞蹈",
        "男女玩家在等待房间内将展现一段令人赞叹的性感舞蹈",
        "男女玩家在等待房间内将展现一段令人赞叹的性感舞蹈",
        "男女玩家在等待房间内将展现一段令人赞叹的性感舞蹈",
        "男生和女生将会播放一段野蛮风格甜蜜的动作",
        "男生和女生将会播放一段调皮风格的甜蜜动作",
        "打雪仗",
        "就是欺负你",
        "你最漂亮",
    };
    // Rows 1 and 2 are null in the table because their text depends on the sex, so they must be
    // answered before the table is read.
    if (row == 1)
        return sex == 1 ? "女方微微低着头，男方在对方头上轻轻的摸2下，女方头部微微摇动"
                        : "男方微微低着头，女方在对方头上轻轻的摸2下，男方头部微微摇动";
    if (row == 2)
        return sex == 1 ? "男方冲过去抱起女方（面对面），女方双腿胯在男方腰部，男方双手托在臀部。旋转几圈"
                        : "女方跳起抱住男方（面对面），双脚跨在男方腰部，男方双手托在臀部。旋转几圈";
    return row >= 0 && row < kRows ? kTexts[row] : "";
}

void CInterMotionDlg::Load()
{
    // 1.
    LoadDialogLayout(kLayout);
    m_loaded = 1;
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_motions = FindDlgCtl("dongzuoitem");
    m_players = FindDlgCtl("playerlist");
    m_playerName = FindDlgCtl("PlayerName");
    m_explain = FindDlgCtl("Explain");
    ShowCtl(FindDlgCtl("Friend"), false);
    ShowCtl(FindDlgCtl("ShoppingMap"), false);
    EnableCtl(m_playerName, true);
    m_invite = BindClick("bt_yaoqing", MakeDelegate(this, &CInterMotionDlg::OnInvite));
    BindClick("bt_xiala", MakeDelegate(this, &CInterMotionDlg::OnDropDownClick));
    BindClick("bt_close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    if (m_motions)
        m_motions->AddHandler(kOnClick, MakeDelegate(this, &CInterMotionDlg::OnMotionSelected));
    auto* group = dynamic_cast<CCtlComboButton*>(m_players);
    if (group)
        group->AddHandler(kOnChildClick, MakeDelegate(this, &CInterMotionDlg::OnPlayerSelected));
    ShowCtl(m_players, false);
    ShowCtl(m_explain, true);
    // 2. Every motion is listed; those the worn cards do not unlock in grey.
    const CPlayerInfo* own = OwnRecord();
    auto* list = dynamic_cast<CCtlReportList*>(m_motions);
    // One list item per table row, in the same order, is what lets the list index from SelectedRow
    // serve as the motion row.
    for (int row = 0; row < kRows; ++row) {
        m_available[row] = own && intermotion::IsUnlocked(row, own->m_room.interactionCards) ? 1 : 0;
        if (!list)
            continue;
        const int32_t at = list->InsertItem(intermotion::kTable[row].name, 0);
        if (!m_available[row])
            list->SetItemText(at, 0, intermotion::kTable[row].name, nullptr, kGrey);
    }
    // 3.
    popups::SetText(m_explain, Description(0, own ? own->m_gender : 0));
    if (list)
        list->SelectItem(0);
    // 4. and 5. The partners.
    auto label = [group](int i, const std::string& text) {
        if (CCtlButton* child = group ? group->GetChild(i) : nullptr)
            child->SetText(text.c_str());
    };
    m_candidates = 0;
    // House mode offers one partner at most and returns before the room's seats are scanned.
    // Without a fixed partner there is nobody to invite, so the button is disabled.
    if (m_houseMode) {
        if (group)
            group->SetActiveCount(1);
        if (m_fixedPartner && !m_partnerName.empty()) {
            label(0, m_partnerName);
            // The name is filled in only when the caller's default is this same partner; otherwise
            // it has to be picked from the list.
            if (m_defaultName == m_partnerName)
                popups::SetText(m_playerName, m_partnerName);
        } else if (!m_fixedPartner) {
            EnableCtl(m_invite, false);
        }
        return;
    }
    const CRoomSession* room = CRoomSession::Get();
    // Without a room, 255 fails the seat test below, so the dialog takes the branch that disables
    // the invite button.
    const uint8_t localSeat = room ? room->localSeat : 255;
    if (localSeat < kInterPlayingSeats) {
        for (int seat = 0; seat < kInterPlayingSeats; ++seat) {
            const CPlayerInfo* p = room->seatPlayers[seat];
            if (!p || seat == localSeat || m_busy[seat])
                continue;
            // Counting only the listed seats packs the names without gaps: with all six seats
            // taken, the local player on seat 1 and seat 3 busy, children 0 to 3 show seats 0, 2,
            // 4 and 5.
            label(m_candidates++, p->m_name);
        }
        if (!m_candidates)
            EnableCtl(m_invite, false);
        if (group)
            group->SetActiveCount(std::max(m_candidates, 1));
        if (!own || m_defaultName != own->m_name)
            popups::SetText(m_playerName, m_defaultName);
    } else {
        if (group)
            group->SetActiveCount(1);
        EnableCtl(m_invite, false);
    }
}

int CInterMotionDlg::SelectedRow() const
{
    const auto* list = dynamic_cast<const CCtlReportList*>(m_motions);
    return list ? list->GetCurSel() : -1;
}

void CInterMotionDlg::OnMotionSelected(int, ICtlInput*, int)
{
    const int row = SelectedRow();
    if (row < 0 || row >= kRows)
        return;
    const CPlayerInfo* own = OwnRecord();
    popups::SetText(m_explain, Description(row, own ? own->m_gender : 0));
}

// Only the name is handed on. Invite finds the seat from it again, so the list index need not
// match a seat.
void CInterMotionDlg::OnPlayerSelected(ICtlInput* sender, int index)
{
    (void)sender;
    auto* group = dynamic_cast<CCtlComboButton*>(m_players);
    CCtlButton* child = group ? group->GetChild(index) : nullptr;
    ShowCtl(m_players, false);
    if (child)
        popups::SetText(m_playerName, popups::TextOf(child));
}

void CInterMotionDlg::OnDropDownClick(int, ICtlInput*, int)
{
    ToggleCtl(m_players);
}

// A refusal is shown as a notice, and the dialog closes in both cases.
void CInterMotionDlg::OnInvite(int, ICtlInput*, int)
{
    if (const char* refusal = Invite(popups::TextOf(m_playerName), SelectedRow()))
        popups::Notice(1, refusal);
    Close();
}

// The checks run in a fixed order and the first refusal is returned, so the room's state stays
// unchanged and nothing is sent until all of them pass.
const char* CInterMotionDlg::Invite(const std::string& partnerName, int row)
{
    CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* own = OwnRecord();
    // 1.
    if (partnerName.empty())
        return "请先选择一位玩家与你一起播放动作吧";
    // 2.
    const int named = PlayingSeatNamed(room, partnerName);
    const CPlayerInfo* partner = named >= 0 ? room->seatPlayers[named] : nullptr;
    if (partner && partner->m_room.presetOutfit != 255)
        return "对不起，不能在变身的时候做其他动作！";
    // 3.
    if (row < 0 || row >= kRows)
        return "请选择交互动作！";
    // Load selects row 0 even when it is locked, so the lock is tested again here. Getting past
    // this line also means that own is not null, which the rules below rely on.
    if (!own || !intermotion::IsUnlocked(row, own->m_room.interactionCards))
        return "请先装备交互动作卡，或去商城购买";
    // 4. A name on no playing seat names nobody to play with: nothing is sent.
    int seat = named;
    uint8_t sex = partner ? partner->m_gender : 0;
    // A fixed partner need not be on a playing seat: its seat may be as high as 15, while the
    // lookup by name yields 0 to 5.
    if (m_fixedPartner) {
        seat = m_partnerSeat;
        sex = m_partnerSex;
    } else if (!partner) {
        return "未找到该玩家";
    }
    if (seat < 0 || seat >= kSeats)
        return "未找到该玩家";
    // 5. to 7.
    if (const char* refusal = intermotion::PartnerRuleRefusal(row, own->m_gender, sex))
        return refusal;
    if (const char* refusal = intermotion::OwnPropRefusal(intermotion::WornPropsOf(own->m_itemFlags)))
        return refusal;
    const CPlayerInfo* seated = room ? room->seatPlayers[seat] : nullptr;
    if (seated)
        if (const char* refusal = intermotion::PartnerPropRefusal(intermotion::WornPropsOf(seated->m_itemFlags)))
            return refusal;
    // 8.
    if (room) {
        // Set only after the last check, so a refusal leaves an earlier pending invitation as it
        // was.
        room->pendingInviteFlag = 1;
        room->pendingInviteSeat = seat;
    }
    CMsg invite(kMsgInvite);
    // The order of the fields is part of the message: seat as one byte, name, card, motion number.
    invite.Write(uint8_t(seat));
    invite << partnerName;
    invite.Write(intermotion::kTable[row].card).Write(intermotion::NumberOf(row));
    StateNetSend(invite, 1);
    return nullptr;
}
