// The card's friend, blacklist and radar buttons and their answers. Each request names the
// record the check boxes chose (the shown player or the partner; no name with neither).
#include <cstring>

#include "data/ServerList.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

using pinfo_ui::MessageLine;
using pinfo_ui::NoticeBox;

namespace {

// This server index means that no place is named. OnRadarAck accepts it without a warning, unlike
// other indexes outside the list.
constexpr uint32_t kNoServer = 0xFFFFFFFFu;

std::string CheckedName(const CPlayerInfo* record)
{
    // A null record gives an empty name, and the callers still send their request with it.
    return record ? std::string(record->m_name) : std::string();
}

// Reads a string then an i32; false (logged) when the body ends early.
bool ReadNameAndResult(CMsg* msg, std::string& name, int32_t& result, const char* function)
{
    // Both fields are read before the one error check, so on false name and result may be partly
    // set and must not be used.
    msg->ReadString(name).Read(result);
    if (!msg->HasError())
        return true;
    pinfo_ui::LogWarning(function, "answer ends early; dropped");
    return false;
}

} // namespace

void CPlayerInformationDlg::OnAddFriendClick(int, Ctl2D::ICtlInput*, int)
{
    // The name is fixed at the click, while OnAddFriendAck asks for the checked record afresh when
    // the answer comes.
    CMsg request(kMsgAddFriend);
    request << CheckedName(CheckedRecord());
    Send(request, 1);
}

void CPlayerInformationDlg::OnDelFriendClick(int, Ctl2D::ICtlInput*, int)
{
    CMsg request(kMsgDelFriend);
    request << CheckedName(CheckedRecord());
    Send(request, 1);
}

void CPlayerInformationDlg::OnRadarClick(int, Ctl2D::ICtlInput*, int)
{
    CMsg request(kMsgRadar);
    request << CheckedName(CheckedRecord());
    Send(request, 1);
}

void CPlayerInformationDlg::OnAddEnemyClick(int, Ctl2D::ICtlInput*, int)
{
    // A friend gets a differently worded question; no checked record falls to the general one. The
    // record is used only within this call, and its name goes on as a string.
    const CPlayerInfo* checked = CheckedRecord();
    AskAndSend(checked && checked->m_isFriend ? "确定要将该好友放入黑名单吗？" : "确定要将该玩家加入黑名单吗？", kMsgAddEnemy,
               CheckedName(checked));
}

void CPlayerInformationDlg::OnDelEnemyClick(int, Ctl2D::ICtlInput*, int)
{
    AskAndSend("确定要将该玩家从黑名单中删除吗？", kMsgDelEnemy, CheckedName(CheckedRecord()));
}

void CPlayerInformationDlg::AskAndSend(const char* question, uint16_t id, const std::string& name)
{
    // A question of kind 3: its OK answers 1.
    Ask(3, question, [id, name](int code) {
        if (code != 1)
            return;
        // The request is built only after OK. The lambda owns copies of id and name, so it can run
        // after this call has returned, and ticking another box while the question is open does
        // not change who is sent.
        CMsg request(id);
        request << name;
        Send(request, 1);
    });
}

namespace {
// 2034 and 2036: the friend flag of the checked record follows a success.
void FriendAnswer(const CPlayerInfo* checked, CMsg* msg, uint8_t friendFlag, const char* failure, const char* done,
                  const char* function)
{
    std::string name;
    int32_t result = 0;
    // A body that ends early changes nothing on the card and is only logged.
    if (!ReadNameAndResult(msg, name, result, function))
        return;
    // Each non-zero result shows the same failure text, and the friend flag stays as it was.
    if (result != 0) {
        NoticeBox(1, failure);
        return;
    }
    // CheckedRecord hands out a const pointer, so the const is cast away to write the flag. With
    // nothing ticked the flag is skipped, but the message line still appears.
    if (checked)
        const_cast<CPlayerInfo*>(checked)->m_isFriend = friendFlag;
    MessageLine("已将" + name + done);
}
} // namespace

void CPlayerInformationDlg::OnAddFriendAck(CMsg* msg)
{
    // Adding and deleting share FriendAnswer and differ in the flag written, 1 here and 0 for a
    // deletion, and in the texts.
    FriendAnswer(CheckedRecord(), msg, 1, "添加好友失败或该用户已在好友列表中", "添加到好友列表",
                 "CPlayerInformationDlg::OnAddFriendAck");
}

void CPlayerInformationDlg::OnDelFriendAck(CMsg* msg)
{
    FriendAnswer(CheckedRecord(), msg, 0, "删除好友失败", "从好友列表删除", "CPlayerInformationDlg::OnDelFriendAck");
}

void CPlayerInformationDlg::OnAddEnemyAck(CMsg* msg)
{
    int32_t result = 0;
    // Here the result comes before the name, the reverse of the order ReadNameAndResult expects,
    // so that helper can't be used.
    msg->Read(result);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnAddEnemyAck", "answer without its result; dropped");
        return;
    }
    // The marriage refusal is handled before the name is read, so an answer holding just the
    // result -1 still gets its notice.
    if (result == -1) {
        NoticeBox(1, "对不起，无法将结婚伴侣加入黑名单！");
        return;
    }
    std::string name;
    msg->ReadString(name);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnAddEnemyAck", "answer without its name; dropped");
        return;
    }
    // Other failures end here silently, after the name has been checked for presence.
    if (result != 0)
        return;
    // The shown record when it is ticked, then the partner when it is: whichever bears the name.
    std::pair<CPlayerInfo*, const char*> sides[] = {{m_pShown.get(), "checkme"}, {m_pPartner.get(), "checkcouple"}};
    for (auto& [record, box] : sides) {
        // The box is tested first, so the record behind an unticked box is not touched. Both sides
        // are tried, with no stop at the first match.
        if (!pinfo_ui::IsTicked(Ctl(box)) || name != record->m_name)
            continue;
        record->m_blacklisted = 1;
        MessageLine("已将玩家" + name + "添加至黑名单");
    }
}

void CPlayerInformationDlg::OnDelEnemyAck(CMsg* msg)
{
    std::string name;
    int32_t result = 0;
    // A failed removal shows nothing. The result counts only when the read succeeded, which the
    // order of the two tests ensures.
    if (!ReadNameAndResult(msg, name, result, "CPlayerInformationDlg::OnDelEnemyAck") || result != 0)
        return;
    const std::pair<const CPlayerInfo*, const char*> sides[] = {{m_pShown.get(), "checkme"},
                                                                 {m_pPartner.get(), "checkcouple"}};
    for (const auto& [record, box] : sides)
        if (pinfo_ui::IsTicked(Ctl(box)) && name == record->m_name)
            MessageLine("已将玩家" + name + "从黑名单中删除");
}

void CPlayerInformationDlg::OnRadarAck(CMsg* msg)
{
    std::string name;
    int32_t result = 0;
    if (!ReadNameAndResult(msg, name, result, "CPlayerInformationDlg::OnRadarAck"))
        return;
    switch (result) {
    case 0: {
        uint32_t server = 0, channel = 0;
        // The server and channel follow only the found result, so they are read inside this case
        // and have their own error check.
        msg->Read(server).Read(channel);
        if (msg->HasError()) {
            pinfo_ui::LogWarning("CPlayerInformationDlg::OnRadarAck", "found answer without its server and channel; dropped");
            return;
        }
        std::string where;
        const CServerList* servers = CServerList::Get();
        // Without a server list the count is 0, so each index falls outside it and the notice
        // names no place.
        const int serverCount = servers ? servers->GetServerCount() : 0;
        // An index outside the lists names nothing.
        if (server != kNoServer && server >= uint32_t(serverCount))
            pinfo_ui::LogWarning("CPlayerInformationDlg::OnRadarAck",
                                 "server index " + std::to_string(server) + " outside the list; no names");
        // The comparison stays unsigned, so kNoServer counts as a huge index and not as -1. With 3
        // servers, index 3 logs a warning and leaves where empty.
        if (servers && server < uint32_t(serverCount)) {
            where = servers->GetServerName(int(server)); // the list keeps 259 bytes
            // A bad channel costs just the channel's name; the server's name already in where is
            // still shown.
            if (channel >= uint32_t(servers->GetChannelCount(int(server))))
                pinfo_ui::LogWarning("CPlayerInformationDlg::OnRadarAck",
                                     "channel index " + std::to_string(channel) + " outside the list; no name");
            else
                where += servers->GetChannelName(int(server), int(channel)); // 19 bytes
        }
        NoticeBox(1, "超级雷达搜索到玩家" + name + "在\r\n" + where);
        break;
    }
    case 1: NoticeBox(1, "超级雷达搜索到玩家" + name + "不在线"); break;
    case 2: NoticeBox(1, "超级雷达未搜索到玩家" + name); break;
    case 3: NoticeBox(1, "请去商城购买超级雷达"); break;
    default: break;
    }
}
