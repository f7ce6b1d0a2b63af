// The room's entry: the seat check that leaves at once, the host's random scene and song, the
// screen and its controls, the requests that make the server push the room's live data, the
// arrival line, the rules of the room's kind and the player's role, the notices.
#include <cstdio>
#include <iterator>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomEntryTexts.h"
#include "state/room/RoomPlayOptions.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/services/MonsterHuntMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIControls.h"

using namespace Ctl2D;

namespace {

using lobbyui::Enable;
using lobbyui::Find;
using lobbyui::Show;

void SendRequest(uint16_t id)
{
    StateNetSend(CMsg(id), 1);
}

void WarnEntry(const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, "CStateRoom::Initialize", text);
}

constexpr const char* kTeamButtons[] = {"teamA", "teamB", "teamC", "teamFreedom"};
constexpr const char* kHuntWelcome =
    "欢迎您进入狩猎模式等待房间，在游戏过程中，当怪兽血量不断减少的同时，捕获的概率将逐渐增大，你可以按“SPACE键”使用狩猎"
    "球来捕获它，成功后将获得亲密度，累计亲密度您就可以携带它啦，赶快行动吧~";

} // namespace

void CStateRoom::RunEntrySteps()
{
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CQelUIMgr* ui = CQelUIMgr::Get();
    // 1: the interface is shown; the fresh log-in is over; the view is not lowered.
    m_interfaceMode = 2;
    if (players)
        players->m_lobbyFlag1 = 0;
    CCameraMgr::couplePhoto = 0;
    // 2: a seat that is not (or no longer) ours leaves at once and builds no screen.
    if (LeaveOnEntry())
        return;
    // 3 to 5: the host's scene and song.
    PickSceneAndSong();
    // 6: the 3D scene starts empty under the room's camera; the host seen now.
    CreateRoomCamera();
    if (room)
        m_hostSeatSeen = room->hostSeat;
    // 7: the popups the way here left open close (the lobby's "entering" notice would take
    // every key, Escape included); the pictures come from the UI package.
    SetCurrentPackage("Datas\\UI.bin");
    if (!ui) {
        m_initialised = 1;
        return;
    }
    ui->CloseNotice();
    ui->HidePopMenu();
    // 8: the speech bubbles of the playing seats; 9: the screen.
    CreateSpeechBubbles();
    ui->LoadStateScreen(kStateId);
    // 10: the mark pictures, the free-mode panel, the motion pop menu, the letter window, the
    // emblem effects.
    TakeScreenPictures();
    m_freeModePanel.Create();
    ui->CreatePopMenu("Room\\motionpop.xml");
    if (CCtlBase* pop = Find("Pop_Menu")) {
        Show(pop, false);
        Enable(pop, false);
    }
    Show(Find("winletter"), false);
    if (auto* letter = dynamic_cast<CCtlStatic*>(Find("LetterEft"))) {
        Show(letter, false);
        if (CEftAnimation* animation = letter->GetAnimation())
            animation->SetRepeatTimes(1);
    }
    // 11 and 12: the controls in their order, with their texts; row 22 asks for the angel
    // flower's state (3063).
    BindScreen();
    // 13: the local team, the scene, the note image.
    SetTeam(0);
    if (room) {
        if (room->specialMode == 2 || room->specialMode == 4) {
            m_sceneNumber = room->specialMode == 2 ? 38 : 37;
            SetScene(m_sceneNumber, 0);
        } else {
            SetScene(room->sceneId, room->sceneByte);
        }
        ShowNoteImageChoice(room->keyStyle == 6 ? room->plimoNoteImageSet : room->noteImageSet);
    }
    // 14: the song panel; until the song panel's refresh of the room's modes takes them over,
    // the free mode is judged and its panel filled here.
    ShowSongPanel();
    if (room)
        room->freeMode.Update();
    m_freeModePanel.Refresh();
    // 15: the team buttons.
    ApplyTeamButtonRule();
    // 16: the overhead plates (17012 goes out among them), the angel badges, the honour data;
    // 17: the honour panel and the arrows.
    CreateOverheadPlates();
    CreateExpressionPictures();
    CreateHonourPanel();
    // 18: the items over the head of the first onlooker seat.
    if (room)
        ShowHeadItems(room->seatPlayers[6], 6);
    // 19: the stage scene.
    CreateStage();
    // 20: the seat dancers; the playing seats' dancers stand where their players stood and take
    // up the walk state their seat block gave (standing, or walking on from the stored point).
    BuildSeatActors();
    for (int seat = 0; room && seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* player = room->seatPlayers[seat];
        if (!player)
            continue;
        if (CRoomAvatar* actor = m_seatActors[seat]) {
            const SSeatValues& at = player->m_room.seat;
            actor->SetPosition({at.x, at.y + 1.0f, at.z});
        }
        ApplySeatMovement(seat);
    }
    // 21: the light, the music, the seats' saved bytes; the fade the way here ended with is
    // over (the screen shows at full opacity); the room's live data; the portraits' targets.
    PrepareSeats();
    ui->StopFade();
    SendRequest(kMsgRoomLiveData);
    CreatePortraitTargets();
    // 22: the voice item's wait, the mail check, the chat.
    m_voiceItemTime = RealNow();
    CMsg mail(kMsgMailCheck);
    mail.Write(uint8_t(0));
    StateNetSend(mail, 1);
    AttachChat();
    SendRequest(kMsgChatReady);
    // 23: the arrival line.
    AnnounceArrival();
    // 24: the rings (the host of a seven-lane room tells its rings), the rules of the room's
    // kind and the player's role.
    SetUpRings();
    ApplyRoomKindRules();
    // 25 to 27: the house's task marker, the anti-idle check, the hunt's controls.
    CreateTaskMarker();
    OpenIdleCheck();
    SetUpHuntControls();
    // 28: the notices.
    ShowNotices();
    // 29: the closing steps.
    FinishEntry();
}

void CStateRoom::TakeScreenPictures()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    pics->GetPic("Room\\Room66.an", &m_readyMarks);
    pics->GetPic("Room\\master.an", &m_hostMarks);
    pics->GetPic("Room\\Difficult.an", &m_difficultyPics);
    pics->GetPic("Room\\Team.an", &m_teamPics);
    char name[32];
    for (int n = 1; n <= 5; ++n) {
        std::snprintf(name, sizeof name, "Room\\emblem_eft%d.an", n);
        pics->GetPic(name, &m_emblemEffects[n - 1]);
    }
}

void CStateRoom::AttachChat()
{
    CChatSysMgr* chat = CChatSysMgr::Get();
    if (!chat)
        return;
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        m_chatSeats->avatars[seat] = m_seatActors[seat];
    chat->AttachControlsRoom(dynamic_cast<CCtlEdit*>(Find("ChatEdit")), dynamic_cast<CCtlTextList*>(Find("RecordChatList")),
                             dynamic_cast<CCtlTextList*>(Find("AllChatList")),
                             dynamic_cast<CCtlTextList*>(Find("FriendChatList")),
                             dynamic_cast<CCtlTextList*>(Find("FamilyChatList")), Find("chatmode"), Find("friendchatmode"),
                             Find("Familychatmode"), Find("expression1"), Find("ChatSendButton"),
                             dynamic_cast<CCtlStatic*>(Find("win4")), m_chatSeats.get(), Find("LoudSpeaker"));
}

void CStateRoom::ShowSongPanel()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // The song's list by key style: drums, six keys (by input device), seven lanes (by the
    // hunter song number), move-up, else the normal list (by input device).
    const CSongListMgr* songs = CSongListMgr::Get();
    const bool keyboard = room->keyboardPlay == 1;
    const std::vector<SSongRecord*>* list = nullptr;
    int32_t id = room->songId;
    if (songs) {
        switch (room->keyStyle) {
        case 4: list = &songs->m_available[CSongListMgr::MODE_DRUM]; break;
        case 5: list = &songs->m_sixKeyByKind[keyboard ? 0 : 1]; break;
        case 6:
            list = &songs->m_available[CSongListMgr::MODE_PLIMO];
            id = room->hunterSongId;
            break;
        case 3: list = &songs->m_available[CSongListMgr::MODE_MOVEUP]; break;
        default: list = &songs->m_availableByKind[keyboard ? 0 : 1]; break;
        }
    }
    const SSongRecord* song = nullptr;
    for (size_t i = 0; list && i < list->size() && !song; ++i)
        if ((*list)[i] && (*list)[i]->Id() == id)
            song = (*list)[i];
    if (song) {
        char text[32];
        std::snprintf(text, sizeof text, "%d", int(song->LevelRating(room->keyStyle == 3 ? 0 : room->difficulty)));
        lobbyui::SetText(Find("songid"), text);
        std::snprintf(text, sizeof text, "%d", int(song->Tempo()));
        lobbyui::SetText(Find("songbpm"), text);
    }
    if (room->scrollSpeedIndex < roomoptions::kScrollSpeedCount)
        lobbyui::SetText(Find("songspeed"), roomoptions::ScrollSpeedText(room->scrollSpeedIndex));
}

bool CStateRoom::LeaveOnEntry()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return false;
    const int s = room->localSeat;
    if (s >= kSeats) {
        // Without a seat number there is no seat entry to read (it would be read past the
        // table): the check is skipped.
        WarnEntry("no local seat to check");
    } else if (room->seatStates[s] == 3 || (!room->seatPlayers[s] && room->seatStates[s] == 0)) {
        m_refusedMark = 1;
        LeaveToHall(nullptr);
        return true;
    }
    if (room->ownerLeftClosed) {
        LeaveToHall(nullptr);
        return true;
    }
    return false;
}

void CStateRoom::ApplyTeamButtonRule()
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    for (const char* n : kTeamButtons) {
        if (room->showTime == 1)
            Enable(Find(n), false);
        else if (room->specialMode == 2)
            Show(Find(n), false);
        else
            Enable(Find(n), true);
    }
}

void CStateRoom::PickSceneAndSong()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    const bool host = room->localSeat == room->hostSeat;
    if (room->sceneByte != 0 && host && !m_server7) {
        CSongListMgr* songs = CSongListMgr::Get();
        const std::vector<int32_t>* scenes = songs ? &songs->GetSceneIds() : nullptr;
        const size_t n = scenes ? scenes->size() : 0;
        if (n > 0) {
            const size_t r = size_t(RuntimeRand()) % n;
            if (room->specialMode == 3 && n >= 7) {
                // The special mode keeps its scene.
            } else if (room->specialMode == 2 || room->specialMode == 4) {
                room->sceneId = room->specialMode == 2 ? 38 : 37;
            } else {
                CMsg scene(kMsgRandomScene);
                scene.Write((*scenes)[r]).Write(room->sceneByte);
                StateNetSend(scene, 1);
            }
        }
    }
    if (!m_server7 && room->specialMode != 4 && (room->levelBand != 255 || room->hunterLevelBand != 255) && host)
        room->PickRandomSongFor(room->gameMode, room->keyStyle, room->showTime, room->difficulty);
    if (room->specialMode == 4) {
        room->sceneId = 37;
        room->levelBand = 255;
    }
}

void CStateRoom::AnnounceArrival()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own || !players->m_lobbyFlag2)
        return;
    const roomentry::SArrivalLine line = roomentry::ArrivalLine(own->m_name, own->m_famePoints);
    if (line.text.empty())
        return;
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(kSoundArrival, 1, false);
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->AppendLine(dynamic_cast<CCtlTextList*>(Find("AllChatList")), line.text.c_str(), line.colour, nullptr,
                         line.flag);
}

void CStateRoom::ApplyRoomKindRules()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    if (room->specialMode == 3) {
        Enable(Find("LoudSpeaker"), false);
        Enable(Find("invite"), false);
        Show(Find("wintime2"), true);
    }
    if (m_server7) {
        Show(Find("wintime"), true);
        Enable(Find("leaveroom"), false);
        Enable(Find("invite"), false);
        SendRequest(kMsgMatchRoomReady);
    }
    if (room->lineKind == 8) {
        Show(Find("AngleFlowerPanel"), false);
        Enable(Find("changeroomname"), false);
    }
    if (room->specialMode == 2) {
        room->sceneId = 38;
        for (const char* n : kTeamButtons)
            Show(Find(n), false);
        if (CChatSysMgr* chat = CChatSysMgr::Get())
            chat->AppendLine(dynamic_cast<CCtlTextList*>(Find("AllChatList")), kHuntWelcome, 0xffffffffu, nullptr,
                             true);
    }
    if (room->showTime == 1)
        for (const char* n : kTeamButtons)
            Enable(Find(n), false);
    if (room->gameMode == 5)
        Show(Find("winItem"), true);
    if (room->houseRoom) {
        Show(Find("CohabitInfos"), true);
        Enable(Find("CohabitInfos"), true);
    }
}

void CStateRoom::ApplyRoomKindEndRules()
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    if (room->specialMode == 3) {
        for (const char* n : {"songselect", "changeroomname", "roomexchange"})
            Enable(Find(n), false);
        for (const char* n : kTeamButtons)
            Enable(Find(n), false);
        for (int n = 1; n <= 6; ++n)
            Enable(lobbyui::FindF("AvatarCtl%d", n), false);
        for (const char* n : {"ready", "look", "play", "NotesButton", "ClosetButton", "tools", "RoomPet"})
            Show(Find(n), false);
        for (int n = 0; n < kPlayingSeats; ++n)
            Show(lobbyui::FindF("close%d", n), n != 0);
    }
    if (m_server7) {
        Enable(Find("songselect"), false);
        Enable(Find("changeroomname"), false);
        for (const char* n : {"ready", "start", "look", "play", "cancel_ready"})
            Show(Find(n), false);
        for (const char* n : kTeamButtons)
            Enable(Find(n), false);
    }
}

void CStateRoom::ShowNotices()
{
    CRoomSession* room = CRoomSession::Get();
    const uint8_t option = room ? room->roomOption : 255;
    CCtlBase* notice = Find("NoticeDlg");
    if (m_antiIdle || option == 255)
        Show(notice, false);
    if (option != 255) {
        if (const char* material = roomentry::MaterialName(option)) {
            char text[160];
            std::snprintf(text, sizeof text, "恭喜您获得%s 请去炼金手册查看吧", material);
            lobbyui::SetText(Find("State-Label"), text);
        } else {
            // An option past the material names names nothing: no notice.
            Show(notice, false);
            WarnEntry("room option without a material name");
        }
    }
    if (CCtlBase* close = Find("Dialog-Close"))
        close->AddHandler(kOnClick, MakeDelegate(this, &CStateRoom::OnNoticeCloseClick));
    // A song that could not be played says why, in the game's notice box over the room.
    if (room && !room->songNotice.empty()) {
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->ShowTextDialog(room->songNotice.c_str());
        room->songNotice.clear();
    }
}

void CStateRoom::FinishEntry()
{
    CRoomSession* room = CRoomSession::Get();
    if (room && room->specialMode == 3)
        StartCountdown(LocalNow() + kSpecialCountdownMs);
    m_taskMarkerTimer = LocalNow();
    m_clickedSeat = 0;
    BuildCohabitPhoto();
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PreloadSoundFiles();
    // The house's sitters take their places; the seat buttons follow the seats (the host's and
    // a guest's buttons, ready marks, names).
    PoseFurnitureSitters();
    RefreshSeatButtons();
    // What a special-mode or match room takes from every player, over the seat buttons.
    ApplyRoomKindEndRules();
    if (room && room->specialMode == 2)
        if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
            hunt->RequestCatalog();
    m_initialised = 1;
    if (room && room->roomTrailerByte) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(1, 0, 0, 0);
            ui->SetNoticeText("您的宝宝送您小礼物了，快去邮件查看吧~");
        }
        room->roomTrailerByte = 0;
        m_giftShown = 1;
    }
    SendRequest(kMsgEntryDone1);
    SendRequest(kMsgEntryDone2);
    if (CCtlBase* boss = Find("TheBoss")) {
        boss->SetTipText("打开Boss界面");
        Show(boss, false);
    }
}
