// Panels the entry sets up beyond the layout's rows: the local team button, the scene picture,
// the note image choice, the seven-lane rings, the anti-idle check, the monster hunt's
// controls; and the seat actors' pick queues.
#include <cstdio>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "avatar/RoomAvatar.h"
#include "data/catalog/ItemCatalog.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomTypes.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "dialog/popups/FangGuaJiDlg.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

using lobbyui::Find;
using lobbyui::Show;

// Team 0 is the free team; 1 to 3 the teams A to C.
constexpr const char* kTeamButtonOf[4] = {"teamFreedom", "teamA", "teamB", "teamC"};
constexpr int kScenePictures = 37;
constexpr int kNoteImages = 13;

// The six seven-lane rings by their note modifier flag, with their tips.
// The first three belong to the first ring (`ringEffect1`), the last three to the second.
struct SRingPicture {
    uint32_t flag;
    const char* control;
    const char* tip;
    const char* name;
};
const SRingPicture kRingPictures[] = {
    {0x1, "plm_ring_1", "让所有NOTES以对称的方式左右互换（只在普通或自由模式中有效）", "幻境戒指"},
    {0x10, "plm_ring_2", "每四小节NOTES键位发生随机变化，直至歌曲结束（只在普通或自由模式中有效）", "狂风戒指"},
    {0x100, "plm_ring_3", "每小节NOTES键位发生随机变化，直至歌曲结束（只在普通或自由模式中有效）", "混乱戒指"},
    {0x10000, "plm_ring_4", "面板下半部分被黑暗笼罩，NOTES掉落到屏幕中间后消失（只在普通或自由模式中有效）", "失落戒指"},
    {0x100000, "plm_ring_5", "面板上半部分被黑暗笼罩，NOTES将从屏幕中间出现（只在普通或自由模式中有效）", "闪灵戒指"},
    {0x1000000, "plm_ring_6", "整个面板都将被黑暗笼罩，只能看清中间很小区域（只在普通或自由模式中有效）", "黑暗戒指"},
};

// The name of a ring's flag among the three of its group (group 0 the first ring, 1 the
// second); empty for any other value.
const char* RingName(uint32_t flag, int group)
{
    for (int i = 3 * group; i < 3 * group + 3; ++i)
        if (kRingPictures[i].flag == flag)
            return kRingPictures[i].name;
    return "";
}

// The hunt cards whose descriptions are the tips of the open card labels.
constexpr uint32_t kHuntCards[3] = {101028, 101029, 101030};

// 3050: the item ids of the two note modifiers.
CMsg RingsRequest(uint32_t first, uint32_t second)
{
    CMsg msg(CStateRoom::kMsgRings);
    msg.Write(NoteModFlagToItem(first));
    msg.Write(NoteModFlagToItem(second));
    return msg;
}

void LogPanel(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text);
}

} // namespace

void CStateRoom::SetTeam(int32_t team)
{
    if (team < 0 || team > 3) {
        // A team number from the server past the four buttons: nothing is checked.
        LogPanel("CStateRoom::SetTeam", "SetTeam Error: wrong team number!");
        return;
    }
    lobbyui::Check(Find(kTeamButtonOf[team]), true);
}

void CStateRoom::SetScene(int32_t scene, uint8_t random)
{
    CRoomSession* room = CRoomSession::Get();
    const uint8_t special = room ? room->specialMode : 0;
    if (scene == 38) {
        Show(Find("scene_Hunter"), true);
        return;
    }
    if (special == 2) {
        room->sceneId = 38;
        Show(Find("randomscene"), false);
        return;
    }
    Show(Find("scene_Space"), false);
    if (scene == 37 || special == 4) {
        Show(Find("scene_Space"), true);
        if (special == 4)
            room->sceneId = 37;
        Show(Find("randomscene"), false);
        return;
    }
    for (int n = 0; n < kScenePictures; ++n)
        Show(lobbyui::FindF("scene%d", n), false);
    Show(Find("sc_xingwu"), false);
    Show(Find("sc_heibai"), false);
    Show(Find("randomscene"), random != 0);
    if (random)
        return;
    if (scene == 256)
        Show(Find("sc_xingwu"), true);
    else if (scene == 257)
        Show(Find("sc_heibai"), true);
    else if (scene >= 0 && scene < kScenePictures)
        Show(lobbyui::FindF("scene%d", scene), true);
    else
        // A scene number from the server that has no picture: none is shown.
        LogPanel("CStateRoom::SetScene", "SetScene Error: wrong Scene number!");
}

void CStateRoom::ShowNoteImageChoice(int32_t index)
{
    for (int n = 1; n <= kNoteImages; ++n)
        Show(lobbyui::FindF("hiteft%d", n), false);
    CRoomSession* room = CRoomSession::Get();
    // Seven lanes choose among 25 sets, which the thirteen note image pictures cannot show: the
    // seven-lane pictures show them.
    if (room && room->keyStyle == 6) {
        for (int n = 0; n < 25; ++n)
            Show(lobbyui::FindF("PLIMO_hiteft%d", n), n == index);
        return;
    }
    const int32_t shown = room && room->keyStyle == 3 ? 3 : index;
    if (shown >= 0 && shown < kNoteImages)
        Show(lobbyui::FindF("hiteft%d", shown + 1), true);
}

void CStateRoom::SetUpRings()
{
    CRoomSession* room = CRoomSession::Get();
    // The four arrows choose the rings (their tags 0..3 tell which ring and which way).
    for (const char* n : {"plm_ring1_left", "plm_ring1_right", "plm_ring2_left", "plm_ring2_right"})
        if (CCtlBase* arrow = Find(n))
            arrow->AddHandler(kOnClick, MakeDelegate(this, &CStateRoom::OnRingButtonClick));
    Show(Find("plm_ring_name1"), true);
    Show(Find("plm_ring_name2"), true);
    m_ringPictures.clear();
    for (const SRingPicture& ring : kRingPictures) {
        CCtlBase* c = Find(ring.control);
        m_ringPictures[ring.flag] = c;
        if (c)
            c->SetTipText(ring.tip);
    }
    Show(Find("win_plm_ring"), room && room->keyStyle == 6);
    if (room && room->localSeat == room->hostSeat && room->keyStyle == 6)
        SendRingChoice();
}

void CStateRoom::ShowRingPictures(bool shown)
{
    for (const auto& [flag, picture] : m_ringPictures)
        Show(picture, shown);
}

void CStateRoom::RefreshRings()
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    ShowRingPictures(false);
    lobbyui::SetText(Find("plm_ring_name1"), RingName(room->ringEffect1, 0));
    lobbyui::SetText(Find("plm_ring_name2"), RingName(room->ringEffect2, 1));
    for (uint32_t flag : {room->ringEffect1, room->ringEffect2})
        if (auto it = m_ringPictures.find(flag); it != m_ringPictures.end())
            Show(it->second, true);
}

void CStateRoom::SendRingChoice()
{
    if (const CRoomSession* room = CRoomSession::Get())
        StateNetSend(RingsRequest(room->ringEffect1, room->ringEffect2), 1);
}

void CStateRoom::OpenIdleCheck()
{
    CRoomSession* room = CRoomSession::Get();
    CStateMgr* states = CStateMgr::Get();
    if (!room || !states || !CFangGuaJiDlg::IsPuzzlePending(*room))
        return;
    auto check = std::make_unique<CFangGuaJiDlg>();
    check->Create();
    states->SetDialog(CStateMgr::DLG_OVERLAY, check.release());
    m_antiIdle = 1;
}

void CStateRoom::SetUpHuntControls()
{
    for (const char* n : {"btn_catchball_prev", "btn_catchball_next"})
        if (CCtlBase* arrow = Find(n))
            arrow->AddHandler(kOnClick, MakeDelegate(this, &CStateRoom::OnCatchBallClick));
    for (const char* n : {"win_catchball", "win_hunttool", "lbl_catchball", "HunterPanel", "NormalPanel"})
        Find(n);
    const CItemCatalog* catalog = CItemCatalog::Get();
    for (int n = 0; n < 3; ++n) {
        if (CCtlBase* open = lobbyui::FindF("lbl_huntcard_open%d", n))
            open->SetTipText(catalog ? catalog->GetDescription(kHuntCards[n]).c_str() : "");
        lobbyui::FindF("lbl_huntcard_close%d", n);
    }
    Find("lbl_catchballcount");
    Find("lbl_catchballname");
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        pics->GetPic("Room\\catchball.an", &m_catchBallPics);
        pics->GetPic("Room\\catchball_name.an", &m_catchBallNames);
    }
}

int CStateRoom::SeatOf(const CRoomAvatar* actor) const
{
    for (int seat = 0; seat < kSeats; ++seat)
        if (actor && m_seatActors[seat] == actor)
            return seat;
    return -1;
}

void CStateRoom::QueueAvatarEventA(CRoomAvatar* actor)
{
    if (const int seat = SeatOf(actor); seat >= 0)
        m_hostPicks.push_back(uint8_t(seat));
}

void CStateRoom::QueueAvatarEventB(CRoomAvatar* actor)
{
    if (const int seat = SeatOf(actor); seat >= 0)
        m_menuPicks.push_back(uint8_t(seat));
}

void CStateRoom::QueueAvatarEventC(CRoomAvatar* actor)
{
    if (const int seat = SeatOf(actor); seat >= 0)
        m_companionPicks.push_back(uint8_t(seat));
}

void CStateRoom::BindAvatarPicks(CRoomAvatar* actor)
{
    if (!actor)
        return;
    actor->OnAvatarPetClick.Add(MakeDelegate(this, &CStateRoom::QueueAvatarEventA));
    actor->OnAvatarClick.Add(MakeDelegate(this, &CStateRoom::QueueAvatarEventB));
    actor->OnPetClick.Add(MakeDelegate(this, &CStateRoom::QueueAvatarEventC));
}
