// The shop in the running client on the starter set: from the lobby the state machine builds
// state 14, the shop loads its screen and picture folders and asks for its entry answers;
// Escape leads back to the hall, with the folders unloaded; the same again with state 20.
// Recording states stand in for 1, 3 and 16.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/RootMouse.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"
#include "system/WindowWnd.h"
#include "system/input/InputEvent.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"
#include "2DControl/CtlLabel.h"
#include "dialog/noticebox/NoticeDlg.h"

namespace shoproottest {

struct SSeen {
    bool coats = false; // the demo catalogue's coat page instead of the two numbers
    std::string coatName, coatPrice;
    // The purchase of the first coat: the dialog's name and price, the answers' texts in order.
    bool purchase = false;
    bool wear = false; // the wear-now question answered Yes: 7002, then the dress asked again
    int32_t coatWorn = 0; // the own coat slot once the dress answer has arrived
    // The balances on the shop's screen: M and G before the purchase and once the balance
    // answer that follows it has come.
    bool balance = false;
    std::string mAfter, gAfter;
    int32_t ownMBefore = 0, ownGBefore = 0, ownMAfter = 0;
    int purchaseStep = 0;
    std::string dialogName, dialogPrice;
    std::vector<std::string> notices;
    bool dialogGone = false;
    int coatFrames = 0;
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    std::vector<int> shopsBuilt; // the state number of each shop built
    int foldersInShop = 0, lobbyClean = 0, screens = 0;
    int stage = 0;
    // The flash-sale tab over the demo server: the goods' names, the countdown when the goods
    // came and again more than a second later.
    bool flashSale = false;
    std::string saleName, nextName, salePrice, percent, countdownFirst, countdownLater;
    // The shopping bag filled with the window system's mouse: the step, what each step saw.
    bool bag = false;
    int bagStep = 0;
    bool bagUsable = false, bagOff = false, rmdBagUsable = false, rmdBagOff = false;
    bool otherSexHidden = false, refilledOff = false, petTabHidden = false;
    std::vector<std::string> bagged, cartLines;
    std::string recommended;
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

bool Loaded(const char* picture)
{
    std::vector<STexRect> frames;
    CUIPicMgr* pics = CUIPicMgr::Get();
    return pics && (pics->GetPic(picture, &frames), !frames.empty());
}

bool ShopFoldersLoaded()
{
    return Loaded("shop_whole") && Loaded("shopdlg_whole") && Loaded("item2d_pack_in_shop_whole");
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

// The real shop, watched: on its second frame the folders and the screen are checked and
// Escape pressed.
class CWatchedShop : public CStateShop {
public:
    explicit CWatchedShop(int number) { g_seen.shopsBuilt.push_back(number); }
    void MainStep() override
    {
        CStateShop::Update();
        if (!Guard())
            return;
        ++m_frames;
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (g_seen.bag) {
            if (!Bag())
                return;
        } else if (g_seen.flashSale) {
            if (!FlashSale(ui))
                return;
        } else if (g_seen.coats) {
            if (!CoatPage(ui))
                return;
            if (g_seen.purchase && !Purchase(ui))
                return;
        } else if (m_frames == 2) {
            if (ShopFoldersLoaded())
                ++g_seen.foldersInShop;
            if (ui && ui->FindCtl("WinShop") && ui->FindCtl("Elaboratewin"))
                ++g_seen.screens;
        } else {
            return;
        }
        SInputEvent escape;
        escape.nType = INPUT_KEY_UP;
        escape.nParam = CQelUIMgr::kKeyEscape;
        escape.nData = SInputEvent::PackPos(10, 10);
        if (ui)
            ui->OnInput(escape);
    }

private:
    // Frame 2 opens the clothing tab (the coats); nine frames later the first tile shows the
    // coat with its name and price. True when the shop may be left.
    bool CoatPage(CQelUIMgr* ui)
    {
        if (m_frames == 2) {
            if (Ctl2D::CCtlBase* tab = ui ? ui->FindRegisteredCtl("Shop_1") : nullptr)
                tab->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(tab)), 0);
            return false;
        }
        auto text = [ui](const char* name) {
            auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(ui ? ui->FindRegisteredCtl(name) : nullptr);
            return label ? label->GetText() : std::string();
        };
        if (!g_seen.coatName.empty())
            return true; // seen; the shop is being left
        if (text("namenormal_1").empty()) {
            if (m_frames > 11)
                Fail("the coat page is not filled nine frames after the click");
            return false;
        }
        g_seen.coatFrames = m_frames - 2;
        g_seen.coatName = text("namenormal_1");
        g_seen.coatPrice = text("pricenormal_1");
        return true;
    }

    // Frame 2 opens the flash-sale tab; once its goods have come the countdown is read, and
    // read again more than a second later. True when the shop may be left.
    bool FlashSale(CQelUIMgr* ui)
    {
        auto text = [ui](const char* name) {
            auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(ui ? ui->FindRegisteredCtl(name) : nullptr);
            return label ? label->GetText() : std::string();
        };
        if (m_frames == 2) {
            Press(ui, "Shop_29");
            return false;
        }
        if (g_seen.saleName.empty()) {
            if (text("ProductName").empty())
                return false;
            g_seen.saleName = text("ProductName");
            g_seen.nextName = text("NextProductName");
            g_seen.salePrice = text("SpecialPrice");
            g_seen.percent = text("Percent");
            g_seen.countdownFirst = text("SpecialWaitLabel");
            m_saleSeenAt = SDL_GetTicks64();
            return false;
        }
        if (SDL_GetTicks64() - m_saleSeenAt < 2100)
            return false;
        g_seen.countdownLater = text("SpecialWaitLabel");
        return true;
    }

    static void Press(CQelUIMgr* ui, const char* name)
    {
        if (Ctl2D::CCtlBase* c = ui ? ui->FindRegisteredCtl(name) : nullptr)
            c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
        else
            Fail(std::string("no control ") + name);
    }
    static std::string Notice(CQelUIMgr* ui, int kind)
    {
        auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
        return notice && notice->GetKind() == kind && !notice->IsClosed() ? notice->GetText() : std::string();
    }
    // The first coat bought as a player would: its buy button, OK, the H-coin question, the
    // demo server's answer and its wear-now question (answered No), the house notice. True once
    // the dialog has gone.
    bool Purchase(CQelUIMgr* ui)
    {
        auto text = [ui](const char* name) {
            auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(ui ? ui->FindRegisteredCtl(name) : nullptr);
            return label ? label->GetText() : std::string();
        };
        std::string notice;
        switch (g_seen.purchaseStep) {
        case 0:
            if (const CPlayerInfo* own = CPlayerInfoMgr::Get() ? CPlayerInfoMgr::Get()->GetOwnInfo() : nullptr) {
                g_seen.ownMBefore = own->m_mCoins;
                g_seen.ownGBefore = own->m_gCoins;
            }
            Press(ui, "buynormal_1");
            break;
        case 1:
            if (text("ItemName").empty())
                return false;
            g_seen.dialogName = text("ItemName");
            g_seen.dialogPrice = text("CurPrice");
            Press(ui, "ok");
            break;
        case 2:
        case 3:
        case 4:
            if (g_seen.wear && g_seen.purchaseStep == 4) {
                // Worn at once: the item use's answer asks for the dress, whose answer dresses the
                // own record.
                const CPlayerInfo* own = CPlayerInfoMgr::Get() ? CPlayerInfoMgr::Get()->GetOwnInfo() : nullptr;
                if (!own || own->m_baseParts[2] != 20001)
                    return false;
                g_seen.coatWorn = own->m_baseParts[2];
                break;
            }
            notice = Notice(ui, g_seen.purchaseStep == 3 ? 6 : g_seen.purchaseStep == 2 ? 3 : 1);
            if (notice.empty())
                return false;
            g_seen.notices.push_back(notice);
            Press(ui, g_seen.purchaseStep == 2 ? "Dialog-OK" : g_seen.purchaseStep == 3 ? (g_seen.wear ? "Dialog-Yes" : "Dialog-No") : "Dialog-Close");
            break;
        case 5:
            if (GetDialog(SLOT_BUY))
                return false;
            g_seen.dialogGone = true;
            if (g_seen.balance) {
                // The screen shows what the server's balance answer says is left.
                const CPlayerInfo* own = CPlayerInfoMgr::Get() ? CPlayerInfoMgr::Get()->GetOwnInfo() : nullptr;
                if (!own || own->m_mCoins == g_seen.ownMBefore)
                    return false;
                g_seen.mAfter = text("Mmine");
                g_seen.gAfter = text("Gmine");
                g_seen.ownMAfter = own->m_mCoins;
            }
            return true;
        default:
            return true;
        }
        ++g_seen.purchaseStep;
        return false;
    }

    // Goods into the shopping bag as a player puts them there, with the window system's mouse:
    // the clothing tab; the first coat's 加购 (the coat goes into the bag, its 加购 off); the coat
    // tried on and the first recommended tile's 加购; the other sex's coats (no 加购); the own
    // sex again (the bagged coat's 加购 still off); the pet tab (no 加购); the cart with both
    // goods, closed again. True when the shop may be left.
    bool Bag()
    {
        using testsupport::UiCtl;
        using testsupport::UiLabel;
        using testsupport::UiUsable;
        // Each click reaches the screen in the next frame's poll; the next one waits for what it
        // brought.
        if (m_frames - m_lastClick < 3)
            return false;
        auto click = [this](const char* name) {
            if (!testsupport::PushClickOn(name))
                return Fail(std::string("no control ") + name);
            m_lastClick = m_frames;
            m_lastClickAt = SDL_GetTicks64();
            ++g_seen.bagStep;
        };
        const std::vector<const CItemInfo*>& bag = GetShoppingBag();
        const std::string first = UiLabel("namenormal_1");
        auto late = [this, &first](const char* what) {
            if (SDL_GetTicks64() - m_lastClickAt > 10000)
                Fail(std::string(what) + " did not come (the first tile: \"" + first + "\")");
            return false;
        };
        auto shown = [](const char* name) { return UiCtl(name) && UiCtl(name)->IsVisible(); };
        auto off = [](const char* name) { return UiCtl(name) && UiCtl(name)->IsVisible() && UiCtl(name)->IsDisabled(); };
        // Once what the last click brings has come: what the screen shows noted, the next click.
        auto then = [&](bool came, const char* what, bool& seen, bool value, const char* next) {
            if (!came)
                return late(what);
            seen = value;
            click(next);
            return false;
        };
        switch (g_seen.bagStep) {
        case 0:
            // The window system gives the client's window the input first.
            testsupport::PushWindowFocus();
            m_lastClick = m_frames;
            m_lastClickAt = SDL_GetTicks64();
            ++g_seen.bagStep;
            return false;
        case 1:
            click("Shop_1");
            return false;
        case 2:
            return then(first == "男士外套", "the coat page", g_seen.bagUsable, UiUsable("shoppingbag_1"), "shoppingbag_1");
        case 3:
            return then(!bag.empty(), "the coat in the bag", g_seen.bagOff, off("shoppingbag_1"), "fitnormal_1");
        case 4:
            if (!GetRecommended().empty())
                g_seen.recommended = GetRecommended()[0]->name;
            return then(!GetRecommended().empty() && shown("recommended_1"), "the recommended tile", g_seen.rmdBagUsable,
                        UiUsable("rmd_shoppingbag_1"), "rmd_shoppingbag_1");
        case 5:
            return then(bag.size() == 2, "the recommended goods in the bag", g_seen.rmdBagOff, off("rmd_shoppingbag_1"), "female");
        case 6:
            return then(first == "女士外套", "the female coats", g_seen.otherSexHidden, !shown("shoppingbag_1"), "male");
        case 7:
            return then(first == "男士外套", "the male coats again", g_seen.refilledOff, off("shoppingbag_1"), "Shop_5");
        case 8:
            return then(first == "小猫咪", "the pet page", g_seen.petTabHidden, !shown("shoppingbag_1"), "gouwuche");
        case 9:
            if (!GetDialog(SLOT_SHOPPING_BAG) || UiLabel("ItemName0").empty())
                return late("the bag dialog");
            for (const CItemInfo* goods : bag)
                g_seen.bagged.push_back(goods->name);
            for (const char* row : {"ItemName0", "ItemName1", "ItemName2"})
                if (shown(row) && !UiLabel(row).empty())
                    g_seen.cartLines.push_back(UiLabel(row));
            ++g_seen.bagStep;
            return false;
        case 10:
            // The dialog takes clicks once it has opened.
            if (!UiUsable("cancel"))
                return late("the bag dialog's opening");
            click("cancel");
            return false;
        case 11:
            if (GetDialog(SLOT_SHOPPING_BAG))
                return late("the bag dialog's close");
            ++g_seen.bagStep;
            return true;
        default:
            return true;
        }
    }

    int m_frames = 0;
    int m_lastClick = 0;
    uint64_t m_lastClickAt = 0;
    uint64_t m_saleSeenAt = 0;
};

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
        switch (g_seen.stage) {
        case 0:
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
            return;
        case 1:
            if (!net->IsConnected())
                return;
            // The lobby has filed the catalogue by the time a player reaches the shop: here
            // filed at once, or asked of the demo server.
            if (CItemCatalog* catalog = CItemCatalog::Get()) {
                if (!g_seen.coats)
                    catalog->BuildCategories();
                else if (!catalog->m_requested)
                    catalog->LoadItemInfo();
                if (!catalog->m_ready)
                    return;
            }
            // The coat worn at once dresses the own record: the demo server's answer makes it.
            if ((g_seen.wear || g_seen.balance) && !(CPlayerInfoMgr::Get() && CPlayerInfoMgr::Get()->GetOwnInfo())) {
                if (!m_askedOwn)
                    net->Send(CMsg(2000), 1, 0);
                m_askedOwn = true;
                return;
            }
            g_seen.stage = 2;
            ChangeStateTo(14);
            return;
        case 2:
        case 3:
            if ((m_number != 3 && m_number != 16) || m_left)
                return;
            if (!ShopFoldersLoaded())
                ++g_seen.lobbyClean;
            // The real lobby closes the notice of the way in once its lists arrive.
            if (CQelUIMgr* ui = CQelUIMgr::Get())
                ui->CloseNotice();
            if (g_seen.stage == 2 && !g_seen.coats) {
                g_seen.stage = 3;
                m_left = true;
                ChangeStateTo(20);
                return;
            }
            g_seen.stage = 4;
            g_peer->RequestStop();
            testsupport::CloseClientWindow();
            return;
        default: return;
        }
    }

private:
    int m_number;
    bool m_left = false;
    bool m_askedOwn = false;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class ShopRoot : public testsupport::CStarterRootTest {
protected:
    ShopRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = testsupport::HangGuardDeadline();
        for (int number : {1, 3, 16})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new CDriver(number)); });
        for (int number : {14, 20})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new CWatchedShop(number)); });
    }
};

TEST_F(ShopRoot, FromTheLobbyIntoBothShopNumbersAndBack)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    for (uint16_t id : {CStateShop::kMsgHCoin, CStateShop::kMsgFlashSaleStatus, CStateShop::kMsgBagInfo,
                        CStateShop::kMsgPayOption, uint16_t(2100)}) {
        SPeerRule quiet;
        quiet.id = id;
        quiet.ignore = true;
        peer.AddRule(quiet);
    }
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_EQ(g_seen.shopsBuilt, (std::vector<int>{14, 20}));
    EXPECT_EQ(g_seen.foldersInShop, 2);
    EXPECT_EQ(g_seen.screens, 2);
    EXPECT_EQ(g_seen.lobbyClean, 2) << "the shop's folders are gone in the lobby";
}

} // namespace shoproottest

namespace shoproottest {

// The demo server's catalogue (coats and trousers of both sexes): the clothing tab opens on the
// male coats, whose first tile shows the coat's name and its 30-day M price within nine frames.
// The client from the lobby into the shop's coat page over the demo server's rule file.
void RunOverDemoServer(const SEntryHooks& hooks, std::vector<uint16_t>* received = nullptr)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    peer.TrustInSettings();
    g_seen.coats = true;
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    if (received)
        for (const CMsg& msg : peer.GetReceived())
            received->push_back(msg.GetID());
}

TEST_F(ShopRoot, TheDemoCataloguesCoatsFillTheirTileWithinNineFrames)
{
    RunOverDemoServer(m_hooks);
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_LE(g_seen.coatFrames, 9);
    EXPECT_EQ(g_seen.coatName, "男士外套");
    EXPECT_EQ(g_seen.coatPrice, "30天  80M");
}

} // namespace shoproottest

namespace shoproottest {

// The first coat bought over the demo server: the dialog shows the coat at its 30-day M price,
// OK asks about H coins, the demo server's 5003 (5 fame, item 20001) asks whether to wear it, No
// tells that it went to the house, and the dialog goes.
TEST_F(ShopRoot, TheFirstCoatIsBoughtOverTheDemoServer)
{
    g_seen.purchase = true;
    RunOverDemoServer(m_hooks);
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_EQ(g_seen.dialogName, "男士外套");
    EXPECT_EQ(g_seen.dialogPrice, "30天  80M");
    EXPECT_EQ(g_seen.notices, (std::vector<std::string>{
                                  "本次交易有剩余H币可供支付,是否使用H币支付?(H币支付金额不足部分,由M币自动补足)",
                                  "购买成功，是否要立即穿戴？\n(本次购买使您获得5知名度)", "该物品已送至我的小屋中"}));
    EXPECT_TRUE(g_seen.dialogGone);
}

} // namespace shoproottest

namespace shoproottest {

// The coat bought and worn at once: Yes to the wear-now question sends 7002, its answer 7003
// makes the shop ask for the dress (5025), and the dress answer 5026 puts the coat on the own
// record.
TEST_F(ShopRoot, TheBoughtCoatIsWornAtOnce)
{
    g_seen.purchase = true;
    g_seen.wear = true;
    std::vector<uint16_t> received;
    RunOverDemoServer(m_hooks, &received);
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_EQ(g_seen.coatWorn, 20001);
    auto at = [&received](uint16_t id) { return std::find(received.begin(), received.end(), id) - received.begin(); };
    ASSERT_LT(size_t(at(5002)), received.size());
    EXPECT_LT(at(5002), at(7002));
    EXPECT_LT(at(7002), at(5025));
    EXPECT_LT(size_t(at(5025)), received.size());
}

} // namespace shoproottest

namespace shoproottest {

// The flash-sale tab over the demo server: the tab asks for the goods, the demo's coat and
// trousers fill the panel with their flash prices, and the countdown of the running sale goes
// down while the shop is open.
TEST_F(ShopRoot, TheFlashSaleTabShowsTheDemoGoodsAndARunningCountdown)
{
    g_seen.flashSale = true;
    std::vector<uint16_t> received;
    RunOverDemoServer(m_hooks, &received);
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_EQ(g_seen.saleName, "男士外套(男)");
    EXPECT_EQ(g_seen.nextName, "男士长裤(男)");
    EXPECT_EQ(g_seen.salePrice, "640M");
    EXPECT_EQ(g_seen.percent, "8.0折");
    EXPECT_FALSE(g_seen.countdownFirst.empty());
    EXPECT_NE(g_seen.countdownLater, g_seen.countdownFirst) << "the countdown runs";
    EXPECT_EQ(g_seen.countdownFirst.substr(0, 3), "00:") << g_seen.countdownFirst;
    EXPECT_NE(std::find(received.begin(), received.end(), 59002), received.end());
}

} // namespace shoproottest

namespace shoproottest {

// The balance after a purchase: the shop shows the demo player's 200 M and 5000 G; the coat's
// 30-day offer (80 M) is bought, the shop asks for the balances again, and the demo server's
// answer leaves 120 M and the G coins untouched, on the screen and in the own record.
TEST_F(ShopRoot, ThePurchaseTakesItsPriceOffTheShownBalance)
{
    g_seen.purchase = true;
    g_seen.balance = true;
    std::vector<uint16_t> received;
    RunOverDemoServer(m_hooks, &received);
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_EQ(g_seen.dialogPrice, "30天  80M");
    EXPECT_EQ(g_seen.ownMBefore, 200);
    EXPECT_EQ(g_seen.ownGBefore, 5000);
    EXPECT_EQ(g_seen.mAfter, "120");
    EXPECT_EQ(g_seen.gAfter, "5000");
    EXPECT_EQ(g_seen.ownMAfter, 120);
    auto at = [&received](uint16_t id) { return std::find(received.begin(), received.end(), id) - received.begin(); };
    ASSERT_LT(size_t(at(5002)), received.size());
    EXPECT_LT(at(5002), std::find(received.begin() + at(5002), received.end(), 2086) - received.begin());
}

} // namespace shoproottest

namespace shoproottest {

// The shopping bag over the demo server, by the mouse: a coat's 加购 puts the coat into the bag
// and turns off; a recommended tile's 加购 puts its goods in; the other sex's coats and the pet
// tab show no 加购; the bagged coat's 加购 stays off when its page fills again; 购物车 opens the
// bag dialog with both goods.
TEST_F(ShopRoot, TheTilesPutTheirGoodsIntoTheShoppingBag)
{
    g_seen.bag = true;
    // The recommendation service names the male trousers for the coat.
    ShopLinks().recommend = [](const std::string&, int, uint8_t) { return std::vector<uint32_t>{20002}; };
    RunOverDemoServer(m_hooks);
    ShopLinks() = SShopLinks{};
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_TRUE(g_seen.bagUsable) << "the coat's 加购 shows";
    EXPECT_TRUE(g_seen.bagOff) << "a bagged coat's 加购 turns off";
    EXPECT_TRUE(g_seen.rmdBagUsable) << "the recommended tile's 加购 shows";
    EXPECT_TRUE(g_seen.rmdBagOff);
    EXPECT_TRUE(g_seen.otherSexHidden) << "the other sex's goods never go into the bag";
    EXPECT_TRUE(g_seen.refilledOff) << "the bagged coat's 加购 stays off";
    EXPECT_TRUE(g_seen.petTabHidden) << "no 加购 on the pet tab";
    ASSERT_EQ(g_seen.bagged.size(), 2u);
    EXPECT_EQ(g_seen.bagged[0], "男士外套");
    EXPECT_EQ(g_seen.bagged[1], g_seen.recommended);
    EXPECT_EQ(g_seen.cartLines, g_seen.bagged) << "the cart lists both";
}

} // namespace shoproottest
