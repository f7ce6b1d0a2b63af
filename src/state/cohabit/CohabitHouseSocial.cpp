// The shared house's social answers: the own friend and blacklist requests (2034, 2036, 2062,
// 2064), a stage invitation (2058, answered by 3002) and the stage entry (3003), the couple
// bonds (6501 answered by 6504, 6505, 6507 answered by 6510, 6511), the disband confirmations
// (13008, 13010) and their answers (13009, 13011), the mail list (6001), the house style (13070,
// 13053), the answer to the own motion invitation (2129), and the two place menus of the bar.
#include <string>

#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "avatar/RoomAvatar.h"
#include "data/player/FriendAcks.h"
#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "state/CoupleTexts.h"
#include "state/HallPlaceMenus.h"
#include "state/StageEntry.h"
#include "state/StateNet.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/stage/StageScene.h"

using namespace Ctl2D;

namespace cohabitsocial {

// The two disband confirmations and the stage invitation act on this code alone; with any other
// code their handlers return without sending.
constexpr int kAnswerOk = 1;
constexpr uint16_t kMsgDisband = 13008, kMsgCancelDisband = 13010;
// Positions in the two bar menus, handed to ShowHallMenu as disabled items. They match the gaps in
// the click handlers: the entertainment switch has no case 2 and the information switch no case 4,
// so both would end in default.
constexpr int kApplyDisabled = 2, kFormalDisabled = 4;

// __LINE__ is taken inside this helper, so the function argument is what tells one caller's entry
// from another's. Without a log manager the text is dropped.
void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

// The ring a question or a change names: the table of the kind, by its number.
const char* RingOfKind(bool lovers, uint8_t ring)
{
    // The ring number is passed on unchecked, and the same number can name a different ring in
    // each table, so lovers must match the kind of bond the message speaks of. Both ring-change
    // handlers pass this function on as the lookup.
    return lovers ? coupletexts::LoverRingName(ring) : coupletexts::FriendRingName(ring);
}

// One table serves both disband answers because the codes overlap but differ in meaning: -2 is a
// lack of funds when applying, but no pending application when cancelling. Only -1 and unknown
// codes read the same for both.
const char* DisbandText(int32_t result, bool cancel)
{
    switch (result) {
    case 0: return cancel ? "取消解散爱的小屋成功" : "申请解散爱的小屋成功";
    case -1: return "没有爱的小屋";
    case -2: return cancel ? "没有申请解散" : "对不起，您的资金不足";
    case -3: return cancel ? "申请人错误" : "已经申请解散";
    default: return "未知错误";
    }
}

} // namespace cohabitsocial

namespace chso = cohabitsocial;

void CStateCohabitHouse::OnFriendAck(CMsg& msg)
{
    // The player manager reads the same answers and keeps the friend count and the lists.
    SFriendAck ack;
    if (!ReadFriendAck(msg, ack))
        return chso::Warn("CStateCohabitHouse::OnFriendAck", "a friend answer is cut short; nothing shown");
    lobbyui::Notice(1, FriendAckText(ack));
}

void CStateCohabitHouse::OnStageInvite(CMsg& msg)
{
    // The answer comes later, when the house may already be gone. The lambda therefore holds a
    // weak reference to m_alive and tests it before touching this; capturing this alone would let
    // a late click reach a destroyed state.
    stageentry::AskInvite(msg, m_inviteRoom, m_inviteMode, kSource, "CStateCohabitHouse::OnStageInvite",
                          [this, alive = std::weak_ptr<int>(m_alive)](int code) {
                              if (!alive.expired())
                                  OnStageInviteAnswer(code);
                          });
}

void CStateCohabitHouse::OnStageInviteAnswer(int code)
{
    // A refusal sends nothing from here and leaves the stored room and mode as they were.
    if (code != chso::kAnswerOk)
        return;
    // The join has to go out before the reset, or it would carry kNoRoom instead of the invited
    // room.
    stageentry::SendJoin(m_inviteRoom);
    m_inviteRoom = stageentry::kNoRoom;
    m_inviteMode = 0;
}

void CStateCohabitHouse::OnStageEnterAck(CMsg& msg)
{
    // The lambda holds what entering means for this state: the next state, the leaving flag and
    // the background change, the same three fields LeaveFor sets. Once m_leaving is set, LeaveFor
    // returns at once, so a later leave answer cannot redirect the move.
    stageentry::OnStageEnterAck(msg, [this] {
        m_nextState = stageentry::kStateRoom;
        m_leaving = 1;
        m_changeBackground = 1;
    });
}

void CStateCohabitHouse::OnMailList(CMsg& msg)
{
    const SMailListRead read = ReadMailList(msg, CMailBox::Get());
    // The marker is only ever raised here: a list without unread mail does not hide it, and
    // m_newMail keeps it from being shown twice.
    if (read.anyUnread && !m_newMail)
        ShowMailMarker(true);
}

void CStateCohabitHouse::OnHouseStyle(CMsg& msg, bool ack)
{
    // The rooms' session has stored the style before the house hears it.
    if (ack) {
        // Only the answer form starts with a result; for the other form nothing is read from the
        // message. The result starts at -1 so that it never looks like success by default.
        int32_t result = -1;
        if (msg.Read(result).HasError() || result != 0)
            return;
    }
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    // The stage is gone after ReleaseResources, and a style message may still arrive then.
    if (!m_stage || !house)
        return;
    m_stage->SetWallpaper(uint32_t(house->wallpaperItem));
    m_stage->SetFloor(house->decorationItem);
}

void CStateCohabitHouse::OnCallAnswer(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnCallAnswer";
    int32_t result = 0;
    // The result is read alone first, because the refusals below are settled by it; the remaining
    // fields are read only when it is 0.
    if (msg.Read(result).HasError())
        return chso::Warn(kFunction, "2129 is cut short; nothing shown");
    switch (result) {
    case -1: return lobbyui::Notice(1, "该卡片未装备");
    case -2: return lobbyui::Notice(1, "未找到该玩家");
    case -3: return lobbyui::Notice(1, "玩家昵称不符");
    case 0: break;
    default: return;
    }
    std::string name;
    uint8_t accepted = 0, variant = 0, index = 0;
    int32_t item = 0;
    // The name is read to reach the fields behind it; the notice takes the name from the
    // resident's avatar instead.
    if (msg.ReadString(name).Read(accepted).Read(item).Read(variant).Read(index).HasError())
        return chso::Warn(kFunction, "2129 is cut short; nothing shown");
    // The index comes from the network and must be checked before it selects an entry of
    // m_residents.
    if (index >= kResidents)
        return chso::Warn(kFunction, "2129 names resident " + std::to_string(index) + "; nothing shown");
    // Acceptance shows nothing here, and neither does a refusal from a resident whose avatar is
    // absent.
    if (accepted == 0 && m_residents[index])
        lobbyui::Notice(1, std::string("玩家") + m_residents[index]->m_szName + "已经拒绝您的请求");
}

void CStateCohabitHouse::OnCoupleRequest(CMsg& msg)
{
    // m_couple carries the application from this question to the answer and on to the result. The
    // weak reference guards a late answer, as for the stage invitation.
    housecouples::AskApplication(msg, m_couple, kSource, "CStateCohabitHouse::OnCoupleRequest",
                                 [this, alive = std::weak_ptr<int>(m_alive)](int code) {
                                     if (!alive.expired())
                                         OnCoupleRequestAnswer(code);
                                 });
}

void CStateCohabitHouse::OnCoupleRequestAnswer(int code)
{
    // Unlike the stage invitation, the code is passed on whatever it is, so a refusal reaches the
    // helper too.
    housecouples::SendApplicationAnswer(m_couple, code);
}

void CStateCohabitHouse::OnCoupleResult(CMsg& msg)
{
    housecouples::ShowApplicationResult(msg, m_couple, kSource, "CStateCohabitHouse::OnCoupleResult");
    // The own info is requested again whatever the result was, since the outcome is not examined
    // here.
    StateNetSendEmpty(kMsgOwnInfo);
}

void CStateCohabitHouse::OnRingChangeRequest(CMsg& msg)
{
    // RingOfKind supplies the ring names for the question, and the m_alive check again protects a
    // late answer.
    housecouples::AskRingChange(msg, m_couple, chso::RingOfKind, [this, alive = std::weak_ptr<int>(m_alive)](int code) {
        if (!alive.expired())
            OnRingChangeAnswer(code);
    });
}

void CStateCohabitHouse::OnRingChangeAnswer(int code)
{
    housecouples::SendRingAnswer(m_couple, code);
}

void CStateCohabitHouse::OnRingChangeResult(CMsg& msg)
{
    housecouples::ShowRingChangeResult(msg, chso::RingOfKind);
    StateNetSendEmpty(kMsgOwnInfo);
}

void CStateCohabitHouse::OnDisbandConfirmed(int code)
{
    if (code == chso::kAnswerOk)
        StateNetSendEmpty(chso::kMsgDisband);
}

void CStateCohabitHouse::OnCancelDisbandConfirmed(int code)
{
    if (code == chso::kAnswerOk)
        StateNetSendEmpty(chso::kMsgCancelDisband);
}

void CStateCohabitHouse::OnDisbandAck(CMsg& msg, bool cancel)
{
    int32_t result = 0;
    if (msg.Read(result).HasError())
        return chso::Warn("CStateCohabitHouse::OnDisbandAck", "the disband answer is cut short; nothing shown");
    lobbyui::Notice(1, chso::DisbandText(result, cancel));
}

void CStateCohabitHouse::OpenEntertainmentMenu(int, ICtlInput*, int)
{
    // The first argument selects the menu and must equal the one OnEntertainmentMenuItem gives to
    // ClickedItem, or a click would be looked up in the other menu.
    hallmenus::ShowHallMenu(true, [this] { return MakeDelegate(this, &CStateCohabitHouse::OnEntertainmentMenuItem); },
                            {chso::kApplyDisabled});
}

void CStateCohabitHouse::OpenInformationMenu(int, ICtlInput*, int)
{
    hallmenus::ShowHallMenu(false, [this] { return MakeDelegate(this, &CStateCohabitHouse::OnInformationMenuItem); },
                            {chso::kFormalDisabled});
}

void CStateCohabitHouse::OnEntertainmentMenuItem(int, ICtlInput* sender, int)
{
    // Items 0 and 1 do not leave at once. Item 0, for example, stores kLeaveSpot22 as the hall
    // page and sends the leave request; OnLeaveHouseAck later reads that code and heads for the
    // community hall.
    switch (hallmenus::ClickedItem(sender, true)) {
    case 0: RequestLeave(kLeaveSpot22); break;
    case 1: RequestLeave(kLeaveSpot21); break;
    case 3: OpenCarnie(); break;
    default: break;
    }
}

void CStateCohabitHouse::OnInformationMenuItem(int, ICtlInput* sender, int)
{
    // Item 1 opens its dialog within the house; the other three handled items go through the leave
    // request and its answer.
    switch (hallmenus::ClickedItem(sender, false)) {
    case 0: RequestLeave(kLeaveFamilyCenter); break;
    case 1: OpenExchangeAward(); break;
    case 2: RequestLeave(kLeaveSpot25); break;
    case 3: RequestLeave(kLeaveSpot24); break;
    default: break;
    }
}
