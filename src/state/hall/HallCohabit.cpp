// The shared love house while the player is in the hall: an invitation addressed to the player
// (13002, answered by 13003), the result of the player's own invitation (13001, 13004), the
// inviter's way in (13056), the way into the new house (13006), the wait answer (13021), and the
// two stores of the house features the hall keeps current: the roommate posts (13013) and the
// own garden's plants (13042).
#include <cstring>
#include <string>

#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoommatePostList.h"
#include "net/Msg.h"
#include "state/CohabitReplyTexts.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

// File-local names in a namespace of their own: the hall's sources are compiled together.
namespace hall_cohabit {

constexpr int kAccept = 3;
constexpr int kRefuse = 4;
constexpr uint16_t kMsgInvitationAnswer = 13003;
constexpr uint16_t kMsgHouseDone = 13020;
constexpr uint16_t kMsgPostsRequest = 13012;
constexpr int kServerSelection = 2;
// A plant entry of 13042: slot, kind, stage, value, four care bytes, a value not used, wetness.
constexpr size_t kPlantEntryBytes = 1 + 1 + 1 + 4 + 4 + 4 + 1;
// A roommate post holds at least its id, three empty texts and the sex byte.
constexpr size_t kPostMinBytes = 4 + 2 + 1 + 2 + 2;

void Warn(const char* where, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCommunityHall::kSource, __LINE__, where, text);
}

// A text from the server cut to its field on a character (logged when it was longer).
template <size_t N>
void ReadField(CBodyReader& reader, char (&field)[N], const char* what)
{
    const std::string raw = reader.Text();
    CopyTextCut(field, N, raw.c_str());
    if (raw.size() >= N)
        Warn("CStateCommunityHall::OnCohabitInvitation", (std::string(what) + " longer than its field is cut").c_str());
}

void MarkEntry(bool set)
{
    if (CCohabitRoomSession* house = CCohabitRoomSession::Get())
        house->entry = set ? 1 : 0;
}

bool EntrySet()
{
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && house->entry;
}

// A cleared pot: nothing planted, the care bytes not reported.
void ClearPot(CohabitPotState& pot)
{
    pot.kind = 0;
    pot.value = 0;
    pot.stage = 0;
    pot.bugs = pot.unhappy = pot.needsFertiliser = pot.needsWater = 255;
}

} // namespace hall_cohabit

void CStateCommunityHall::OnCohabitInvitation(CMsg* msg)
{
    CBodyReader reader(*msg);
    SPendingCohabit read;
    hall_cohabit::ReadField(reader, read.inviter, "an inviter's name");
    reader >> read.value;
    if (!reader.Ok())
        return;
    cohabitInvite = read;
    // The name is an argument of the text, never its format.
    lobbyui::Notice(6, lobbyui::Format("%s邀请您与他同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦",
                                       cohabitInvite.inviter));
    lobbyui::OnNoticeResult([this](int answer) { OnCohabitInvitationAnswer(answer); });
}

void CStateCommunityHall::OnCohabitInvitationAnswer(int answer)
{
    if (answer != hall_cohabit::kAccept && answer != hall_cohabit::kRefuse)
        return;
    CMsg reply(hall_cohabit::kMsgInvitationAnswer);
    reply.Write(uint8_t(answer == hall_cohabit::kAccept ? 1 : 0)).WriteString(cohabitInvite.inviter).Write(cohabitInvite.value);
    StateNetSend(reply, 1);
}

void CStateCommunityHall::OnCohabitInviteSent(CMsg*)
{
    lobbyui::Notice(1, "您已经成功发送了同住请求，等待对方确认");
}

void CStateCommunityHall::OnCohabitInviteAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t code = reader.Get<int32_t>();
    if (!reader.Ok())
        return;
    if (code == 0 || code == 1) {
        char name[17] = {};
        hall_cohabit::ReadField(reader, name, "an invited player's name");
        if (!reader.Ok())
            return;
        if (code == 1) {
            lobbyui::Notice(1, lobbyui::Format("十分遗憾，%s拒绝与您同住。", name));
            return;
        }
        lobbyui::Notice(6, lobbyui::Format("%s已经同意与您同住，现在就去你们的新家看看吧。", name));
        lobbyui::OnNoticeResult([this](int answer) { OnCohabitMoveAnswer(answer); });
        return;
    }
    lobbyui::Notice(1, CohabitReplyRefusalText(code));
}

void CStateCommunityHall::OnCohabitMoveAnswer(int answer)
{
    if (answer == hall_cohabit::kAccept) {
        Send(kMsgIntoHouse);
        hall_cohabit::MarkEntry(true);
    } else if (answer == hall_cohabit::kRefuse) {
        Send(hall_cohabit::kMsgHouseDone);
        if (hallPlace == 6)
            GoBack();
    }
}

void CStateCommunityHall::OnCohabitJoinAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t code = reader.Get<int32_t>();
    if (!reader.Ok())
        return;
    if (code == 0) {
        Send(kMsgIntoHouse);
        hall_cohabit::MarkEntry(true);
    } else if (code == -1) {
        lobbyui::Notice(1, "对不起，邀请者已经和别人同住爱的小屋了！");
    }
}

void CStateCommunityHall::OnCohabitEnterAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t code = reader.Get<int32_t>();
    if (!reader.Ok())
        return;
    if (code == -2)
        lobbyui::Notice(1, "不在等待状态");
    else if (code == -1)
        lobbyui::Notice(1, "没有爱的小屋");
    else if (code != 0)
        lobbyui::Notice(1, "未知错误");
    else
        EnterNewHouse();
    Send(hall_cohabit::kMsgHouseDone);
}

void CStateCommunityHall::EnterNewHouse()
{
    // Until the house state exists the way in is refused as every change to a missing state is
    // (one notice); the hall, its screen and the flight stay as they are.
    if (!CStateFactory::CanCreate(kStateCohabitHouse)) {
        hall_cohabit::Warn("CStateCommunityHall::OnCohabitEnterAck", "the cohabit house state is not built; the hall stays");
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->ChangeState(kStateCohabitHouse);
        return;
    }
    if (!hall_cohabit::EntrySet()) {
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->EnableScreen(false);
        LeaveFor(kStateCohabitHouse, true);
        return;
    }
    if (hallPlace == 6) {
        RestartEffect("tranhouse2");
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->EnableScreen(false);
        LeaveFor(kStateCohabitHouse, true);
        hall_cohabit::MarkEntry(false);
        return;
    }
    if (hallPlace == 4) {
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->EnableScreen(false);
        nextStateId = kStateCohabitHouse;
        for (const char* name : {"tranwin12", "tranwin22", "tranwin32", "tranwin42"})
            RestartEffect(name);
        lobbyui::PlaySound(kSoundBack);
        CStateMgr* mgr = CStateMgr::Get();
        if (mgr)
            mgr->SetHallFirst(1);
        SetDestination(42);
        if (mgr)
            mgr->ChangeState(nextStateId);
        flightStarted = 0;
        flightState = 1;
        if (hallScene) {
            hallScene->hallPhase = 2;
            hallScene->hallHovered = -1;
        }
        hall_cohabit::MarkEntry(false);
        return;
    }
    // Elsewhere the hall flies to the house building, whose arrival takes the player in (the
    // entry byte stays set for it).
    if (hallPlace == 3) {
        RestartEffect("transhop2");
        StartPlaceFlight(16);
    } else {
        StartPlaceFlight(7);
    }
}

void CStateCommunityHall::OnCohabitWaitAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t code = reader.Get<int32_t>();
    if (reader.Ok() && code == 0 && PreviousState() == hall_cohabit::kServerSelection)
        Send(hall_cohabit::kMsgPostsRequest);
}

void CStateCommunityHall::OnRoommatePosts(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t count = reader.Get<int32_t>();
    (void)reader.Get<uint8_t>();
    if (!reader.Ok())
        return;
    if (!reader.CanHold(count, hall_cohabit::kPostMinBytes))
        hall_cohabit::Warn("CStateCommunityHall::OnRoommatePosts", "the post count does not fit the body; the posts read whole are kept");
    CRoommatePostList* posts = CRoommatePostList::Get();
    const CPlayerInfo* own = OwnRecord();
    for (int32_t i = 0; i < count; ++i) {
        CRoommatePost post;
        reader >> post.id;
        hall_cohabit::ReadField(reader, post.poster, "a poster's name");
        reader >> post.sex;
        hall_cohabit::ReadField(reader, post.shortText, "a post's short text");
        hall_cohabit::ReadField(reader, post.text, "a post's text");
        if (!reader.Ok()) {
            hall_cohabit::Warn("CStateCommunityHall::OnRoommatePosts", "a post cut short ends the list");
            return;
        }
        if (!posts)
            continue;
        if (own && own->m_name[0] && std::strcmp(post.poster, own->m_name) == 0) {
            posts->ownPostFlag = 1;
            posts->ownPost = post;
        }
        posts->Add(post);
    }
}

void CStateCommunityHall::OnGardenPlants(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t code = reader.Get<int32_t>();
    if (!reader.Ok())
        return;
    if (code == -1) {
        lobbyui::Notice(1, "植物信息错误");
        return;
    }
    if (code == -2) {
        lobbyui::Notice(1, "准备状态不可操作植物");
        return;
    }
    if (code != 0)
        return;
    CGardenData* garden = CGardenData::Get();
    CohabitPotState* pot = garden ? garden->pot : nullptr;
    if (pot)
        hall_cohabit::ClearPot(*pot);
    const int32_t count = reader.Get<int32_t>();
    if (!reader.Ok())
        return;
    if (!reader.CanHold(count, hall_cohabit::kPlantEntryBytes)) {
        hall_cohabit::Warn("CStateCommunityHall::OnGardenPlants", "the plant count does not fit the body; nothing more is read");
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        uint8_t slot = 0, kind = 0, stage = 0, bugs = 0, unhappy = 0, fertiliser = 0, water = 0, wetness = 0;
        uint32_t value = 0;
        reader >> slot >> kind >> stage >> value >> bugs >> unhappy >> fertiliser >> water;
        (void)reader.Get<int32_t>();
        reader >> wetness;
        // The own garden has one pot, slot 1.
        if (slot != 1) {
            hall_cohabit::Warn("CStateCommunityHall::OnGardenPlants", "a plant of a slot the garden does not have is skipped");
            continue;
        }
        if (!pot)
            continue;
        pot->kind = kind;
        pot->stage = stage;
        pot->value = value;
        pot->bugs = bugs;
        pot->unhappy = unhappy;
        pot->needsFertiliser = fertiliser;
        pot->needsWater = water;
        pot->healthy = (bugs == 0 && unhappy == 0 && fertiliser == 0 && water == 0) ? 1 : 0;
        garden->flowerWetness = wetness;
    }
    (void)reader.Get<int32_t>();
    const uint8_t style = reader.Get<uint8_t>();
    if (reader.Ok() && garden)
        garden->potStyle = style;
}
