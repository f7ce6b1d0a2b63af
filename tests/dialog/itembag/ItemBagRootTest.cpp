// The whole client on the starter set: the system root makes the bag item list (manager 12), the
// router hands it 7001 and 7018, the lobby's item bag maker builds the real dialog over the
// starter set's layout, and shut-down frees the list and clears both entries.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "data/items/BagItemList.h"
#include "dialog/itembag/ItemDlg.h"
#include "net/Msg.h"
#include "platform/EventPump.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/login/StateLogin.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/SysRoot.h"
#include "system/WindowWnd.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "ui/QelUIMgr.h"

namespace item_bag_root_test {

namespace {

// What the observer saw while the client ran. The list and the dialog are gone once QelWinMain
// returns, so their values are copied here and checked afterwards. The defaults are the failing
// answers, so a step that was not reached fails its check.
struct SSeen {
    bool madeByRoot = false;
    size_t items = 0;
    size_t permanent = 0;
    bool dialogMade = false;
    bool layoutFound = false;
    bool featureWindowHidden = false;
    bool closed = false;
    std::map<int32_t, std::vector<int32_t>> lotteryAwards;
    bool avatarTip = false;
};
SSeen g_seen;
std::vector<std::string> g_boxes;
// Made by the lobby's maker and deleted by WatchLogin; null means not made yet or already deleted.
ILobbyDialog* g_dialog = nullptr;
// Counts the renders on which the dialog ran, starting with the one that made it.
int g_frames = 0;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

CMsg FromBytes(uint16_t id, const std::vector<uint8_t>& bytes) { return CMsg(id, bytes.data(), bytes.size()); }

// The message is taken by value because the consumer reads it through a non-const pointer. Without
// an entry it is dropped, which shows later as a wrong item count.
void Route(CMsg msg)
{
    if (const auto& entry = GetStateServices().consumers.bagItemList)
        entry(&msg);
}

// The close is posted, not handled here, so the render callback returns first and more renders may
// follow.
void Finish()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

// Drives the test from inside the client. Nothing happens until the login state is running; that
// render fills the list and makes the dialog, and the third one reads the results and closes
// everything.
void WatchLogin(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion())
        return;
    CStateMgr* mgr = CStateMgr::Get();
    auto* login = mgr ? dynamic_cast<CStateLogin*>(mgr->GetCurrentState()) : nullptr;
    // g_dialog is null again at the end, so without the closed flag a render before the posted
    // close would build a second dialog.
    if (!login || login->GetPhase() != IState::PHASE_RUNNING || g_seen.closed)
        return;
    if (!g_dialog) {
        g_seen.madeByRoot = CBagItemList::Get() != nullptr;
        // 7001: one record, permanent ("永久"), clear flag 1, more flag 0; then a 7018 of one.
        Route(FromBytes(7001, {1, 0, 0, 0, 1, 0xff, 0xff, 0xa1, 0x86, 0x01, 0x00, 1, 0, 0, 4, 0, 0xd3, 0xc0, 0xbe,
                               0xc3, 0, 1, 0, 'a', 1, 0, 0, 0}));
        // This record has slot 1, id 100970 and an empty time text, so it raises the item count to
        // 2 but not the permanent count.
        Route(FromBytes(7018, {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0x6a, 0x8a, 0x01, 0x00, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
        if (CBagItemList* list = CBagItemList::Get()) {
            g_seen.items = list->m_items.size();
            g_seen.permanent = list->m_permanentIds.size();
        }
        const auto& make = LobbyLinks().dialogs.itemBag;
        g_dialog = make ? make() : nullptr;
        g_seen.dialogMade = g_dialog != nullptr;
        if (!g_dialog)
            return Finish();
    }
    g_dialog->Run();
    if (++g_frames < 3)
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CCtlBase* main = ui ? ui->FindRegisteredCtl("WinItemMain") : nullptr;
    Ctl2D::CCtlBase* chooser = ui ? ui->FindRegisteredCtl("WinChooseChenghao") : nullptr;
    g_seen.layoutFound = main && main->IsVisible() && ui->FindRegisteredCtl("CabinetButton8");
    // A chooser that was not found counts as a failure, not as hidden.
    g_seen.featureWindowHidden = chooser && !chooser->IsVisible();
    // The growth lottery's table of Datas.bin, and the avatar bag's slot tip of the UI package.
    if (auto* bag = dynamic_cast<CItemDlg*>(g_dialog))
        g_seen.lotteryAwards = bag->m_lotteryAwards;
    Ctl2D::CCtlBase* slot = ui ? ui->FindRegisteredCtl("AvatarCabinetButton8") : nullptr;
    g_seen.avatarTip = slot && slot->m_tipWnd;
    g_dialog->Close();
    g_seen.closed = g_dialog->IsClosed();
    delete g_dialog;
    g_dialog = nullptr;
    Finish();
}

class ItemBagRoot : public testsupport::CStarterRootTest {
protected:
    ItemBagRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        // These globals outlive a test, so they are put back before the client starts.
        g_seen = SSeen{};
        g_boxes.clear();
        g_frames = 0;
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&WatchLogin);
    }
    void TearDown() override
    {
        // The observer goes first, so that no render during the base tear-down reaches it.
        CQelGameMgr::SetObserver(nullptr);
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(ItemBagRoot, TheRootMakesTheListAndTheLobbyMakesTheBag)
{
    // Runs the whole client and returns after the close that Finish posted; the checks below read
    // what was kept on the way.
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_TRUE(g_seen.madeByRoot);
    EXPECT_EQ(g_seen.items, 2u);
    EXPECT_EQ(g_seen.permanent, 1u);
    EXPECT_TRUE(g_seen.dialogMade);
    EXPECT_TRUE(g_seen.layoutFound) << "the starter set's ItemDlg\\ItemDlg.xml";
    EXPECT_TRUE(g_seen.featureWindowHidden);
    EXPECT_TRUE(g_seen.closed);
    // No own record yet: the male awards.
    const std::map<int32_t, std::vector<int32_t>> awards = {
        {1, {101035, 100970}}, {2, {100968, 101035}}, {3, {100970, 100969, 100967}}, {4, {101035}}};
    EXPECT_EQ(g_seen.lotteryAwards, awards) << "the starter set's GrowLotteryAward.txt";
    EXPECT_TRUE(g_seen.avatarTip) << "the starter set's Tips\\AvatarTip.xml";
    // The list is freed and both entries are empty again, so no later message or lobby can reach
    // deleted objects.
    EXPECT_EQ(CBagItemList::Get(), nullptr);
    EXPECT_FALSE(GetStateServices().consumers.bagItemList);
    EXPECT_FALSE(LobbyLinks().dialogs.itemBag);
}

} // namespace item_bag_root_test
