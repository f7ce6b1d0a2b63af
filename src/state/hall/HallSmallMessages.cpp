// The hall's small messages: the room creation's answer (2005), room invitations (2058) and their
// answer, the friend-notice signal (2047), a web page request (2118), the boss event (2164 to
// 2168), the activity prize file's chunks (2089) and a value read and dropped (2099).
#include <memory>
#include <string>

#include "data/ActPrizeFile.h"
#include "data/BodyReader.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/UserListCells.h"
#include "system/base/TextCopy.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace {
// Answers short server messages that each need a few steps: most check the whole body first and
// then change the hall, the player manager or the game options. Two start something longer. A
// successful room creation prepares the change to the room state, and an invitation is stored in
// lobby, put to the player as a question and, on a yes, answered with message 3002.
constexpr int kSoundEnterRoom = 230;
// Stands for no room, which works because room numbers end at 199. An invitation carrying it is
// ignored, and inviteRoom returns to it once an answer has been sent.
constexpr uint8_t kNoInvitation = 255;
constexpr size_t kWebStringBytes = 259;

// Limits a text from the server to 259 bytes plus the terminator before it goes to the options.
std::string CutWebString(const std::string& text)
{
    char cut[kWebStringBytes + 1] = {};
    CopyTextCut(cut, sizeof cut, text.c_str());
    return cut;
}
} // namespace

void CStateCommunityHall::OnCreateRoomAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t code = r.Get<int32_t>();
    if (!r.Ok())
        return;
    // Code 0 is the one result that leaves the hall: it starts the fade, names the next state and
    // requests the leave. The two refusals show a notice and the player stays; other codes do
    // nothing.
    if (code == 0) {
        for (const char* name : {"tranwin12", "tranwin22", "tranwin32", "tranwin42"})
            RestartEffect(name);
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->StartFadeOut(kFadeMs);
        lobbyui::PlaySound(kSoundEnterRoom);
        nextStateId = kStateRoom;
        leaveRequested = 1;
        lobbyui::Notice(0, "进入舞台中……");
    } else if (code == -1) {
        lobbyui::Notice(1, "至少需要10级才可创建此房间，请继续加油吧");
    } else if (code == -2) {
        lobbyui::Notice(1, "您的同屋伙伴已经申请解散爱的小屋了，您现在无法创建爱的小屋等待房间");
    }
}

void CStateCommunityHall::OnRoomInvitation(CMsg* msg)
{
    const std::string inviter = userlists::ReadName(*msg);
    uint8_t room = 0, second = 0;
    msg->Read(room).Read(second);
    if (msg->HasError() || room == kNoInvitation)
        return;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* record = players ? players->FindPlayer(inviter.c_str()) : nullptr;
    // An invitation from a blacklisted player is dropped without a word. An inviter with no record
    // cannot be checked and is let through.
    if (record && record->m_blacklisted)
        return;
    // One invitation is kept at a time. The values are stored before the question because the
    // callback receives a result code and no room.
    lobby.inviteRoom = room;
    lobby.inviteByte = second;
    // The name is text in the question, never a format.
    lobbyui::Notice(3, "玩家" + inviter + "邀请你进入舞台" + std::to_string(room) + "游戏，是否同意？");
    // The callback can run later than this handler, so it holds its own share of the flag. *alive
    // must be tested before anything reached through this, because the flag can still be read when
    // the hall cannot.
    std::shared_ptr<bool> alive = m_alive;
    lobbyui::OnNoticeResult([this, alive](int code) {
        if (*alive && code == 1)
            OnRoomInvitationAnswer();
    });
}

void CStateCommunityHall::OnRoomInvitationAnswer()
{
    CMsg enter(3002);
    // The order of the writes is the layout of the message: room number, string, byte. Only
    // inviteRoom is sent; inviteByte is cleared with it.
    enter.Write(lobby.inviteRoom);
    enter.WriteString("");
    enter.Write(uint8_t(1));
    StateNetSend(enter, 1);
    lobby.inviteRoom = kNoInvitation;
    lobby.inviteByte = 0;
}

void CStateCommunityHall::OnFriendNoticeSignal(CMsg*)
{
    lobbyui::Show("FriendNotice", true);
    lobbyui::Show("lbl_friendbold", true);
    CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
    // The two controls are shown in any case, but the pending mark is set just when the queue
    // exists and holds a notice.
    friendNoticePending = queue && queue->Size() > 0;
}

void CStateCommunityHall::OnWebPageRequest(CMsg* msg)
{
    // This byte is read to reach the two strings behind it. All three must be present before any
    // option is changed.
    uint8_t unused = 0;
    std::string first, second;
    msg->Read(unused).ReadString(first).ReadString(second);
    if (msg->HasError())
        return;
    if (CGameOption* options = CGameOption::Get()) {
        options->SetWebPage(3);
        options->SetWebPageStrings(CutWebString(first), CutWebString(second));
    }
}

void CStateCommunityHall::OnBossValues(CMsg* msg)
{
    CBodyReader r(*msg);
    int32_t a = 0, b = 0;
    r >> a >> b;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // Both numbers are stored or neither is, so the event does not mix a new a with an old b.
    if (!r.Ok() || !players)
        return;
    players->m_bossEvent.a = a;
    players->m_bossEvent.b = b;
}

void CStateCommunityHall::OnBossTimeClear(CMsg*)
{
    // Clears the two time counters and leaves a and b as they are.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_bossEvent.secondsBeyond = players->m_bossEvent.secondsWithin = 0;
}

void CStateCommunityHall::OnBossValueB(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t b = r.Get<int32_t>();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (r.Ok() && players)
        players->m_bossEvent.b = b;
}

void CStateCommunityHall::OnBossEventStart(CMsg* msg)
{
    CBodyReader r(*msg);
    int32_t a = 0, b = 0, seconds = 0;
    r >> a >> b >> seconds;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!r.Ok() || !players)
        return;
    // The event is started before the dialog opens, so the new values are already in the player
    // manager by then. Without a manager the handler has returned and no dialog opens.
    players->m_bossEvent.Start(a, b, seconds, LocalNow());
    // A dialog still open is closed first: the new one replaces it.
    m_dialogs[HALL_BOSS_EVENT].reset();
    OpenDialog(HALL_BOSS_EVENT);
}

void CStateCommunityHall::OnActPrizeChunk(CMsg* msg)
{
    OnActPrizeFileChunk(msg);
}

void CStateCommunityHall::OnReadOnlyValue(CMsg*)
{
    // 2099 carries a value that changes nothing on screen.
}
