// The family shop in the running client on the starter set, against the demo server's script over
// TLS: a stand-in for the family room (state 24) opens state 25, which loads its screen and
// folders and asks for the family's goods (7587, 7589, 7545, in order); the head pays check-in
// board 2 from the own M coins, the server sells it, `MyMMoney` goes down by its price and the
// goods are asked for again; Escape leads to the hall (a stand-in for 16) with the folders gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Msg.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/family/StateFamilyShop.h"
#include "support/FamilyRootRun.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace familyshoproottest {

struct SSeen {
    bool folders = false, foldersGone = false;
    std::string moneyBefore, moneyAfter;
};
SSeen g_seen;

bool ShopFoldersLoaded()
{
    std::vector<STexRect> frames;
    CUIPicMgr* pics = CUIPicMgr::Get();
    return pics && (pics->GetPic("familyshop_whole", &frames), !frames.empty());
}

size_t Received(uint16_t id)
{
    size_t n = 0;
    for (const CMsg& m : testsupport::RootRoomRun().peer->GetReceived())
        n += m.GetID() == id;
    return n;
}

void Press(const char* name)
{
    if (!testsupport::UiClick(name))
        testsupport::RootRoomFail(std::string("no control ") + name);
}

// The real shop, watched: once the family's answers are in, board 2 is bought with the own coins;
// once the goods are asked for again, Escape is pressed.
class CWatchedShop : public CStateFamilyShop {
public:
    void MainStep() override
    {
        CStateFamilyShop::Update();
        if (!testsupport::RootRoomGuard())
            return;
        CQelUIMgr* ui = CQelUIMgr::Get();
        ++m_frames;
        if (m_frames == 2)
            g_seen.folders = ShopFoldersLoaded();
        switch (m_step) {
        case 0:
            if (m_frames < 2 || testsupport::UiLabel("FamilyMMoney") != "5000")
                return;
            g_seen.moneyBefore = testsupport::UiLabel("MyMMoney");
            Press("buynormal_2");
            SetPayKind(0); // 自己支付
            Press("confirmPay");
            ++m_step;
            return;
        case 1:
            // The answers to the second round enable the screen again.
            if (Received(7545) < 2 || !ui || !ui->GetLayer(3) || ui->GetLayer(3)->IsDisabled())
                return;
            g_seen.moneyAfter = testsupport::UiLabel("MyMMoney");
            ++m_step;
            testsupport::UiEscape();
            return;
        default: return;
        }
    }

private:
    int m_frames = 0;
    int m_step = 0;
};

class FamilyShopRoot : public testsupport::CFamilyRootTest {
protected:
    void SetUp() override
    {
        CFamilyRootTest::SetUp();
        g_seen = SSeen();
        CStateFactory::Register(CStateFamilyShop::kStateId, [] { return static_cast<IState*>(new CWatchedShop); });
    }
};

TEST_F(FamilyShopRoot, FromTheRoomTheShopAsksBuysWithTheOwnCoinsAndAsksAgain)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    // The family room's stand-in opens the shop; the hall's stand-in ends the run.
    testsupport::SFamilyRootRoute route;
    route.entry = 24;
    route.target = CStateFamilyShop::kStateId;
    route.mCoins = 5000;
    route.atEnd = [] { g_seen.foldersGone = !ShopFoldersLoaded(); };
    RunFamilyRoot(peer, route);
    EXPECT_TRUE(g_seen.folders);
    EXPECT_TRUE(g_seen.foldersGone);
    EXPECT_EQ(g_seen.moneyBefore, "5000");
    EXPECT_EQ(g_seen.moneyAfter, "3990") << "check-in board 2 costs 1010";
    std::vector<uint16_t> family;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 7587 || m.GetID() == 7589 || m.GetID() == 7545 || m.GetID() == 7595)
            family.push_back(m.GetID());
    EXPECT_EQ(family, (std::vector<uint16_t>{7587, 7589, 7545, 7595, 7587, 7589, 7545}));
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 7595)
            EXPECT_EQ(std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize()), (std::vector<uint8_t>{2, 0, 0, 0, 0}));
}

} // namespace familyshoproottest
