// Promoters and trainees in the hall: the acknowledgements of the pop menu's recruiting request
// and trainee application (4503, 4513, read while the menu is held), a promoter's offer (4504,
// answered by 4505) and its confirmation (4506), an application to the own promoter (4514,
// answered by 4515) and its confirmation (4516), the other side's answers (4507, 4517) and the
// promoter bytes of listed players (4528).
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/UserListCells.h"
#include "system/base/TextCopy.h"

// File-local names in a namespace of their own: the hall's sources are compiled together.
namespace hall_promoters {

// A kind 6 notice reports this answer when the player agrees; both questions asked here treat any
// other answer as a refusal. The kind 3 questions of the pop menu use 1 for yes instead.
constexpr int kAccept = 3;
// Put into promoterReplyFlag once an accepted offer is booked. It must differ from 0 and 1, the
// two values an answer stores there.
constexpr uint8_t kReported = 255;
// A name of 4528 is taken up to 19 bytes.
constexpr size_t kStateNameField = 20;

std::string ReadText(CMsg* msg, size_t field)
{
    std::string raw;
    msg->ReadString(raw);
    std::string cut(field, '\0');
    CopyTextCut(cut.data(), field, raw.c_str());
    // Going through c_str() ends the result at the first NUL. Returning cut itself would give a
    // string of the full field length, 20 for a name of 3 bytes, which compares unequal to that
    // name.
    return cut.c_str();
}

std::string ReadPlayerName(CMsg* msg)
{
    return ReadText(msg, sizeof(CPlayerInfo::m_name));
}

// "string name, u8 refused, u8 error when refused is 0" answers; false for a cut body.
bool ReadAnswer(CMsg* msg, std::string& name, uint8_t& refused, uint8_t& error)
{
    name = ReadPlayerName(msg);
    msg->Read(refused);
    // Reading the error byte after a refusal would run past the end of the body and turn a valid
    // answer into a failed one. In that case error keeps the 0 both callers start it with.
    if (!msg->HasError() && refused == 0)
        msg->Read(error);
    return !msg->HasError();
}

} // namespace hall_promoters


// Codes count from 1, so 3 shows texts[2]. A code outside 1 to 6 still opens the notice, with an
// empty text; callers therefore sort out 0, the success, first.
void CStateCommunityHall::ShowApprenticeApplyError(int code)
{
    static const char* const texts[] = {"学员已满",
                                        "该玩家不是Quorin推广员",
                                        "被申请玩家需处于同一频道中",
                                        "只有距离第一次登录2个月内的玩家才能作为学员",
                                        "不满足学员条件",
                                        "您只能加入一个推广员系统"};
    lobbyui::Notice(1, code >= 1 && code <= int(std::size(texts)) ? texts[code - 1] : "");
}

void CStateCommunityHall::OnRecruitAck(CMsg* msg)
{
    int32_t code = 0;
    msg->Read(code);
    if (msg->HasError())
        return;
    if (code == 0)
        lobbyui::Notice(1, "招募请求已发送，等待对方答复");
    else
        ShowApprenticeApplyError(code);
    // PlayerMenuWindow gives null once another kind of pop menu has taken the layer, so that menu
    // stays open. The pointer is dropped in either case, and a later acknowledgement finds nothing
    // to hide.
    if (Ctl2D::CCtlBase* menu = PlayerMenuWindow())
        menu->SetVisible(false);
    playerPopMenuWindow = nullptr;
}

void CStateCommunityHall::OnTraineeApplyAck(CMsg* msg)
{
    int32_t code = 0;
    msg->Read(code);
    if (msg->HasError())
        return;
    lobbyui::Notice(1, code == 0 ? "学员申请已经发送，请等待推广员回应" : "学员申请失败");
    if (Ctl2D::CCtlBase* menu = PlayerMenuWindow())
        menu->SetVisible(false);
    playerPopMenuWindow = nullptr;
}

void CStateCommunityHall::OnTraineeApplication(CMsg* msg)
{
    const std::string name = hall_promoters::ReadPlayerName(msg);
    if (msg->HasError())
        return;
    // OnTraineeApplicationAnswer builds 4515 from this member, as the message is no longer at hand
    // when the player answers.
    traineeApplicant = name;
    lobbyui::Notice(6, lobbyui::Format("学员%s想您成为您的学员", name.c_str()));
    lobbyui::OnNoticeResult([this](int answer) { OnTraineeApplicationAnswer(answer); });
}

void CStateCommunityHall::OnTraineeApplicationAnswer(int answer)
{
    CMsg reply(4515);
    // The byte has the same sense as refused in ReadAnswer: answer 3 sends 0, any other answer
    // sends 1.
    reply.Write(uint8_t(answer == hall_promoters::kAccept ? 0 : 1)).WriteString(traineeApplicant);
    StateNetSend(reply, 0);
}

void CStateCommunityHall::OnPromoterOffer(CMsg* msg)
{
    const std::string name = hall_promoters::ReadPlayerName(msg);
    int32_t offer = 0;
    msg->Read(offer);
    if (msg->HasError())
        return;
    // Stored after the error check, so a cut body leaves the former offer as it was. The offer
    // number is not interpreted here; it goes back unchanged in 4505.
    offeringPromoter = name;
    promoterOffer = offer;
    lobbyui::Notice(6, lobbyui::Format("推广员%s邀请您成为其学员,是否同意\n(学员可以从推广员处获得学习点数以强化属性)",
                                       name.c_str()));
    lobbyui::OnNoticeResult([this](int answer) { OnPromoterOfferAnswer(answer); });
}

void CStateCommunityHall::OnPromoterOfferAnswer(int answer)
{
    // Held in a member beyond the send, because OnPromoterToldAck needs to know which answer is
    // being confirmed.
    promoterReplyFlag = answer == hall_promoters::kAccept ? 0 : 1;
    CMsg reply(4505);
    reply.Write(promoterReplyFlag).WriteString(offeringPromoter).Write(promoterOffer);
    StateNetSend(reply, 0);
}

void CStateCommunityHall::OnPromoterToldAck(CMsg*)
{
    // The own record is marked on the confirmation, not when the answer is sent. With m_listByte1
    // set, the pop menu stops offering PopBtn_join. The flag then becomes 255, so a repeated 4506
    // shows the notice but does not mark the record again.
    if (promoterReplyFlag == 0) {
        if (CPlayerInfo* own = OwnRecord())
            own->m_listByte1 = 1;
        promoterReplyFlag = hall_promoters::kReported;
    }
    lobbyui::Notice(1, "回复消息已经向推广员传递");
}

void CStateCommunityHall::OnTraineeToldAck(CMsg*)
{
    lobbyui::Notice(1, "回复消息已经向学员传递");
    // 4520 is sent only while the player information dialog is open; OnRecruitAnswer does the same
    // after an acceptance.
    if (GetDialog(HALL_PLAYER_INFO))
        Send(4520, 0);
}

void CStateCommunityHall::OnTraineeApplyAnswer(CMsg* msg)
{
    std::string name;
    uint8_t refused = 0, error = 0;
    if (!hall_promoters::ReadAnswer(msg, name, refused, error))
        return;
    // A refused value above 1 matches no branch and shows nothing. With refused 0 and error 2, the
    // last branch shows the second text of ShowApprenticeApplyError.
    if (refused == 1) {
        lobbyui::Notice(1, lobbyui::Format("推广员%s已经拒绝您的请求", name.c_str()));
    } else if (refused == 0 && error == 0) {
        if (CPlayerInfo* own = OwnRecord())
            own->m_listByte1 = 1;
        lobbyui::Notice(1, lobbyui::Format("推广员%s已经接受您的请求", name.c_str()));
    } else if (refused == 0) {
        ShowApprenticeApplyError(error);
    }
}

void CStateCommunityHall::OnRecruitAnswer(CMsg* msg)
{
    std::string name;
    uint8_t refused = 0, error = 0;
    if (!hall_promoters::ReadAnswer(msg, name, refused, error))
        return;
    if (refused == 1) {
        lobbyui::Notice(1, lobbyui::Format("玩家%s已经拒绝您的请求", name.c_str()));
    } else if (refused == 0 && error == 0) {
        lobbyui::Notice(1, lobbyui::Format("玩家%s已经接受您的请求，已经成为您的学员", name.c_str()));
        if (GetDialog(HALL_PLAYER_INFO))
            Send(4520, 0);
    } else if (refused == 0) {
        ShowApprenticeApplyError(error);
    }
}

void CStateCommunityHall::OnPromoterStateChange(CMsg* msg)
{
    const std::string name = hall_promoters::ReadText(msg, hall_promoters::kStateNameField);
    uint8_t mayTrain = 0, promoter = 0;
    msg->Read(mayTrain).Read(promoter);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // The lookup waits for the whole body: a failed read or an unknown name ends here with no
    // record changed.
    CPlayerInfo* p = players && !msg->HasError() ? players->FindPlayer(name.c_str()) : nullptr;
    if (!p)
        return;
    // OnUserListClick reads these two fields when it decides between PopBtn_join and
    // PopBtn_invite, so the next menu opened on this player follows the change.
    p->m_listByte2 = mayTrain;
    p->m_promoterState = promoter;
    Ctl2D::CCtlReportList* list = lobbyui::List("AllUserList");
    const int row = userlists::FindRow(list, name.c_str());
    // A player without a row in this list still has the record updated; only the icon needs a row.
    if (row >= 0)
        SetUserRoleIcon(row, *p, list);
}
