// The whole client on the starter set with the demo server's rules over TLS: the real lobby's
// ItemsButton opens the bag, which asks for its value, the wardrobe and the bag (2169, 7000,
// 7017); the answers fill the cabinet; a double-clicked loudspeaker sends its use (7002), the
// answer (7003) asks for the fresh record and bag (2000, 7017); Close ends the bag and the lobby
// drops it. The second walk goes through the feature windows: a title chosen (4092, 4093), a
// banner sent after the queue question (2159, 2160, 2054, 2161), the radar's search (2050, 2051)
// and a wedding invitation mailed (6004, 6005). A stand-in for the log-in connects and enters
// the lobby.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/StateLobby.h"
#include "support/CloseQuestion.h"
#include "support/DemoRulesPeer.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"
#include "ui/QelUIMgr.h"

namespace item_bag_client_test {

namespace {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    bool opened = false, filled = false, used = false, refreshed = false, closed = false;
    int stage = 0;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;
std::mutex g_lock;
std::map<int, int> g_got; // message id -> count the peer received

int Got(int id)
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_got[id];
}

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

Ctl2D::CCtlBase* Ctl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

void Raise(const char* name, int list)
{
    Ctl2D::CCtlBase* c = Ctl(name);
    if (!c)
        return Fail(std::string("no control ") + name);
    const auto self = reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c));
    if (list == Ctl2D::kOnClick)
        c->Raise(Ctl2D::kOnClick, 1, self, 0);
    else
        c->Raise(list, self, 0);
}

// The real lobby, driven a frame at a time.
class CDrivenLobby : public CStateLobby {
public:
    void MainStep() override
    {
        CStateLobby::MainStep();
        if (!Guard() || GetPhase() != PHASE_RUNNING)
            return;
        Ctl2D::CCtlBase* slot = Ctl("CabinetButton1");
        switch (g_seen.stage) {
        case 1: // the lobby's entry answered
            if (++m_frames < 30 || Got(2000) < 1)
                return;
            m_bagLists = Got(7017);
            m_records = Got(2000);
            Raise("ItemsButton", Ctl2D::kOnClick);
            g_seen.stage = 2;
            return;
        case 2: // the bag is up and its list arrived
            if (!Ctl("WinItemMain") || !slot || slot->IsDisabled())
                return;
            g_seen.opened = Got(2169) == 1 && Got(7000) >= 1 && Got(7017) == m_bagLists + 1;
            g_seen.filled = true;
            Raise("CabinetButton1", Ctl2D::kOnDoubleClick); // the loudspeaker
            g_seen.stage = 3;
            return;
        case 3: // the use went out, its answer asked for the fresh record and bag
            if (Got(7002) < 1 || Got(7017) < m_bagLists + 2)
                return;
            g_seen.used = true;
            if (!Ctl("CabinetButton1") || Ctl("CabinetButton1")->IsDisabled())
                return; // the fresh list draws the page again
            g_seen.refreshed = Got(2000) == m_records + 1;
            Raise("Close", Ctl2D::kOnClick);
            g_seen.stage = 4;
            return;
        case 4: // the lobby drops the closed bag, whose destructor empties the dialog layer
            if (CQelUIMgr::Get()->GetDialogLayer() == 6)
                return;
            g_seen.closed = true;
            g_seen.stage = 5;
            testsupport::CloseClientWindow();
            return;
        default: return;
        }
    }

private:
    int m_frames = 0;
    int m_bagLists = 0, m_records = 0; // what the lobby asked before the bag opened
};

CItemDlg* g_bag = nullptr; // the bag the lobby made, while it is open

std::string NoticeText()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
    return notice && !notice->IsClosed() ? notice->GetText() : "";
}

void SetEdit(const char* name, const char* text)
{
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(name)))
        edit->SetText(text);
    else
        Fail(std::string("no edit box ") + name);
}

// Double-clicks the cabinet slot of the item on the first page.
void UseItem(uint32_t itemId)
{
    for (size_t i = 0; g_bag && i < g_bag->m_cabinet.size() && i < 8; ++i)
        if (g_bag->m_cabinet[i].itemId == itemId)
            return Raise(("CabinetButton" + std::to_string(i + 1)).c_str(), Ctl2D::kOnDoubleClick);
    Fail("item " + std::to_string(itemId) + " is not on the bag's first page");
}

// Double-clicks the cabinet slot of the item, turning the cabinet's pages to it first.
void UseItemOnAnyPage(uint32_t itemId)
{
    for (size_t i = 0; g_bag && i < g_bag->m_cabinet.size(); ++i) {
        if (g_bag->m_cabinet[i].itemId != itemId)
            continue;
        const int page = static_cast<int>(i / 8) + 1;
        for (int turns = 0; g_bag->m_curPage != page && turns < 20; ++turns)
            Raise(g_bag->m_curPage < page ? "ItemPageDown" : "ItemPageUp", Ctl2D::kOnClick);
        if (g_bag->m_curPage != page)
            return Fail("the cabinet does not turn to page " + std::to_string(page));
        return Raise(("CabinetButton" + std::to_string(i % 8 + 1)).c_str(), Ctl2D::kOnDoubleClick);
    }
    Fail("item " + std::to_string(itemId) + " is not in the bag");
}

// A label of the notice box while one is open (its controls go with the box).
std::string NoticeLabel(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
    if (!notice || notice->IsClosed())
        return "";
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
    return label ? label->GetText() : "";
}

void SelectRow(const char* list, int row)
{
    if (auto* report = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(list)); report && row < report->GetRowCount())
        report->SelectRow(row);
    else
        Fail(std::string("no row ") + std::to_string(row) + " in " + list);
}

struct SWindowsSeen {
    bool titleChosen = false, bannerAsked = false, bannerSent = false, radarTold = false, invited = false;
};
SWindowsSeen g_windows;

// The real lobby, the bag's feature windows used as a player does.
class CWindowsLobby : public CStateLobby {
public:
    void MainStep() override
    {
        CStateLobby::MainStep();
        if (!Guard() || GetPhase() != PHASE_RUNNING)
            return;
        Ctl2D::CCtlBase* slot = Ctl("CabinetButton1");
        const CPlayerInfo* own = CPlayerInfoMgr::Get() ? CPlayerInfoMgr::Get()->GetOwnInfo() : nullptr;
        switch (g_seen.stage) {
        case 1: {
            if (++m_frames < 30 || Got(2000) < 1)
                return;
            // Keep the bag the lobby's maker builds.
            auto make = LobbyLinks().dialogs.itemBag;
            LobbyLinks().dialogs.itemBag = [make]() -> ILobbyDialog* {
                ILobbyDialog* made = make ? make() : nullptr;
                g_bag = dynamic_cast<CItemDlg*>(made);
                return made;
            };
            Raise("ItemsButton", Ctl2D::kOnClick);
            g_seen.stage = 2;
            return;
        }
        case 2: // the bag's list arrived: the level title card opens its chooser
            if (!g_bag || !slot || slot->IsDisabled())
                return;
            UseItem(100935);
            if (!Ctl("WinChooseChenghao")->IsVisible())
                return Fail("the title chooser did not open");
            SelectRow("ChooseChenghaolist", 1);
            Raise("ChooseChenghao", Ctl2D::kOnClick);
            g_seen.stage = 3;
            return;
        case 3: // the server took title 2: the banner loudspeaker opens its window
            if (!own || own->m_shownTitle != 2)
                return;
            g_windows.titleChosen = Got(4092) == 1;
            UseItem(100051);
            if (!Ctl("WinBannerUse")->IsVisible())
                return Fail("the banner window did not open");
            SetEdit("BannerReceiver", "阿杰");
            SetEdit("BannerText", "一起跳舞吧");
            Raise("SendBanner", Ctl2D::kOnClick);
            g_seen.stage = 4;
            return;
        case 4: // the queue is empty: place 1, sent on Yes
            if (NoticeText() != "您的横幅排在第1位,预计还需要1分钟排队时间!是否确认发送横幅。")
                return;
            g_windows.bannerAsked = Got(2159) == 1;
            Raise("Dialog-Yes", Ctl2D::kOnClick);
            g_seen.stage = 5;
            return;
        case 5: // the banner was taken; the radar row of the equipped panel opens the radar
            if (NoticeText() != "横幅已发送成功！")
                return;
            g_windows.bannerSent = Got(2054) == 1 && !Ctl("WinBannerUse")->IsVisible();
            Raise("Dialog-Close", Ctl2D::kOnClick);
            Raise("ItemEquippedButton2", Ctl2D::kOnRightPress);
            if (!Ctl("WinRadarUse")->IsVisible())
                return Fail("the radar window did not open");
            SetEdit("RadarObj", "小舞");
            m_records = Got(2000);
            Raise("UseRadar", Ctl2D::kOnClick);
            g_seen.stage = 6;
            return;
        case 6: // the radar's answer; then a wedding invitation to the first friend
            if (NoticeText() != "超级雷达搜索到玩家小舞不在线" || Got(2000) <= m_records)
                return;
            g_windows.radarTold = Got(2050) == 1 && !Ctl("WinRadarUse")->IsVisible();
            Raise("Dialog-Close", Ctl2D::kOnClick);
            UseItem(100052);
            SelectRow("InviteFriendList", 0);
            Raise("SendInvitation", Ctl2D::kOnClick);
            g_seen.stage = 7;
            return;
        case 7:
            if (NoticeText() != "共发送1份喜事贴，其中1份发送成功")
                return;
            g_windows.invited = Got(6004) == 1 && !Ctl("WinInvitation")->IsVisible();
            Raise("Dialog-Close", Ctl2D::kOnClick);
            Raise("Close", Ctl2D::kOnClick);
            g_seen.stage = 8;
            return;
        case 8:
            if (CQelUIMgr::Get()->GetDialogLayer() == 6)
                return;
            g_bag = nullptr;
            g_seen.stage = 9;
            testsupport::CloseClientWindow();
            return;
        default: return;
        }
    }

private:
    int m_frames = 0;
    int m_records = 0;
};

struct SFeaturesSeen {
    bool asked = false, converted = false, exchanged = false, drawn = false;
};
SFeaturesSeen g_features;

// The real lobby: a piece of the wardrobe converted in the avatar bag, a lucky bag exchanged and
// a growth fruit drawn in the lottery, which ends the bag.
class CFeaturesLobby : public CStateLobby {
public:
    void MainStep() override
    {
        CStateLobby::MainStep();
        if (!Guard() || GetPhase() != PHASE_RUNNING)
            return;
        Ctl2D::CCtlBase* slot = Ctl("CabinetButton1");
        CPlayerInfo* own = CPlayerInfoMgr::Get() ? CPlayerInfoMgr::Get()->GetOwnInfo() : nullptr;
        switch (g_seen.stage) {
        case 1: {
            if (++m_frames < 30 || Got(2000) < 1)
                return;
            auto make = LobbyLinks().dialogs.itemBag;
            LobbyLinks().dialogs.itemBag = [make]() -> ILobbyDialog* {
                ILobbyDialog* made = make ? make() : nullptr;
                g_bag = dynamic_cast<CItemDlg*>(made);
                return made;
            };
            Raise("ItemsButton", Ctl2D::kOnClick);
            g_seen.stage = 2;
            return;
        }
        case 2: // the bag's list arrived: the trade-in card opens the avatar bag
            if (!g_bag || !slot || slot->IsDisabled())
                return;
            m_wardrobe = Got(7000);
            UseItemOnAnyPage(101035);
            if (!Ctl("WinAvatarBag")->IsVisible())
                return Fail("the avatar bag did not open");
            g_seen.stage = 3;
            return;
        case 3: // the wardrobe came: the permanent M-coin coat is converted
            if (Got(7000) <= m_wardrobe || !Ctl("AvatarCabinetButton0") || Ctl("AvatarCabinetButton0")->IsDisabled())
                return;
            Raise("AvatarCabinetButton0", Ctl2D::kOnClick);
            Raise("AvatarChangeOk", Ctl2D::kOnClick);
            g_features.asked = NoticeText() == "转化星光上衣将获得Quorin抵用券（金），确定要转化吗？";
            Raise("Dialog-Yes", Ctl2D::kOnClick);
            g_seen.stage = 4;
            return;
        case 4: // converted; the lucky bag opens with enough lucky coins
            if (NoticeText() != "转化成功，获得Quorin抵用券，请去道具包查收")
                return;
            g_features.converted = Got(4121) == 1 && !Ctl("WinAvatarBag")->IsVisible();
            Raise("Dialog-Close", Ctl2D::kOnClick);
            if (!own)
                return Fail("no own record");
            own->m_luckyCoins = 3000; // no message of the demo carries the balance
            UseItemOnAnyPage(100970);
            if (!Ctl("NewYear_Change")->IsVisible() || Ctl("ConfirmChange")->IsDisabled())
                return Fail("the lucky bag did not open to an exchange");
            Raise("ConfirmChange", Ctl2D::kOnClick);
            g_seen.stage = 5;
            return;
        case 5: // the prize is named; the window closes and a fruit opens the lottery
            if (NoticeLabel("FubiItemName") != "钻石手镯")
                return;
            g_features.exchanged = Got(2112) == 1;
            Raise("ChangeClose", Ctl2D::kOnClick);
            UseItemOnAnyPage(202093);
            if (!Ctl("Win_GrowLottery")->IsVisible())
                return Fail("the lottery did not open");
            Raise("Btn_BeginLottery", Ctl2D::kOnClick);
            g_seen.stage = 6;
            return;
        case 6: // the draw's answer ends the bag and tells where the prize went
            if (NoticeText() != "抽奖完成,请去邮件接收奖品" || CQelUIMgr::Get()->GetDialogLayer() == 6)
                return;
            g_features.drawn = Got(13096) == 1;
            g_bag = nullptr;
            Raise("Dialog-Close", Ctl2D::kOnClick);
            g_seen.stage = 7;
            testsupport::CloseClientWindow();
            return;
        default: return;
        }
    }

private:
    int m_frames = 0;
    int m_wardrobe = 0;
};

// Stands in for the log-in: connects to the peer, then enters the lobby.
class CConnect : public IState {
public:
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
        if (!m_started) {
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            m_started = true;
            return;
        }
        if (!net->IsConnected() || g_seen.stage != 0)
            return;
        g_seen.stage = 1;
        ChangeStateTo(3);
    }

private:
    bool m_started = false;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class ItemBagClient : public testsupport::CStarterRootTest {
protected:
    ItemBagClient() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_got.clear();
        g_deadline = testsupport::HangGuardDeadline();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CConnect); });
        CStateFactory::Register(3, [] { return static_cast<IState*>(new CDrivenLobby); });
    }
    // The whole client against the demo server's rules until the driven lobby closes it.
    void RunWithDemoPeer();
};

class ItemBagWindowsClient : public ItemBagClient {
protected:
    void SetUp() override
    {
        ItemBagClient::SetUp();
        g_windows = SWindowsSeen();
        g_bag = nullptr;
        CStateFactory::Register(3, [] { return static_cast<IState*>(new CWindowsLobby); });
    }
};

class ItemBagFeaturesClient : public ItemBagClient {
protected:
    void SetUp() override
    {
        ItemBagClient::SetUp();
        g_features = SFeaturesSeen();
        g_bag = nullptr;
        CStateFactory::Register(3, [] { return static_cast<IState*>(new CFeaturesLobby); });
    }
};

// The demo server's rules, each message id the peer gets counted.
void StartDemoPeer(CTestPeer& peer)
{
    ASSERT_TRUE(testsupport::LoadChannelLobbyDemoRules(peer));
    peer.SetLog([](const std::string& line) {
        const std::string mark = "got message ";
        const size_t at = line.find(mark);
        if (at == std::string::npos)
            return;
        std::lock_guard<std::mutex> lock(g_lock);
        ++g_got[std::atoi(line.c_str() + at + mark.size())];
    });
    peer.TrustInSettings();
    peer.Start();
    g_peer = &peer;
}

void ItemBagClient::RunWithDemoPeer()
{
    CTestPeer peer;
    StartDemoPeer(peer);
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
}

} // namespace

TEST_F(ItemBagClient, TheLobbysButtonOpensTheBagAndALoudspeakerIsUsed)
{
    RunWithDemoPeer();
    EXPECT_EQ(g_seen.stage, 5);
    EXPECT_TRUE(g_seen.opened) << "2169 once, 7000 for the lobby and the bag";
    EXPECT_TRUE(g_seen.filled);
    EXPECT_TRUE(g_seen.used);
    EXPECT_TRUE(g_seen.refreshed);
    EXPECT_TRUE(g_seen.closed);
}

TEST_F(ItemBagWindowsClient, ATitleABannerTheRadarAndAnInvitationFromTheBag)
{
    RunWithDemoPeer();
    EXPECT_EQ(g_seen.stage, 9);
    EXPECT_TRUE(g_windows.titleChosen) << "4092 once, title 2 stored";
    EXPECT_TRUE(g_windows.bannerAsked) << "2159 once, place 1 asked";
    EXPECT_TRUE(g_windows.bannerSent) << "2054 once, the window closed";
    EXPECT_TRUE(g_windows.radarTold) << "2050 once, the window closed";
    EXPECT_TRUE(g_windows.invited) << "6004 once, the window closed";
}

TEST_F(ItemBagFeaturesClient, APieceConvertedALuckyBagAndALotteryDrawn)
{
    RunWithDemoPeer();
    EXPECT_EQ(g_seen.stage, 7);
    EXPECT_TRUE(g_features.asked) << "the gold voucher's question";
    EXPECT_TRUE(g_features.converted) << "4121 once, the window closed";
    EXPECT_TRUE(g_features.exchanged) << "2112 once, the prize named";
    EXPECT_TRUE(g_features.drawn) << "13096 once, the bag ended";
}

} // namespace item_bag_client_test
