#include "state/StageEntry.h"

#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "ui/QelUIMgr.h"

namespace stageentry {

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
        if (enterRoom)
            enterRoom();
        return;
    }
    int32_t reason = 0;
    msg.Read(reason);
    if (msg.HasError())
        return;
    if (const char* text = RefusalText(reason))
        lobbyui::Notice(1, text);
}

} // namespace stageentry
