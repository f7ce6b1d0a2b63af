#include <gtest/gtest.h>

#include <iterator>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "system/files/Resource.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/NetLog.h"
#include "platform/EventPump.h"
#include "platform/gfx/Direct3D.h"
#include "system/GameMgr.h"
#include "system/effect/EffectMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/ManagerPlaceholder.h"
#include "data/room/RoommatePostList.h"
#include "data/player/AngelBadgeChallenge.h"
#include "data/superstar/SuperStarCompany.h"
#include "system/services/MonsterHuntMgr.h"
#include "system/services/DlgNav.h"
#include "system/base/QelException.h"
#include "system/SysRoot.h"
#include "system/SysRootTables.h"
#include "system/render/UIPicMgr.h"
#include "system/WindowWnd.h"
#include "system/input/InputMgrDInput.h"
#include "ui/QelUIMgr.h"
#include "ui/SharedListMap.h"
#include "2DControl/edit/EditBoxList.h"
#include "ui/StatePicPreloader.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/items/BagItemList.h"
#include "data/player/FamilyData.h"
#include "data/player/MailBox.h"
#include "support/starter/PiecesStarter.h"
#include "support/starter/DailyTaskStarter.h"
#include "support/starter/HouseCabinetStarter.h"
#include "support/starter/HelpDialogsLayout.h"
#include "support/starter/MatchPlayStarter.h"
#include "support/starter/PlayZoneStarter.h"
#include "support/starter/StarterData.h"
#include "support/starter/BangleSystemStarter.h"
#include "support/starter/PlutocratStarter.h"
#include "support/starter/TreasureHouseStarter.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "support/starter/PlayerInfoLayout.h"
#include "support/starter/CertificateDlgStarter.h"
#include "support/starter/LoveTreeStarter.h"
#include "support/starter/PetDialogsStarter.h"
#include "support/starter/PetInfoDlgLayout.h"
#include "support/starter/RoomLayout.h"
#include "support/TempCwd.h"
#include "support/starter/RefineExLayout.h"
#include "support/starter/RefineLayout.h"
#include "support/starter/StarterPet.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyHooks.h"
#include "state/StateServices.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "system/stage/StageScene.h"

namespace sys_root_test {

namespace {
struct Recorded {
    CSysRoot::EEvent event;
    std::string name;
};
std::vector<Recorded> g_events;
int g_framesBeforeQuit = 0;
// Pictures registered when the step after the preload starts, and when the step after the
// shutdown's unload starts.
size_t g_picsAfterPreload = 0;
size_t g_picsAfterUnload = 0;

void Record(CSysRoot::EEvent event, const char* name, bool)
{
    g_events.push_back({event, name});
    if (event == CSysRoot::EEvent::Startup2 && std::string(name) == "CSysMusic::Init")
        CSysRoot::Get()->SetActive(true); // no 100 ms sleeps in the test's frames
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        if (event == CSysRoot::EEvent::Startup2 && std::string(name) == "CQelUIMgr::Initialize")
            g_picsAfterPreload = pics->PicCount();
        if (event == CSysRoot::EEvent::Shutdown && std::string(name) == "CQelGameMgr::Shutdown")
            g_picsAfterUnload = pics->PicCount();
    }
    if (event == CSysRoot::EEvent::Frame && std::string(name) == "CQelGameMgr::Frame" && --g_framesBeforeQuit == 0)
        plat::EventPump::Get().PostQuitMessage(0);
}

std::vector<std::string> Names(CSysRoot::EEvent event)
{
    std::vector<std::string> out;
    for (auto& r : g_events)
        if (r.event == event)
            out.push_back(r.name);
    return out;
}

enum class EFault { None, ProgramException, OtherException };

class FakeGameMgr : public IGameMgr {
public:
    explicit FakeGameMgr(EFault initFault = EFault::None, EFault frameFault = EFault::None)
        : m_initFault(initFault), m_frameFault(frameFault)
    {
    }
    void Initialize() override { Raise(m_initFault); }
    void Shutdown() override { ++shutdowns; }
    void Frame() override
    {
        ++frames;
        editProcInFrame = Ctl2D::IsEditWndProcInstalled();
        preloaderInFrame = CStatePicPreloader::Get() && CStatePicPreloader::Get()->IsRunning();
        Raise(m_frameFault);
    }
    void SaveScreenshot(const std::string&, const std::string&) override {}
    void SetRecording(bool) override {}
    int frames = 0;
    int shutdowns = 0;
    bool editProcInFrame = false;  // the spare edit box put the edit procedure on the window
    bool preloaderInFrame = false; // the picture preloader's worker runs

private:
    static void Raise(EFault f)
    {
        if (f == EFault::ProgramException)
            ThrowQelException(".\\QelGameMgr", 99, "CQelGameMgr::Initialize", "Can't open %s", "Datas.sai");
        if (f == EFault::OtherException)
            throw std::runtime_error("other");
    }
    EFault m_initFault, m_frameFault;
};

const std::vector<std::string> kCreationOrder = {
    "CLogMgr", "CWindowWnd", "CRenderSysD3D", "CInstanceMgr", "CCameraMgr", "CInputMgrDInput", "CUIPicMgr",
    "CFontMgr", "CQelUIMgr", "CResourceMgr", "CSharedListMap", "CBagItemList", "CPrizeItemTable", "CPlayerInfoMgr",
    "CSuperStarData", "CRecentNameList", "CChatSysMgr", "CItemCatalog", "CFamilyData", "CSysMusic", "CSoundMgr",
    "CEffectMgr", "CRoomSession", "CCohabitRoomSession", "CChatHelper", "CServerList", "CFriendNoticeQueue",
    "CMailBox", "CRoommatePostList", "CGardenData", "CTopNoticeBar", "CSysNotice", "CBannerMgr", "CSuperCallMgr",
    "CItemEffectAttachTable", "CAngelBadgeMgr", "CSongListMgr", "CBabyInfoMgr", "CStatePicPreloader",
    "CRecommendClient", "CPartnerTeamMgr", "CCursor", "CMonsterHuntClient", "CProifoTable",
    "CAngelBadgeChallenge", "CDlgNav", "CTimerTable", "CSuperStarStateData",
};

const std::vector<std::string> kDestructionOrder = {
    "CCursor", "CBabyInfoMgr", "CSongListMgr", "CAngelBadgeMgr", "CTopNoticeBar", "CSysNotice", "CBannerMgr",
    "CSuperCallMgr", "CMailBox", "CRoommatePostList", "CRoomSession", "CBagItemList", "CPrizeItemTable",
    "CFamilyData", "CSharedListMap", "CEffectMgr", "CResourceMgr", "CQelUIMgr", "CFontMgr", "CUIPicMgr",
    "CInputMgrDInput", "CInstanceMgr", "CCameraMgr", "CRenderSysD3D", "CWindowWnd", "CSoundMgr", "CLogMgr",
    "CChatHelper", "CServerList", "CSysMusic", "CFriendNoticeQueue", "CItemCatalog", "CItemEffectAttachTable",
    "CPlayerInfoMgr", "CSuperStarData", "CSuperStarStateData", "CRecentNameList", "CChatSysMgr",
    "CStatePicPreloader", "CRecommendClient", "CPartnerTeamMgr", "CMonsterHuntClient", "CProifoTable",
    "CAngelBadgeChallenge", "CCohabitRoomSession", "CGardenData", "CDlgNav", "CTimerTable",
};

const std::vector<std::string> kStartup1Order = {
    "INormalTimer::Start", "CWindowWnd::Initialize", "CRenderSysD3D::Initialize", "CCameraMgr::ResetFlags",
    "CInputMgrDInput::Initialize", "CFontMgr::Initialize", "CQelGameMgr::Initialize", "CSysRoot::DrawLogo",
    "CEffectMgr::Initialize", "CTopNoticeBar::InitFont", "CSysNotice::InitFont", "CStatePicPreloader::Start",
    "CPartnerTeamMgr::Init", "CMonsterHuntClient::Start", "CProifoTable::Load", "CAngelBadgeChallenge::Start",
    "CCursor::Load", "CChatFilter::Load",
};

const std::vector<std::string> kStartup2Order = {
    "CSysMusic::Init", "CUIPicMgr::LoadPicLists", "CQelUIMgr::Initialize", "CBannerMgr::InitFont",
    "CSuperCallMgr::Initialize", "CSoundMgr::Initialize", "CSoundMgr::LoadSoundTables", "CGameOption::ResetToDefaults", "SeedRandom",
    "CSongListMgr::ReloadServerConfig",
};

const std::vector<std::string> kShutdownOrder = {
    "CStateMgr::WaitForLoading", "CStatePicPreloader::Stop", "Ctl2D::CCtlAvtShow::ReleaseSharedResources",
    "ReleaseTypedTables", "ResetCurrentPackage", "CBannerMgr::Shutdown", "CSuperCallMgr::Shutdown",
    "CUIPicMgr::ReleaseAll", "CQelGameMgr::Shutdown", "CQelUIMgr::Shutdown", "CEffectMgr::Shutdown",
    "CResourceMgr::ReleaseAll", "CFontMgr::Shutdown", "CInputMgrDInput::Shutdown", "CCameraMgr::Shutdown",
    "CRenderSysD3D::Shutdown", "CWindowWnd::Destroy", "CSysMusic::Shutdown", "CPartnerTeamMgr::Release",
    "CMonsterHuntClient::Shutdown", "CProifoTable::Clear", "CAngelBadgeChallenge::Shutdown",
};

class SysRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drawing goes to the recording back end: no GL context in the test.
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        g_events.clear();
        g_framesBeforeQuit = 3;
        g_picsAfterPreload = g_picsAfterUnload = 0;
        // The second start-up stage reads the common UI pictures: the starter set has them.
        ASSERT_TRUE(testsupport::WriteStarterData(m_cwd.Path()));
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
        plat::EventPump::Get().Reset();
        CSysRoot::SetObserver(&Record);
    }
    void TearDown() override
    {
        ResetCurrentPackage();
        CArcFile::StopArc();
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
        CSysRoot::SetObserver(nullptr);
        plat::EventPump::Get().Reset();
    }
    CTempCwd m_cwd;
};
} // namespace

TEST_F(SysRoot, CreatesAndDestroysManagersInOrder)
{
    CSysRoot root;
    EXPECT_EQ(CSysRoot::Get(), &root);
    root.CreateManagers();
    EXPECT_EQ(Names(CSysRoot::EEvent::Create), kCreationOrder);
    EXPECT_EQ(CLogMgr::Get(), root.GetLogMgr());
    EXPECT_EQ(CWindowWnd::Get(), root.GetWindowWnd());
    ASSERT_NE(CDlgNav::Get(), nullptr);
    EXPECT_EQ(CDlgNav::Get()->m_firstEntry, 1);
    EXPECT_EQ(CDlgNav::Get()->m_nextCode, 0);
    EXPECT_EQ(CDlgNav::Get()->m_listAngel, 2);
    EXPECT_EQ(CDlgNav::Get()->m_wishAngel, 2);
    EXPECT_EQ(CManagerPlaceholder::Get("CSuperStarStateData"), nullptr);
    EXPECT_NE(CSuperStarCompany::Get(), nullptr);
    EXPECT_EQ(CManagerPlaceholder::Get("CRoommatePostList"), nullptr);
    EXPECT_NE(CRoommatePostList::Get(), nullptr);
    EXPECT_EQ(CManagerPlaceholder::Get("CBagItemList"), nullptr);
    EXPECT_NE(CBagItemList::Get(), nullptr);
    EXPECT_TRUE(GetStateServices().consumers.bagItemList);
    EXPECT_EQ(CManagerPlaceholder::Get("CSharedListMap"), nullptr);
    EXPECT_NE(CSharedListMap::Get(), nullptr);
    EXPECT_NE(CStatePicPreloader::Get(), nullptr);
    EXPECT_EQ(GetStateServices().preloader, CStatePicPreloader::Get());
    EXPECT_NE(CFamilyData::Get(), nullptr);
    EXPECT_NE(CAngelBadgeMgr::Get(), nullptr);
    EXPECT_EQ(CManagerPlaceholder::Get("CQelUIMgr"), nullptr);
    // The UI manager is made after the input manager and receives its events.
    ASSERT_NE(CQelUIMgr::Get(), nullptr);
    auto* input = dynamic_cast<CInputMgrDInput*>(IInputMgr::Get());
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->GetInputSink(), static_cast<IInputSink*>(CQelUIMgr::Get()));
    EXPECT_EQ(CManagerPlaceholder::Get("CUIPicMgr"), nullptr);
    EXPECT_NE(CEffectMgr::Get(), nullptr);
    EXPECT_EQ(CManagerPlaceholder::Get("CEffectMgr"), nullptr);
    int placeholders = 0;
    for (size_t i = 0; i < kManagerCreationCount; ++i)
        placeholders += kManagerCreation[i].create == nullptr;
    EXPECT_EQ(CManagerPlaceholder::Count(), placeholders);

    root.DestroyManagers();
    EXPECT_EQ(Names(CSysRoot::EEvent::Destroy), kDestructionOrder);
    EXPECT_EQ(CLogMgr::Get(), nullptr);
    EXPECT_EQ(CWindowWnd::Get(), nullptr);
    EXPECT_EQ(CDlgNav::Get(), nullptr);
    EXPECT_EQ(CQelUIMgr::Get(), nullptr);
    EXPECT_EQ(CEffectMgr::Get(), nullptr);
    EXPECT_EQ(CStatePicPreloader::Get(), nullptr);
    EXPECT_EQ(GetStateServices().preloader, nullptr);
    EXPECT_EQ(CSharedListMap::Get(), nullptr);
    EXPECT_EQ(CManagerPlaceholder::Count(), 0);
    EXPECT_EQ(root.GetLogMgr(), nullptr);
    // Nothing left to delete: a second pass skips every empty slot.
    root.DestroyManagers();
    EXPECT_EQ(CManagerPlaceholder::Count(), 0);
}

TEST_F(SysRoot, TheMailBoxComesWithTheLobbysMailDialog)
{
    CSysRoot root;
    root.CreateManagers();
    ASSERT_NE(CMailBox::Get(), nullptr);
    ASSERT_TRUE(LobbyLinks().dialogs.mail);
    std::unique_ptr<ILobbyDialog> dialog(LobbyLinks().dialogs.mail());
    EXPECT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsClosed());
    dialog.reset();
    root.DestroyManagers();
    EXPECT_EQ(CMailBox::Get(), nullptr);
    EXPECT_FALSE(LobbyLinks().dialogs.mail);
}

TEST_F(SysRoot, NetworkEventsReachTheRunTimeLogWhileItExists)
{
    CSysRoot root;
    root.CreateManagers();
    ASSERT_NE(CLogMgr::Get(), nullptr);
    CLogTarget* target = CLogMgr::Get()->GetDefaultTarget();
    ASSERT_NE(target, nullptr);
    const unsigned before = target->GetEventCount();
    NetLog(NET_LOG_ERROR, ".\\net\\NetClient", 12, "CNetClient::Send", "no connection");
    EXPECT_EQ(target->GetEventCount(), before + 1);
    root.DestroyManagers();
    // The log manager is gone and so is the sink: a late event from the network thread is dropped.
    NetLog(NET_LOG_ERROR, ".\\net\\NetClient", 12, "CNetClient::Send", "no connection");
    EXPECT_EQ(CLogMgr::Get(), nullptr);
}

TEST_F(SysRoot, TheInputManagerReadsTheRoomSession)
{
    CSysRoot root;
    root.CreateManagers();
    auto* input = dynamic_cast<CInputMgrDInput*>(IInputMgr::Get());
    ASSERT_NE(input, nullptr);
    ASSERT_NE(CRoomSession::Get(), nullptr);
    const IRoomInputState* room = input->GetRoomState();
    ASSERT_NE(room, nullptr);
    CRoomSession::Get()->keyStyle = 3;
    CRoomSession::Get()->inGame = 1;
    EXPECT_EQ(room->GetKeyStyle(), 3);
    EXPECT_TRUE(room->IsInGame());
    CRoomSession::Get()->inGame = 0;
    EXPECT_FALSE(room->IsInGame());
    // The challenge text of 14005 reaches the song state's handler.
    EXPECT_TRUE(bool(CRoomSession::Get()->missionInfo));
    root.DestroyManagers();
}

namespace {
// A shared shop skeleton that reports its deletion.
class CCountedResource : public IResource {
public:
    explicit CCountedResource(bool* deleted) : m_deleted(deleted) {}
    ~CCountedResource() override { *m_deleted = true; }
    void Load(const uint8_t*, size_t, int, float) override {}

private:
    bool* m_deleted;
};
} // namespace

TEST_F(SysRoot, TheShutdownReleasesTheShowControlsSharedSkeletons)
{
    FakeGameMgr game;
    bool deleted = false;
    Ctl2D::CCtlAvtShow::SharedResource(0) = new CCountedResource(&deleted);
    {
        CSysRoot root;
        root.Run();
    }
    EXPECT_TRUE(deleted);
    EXPECT_EQ(Ctl2D::CCtlAvtShow::SharedResource(0), nullptr);
}

TEST_F(SysRoot, RunGoesThroughStagesLoopAndShutdown)
{
    FakeGameMgr game;
    {
        CSysRoot root;
        root.Run();
        EXPECT_EQ(root.GetStartupStage(), 1);
    }
    EXPECT_EQ(Names(CSysRoot::EEvent::Startup1), kStartup1Order);
    EXPECT_EQ(Names(CSysRoot::EEvent::Startup2), kStartup2Order);
    EXPECT_EQ(Names(CSysRoot::EEvent::Shutdown), kShutdownOrder);
    EXPECT_EQ(Names(CSysRoot::EEvent::Destroy), kDestructionOrder);
    EXPECT_EQ(game.frames, 3);
    EXPECT_EQ(game.shutdowns, 1);
    EXPECT_TRUE(game.editProcInFrame);
    EXPECT_TRUE(game.preloaderInFrame);
    EXPECT_FALSE(Ctl2D::IsEditWndProcInstalled()) << "the window and the boxes are gone";
    // Two pictures in each of the 31 common folders, the item bag's six of its own, the mail
    // dialog's five in its common folder, the notice box's two and the small dialogs' edit box;
    // the shutdown unloads 14 of those folders (its fifteenth, CohabitDlg, was not preloaded;
    // the item bag's and mail dialog's folders stay); the refine dialog's pictures share the
    // tables of its common folder, which stays loaded; the compose dialog's share the tables of
    // its common folder, which goes.
    // The match's empty expression is one more picture of the expressions folder, which stays;
    // the player card's common pictures stay too, and the shop's bargain face among the pet
    // expressions and the item bag's expression pop menu (counted in the 77); 1 is the room plates' small emblem in Emblem\, which goes
    // with its folder (29 go).
    EXPECT_EQ(g_picsAfterPreload, 77u + 1u + 4u + testsupport::kStarterPetIconPictures + testsupport::RefinePictureList().size() +
                                      testsupport::RefineExPictureList().size() + testsupport::MatchPlayPictureList().size() +
                  testsupport::PlayerInfoCommonPictureCount() + testsupport::LobbyDialogCommonPictureCount() + testsupport::PetInfoPictureList().size() /* the pet dialog's, in its common folder */ + testsupport::RoomBadgePictureList().size() /* the room's seat badges, in Item2D_Pack\\ */ + testsupport::PetDialogsPictureList().size() /* the pet dialogs' */ + testsupport::CertificateDlgPictures().size() /* the certificate's, in its common folder */ + testsupport::LoveTreePictures().size() /* the love tree's, in its common folder */ + testsupport::kRoomExpressionPictures /* the room's monkey and kitty, in Expressions\\ */
                  + 1u /* the match lobby's name plate in Item2D_PackUse\ */
                  + std::size(testsupport::kCabinetPictureItems) /* the wardrobe's item pictures in Item2D_Pack\ */
                  + testsupport::PlayZonePictureList().size() /* the play zone's, in angel\\ */ + testsupport::BangleSystemPictures().size() /* the bracelet dialog's, in its common folder */ + testsupport::PlutocratPictures().size() /* the rich list's and the VIP dialog's, in their common folders */ + testsupport::DailyTaskCommonPictureCount() /* the daily task dialogs', in their common folder */ + testsupport::PiecesPictures().size() /* the puzzle pieces', in their common folder, which the unload takes */ + testsupport::VirusPictureCount() /* the trojan scan's, in its common folder */ + testsupport::TreasureHousePictures().size() /* the treasure house's, in its common folder, which stays */);
    EXPECT_EQ(g_picsAfterUnload,
              77u + 1u + 4u + testsupport::kStarterPetIconPictures - 29u + testsupport::RefinePictureList().size() + testsupport::MatchPlayPictureList().size() +
                  testsupport::PlayerInfoCommonPictureCount() + testsupport::LobbyDialogCommonPictureCount() -
                  testsupport::LobbyDialogUnloadedPictureCount() + testsupport::PetInfoPictureList().size() /* the pet dialog's, in its common folder */ + testsupport::RoomBadgePictureList().size() /* the room's seat badges, in Item2D_Pack\\ */ + testsupport::PetDialogsPictureList().size() - testsupport::PetDialogsUnloadedPictureCount() /* the pet dialogs' */ + testsupport::kRoomExpressionPictures /* the room's monkey and kitty, in Expressions\\ */
                  + 1u /* the match lobby's name plate in Item2D_PackUse\ */
                  + std::size(testsupport::kCabinetPictureItems) /* the wardrobe's item pictures in Item2D_Pack\ */
                  + testsupport::VirusPictureCount() /* the trojan scan's, in its common folder */ + testsupport::TreasureHousePictures().size() /* the treasure house's, in its common folder, which stays */);
    // Every kind in its place: creation, stage 1, stage 2, frames, shutdown, destruction.
    std::vector<CSysRoot::EEvent> kinds;
    for (auto& r : g_events)
        if (kinds.empty() || kinds.back() != r.event)
            kinds.push_back(r.event);
    using E = CSysRoot::EEvent;
    EXPECT_EQ(kinds, (std::vector<E>{E::Create, E::Startup1, E::Startup2, E::Frame, E::Shutdown, E::Destroy}));
    // One frame's steps, in order, with the window active.
    const std::vector<std::string> frame = Names(E::Frame);
    ASSERT_EQ(frame.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(frame.begin(), frame.begin() + 4),
              (std::vector<std::string>{"INetHandler::ProcessMessages", "CInputMgrDInput::Poll", "CQelGameMgr::Frame",
                                        "CSysMusic::Update"}));
    // A clean run leaves the log closed on disk; the entry point decides about deleting it.
    EXPECT_TRUE(m_cwd.Exists("DefaultLog.xml"));
}

TEST_F(SysRoot, ProgramExceptionLeavesAtOnce)
{
    FakeGameMgr game(EFault::ProgramException);
    {
        CSysRoot root;
        try {
            root.Run();
            FAIL();
        } catch (const CQelException& e) {
            EXPECT_STREQ(e.GetMessage(), "Can't open Datas.sai");
        }
        EXPECT_TRUE(Names(CSysRoot::EEvent::Shutdown).empty());
        EXPECT_TRUE(Names(CSysRoot::EEvent::Destroy).empty());
        EXPECT_NE(CLogMgr::Get(), nullptr);
    }
    // Deleting the root closed the log: its error is number 7, after the six filtered texts of
    // the first stage and the render system's capability record.
    EXPECT_EQ(CLogMgr::Get(), nullptr);
    EXPECT_EQ(CWindowWnd::Get(), nullptr);
    const std::string log = m_cwd.Read("DefaultLog.xml");
    SCOPED_TRACE(log);
    EXPECT_NE(log.find("<LogEvent id = \" 7 \">\n<Type>Error</Type>\n<File>.\\QelGameMgr</File>\n<Line>99</Line>\n"
                       "<Function>CQelGameMgr::Initialize</Function>\n<Message>Can&apos;t open Datas.sai</Message>\n"),
              std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 14), "</RuntimeLog>\n");
    // The managers the root does not keep are still in their slots after a fatal error.
    EXPECT_NE(CSuperStarCompany::Get(), nullptr);
    EXPECT_NE(CDlgNav::Get(), nullptr);
    CSysRoot cleanup;
    cleanup.DestroyManagers();
    EXPECT_EQ(CManagerPlaceholder::Count(), 0);
}

TEST_F(SysRoot, OtherExceptionShutsDownThenGoesOn)
{
    FakeGameMgr game(EFault::None, EFault::OtherException);
    CSysRoot root;
    EXPECT_THROW(root.Run(), std::runtime_error);
    EXPECT_EQ(Names(CSysRoot::EEvent::Shutdown), kShutdownOrder);
    EXPECT_EQ(Names(CSysRoot::EEvent::Destroy), kDestructionOrder);
    EXPECT_EQ(CManagerPlaceholder::Count(), 0);
}

TEST_F(SysRoot, InactiveWindowSleepsAndReadsNoInput)
{
    CSysRoot root;
    FakeGameMgr game;
    root.SetActive(false);
    root.Frame();
    EXPECT_EQ(Names(CSysRoot::EEvent::Frame),
              (std::vector<std::string>{"INetHandler::ProcessMessages", "Sleep", "CQelGameMgr::Frame", "CSysMusic::Update"}));
    EXPECT_FALSE(root.IsActive());
    root.SetActive(true);
    EXPECT_TRUE(root.IsActive());
}

TEST_F(SysRoot, FrameTimerIsOffDuringTheFrameAndBackAfter)
{
    CSysRoot root;
    struct TimerCheck : FakeGameMgr {
        void Frame() override { timerDuringFrame = plat::EventPump::Get().HasTimer(nullptr, 1); }
        bool timerDuringFrame = true;
    } game;
    root.SetActive(true);
    plat::EventPump::Get().SetTimer(nullptr, 1, 1, &CSysRoot::TimerProc);
    root.Frame();
    EXPECT_FALSE(game.timerDuringFrame);
    EXPECT_TRUE(plat::EventPump::Get().HasTimer(nullptr, 1));
}

namespace {
uint64_t g_fakeMs = 0;
uint64_t FakeMs()
{
    return g_fakeMs;
}
} // namespace

// A modal loop (a window being dragged, a system menu) only peeks and dispatches; the frames go
// on through the 1 ms timer's WM_TIMER.
TEST_F(SysRoot, ModalLoopKeepsFramesRunningThroughTheTimer)
{
    g_framesBeforeQuit = 0; // the recorder never ends this loop
    CSysRoot root;
    FakeGameMgr game;
    root.SetActive(true);
    plat::EventPump& pump = plat::EventPump::Get();
    pump.SetClock(&FakeMs);
    pump.SetTimer(nullptr, 1, 1, &CSysRoot::TimerProc);
    for (int i = 0; i < 3; ++i) {
        g_fakeMs += 1;
        plat::WindowMessage m;
        ASSERT_TRUE(pump.PeekMessage(m));
        EXPECT_EQ(m.message, plat::WM_TIMER);
        pump.DispatchMessage(m);
        // Within the same millisecond the restarted timer is not due again.
        EXPECT_FALSE(pump.PeekMessage(m)) << m.message;
    }
    EXPECT_EQ(game.frames, 3);
    pump.SetClock(nullptr);
}

TEST_F(SysRoot, SessionsAreManagersAndAStageStandsOnTheRealServices)
{
    CSysRoot root;
    root.CreateManagers();
    ASSERT_NE(CRoomSession::Get(), nullptr);
    ASSERT_NE(CCohabitRoomSession::Get(), nullptr);
    ASSERT_NE(CGardenData::Get(), nullptr);
    EXPECT_EQ(CManagerPlaceholder::Get("CRoomSession"), nullptr);
    // The router reaches the room session through the link the session registers.
    IRoomSessionLink* link = GetStateServices().roomSession;
    ASSERT_NE(link, nullptr);
    CMsg results(4018);
    EXPECT_TRUE(link->OnNetMsg(&results));
    EXPECT_EQ(CRoomSession::Get()->resultsArrived, 1);
    link->SetServerName("line");
    EXPECT_STREQ(CRoomSession::Get()->lineName, "line");
    {
        // Without archives every file is missing: the stage still builds, runs and goes.
        CStageScene stage(49);
        EXPECT_EQ(stage.GetObjectCount(), 43u);
        stage.Update();
    }
    root.DestroyManagers();
    EXPECT_EQ(CRoomSession::Get(), nullptr);
    EXPECT_EQ(GetStateServices().roomSession, nullptr);
    EXPECT_EQ(CCohabitRoomSession::Get(), nullptr);
    EXPECT_EQ(CGardenData::Get(), nullptr);
}

TEST_F(SysRoot, TheHuntingServiceOwnsTheRoutersHuntMessages)
{
    CSysRoot root;
    root.CreateManagers();
    ASSERT_NE(CMonsterHuntMgr::Get(), nullptr);
    const MsgHandler& hunt = GetStateServices().consumers.monsterHunt;
    ASSERT_TRUE(hunt);
    CMsg granted(3058);
    granted.Write<int32_t>(0).Write<int32_t>(7);
    granted.Clear();
    hunt(&granted);
    EXPECT_EQ(CMonsterHuntMgr::Get()->GetBallCount(), 7);
    root.DestroyManagers();
    EXPECT_EQ(CMonsterHuntMgr::Get(), nullptr);
    EXPECT_FALSE(GetStateServices().consumers.monsterHunt);
}

// The angel-badge challenge client of slot 45 is offered every message while it lives.
TEST_F(SysRoot, TheAngelBadgeChallengeClientSeesEveryMessage)
{
    CSysRoot root;
    root.CreateManagers();
    ASSERT_NE(CAngelBadgeChallenge::Get(), nullptr);
    const MsgHandler& offer = GetStateServices().consumers.angelBadge;
    ASSERT_TRUE(offer);
    CMsg any(4046);
    offer(&any);
    offer(&any);
    EXPECT_EQ(CAngelBadgeChallenge::Get()->MessagesSeen(), 2u);
    root.DestroyManagers();
    EXPECT_EQ(CAngelBadgeChallenge::Get(), nullptr);
    EXPECT_FALSE(GetStateServices().consumers.angelBadge);
}

} // namespace sys_root_test
