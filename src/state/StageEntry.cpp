/*
 * Turns stage invitations and entry results into notices, and carries what follows through
 * callbacks. AskInvite only fills the caller's room and mode and poses the question; joining is a
 * separate SendJoin call, and OnStageEnterAck reads the entry result. Both readers check the
 * message for errors before acting on what they read.
 */
#include "state/StageEntry.h"

#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "data/DataNet.h"
#include "system/base/TextCopy.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "ui/QelUIMgr.h"

namespace stageentry {

void AskInvite(CMsg& msg, uint8_t& room, uint8_t& mode, const char* source, const char* function,
               std::function<void(int code)> answer)
{
    constexpr size_t kInviterField = 20; // 19 bytes and the terminator
    if (CStateMgr* mgr = CStateMgr::Get(); mgr && mgr->GetMiniGameFlag())
        return;
    std::string raw;
    uint8_t invitedRoom = 0, invitedMode = 0;
    msg.ReadString(raw).Read(invitedRoom).Read(invitedMode);
    if (msg.HasError())
        return;
    char inviter[kInviterField] = {};
    CopyGbkFieldLogged(inviter, sizeof inviter, raw, source, function);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // The lookup uses the name as cut to the field, and an inviter the manager does not find
    // counts as not blacklisted.
    const CPlayerInfo* known = players ? players->FindPlayer(inviter) : nullptr;
    if ((known && known->m_blacklisted) || invitedRoom == kNoRoom)
        return;
    // Written only after every check, so a dropped invitation leaves the caller's earlier values
    // as they were.
    room = invitedRoom;
    mode = invitedMode;
    // The name is text in the question, never a format.
    lobbyui::Notice(3, std::string("玩家") + inviter + "邀请你进入舞台" + std::to_string(invitedRoom) + "游戏，是否同意？");
    lobbyui::OnNoticeResult(std::move(answer));
}

void SendJoin(uint8_t room)
{
    CMsg join(kMsgJoin);
    join.Write(room);
    join.WriteString("");
    join.Write(uint8_t(1));
    StateNetSend(join, 1);
}

const char* RefusalText(int32_t reason)
{
    switch (reason) {
    case -1: return "该舞台不存在";
    case -2: return "该舞台已满";
    case -3: return "密码输入错误";
    case -4: return "该舞台正在游戏中";
    case -6: return "至少需要10级才可进入该房间，请继续加油吧";
    default: return nullptr;
    }
}

void OnStageEnterAck(CMsg& msg, const std::function<void()>& enterRoom)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError())
        return;
    if (result == 0) {
        lobbyui::Notice(0, "");
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->StartFadeOut(kFadeMs);
        // Calling an empty std::function would throw, so a missing callback just skips this step.
        if (enterRoom)
            enterRoom();
        return;
    }
    // The reason follows only a nonzero result; reading it up front would fail on a success body.
    int32_t reason = 0;
    msg.Read(reason);
    if (msg.HasError())
        return;
    if (const char* text = RefusalText(reason))
        lobbyui::Notice(1, text);
}

} // namespace stageentry
