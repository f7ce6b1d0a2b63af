// The partner team's answers and notices, and the refusal texts the partner dialogs show.
#include <cstdio>
#include <cstring>
#include <string>

#include "avatar/DressTable.h"
#include "data/DataNet.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PlayerNames.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "ui/QelUIMgr.h"

namespace partnerteammessages {

constexpr char kSource[] = ".\\data\\PartnerTeamMgr";
constexpr int kBodyPartSlots[4] = {1, 2, 3, 5}; // body-part slots 2, 3, 4 and 6 of the six
// Worn items a 12001 may list at most (the record has 22 slots; more ids are read and dropped).
constexpr int32_t kMostWornItems = 64;

// One refusal text, found by answer id and result together. Neither is enough alone: -1 is a bad
// team name under 12003 but a missing team under 12009.
struct SErrorText {
    uint16_t id;
    int32_t result;
    const char* text;
};
// Each pair stands here once, so the order of rows is free. 12019 has no row for -4, because
// OnSignUpAck builds that text from the minutes in the answer.
const SErrorText kErrorTexts[] = {
    {12001, -3, "数据库错误"},
    {12003, -6, "该队伍名已被使用！"},
    {12003, -5, "数据库错误"},
    {12003, -4, "余额不足，创建队伍需要1000M币！"},
    {12003, -3, "您的等级不足10级，无法创建！"},
    {12003, -2, "您已经拥有一支队伍，无法重复创建！"},
    {12003, -1, "您所输入的队伍名称不合法，请重新输入！"},
    {12005, -1, "您所输入的队伍名称不合法，请重新输入！"},
    {12005, -2, "该队伍名已被使用！"},
    {12007, -1, "您不是队长或者还没有拥有一支队伍！"},
    {12007, -2, "您还没有搭档！"},
    {12007, -3, "数据库错误"},
    {12009, -1, "您还没有搭档队伍！"},
    {12009, -2, "您还没有搭档！"},
    {12009, -3, "数据库错误"},
    {12011, -6, "对不起，您邀请的对象已有搭档队伍！"},
    {12011, -5, "您必须要请异性作为您的搭档！"},
    {12011, -4, "该玩家等级不足10级，无法邀请！"},
    {12011, -3, "邀请对象不在同一频道中，无法邀请。"},
    {12011, -2, "您邀请的对方已经拥有搭档了！"},
    {12011, -1, "您还没有搭档队伍！"},
    {12015, -1, "您还没有搭档队伍！"},
    {12015, -2, "您并非普通成员！"},
    {12015, -3, "您还没有搭档！"},
    {12023, -1, "您还没有搭档队伍！"},
    {12023, -2, "您并非普通成员！"},
    {12023, -3, "您还没有搭档！"},
    {12017, -1, "对不起，您不满足兑换要求，兑换失败。"},
    {12017, -2, "兑换失败：邮件无法正确发送！"},
    {12019, -6, "搭档处于房间中，无法报名！"},
    {12019, -5, "对不起，目前暂无搭档活动频道。"},
    {12019, -3, "搭档需要处于同一频道才可报名！"},
    {12019, -2, "您不是队长，无法报名！"},
    {12019, -1, "您还没有搭档，请邀请搭档后再报名！"},
    {12021, -1, "您还没有搭档队伍！"},
    {12021, -2, "您不是队长或者还没有拥有一支队伍！"},
};

// Gives an empty string, not null, while there is no player manager or no own record, so callers
// copy the result without a check. The text belongs to the own player's record: copy it rather
// than keep the pointer.
const char* OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? own->m_name : "";
}

// Without a UI manager the notice is dropped silently; whatever the caller stored in the team
// record stays.
void Notice(int kind, const std::string& text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(kind, 1, 0, 0);
        ui->SetNoticeText(text.c_str());
    }
}

// The result is cut at 511 bytes. A format may hold at most two %s; with only one, the empty
// second argument is ignored.
std::string Format(const char* format, const char* a, const char* b = "")
{
    char text[512];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// The worn slot of a dress code: the remainder of 100 names it, a few remainders move.
int WornSlotOfCode(int32_t code)
{
    // The % of a negative number is negative in C++, so 100 is added and the remainder taken
    // again: -3 gives -3, then 97. The result is always 0 to 99.
    const int r = int(((code % 100) + 100) % 100);
    switch (r) {
    case 50: return 2;
    case 51: return 1;
    case 57: return 7;
    default: break;
    }
    // Remainders 58 to 66 become slots 11 to 19.
    if (r >= 58 && r <= 66)
        return r - 47;
    // Any other remainder is returned unchanged and may be far above the last slot, so the caller
    // has to check the range: 30 stays 30, which ReadPartner refuses.
    return r;
}

} // namespace partnerteammessages

// Reads the result that opens an answer and leaves the message positioned at the fields after it.
// m_lastResult changes only when the read succeeded, so after a false return it still belongs to
// an earlier answer and the handler must stop.
bool CPartnerTeamMgr::ReadResult(CMsg* msg, const char* function)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        DataLogWarning(partnerteammessages::kSource, function, "an answer without its result is dropped");
        return false;
    }
    m_lastResult = result;
    return true;
}

void CPartnerTeamMgr::SetErrorText(uint16_t id, int32_t result)
{
    // Result 1 is the invited player's own refusal and needs a name in its text, so it is no table
    // row. The name is the one InvitePartner stored when the invitation was sent.
    if (id == kMsgInviteAck && result == 1) {
        m_lastText = partnerteammessages::Format("%s 拒绝加入您的搭档队伍！", m_invitation.member);
        return;
    }
    for (const auto& row : partnerteammessages::kErrorTexts)
        if (row.id == id && row.result == result) {
            m_lastText = row.text;
            return;
        }
}

void CPartnerTeamMgr::OnTeamInfoAck(CMsg* msg)
{
    using namespace partnerteammessages;
    if (!ReadResult(msg, "CPartnerTeamMgr::OnTeamInfoAck"))
        return;
    // 0 is followed by a partner record, -1 means no team, and -2 a team without a partner, in
    // which the own player becomes the captain. Only the remaining results go to the text table.
    switch (m_lastResult) {
    case 0:
        ReadPartner(msg);
        return;
    case -1:
        m_team.teamId = 0;
        return;
    case -2:
        m_team.partner.reset();
        std::memset(m_team.member, 0, sizeof m_team.member);
        CopyGbkField(m_team.captain, sizeof m_team.captain, OwnName());
        return;
    default:
        SetErrorText(kMsgTeamInfoAck, m_lastResult);
        return;
    }
}

// Builds the partner in a record of its own and moves it into m_team as the last step, so a
// message cut inside its fixed part leaves the old partner and both names as they were.
void CPartnerTeamMgr::ReadPartner(CMsg* msg)
{
    using namespace partnerteammessages;
    char name[17] = {};
    *msg >> name;
    auto partner = std::make_unique<CPlayerInfo>();
    partner->Reset();
    CopyGbkField(partner->m_name, sizeof partner->m_name, name);
    uint8_t captainFlag = 0;
    int32_t parts[4] = {};
    int32_t count = 0;
    msg->Read(partner->m_gender).Read(partner->m_experience).Read(captainFlag).Read(partner->m_bodyShape).Read(partner->m_bodyVariant);
    for (int32_t& part : parts)
        msg->Read(part);
    msg->Read(partner->m_partnerValue).Read(count);
    // One check after the whole fixed part is enough, since nothing has reached m_team yet.
    if (msg->HasError()) {
        DataLogWarning(kSource, "CPartnerTeamMgr::OnTeamInfoAck", "a partner record cut short is dropped");
        return;
    }
    // The four parts arrive without their slot numbers; their order in the message decides the
    // slot, so the third part goes to index 3 and the fourth to index 5.
    for (int i = 0; i < 4; ++i)
        partner->m_baseParts[kBodyPartSlots[i]] = parts[i];
    // The count comes from the message and drives the loop below, so it is bounded first: -1
    // becomes 0 and 1000 becomes 64.
    if (count < 0 || count > kMostWornItems) {
        DataLogWarning(kSource, "CPartnerTeamMgr::OnTeamInfoAck",
                       "a worn-item count of " + std::to_string(count) + " is bounded to " + std::to_string(kMostWornItems));
        count = count < 0 ? 0 : kMostWornItems;
    }
    for (int32_t i = 0; i < count; ++i) {
        int32_t item = 0;
        msg->Read(item);
        // A list cut short only ends the loop. The fixed part is whole by now, so the partner is
        // kept with the items read so far.
        if (msg->HasError())
            break;
        // The item flag is set before the slot is looked up, so an item that fills no slot is
        // still passed on for its flag.
        SetItemFlagsOfItem(partner->m_itemFlags, item);
        const CDressEntry* entry = GetDressTable().Find(item);
        const int slot = entry ? WornSlotOfCode(entry->m_nPartCode) : -1;
        // Covers both an item missing from the dress table (-1) and a remainder that is no slot.
        // The item is skipped and the loop goes on; of two items with the same slot the later one
        // stays.
        if (slot < 0 || slot > 20) {
            DataLogWarning(kSource, "CPartnerTeamMgr::OnTeamInfoAck", "worn item " + std::to_string(item) + " fills no slot");
            continue;
        }
        partner->m_wornItems[slot] = item;
    }
    // These two run after the experience and the worn items are stored, so that they work on the
    // filled record.
    partner->UpdateLevel();
    partner->FillDefaultDress();
    // The partner takes the captain's or the member's name; an own name in that field moves.
    char* partnerField = captainFlag ? m_team.captain : m_team.member;
    char* otherField = captainFlag ? m_team.member : m_team.captain;
    // Example: the captain field holds the own name A and partner B arrives as captain. A moves to
    // the member field, then B takes the captain field. If the field already holds B, nothing
    // moves, or B would stand in both. The 17 is written out because sizeof of these pointers
    // would not give the size of the field.
    if (partnerField[0] && std::strcmp(partnerField, partner->m_name) != 0)
        CopyGbkField(otherField, 17, partnerField);
    std::memset(partnerField, 0, 17);
    CopyGbkField(partnerField, 17, partner->m_name);
    m_team.partner = std::move(partner);
}

void CPartnerTeamMgr::OnCreateTeamAck(CMsg* msg)
{
    if (!ReadResult(msg, "CPartnerTeamMgr::OnCreateTeamAck"))
        return;
    if (m_lastResult != 0) {
        SetErrorText(kMsgCreateTeamAck, m_lastResult);
        return;
    }
    int32_t id = 0;
    char name[18] = {};
    uint16_t points = 0;
    uint8_t ownIsCaptain = 0;
    int32_t mCoins = 0;
    msg->Read(id);
    *msg >> name;
    msg->Read(points).Read(ownIsCaptain).Read(mCoins);
    // Everything is read into locals first, so a cut answer changes neither the team nor the
    // coins.
    if (msg->HasError()) {
        DataLogWarning(partnerteammessages::kSource, "CPartnerTeamMgr::OnCreateTeamAck", "a team answer cut short is dropped");
        return;
    }
    m_team.teamId = id;
    // Copies all 18 bytes of the local, terminator included, so teamName must not be made shorter
    // than that.
    std::memcpy(m_team.teamName, name, sizeof name);
    m_team.points = points;
    CopyGbkField(ownIsCaptain ? m_team.captain : m_team.member, 17, partnerteammessages::OwnName());
    // The answer carries the coin balance itself, so it replaces the own player's value and
    // nothing is subtracted here.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        if (CPlayerInfo* own = players->GetOwnInfo())
            own->m_mCoins = mCoins;
}

// Shared by the answers 12005, 12007, 12009 and 12023, of which only the result is read. The
// message's own id picks the right rows of the text table. On success just m_lastResult changes.
void CPartnerTeamMgr::OnResultAck(CMsg* msg)
{
    if (ReadResult(msg, "CPartnerTeamMgr::OnResultAck") && m_lastResult != 0)
        SetErrorText(msg->GetID(), m_lastResult);
}

void CPartnerTeamMgr::OnInviteAck(CMsg* msg)
{
    if (!ReadResult(msg, "CPartnerTeamMgr::OnInviteAck"))
        return;
    if (m_lastResult == 0) {
        char name[17] = {};
        *msg >> name;
        std::memcpy(m_team.member, name, sizeof name);
        partnerteammessages::Notice(1, partnerteammessages::Format("%s 已同意加入您的搭档队伍！", name));
        return;
    }
    // The text is stored first because the notice shows m_lastText, which the dialogs can read
    // afterwards too.
    SetErrorText(kMsgInviteAck, m_lastResult);
    partnerteammessages::Notice(1, m_lastText);
}

void CPartnerTeamMgr::OnInvitationAck(CMsg* msg)
{
    // The fields are read straight into m_invitation, since AnswerInvitation later sends the same
    // ones back.
    m_invitation.Clear();
    // A 12012 has no result field, so the result of an earlier answer is reset by hand.
    m_lastResult = 0;
    msg->Read(m_invitation.teamId);
    *msg >> m_invitation.teamName;
    msg->Read(m_invitation.points);
    *msg >> m_invitation.captain;
    // The half-read invitation is cleared again and no question is asked, so it cannot be
    // answered.
    if (msg->HasError()) {
        DataLogWarning(partnerteammessages::kSource, "CPartnerTeamMgr::OnInvitationAck", "an invitation cut short is not shown");
        m_invitation.Clear();
        return;
    }
    partnerteammessages::Notice(7, partnerteammessages::Format("%s 邀请您加入 %s 搭档队伍，是否同意？", m_invitation.captain,
                                                               m_invitation.teamName));
    CQelUIMgr* ui = CQelUIMgr::Get();
    // The cast gives null when there is no UI manager or no such dialog, and then no listener is
    // added.
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui ? ui->GetNoticeDlg() : nullptr))
        notice->AddListener([](int code) {
            // The manager is looked up when the button is pressed, not captured, because it may be
            // gone by then.
            if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
                team->OnInvitationAnswer(code);
        });
}

void CPartnerTeamMgr::OnInvitationAnswer(int code)
{
    if (code == 5) {
        // The answer goes out before the request for the own information, so that the reply to the
        // request can already reflect the joined team.
        AnswerInvitation(1);
        DataNetSend(CMsg(kMsgOwnInfo), 0);
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->ShowTextDialog(
                partnerteammessages::Format("您已加入 %s 搭档队伍，请在大厅单击“搭档”按钮查看。", m_invitation.teamName).c_str());
    } else if (code == 6) {
        AnswerInvitation(0);
    }
}

void CPartnerTeamMgr::OnKickMemberAck(CMsg* msg)
{
    if (!ReadResult(msg, "CPartnerTeamMgr::OnKickMemberAck"))
        return;
    if (m_lastResult != 0) {
        SetErrorText(kMsgKickAck, m_lastResult);
        return;
    }
    m_team.partner.reset();
    std::memset(m_team.member, 0, sizeof m_team.member);
    // The client halves the points itself, as only the result is read from this answer. With 301
    // points the team keeps 150 and falls from level 4 to level 1.
    m_team.points = uint16_t(m_team.points >> 1);
}

void CPartnerTeamMgr::OnExchangePrizeAck(CMsg* msg)
{
    if (!ReadResult(msg, "CPartnerTeamMgr::OnExchangePrizeAck"))
        return;
    if (m_lastResult != 0) {
        SetErrorText(kMsgExchangeAck, m_lastResult);
        return;
    }
    // Both counters are read before either is stored, so they change together or not at all. They
    // replace the old values, and CPartnerPrize::CanExchange compares them with what a prize
    // requires.
    uint16_t counter1 = 0, counter2 = 0;
    msg->Read(counter1).Read(counter2);
    if (msg->HasError()) {
        DataLogWarning(partnerteammessages::kSource, "CPartnerTeamMgr::OnExchangePrizeAck", "an answer cut short changes nothing");
        return;
    }
    m_team.exchange1 = counter1;
    m_team.exchange2 = counter2;
}

void CPartnerTeamMgr::OnSignUpAck(CMsg* msg)
{
    if (!ReadResult(msg, "CPartnerTeamMgr::OnSignUpAck"))
        return;
    if (m_lastResult == 0) {
        m_signedUp = 1;
        return;
    }
    // Only -4 is followed by a minute count; every other refusal has a fixed text or none.
    if (m_lastResult != -4) {
        SetErrorText(kMsgSignUpAck, m_lastResult);
        return;
    }
    int32_t minutes = 0;
    msg->Read(minutes);
    if (msg->HasError())
        return;
    if (minutes == -1) {
        m_lastText = "对不起，目前没有搭档大赛。";
    } else if (minutes == -2) {
        m_lastText = "对不起，搭档大赛已经结束。";
    } else if (minutes >= 0) {
        // 135 minutes are shown as 2 hours and 15 minutes. The values -1 and -2 were handled
        // above, and anything lower leaves the last text alone.
        char text[256];
        std::snprintf(text, sizeof text, "对不起，目前不是比赛时间。距离下一场对战开始还有：%d小时%d分钟", minutes / 60, minutes % 60);
        m_lastText = text;
    }
}

void CPartnerTeamMgr::OnCancelSignUpAck(CMsg* msg)
{
    if (!ReadResult(msg, "CPartnerTeamMgr::OnCancelSignUpAck"))
        return;
    // A refused cancellation leaves the sign-up flag as it was.
    if (m_lastResult == 0)
        m_signedUp = 0;
    else
        SetErrorText(kMsgCancelSignUpAck, m_lastResult);
}

// The body is not read, so the parameter has no name, and m_lastResult is set by hand to replace
// the result of an earlier answer.
void CPartnerTeamMgr::OnTeamDisbandedAck(CMsg*)
{
    m_lastResult = 0;
    partnerteammessages::Notice(1, "您的队长已经解散了队伍！");
    m_team.Clear();
}
