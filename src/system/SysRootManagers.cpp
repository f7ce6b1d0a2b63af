#include <new>

#include "2DControl/batch/2DBatch.h"
#include "data/player/AngelBadgeChallenge.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/BabyInfoMgr.h"
#include "data/catalog/ItemCatalog.h"
#include "data/items/BagItemList.h"
#include "dialog/house/HouseDlgLinks.h"
#include "dialog/chat/ChatSysMgr.h"
#include "ui/chat/ChatHelper.h"
#include "data/room/CohabitRoomSession.h"
#include "data/player/MailBox.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/FamilyData.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/room/GardenData.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/cohabit/CohabitDialogLinks.h"
#include "dialog/events/EventDialogLinks.h"
#include "dialog/superstar/StarAgencyDialogLinks.h"
#include "dialog/lobby/HallDialogLinks.h"
#include "dialog/lobby/LobbyDialogLinks.h"
#include "dialog/badge/BadgeLinks.h"
#include "dialog/bracelet/BangleLinks.h"
#include "dialog/wardrobe/WardrobeLinks.h"
#include "dialog/pet/PetInfoLinks.h"
#include "dialog/playerinfo/PlayerInfoLinks.h"
#include "data/room/RoomSession.h"
#include "data/room/RoommatePostList.h"
#include "data/ServerList.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "dialog/mail/MailLinks.h"
#include "dialog/password/SecurityPasswordLinks.h"
#include "dialog/teaching/TeachingOffer.h"
#include "dialog/popups/PopupMakers.h"
#include "system/StateMgrAccess.h"
#include "dialog/notice/BannerMgr.h"
#include "dialog/notice/NoticeDrawing.h"
#include "dialog/notice/SuperCallMgr.h"
#include "dialog/notice/SysNotice.h"
#include "dialog/notice/TopNoticeBar.h"
#include "net/NetLog.h"
#include "note/chart/SongListMgr.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/effect/EffectMgr.h"
#include "system/render/Cursor.h"
#include "system/render/FontFactory.h"
#include "system/render/FontMgr.h"
#include "system/input/InputMgrDInput.h"
#include "system/InstanceMgr.h"
#include "system/files/ItemEffectAttachTable.h"
#include "system/base/LogMgr.h"
#include "system/services/MonsterHuntMgr.h"
#include "system/services/DlgNav.h"
#include "system/files/PrizeItemTable.h"
#include "system/files/ProifoTable.h"
#include "system/services/RecentNameList.h"
#include "system/services/RecommendClient.h"
#include "system/render/RenderSysD3D.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"
#include "system/SysRoot.h"
#include "system/SysRootLinks.h"
#include "system/SysRootTables.h"
#include "system/services/TimerTable.h"
#include "system/render/UIPicMgr.h"
#include "system/WindowWnd.h"
#include "ui/QelUIMgr.h"
#include "ui/SharedListMap.h"
#include "ui/StatePicPreloader.h"

namespace {
// A manager with its own slot: T::Get() finds it again for destruction.
template <class T>
void Make(CSysRoot&)
{
    new (std::nothrow) T();
}

template <class T>
void Drop(CSysRoot&)
{
    delete T::Get();
}

// A manager whose service entries the system root fills (SysRootLinks.h): filled once it
// exists, cleared before it goes.
template <class T, void (*Link)(bool)>
void MakeLinked(CSysRoot&)
{
    if (new (std::nothrow) T())
        Link(true);
}

template <class T, void (*Link)(bool)>
void DropLinked(CSysRoot&)
{
    Link(false);
    delete T::Get();
}

// Logged out first, then the library's exit, then the object.
void DropRecommend(CSysRoot&)
{
    if (CRecommendClient* client = CRecommendClient::Get()) {
        client->LogOut();
        client->Shutdown();
        delete client;
    }
}

// The font manager, then the factory whose create operation makes one new font.
void MakeFontMgr(CSysRoot&)
{
    if (CFontMgr* fonts = new (std::nothrow) CFontMgr())
        fonts->SetFactory(new (std::nothrow) CFontFactoryD3D());
}

// The resource manager knows the scene's resource kinds before it loads its skeletons.
void MakeResourceMgr(CSysRoot&)
{
    if (CResourceMgr* resources = new (std::nothrow) CResourceMgr())
        RegisterSceneResources(*resources);
}

// The UI manager receives every input event.
void MakeUIMgr(CSysRoot&)
{
    CQelUIMgr* ui = new (std::nothrow) CQelUIMgr();
    if (ui) { // its initialisation makes the 2D batch that every element draws through
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        InstallNoticeMakers(ui->DialogMakers());
        InstallPopupMakers(*ui);
        ui->Links().drawNotices = &DrawBroadcastLines;
        InstallSecurityPassword(*ui);
        InstallTeachingOffer();
        LinkPhotoFrame(true);
        LinkEventDialogs(true);
        LinkCohabitDialogs(true);
        LinkStarAgencyDialogs(true);
    }
    if (auto* input = dynamic_cast<CInputMgrDInput*>(IInputMgr::Get()); input && ui)
        input->SetInputSink(ui);
}

void DropUIMgr(CSysRoot&)
{
    // The closing dialogs need the UI manager: without it the client just ends when closed.
    SetQuitDialogFactory(nullptr);
    CQelUIMgr* ui = CQelUIMgr::Get();
    RemoveSecurityPassword(ui);
    RemoveTeachingOffer();
    LinkPhotoFrame(false);
    LinkEventDialogs(false);
    LinkCohabitDialogs(false);
    LinkStarAgencyDialogs(false);
    if (auto* input = dynamic_cast<CInputMgrDInput*>(IInputMgr::Get()); input && ui && input->GetInputSink() == ui)
        input->SetInputSink(nullptr);
    delete ui;
}

// The network library reports its connection events through its own sink; the run-time log
// takes them for as long as it exists.
void WriteNetEvent(int type, const char* file, int line, const char* function, const char* message)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(type, file, line, function, message);
}

void MakeLogMgr(CSysRoot& root)
{
    root.m_pLogMgr = new (std::nothrow) CLogMgr();
    if (root.m_pLogMgr)
        SetNetLogSink(&WriteNetEvent);
}

void DropLogMgr(CSysRoot& root)
{
    SetNetLogSink(nullptr);
    delete root.m_pLogMgr;
    root.m_pLogMgr = nullptr;
}

void MakeWindow(CSysRoot& root)
{
    root.m_pWindow = new (std::nothrow) CWindowWnd();
}

void DropWindow(CSysRoot& root)
{
    delete root.m_pWindow;
    root.m_pWindow = nullptr;
}
// The player information manager comes with the card that shows its players, the pet dialog
// that shows its own pets, the bracelet dialogs, the family room's badge exchange and the house
// wardrobe.
void LinkPlayerInfoDlg(bool on)
{
    if (on)
        InstallPlayerInfoDialog();
    else
        RemovePlayerInfoDialog();
    LinkPetInfoDialog(on);
    LinkBangleDialog(on);
    LinkBadgeExchangeDialog(on);
    LinkWardrobeDialog(on);
}

// The room dialogs of the lobby come with the house session the room creation reads; the hall's
// small dialogs of the same folder with them, and the house information the screens open (its
// pots are the session's). The router offers the session its messages.
void LinkLobbyRoomDialogs(bool on)
{
    LinkCohabitSession(on);
    LinkHouseDialogs(on);
    if (on) {
        InstallLobbyRoomDialogs();
        InstallHallSmallDialogs();
    } else {
        RemoveLobbyRoomDialogs();
        RemoveHallSmallDialogs();
    }
}

// The mail box comes with the dialog that lists it.
void MakeMailBox(CSysRoot&)
{
    if (new (std::nothrow) CMailBox())
        InstallMailDialog();
}

void DropMailBox(CSysRoot&)
{
    RemoveMailDialog();
    delete CMailBox::Get();
}
} // namespace

// In the order of creation; each constructor stores the object in its slot.
const SManagerEntry kManagerCreation[] = {
    {"CLogMgr", &MakeLogMgr, &DropLogMgr}, // 1 log manager
    {"CWindowWnd", &MakeWindow, &DropWindow}, // 2 main window
    {"CRenderSysD3D", &MakeLinked<CRenderSysD3D, &LinkStateRender>, &DropLinked<CRenderSysD3D, &LinkStateRender>}, // 3 render system
    {"CInstanceMgr", &Make<CInstanceMgr>, &Drop<CInstanceMgr>}, // 4 instance manager
    {"CCameraMgr", &Make<CCameraMgr>, &Drop<CCameraMgr>}, // 5 camera manager
    {"CInputMgrDInput", &MakeLinked<CInputMgrDInput, &LinkKeyMapOptions>, &DropLinked<CInputMgrDInput, &LinkKeyMapOptions>}, // 6 input manager
    {"CUIPicMgr", &Make<CUIPicMgr>, &Drop<CUIPicMgr>}, // 7 UI picture manager
    {"CFontMgr", &MakeFontMgr, &Drop<CFontMgr>}, // 8 font manager, then its font factory
    {"CQelUIMgr", &MakeUIMgr, &DropUIMgr}, // 9 UI manager, the input manager's event sink
    {"CResourceMgr", &MakeResourceMgr, &Drop<CResourceMgr>}, // 10 resource manager
    {"CSharedListMap", &Make<CSharedListMap>, &Drop<CSharedListMap>}, // 11 shared list map
    {"CBagItemList", &MakeLinked<CBagItemList, &LinkBagItemList>, &DropLinked<CBagItemList, &LinkBagItemList>}, // 12 item-bag list
    {"CPrizeItemTable", &Make<CPrizeItemTable>, &Drop<CPrizeItemTable>}, // 13 prize item list
    {"CPlayerInfoMgr", &MakeLinked<CPlayerInfoMgr, &LinkPlayerInfoDlg>, &DropLinked<CPlayerInfoMgr, &LinkPlayerInfoDlg>}, // 14 player information manager
    {"CSuperStarData", &Make<CSuperStarData>, &Drop<CSuperStarData>}, // 15 super-star data
    {"CRecentNameList", &MakeLinked<CRecentNameList, &LinkNameList>, &DropLinked<CRecentNameList, &LinkNameList>}, // 16 player name list
    {"CChatSysMgr", &MakeLinked<CChatSysMgr, &LinkChatSys>, &DropLinked<CChatSysMgr, &LinkChatSys>}, // 17 chat system manager
    {"CItemCatalog", &MakeLinked<CItemCatalog, &LinkItemCatalog>, &DropLinked<CItemCatalog, &LinkItemCatalog>}, // 18 item catalogue
    {"CFamilyData", &MakeLinked<CFamilyData, &LinkFamilyData>, &DropLinked<CFamilyData, &LinkFamilyData>}, // 19 family data
    {"CSysMusic", &Make<CSysMusic>, &Drop<CSysMusic>}, // 20 music player
    {"CSoundMgr", &MakeLinked<CSoundMgr, &LinkSoundModule>, &DropLinked<CSoundMgr, &LinkSoundModule>}, // 21 sound module
    {"CEffectMgr", &Make<CEffectMgr>, &Drop<CEffectMgr>}, // 22 effect manager
    {"CRoomSession", &MakeLinked<CRoomSession, &LinkRoomInput>, &DropLinked<CRoomSession, &LinkRoomInput>}, // 23 room session
    {"CCohabitRoomSession", &MakeLinked<CCohabitRoomSession, &LinkLobbyRoomDialogs>, &DropLinked<CCohabitRoomSession, &LinkLobbyRoomDialogs>}, // 24 cohabit room session
    {"CChatHelper", &Make<CChatHelper>, &Drop<CChatHelper>}, // 25 chat helper (codes, flood guard)
    {"CServerList", &Make<CServerList>, &Drop<CServerList>}, // 26 server and channel list
    {"CFriendNoticeQueue", &MakeLinked<CFriendNoticeQueue, &LinkFriendNotices>, &DropLinked<CFriendNoticeQueue, &LinkFriendNotices>}, // 27 friend notice queue
    {"CMailBox", &MakeMailBox, &DropMailBox}, // 28 mail box
    {"CRoommatePostList", &Make<CRoommatePostList>, &Drop<CRoommatePostList>}, // 29 roommate post list
    {"CGardenData", &MakeLinked<CGardenData, &LinkGardenData>, &DropLinked<CGardenData, &LinkGardenData>}, // 30 garden data
    {"CTopNoticeBar", &MakeLinked<CTopNoticeBar, &LinkTopNoticeBar>, &DropLinked<CTopNoticeBar, &LinkTopNoticeBar>}, // 31 top notice bar
    {"CSysNotice", &MakeLinked<CSysNotice, &LinkSysNotice>, &DropLinked<CSysNotice, &LinkSysNotice>}, // 32 system notice
    {"CBannerMgr", &MakeLinked<CBannerMgr, &LinkBanner>, &DropLinked<CBannerMgr, &LinkBanner>}, // 33 banner manager
    {"CSuperCallMgr", &MakeLinked<CSuperCallMgr, &LinkSuperCall>, &DropLinked<CSuperCallMgr, &LinkSuperCall>}, // 34 call-card manager
    {"CItemEffectAttachTable", &Make<CItemEffectAttachTable>, &Drop<CItemEffectAttachTable>}, // 35 item effect attachment table
    {"CAngelBadgeMgr", &Make<CAngelBadgeMgr>, &Drop<CAngelBadgeMgr>}, // 36 angel-badge manager
    {"CSongListMgr", &Make<CSongListMgr>, &Drop<CSongListMgr>}, // 37 song list manager
    {"CBabyInfoMgr", &MakeLinked<CBabyInfoMgr, &LinkBabyInfo>, &DropLinked<CBabyInfoMgr, &LinkBabyInfo>}, // 38 baby information manager
    {"CStatePicPreloader", &Make<CStatePicPreloader>, &Drop<CStatePicPreloader>}, // 39 state picture preloader
    {"CRecommendClient", &Make<CRecommendClient>, &DropRecommend}, // 40 recommendation client, then the library's init
    {"CPartnerTeamMgr", &MakeLinked<CPartnerTeamMgr, &LinkPartnerTeam>, &DropLinked<CPartnerTeamMgr, &LinkPartnerTeam>}, // 41 partner-team client
    {"CCursor", &Make<CCursor>, &Drop<CCursor>}, // 42 mouse cursor
    {"CMonsterHuntClient", &MakeLinked<CMonsterHuntMgr, &LinkMonsterHunt>, &DropLinked<CMonsterHuntMgr, &LinkMonsterHunt>}, // 43 monster-hunting client
    {"CProifoTable", &Make<CProifoTable>, &Drop<CProifoTable>}, // 44 proifo table
    {"CAngelBadgeChallenge", &MakeLinked<CAngelBadgeChallenge, &LinkAngelBadgeChallenge>, &DropLinked<CAngelBadgeChallenge, &LinkAngelBadgeChallenge>}, // 45 angel-badge challenge client
    {"CDlgNav", &Make<CDlgNav>, &Drop<CDlgNav>}, // 46 the pending-window request holder
    {"CTimerTable", &Make<CTimerTable>, &Drop<CTimerTable>}, // 47 timer table
    {"CSuperStarStateData", &Make<CSuperStarCompany>, &Drop<CSuperStarCompany>}, // 48 the shown star-agency company
};
const size_t kManagerCreationCount = sizeof(kManagerCreation) / sizeof(kManagerCreation[0]);

// In the order of destruction.
const char* const kManagerDestruction[] = {
    "CCursor",
    "CBabyInfoMgr",
    "CSongListMgr",
    "CAngelBadgeMgr",
    "CTopNoticeBar",
    "CSysNotice",
    "CBannerMgr",
    "CSuperCallMgr",
    "CMailBox",
    "CRoommatePostList",
    "CRoomSession",
    "CBagItemList",
    "CPrizeItemTable",
    "CFamilyData",
    "CSharedListMap",
    "CEffectMgr",
    "CResourceMgr",
    "CQelUIMgr",
    "CFontMgr",
    "CUIPicMgr",
    "CInputMgrDInput",
    "CInstanceMgr",
    "CCameraMgr",
    "CRenderSysD3D",
    "CWindowWnd",
    "CSoundMgr",
    "CLogMgr",
    "CChatHelper",
    "CServerList",
    "CSysMusic",
    "CFriendNoticeQueue",
    "CItemCatalog",
    "CItemEffectAttachTable",
    "CPlayerInfoMgr",
    "CSuperStarData",
    "CSuperStarStateData",
    "CRecentNameList",
    "CChatSysMgr",
    "CStatePicPreloader",
    "CRecommendClient",
    "CPartnerTeamMgr",
    "CMonsterHuntClient",
    "CProifoTable",
    "CAngelBadgeChallenge",
    "CCohabitRoomSession",
    "CGardenData",
    "CDlgNav",
    "CTimerTable",
};
const size_t kManagerDestructionCount = sizeof(kManagerDestruction) / sizeof(kManagerDestruction[0]);

static_assert(sizeof(kManagerCreation) / sizeof(kManagerCreation[0]) == 48);
static_assert(sizeof(kManagerDestruction) / sizeof(kManagerDestruction[0]) == 48);
