// The whole client on the starter set: the system root makes the item catalogue (manager 18)
// and links the flash sale's look-up to it, the log-in state starts every log-in with a new,
// empty catalogue, and shut-down frees it and clears the link.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/catalog/ItemCatalog.h"
#include "dialog/popups/PopupLinks.h"
#include "platform/EventPump.h"
#include "state/StateMgr.h"
#include "state/login/StateLogin.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/SysRoot.h"
#include "system/WindowWnd.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"

namespace catalog_root_test {

namespace {

// What the two observers saw while the client ran. The test body reads it after QelWinMain has
// returned, when the catalogue itself is gone and can no longer be asked.
struct SSeen {
    bool madeByRoot = false;
    bool emptyAtLogin = false;
    bool offerFound = false;
    SCatalogOffer offer;
    bool missingRefused = false;
};
SSeen g_seen;
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

// A goods record in M with a fixed price of 880 and gender slot 0; the test later expects both
// values to come back through the flash sale's offer.
std::unique_ptr<CItemInfo> Goods(uint32_t goodsId, uint32_t itemId)
{
    auto r = std::make_unique<CItemInfo>();
    r->goodsId = goodsId;
    r->itemId = itemId;
    r->kind = 102;
    r->currency = 1;
    r->price = 880;
    r->genderSlot = 0;
    return r;
}

// The catalogue the root makes gets a record, which the log-in must not keep.
void FillAtCreation(CSysRoot::EEvent event, const char* name, bool performed)
{
    if (event != CSysRoot::EEvent::Create || !performed || std::string(name) != "CItemCatalog")
        return;
    if (CItemCatalog* catalog = CItemCatalog::Get()) {
        g_seen.madeByRoot = true;
        catalog->AddGoods(Goods(1, 100));
    }
}

void WatchLogin(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion())
        return;
    CStateMgr* mgr = CStateMgr::Get();
    auto* login = mgr ? dynamic_cast<CStateLogin*>(mgr->GetCurrentState()) : nullptr;
    // emptyAtLogin also serves as the done flag: the observer runs at each rendered frame, and
    // once the empty catalogue has been seen, later frames must not add goods or ask for a close
    // again.
    if (!login || login->GetPhase() != IState::PHASE_RUNNING || g_seen.emptyAtLogin)
        return;
    CItemCatalog* catalog = CItemCatalog::Get();
    if (!catalog)
        return;
    // Read before the next line adds a record, since that would make the list non-empty.
    g_seen.emptyAtLogin = catalog->GetAllGoods().empty() && !catalog->m_ready;
    catalog->AddGoods(Goods(5001, 2345));
    // Asked through the link and not through the catalogue, so that a link still bound to the
    // root's first catalogue would show: it would miss goods 5001 and find goods 1.
    const auto& find = PopupLinks().findCatalogOffer;
    g_seen.offerFound = find && find(5001, g_seen.offer);
    SCatalogOffer none;
    g_seen.missingRefused = find && !find(1, none);
    // Closing the window is what ends the run and lets QelWinMain return to the test.
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

class CatalogRoot : public testsupport::CStarterRootTest {
protected:
    CatalogRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_boxes.clear();
        CStarterRootTest::SetUp();
        CSysRoot::SetObserver(&FillAtCreation);
        CQelGameMgr::SetObserver(&WatchLogin);
    }
    void TearDown() override
    {
        // Taken off before the base class tears down, so that no late frame reaches WatchLogin.
        CQelGameMgr::SetObserver(nullptr);
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(CatalogRoot, EveryLogInStartsWithAnEmptyCatalogueLinkedToTheFlashSale)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_TRUE(g_seen.madeByRoot);
    EXPECT_TRUE(g_seen.emptyAtLogin) << "the log-in replaced the catalogue";
    EXPECT_TRUE(g_seen.offerFound);
    EXPECT_EQ(g_seen.offer.itemId, 2345u);
    EXPECT_EQ(g_seen.offer.price, 880);
    EXPECT_EQ(g_seen.offer.sex, 0);
    EXPECT_TRUE(g_seen.missingRefused) << "the first catalogue's record went with it";
    // Shut-down must clear both the global slot and the link; a link left behind would reach into
    // a freed catalogue.
    EXPECT_EQ(CItemCatalog::Get(), nullptr);
    EXPECT_FALSE(PopupLinks().findCatalogOffer);
}

} // namespace catalog_root_test
