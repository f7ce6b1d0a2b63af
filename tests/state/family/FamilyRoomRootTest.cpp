// The family room in the running client on the starter set, against a scripted peer over TLS:
// from the family centre (its own page's 进入会所, 7541 with the family's id) the server's 7542
// leads into state 24, which asks for the looks (7587 {id}), the players present (7585), the
// notice (7593) and the details (7545 {name}) with exact bodies; 7588 with the clock's 402 in use
// switches the clock to variant 2; the players' list shows the duty picture for the own family's
// player and "otherfamily.an" for the visitor; Escape leaves the room (7543 {id}) for the hall.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/family/StateFamilyCenter.h"
#include "state/family/StateFamilyRoom.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "system/input/InputEvent.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "dialog/noticebox/NoticeDlg.h"

namespace familyroomroottest {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    bool clockSwitched = false, ownDuty = false, visitor = false;
    int rows = -1;
    int hallPage = -1;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    testsupport::CloseClientWindow();
}

bool Guard()
{
    if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
        return false;
    if (SDL_GetTicks64() > g_deadline) {
        Fail("no progress");
        return false;
    }
    return true;
}

Ctl2D::CCtlReportList* ListOf(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? dynamic_cast<Ctl2D::CCtlReportList*>(ui->FindCtl(name)) : nullptr;
}

void RaiseRow(Ctl2D::CDelegateList& handlers, Ctl2D::CCtlReportList* list, int row)
{
    handlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(list)), uintptr_t(row));
}

bool SameFrame(const Ctl2D::SListCell& cell, const char* picture)
{
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(picture, &frames);
    return !frames.empty() && cell.picture == frames[0].handle && cell.picture != 0;
}

bool IsVisible(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CCtlBase* c = ui ? ui->FindCtl(name) : nullptr;
    return c && c->IsVisible();
}

// The real centre, watched: on its second frame the own family is known and its room entered.
class CWatchedCentre : public CStateFamilyCenter {
public:
    void MainStep() override
    {
        CStateFamilyCenter::Update();
        if (!Guard() || m_entered || ++m_frames < 2)
            return;
        m_entered = true;
        if (CFamilyData* family = CFamilyData::Get()) {
            family->m_myFamily.m_familyId = 7;
            std::snprintf(family->m_myFamily.m_name, sizeof(family->m_myFamily.m_name), "%s", "星光舞社");
        }
        OnEnterFromMyFamily(0, nullptr, 0);
    }

private:
    int m_frames = 0;
    bool m_entered = false;
};

// The real room, watched: once the looks and the players are in, what they show is noted and
// Escape pressed.
class CWatchedRoom : public CStateFamilyRoom {
public:
    void MainStep() override
    {
        CStateFamilyRoom::Update();
        if (!Guard() || m_pressed)
            return;
        CQelUIMgr* ui = CQelUIMgr::Get();
        Ctl2D::CCtlReportList* list = ListOf("memberlist");
        if (!ui || !list)
            return Fail("the room's list is missing");
        if (GetShownVariant(familyroom::KIND_CLOCK) != 2 || list->GetRowCount() < 2)
            return;
        m_pressed = true;
        g_seen.clockSwitched = IsVisible("clockshow2") && !IsVisible("clockshow0") && !IsVisible("clockshow1");
        g_seen.rows = list->GetRowCount();
        g_seen.ownDuty = SameFrame(list->GetRow(0)->cells[1], "FamilyRoom\\duty255.an");
        g_seen.visitor = SameFrame(list->GetRow(1)->cells[1], "FamilyRoom\\otherfamily.an");
        SInputEvent escape;
        escape.nType = INPUT_KEY_UP;
        escape.nParam = CQelUIMgr::kKeyEscape;
        escape.nData = SInputEvent::PackPos(10, 10);
        ui->OnInput(escape);
    }

private:
    bool m_pressed = false;
};

// State 1 connects and fills the own record (the head of 星光舞社, family 7); state 16, the
// hall, opens the centre and, when the centre comes back, ends the run.
class CDriver : public IState {
public:
    explicit CDriver(int number) : m_number(number) {}
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override
    {
        if (!Guard())
            return;
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!net)
            return Fail("no network");
        if (m_number == 1) {
            if (g_seen.stage == 0) {
                if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                    return Fail("connect did not start");
                g_seen.stage = 1;
            } else if (g_seen.stage == 1 && net->IsConnected()) {
                CPlayerInfo own;
                std::snprintf(own.m_name, sizeof(own.m_name), "%s", "walker");
                std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
                own.m_familyId = 7;
                own.m_familyRole = 255;
                own.m_familyByte = 1;
                if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                    players->AddOrUpdatePlayer(own, true, true);
                g_seen.stage = 2;
                ChangeStateTo(16);
            }
            return;
        }
        if (g_seen.stage == 2) {
            g_seen.stage = 3;
            ChangeStateTo(23);
        } else if (g_seen.stage == 3) {
            CStateMgr* mgr = CStateMgr::Get();
            g_seen.hallPage = mgr ? mgr->GetHallPage() : -1;
            g_seen.stage = 4;
            g_peer->RequestStop();
            testsupport::CloseClientWindow();
        }
    }

private:
    int m_number;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class FamilyRoomRoot : public testsupport::CStarterRootTest {
protected:
    FamilyRoomRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = SDL_GetTicks64() + 60000;
        for (int number : {1, 16})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new CDriver(number)); });
        CStateFactory::Register(23, [] { return static_cast<IState*>(new CWatchedCentre); });
        CStateFactory::Register(24, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(FamilyRoomRoot, FromTheCentreTheRoomAsksInOrderShowsTheClockInUseAndItsVisitor)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    for (uint16_t id : {7539, 7535, 7537, 7545, 7549, 7547})
        peer.ExpectId(id);
    const uint8_t seven[] = {7, 0, 0, 0};
    peer.Expect(CMsg(7541, seven, sizeof seven));
    const uint8_t admitted[] = {0, 0, 0, 0};
    peer.Send(CMsg(7542, admitted, sizeof admitted));
    peer.Expect(CMsg(7587, seven, sizeof seven));
    // Goods 402 (the clock's variant 2) in use.
    const uint8_t looks[] = {0, 0, 0, 0, 1, 0, 0, 0, 0x92, 1, 0, 0, 1};
    peer.Send(CMsg(7588, looks, sizeof looks));
    peer.Expect(CMsg(7585));
    CMsg present(7586);
    present.Write(int32_t(2));
    present.Write(uint8_t(0));
    present.Write(int32_t(7));
    present.Write(uint8_t(255));
    present << "walker";
    present.Write(uint16_t(12));
    present.Write(uint8_t(1));
    present.Write(int32_t(9));
    present.Write(uint8_t(0));
    present << "guest";
    present.Write(uint16_t(30));
    present.Write(uint8_t(0));
    peer.Send(present);
    peer.Expect(CMsg(7593));
    // "星光舞社" in GBK after its length.
    const uint8_t name[] = {8, 0, 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7};
    peer.Expect(CMsg(7545, name, sizeof name));
    peer.Expect(CMsg(7543, seven, sizeof seven));
    SPeerRule quiet;
    quiet.id = 2100;
    quiet.ignore = true;
    peer.AddRule(quiet);
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    EXPECT_EQ(peer.GetFailure(), "");
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_TRUE(g_seen.clockSwitched);
    EXPECT_EQ(g_seen.rows, 2);
    EXPECT_TRUE(g_seen.ownDuty);
    EXPECT_TRUE(g_seen.visitor);
    EXPECT_EQ(g_seen.hallPage, 11);
}

} // namespace familyroomroottest
