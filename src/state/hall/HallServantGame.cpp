// The servant game's part in the hall: the own standing (63402), the pop menu's confuse and
// rescue entries enabled by the own and the other player's standing (63406), and the results
// of a confusion (63408) and a rescue (63410).
#include <iterator>

#include "net/Msg.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"

namespace {

// The own values by their place in 63402.
enum EOwn { STANDING = 0, CONFUSIONS_LEFT = 1, RESCUES_LEFT = 3, CONFUSION_POTIONS = 5, SOBER_POTIONS = 6, CAPACITY = 9, COUNT = 10 };
// The other player's values by their place in 63406.
enum EOther { OTHER_STANDING = 0, TIMES_CONFUSED = 1, TIMES_RESCUED = 2 };
// A standing outside these three matches no branch of ServantChoice, so it opens neither menu
// entry.
enum EStanding { FREE = 1, MASTER = 2, ATTENDANT = 3 };

struct SCodeText {
    int32_t code;
    const char* text;
};

const SCodeText kConfuseTexts[] = {
    {0, "恭喜你迷惑成功！"},
    {-1, "对方不是平民，无法迷惑"},
    {-5, "对方不是平民，无法迷惑"},
    {-2, "对方今天被迷惑了6次了，明天再试吧"},
    {-3, "你的迷惑药已经用完"},
    {-4, "侍从数量超过上限"},
    {-6, "今天迷惑次数用完，明天再试吧"},
    {-7, "对方使用金刚罩，迷魂失败"},
};

const SCodeText kRescueTexts[] = {
    {0, "恭喜你成功解救了他！"},
    {-1, "对方不是奴隶"},
    {-2, "今天已经被解救了3次，不能再被解救"},
    {-3, "清醒药个数不够"},
    {-5, "您今天的解救次数已用完"},
};

// Shows the text for a result code. A code without an entry shows nothing, as -4 does in the
// rescue table, so a new server code needs a row here to become visible.
template <size_t N>
void NoticeOf(const SCodeText (&table)[N], int32_t code)
{
    for (const SCodeText& entry : table)
        if (entry.code == code) {
            lobbyui::Notice(1, entry.text);
            return;
        }
}

// Reads the result and, for 0, `count` values; false (logged) for a body cut short.
bool ReadValues(CMsg* msg, int32_t* values, size_t count, const char* function)
{
    int32_t result = 0;
    msg->Read(result);
    // A result other than 0 is a plain refusal and returns without a log line; the warning below
    // is for values that end early.
    if (msg->HasError() || result != 0)
        return false;
    // The values are collected here first, so the caller's array changes as a whole or not at all.
    // The buffer holds 11, the size of the longer list; a larger count would write past its end.
    int32_t read[11] = {};
    for (size_t i = 0; i < count; ++i)
        msg->Read(read[i]);
    if (msg->HasError()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, CStateCommunityHall::kSource, __LINE__, function,
                       "the servant values end early; nothing is changed");
        return false;
    }
    for (size_t i = 0; i < count; ++i)
        values[i] = read[i];
    return true;
}

} // namespace

// Works from the two arrays alone. A free target may be confused by a free player or a master, and
// an attendant may be rescued from any of the three standings. A target who is a master gets
// neither.
CStateCommunityHall::SServantChoice CStateCommunityHall::ServantChoice(const int32_t (&own)[11], const int32_t (&other)[3])
{
    SServantChoice choice;
    const int32_t s = own[STANDING], t = other[OTHER_STANDING];
    const bool mayConfuse =
        own[CONFUSIONS_LEFT] >= 1 && own[CONFUSION_POTIONS] >= 1 && other[TIMES_CONFUSED] <= 6;
    const bool mayRescue = own[RESCUES_LEFT] >= 1 && own[SOBER_POTIONS] >= 1 && other[TIMES_RESCUED] <= 3;
    if (t == FREE && s == FREE)
        choice.confuse = mayConfuse;
    else if (t == FREE && s == MASTER)
        choice.confuse = mayConfuse && int64_t(own[CAPACITY]) - own[COUNT] >= 1;
    else if (t == ATTENDANT && (s == FREE || s == MASTER || s == ATTENDANT))
        choice.rescue = mayRescue;
    return choice;
}

void CStateCommunityHall::OnServantStateAck(CMsg* msg)
{
    // Just stores the values; the menu is not touched. They take effect when OnServantTargetAck
    // next compares them with another player's.
    ReadValues(msg, servantOwn, std::size(servantOwn), "CStateCommunityHall::OnServantStateAck");
}

void CStateCommunityHall::OnServantTargetAck(CMsg* msg)
{
    if (!ReadValues(msg, servantOther, std::size(servantOther), "CStateCommunityHall::OnServantTargetAck"))
        return;
    // Both entries are switched off before the choice, so one enabled for the player chosen before
    // does not remain. If the values could not be read, this point is not reached and the entries
    // keep their state.
    lobbyui::Enable("PopBtn_Confuse", false);
    lobbyui::Enable("PopBtn_Rescue", false);
    const SServantChoice choice = ServantChoice(servantOwn, servantOther);
    if (choice.confuse)
        lobbyui::Enable("PopBtn_Confuse", true);
    if (choice.rescue)
        lobbyui::Enable("PopBtn_Rescue", true);
}

// Reports the result and leaves servantOwn as it is; the remaining counts change with the next
// standing message.
void CStateCommunityHall::OnConfuseAck(CMsg* msg)
{
    int32_t code = 0;
    msg->Read(code);
    if (!msg->HasError())
        NoticeOf(kConfuseTexts, code);
}

void CStateCommunityHall::OnRescueAck(CMsg* msg)
{
    int32_t code = 0;
    msg->Read(code);
    if (!msg->HasError())
        NoticeOf(kRescueTexts, code);
}
