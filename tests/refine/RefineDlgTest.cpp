// The refine dialog over our layout with a fake network client and a fake clock: creation and
// the material list, the grid's scrolling, the material tabs, the refinement window's stones
// and percentage, the animation's timing before the refine request and the result's deduction.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineExDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineDlgHost.h"
#include "net/Msg.h"
#include "RefineFixtureQueries.h"
#include "RefineMsgs.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/RefineExLayout.h"
#include "support/ScrollBarMouse.h"
#include "support/starter/RefineLayout.h"
#include "ui/QelUIMgr.h"

namespace refinedlgtest {

using refinetest::MaterialList;

// Sets up the files, the player and the services before any dialog exists; a test then creates the
// dialog through Open. Time stands still unless a test moves fx.clock->now, so each animation step
// is reached exactly.
class RefineDlgFixture : public ::testing::Test {
protected:
    RefineDlgFixture() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        testsupport::WriteRefineFiles(fx.cwd.Path());
        testsupport::WriteRefineExFiles(fx.cwd.Path());
        CPlayerInfo me;
        std::strcpy(me.m_name, "Me");
        // This gender decides which of two pictures and ids the dialog's recipes use.
        me.m_gender = 1;
        fx.players->AddOrUpdatePlayer(me, true, true);
        // The callback holds this and writes to sounds, so it must not outlive the fixture.
        GetStateServices().playEffect = [this](int effect, int, int) { sounds.push_back(effect); };
    }
    ~RefineDlgFixture() override
    {
        // The dialog goes first, while the services and the fake client it may still use are
        // there. The services are then set back to defaults, which drops the callback before
        // sounds is destroyed.
        dlg.reset();
        GetStateServices() = CStateServices{};
    }
    // The message is taken by value because OnNetMsg wants its address, and the callers pass
    // temporaries. The dialog gets one Run before the list arrives.
    void Open(CMsg list)
    {
        dlg = std::make_unique<CRefineDlg>();
        dlg->Run();
        dlg->OnNetMsg(&list);
    }
    void Deliver(CMsg msg) { dlg->OnNetMsg(&msg); }
    void Click(const char* name) { fx.Click(name); }
    // A check box toggles itself before its handlers run.
    void ClickCheck(const char* name)
    {
        popups::SetCheck(fx.Ctl(name), !popups::IsChecked(fx.Ctl(name)));
        fx.Click(name);
    }
    void Answer(const char* button)
    {
        // The frame goes before the click, so the notice just raised is in place when its button
        // is pressed. No frame follows: a test that checks what the closing notice leaves behind
        // calls Update itself.
        fx.ui->Update();
        fx.Click(button);
    }
    std::string Text(const char* name) { return popups::TextOf(fx.Ctl(name)); }
    bool Shown(const char* name) { return refinetest::Shown(fx, name); }
    bool Enabled(const char* name) { return refinetest::Enabled(fx, name); }
    // Counts everything sent since the fixture was built. Nothing here empties m_sent, so the
    // expected numbers are running totals and not the sends of the last step.
    size_t CountSent(uint16_t id) const
    {
        size_t n = 0;
        for (const CMsg& m : net->m_sent)
            n += m.GetID() == id;
        return n;
    }
    // Searches from the newest message back and gives null if none has the id. The pointer leads
    // into m_sent, so use it before the dialog sends again.
    const CMsg* LastSent(uint16_t id) const
    {
        for (auto it = net->m_sent.rbegin(); it != net->m_sent.rend(); ++it)
            if (it->GetID() == id)
                return &*it;
        return nullptr;
    }
    void Scroll(const char* bar, int position)
    {
        auto* b = dynamic_cast<Ctl2D::CCtlScrollBar*>(fx.Ctl(bar));
        // A failed ASSERT leaves only this helper; the test itself goes on with the bar unmoved.
        ASSERT_NE(b, nullptr);
        b->SetPos(position);
        fx.ui->Update(); // the frame places the thumb and tells the bar's handlers
    }
    void Frame() { dlg->Run(); }

    // Must stay declared before fx: members are initialised in this order, and fx is built from
    // this pointer.
    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    std::unique_ptr<CRefineDlg> dlg;
    std::vector<int> sounds;
};

TEST_F(RefineDlgFixture, CreationAsksForTheListAndTheListFillsTheBrowser)
{
    Open(MaterialList(49, {{0, 30}, {2, 20}, {19, 20}}));
    EXPECT_EQ(CountSent(CRefineDlg::kMsgAskMaterials), 1u);
    EXPECT_TRUE(Shown("win_refine"));
    EXPECT_FALSE(Shown("win_refineWay"));
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(fx.Ctl("progress"));
    ASSERT_NE(bar, nullptr);
    // All 49 recipes are finished, and the bar still stops at 99.
    EXPECT_EQ(bar->GetPos(), 99);
    EXPECT_EQ(Text("daojuname1"), "暗香发型");
    // Recipe 30 has all its materials, but nothing is ticked yet, so there is nothing to refine.
    EXPECT_FALSE(Enabled("dohecheng"));
    // Ingredients: group 0 by amount (2 holds 20, 0 holds 30 after 1 holding none).
    EXPECT_EQ(Text("text1"), "玫瑰花蜜    X0");
    EXPECT_EQ(Text("text3"), "小麦    X30");
    // The list has ten lines and the ingredients fill seven; the rest must be emptied.
    EXPECT_EQ(Text("text8"), "");
}

TEST_F(RefineDlgFixture, TabsListSevenSevenAndEight)
{
    Open(MaterialList(0, {}));
    const std::pair<const char*, int> tabs[] = {{"cailiao1", 7}, {"cailiao2", 7}, {"cailiao3", 8}};
    for (auto [tab, lines] : tabs) {
        // Plain Click runs the handlers without toggling the box, so the check mark expected below
        // has to come from the dialog.
        Click(tab);
        int filled = 0;
        for (int i = 1; i <= 10; ++i)
            filled += !Text(("text" + std::to_string(i)).c_str()).empty();
        EXPECT_EQ(filled, lines) << tab;
        EXPECT_TRUE(popups::IsChecked(fx.Ctl(tab)));
    }
    EXPECT_TRUE(Shown("teshu"));
    EXPECT_FALSE(Shown("shicai"));
    // The fourth tab is the stone shop, which replaces the text lines.
    Click("cailiao4");
    EXPECT_FALSE(Shown("text1"));
}

TEST_F(RefineDlgFixture, GridScrolledToTheEndShowsTheLastSix)
{
    Open(MaterialList(0, {{7, 1}}));
    // 43 is the last position: 49 recipes less the six cells in view. Cell n then shows recipe 42
    // + n, so cell 5 is recipe 47 and cell 6 is recipe 48.
    Scroll("ScrollL", 43);
    EXPECT_EQ(dlg->GetGridTop(), 43);
    EXPECT_EQ(Text("daojuname1"), "炼金上衣");
    EXPECT_EQ(Text("daojuname6"), "蘑菇滴滴");
    // Recipe 47 needs glass: revealed; 48 nothing owned: question mark.
    EXPECT_TRUE(Shown("picshow5"));
    EXPECT_FALSE(Shown("wenhao5"));
    EXPECT_TRUE(Shown("upBoard5"));
    EXPECT_TRUE(Shown("wenhao6"));
    EXPECT_TRUE(Shown("emptyBoard6"));
}

// A press of the mouse on the grid bar's track pages the grid by its six cells.
TEST_F(RefineDlgFixture, APressOnTheGridBarPagesTheGrid)
{
    Open(MaterialList(0, {{7, 1}}));
    auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(fx.Ctl("ScrollL"));
    ASSERT_NE(bar, nullptr);
    // The first frame places the thumb, which the press on the track is measured against. The
    // second tells the bar's handlers, and only then does the grid follow to 6.
    fx.ui->Update();
    testsupport::PageScrollBarForward(*fx.ui, *bar);
    fx.ui->Update();
    EXPECT_EQ(bar->GetPos(), 6);
    EXPECT_EQ(dlg->GetGridTop(), 6);
}

TEST_F(RefineDlgFixture, RefinementRunsFiveSecondsThenSendsTheRequest)
{
    // Just enough for one refinement of recipe 30, plus one basic stone (20) and one keeping stone
    // (24), so each deduction shows as a drop to 0.
    Open(MaterialList(0, {{0, 20}, {2, 20}, {19, 20}, {20, 1}, {24, 1}}));
    // With 30 on top, the first cell's check box stands for recipe 30.
    Scroll("ScrollL", 30);
    Click("check1");
    EXPECT_TRUE(Enabled("dohecheng"));
    EXPECT_EQ(Text("cailiao_0"), "小麦20/20");
    Click("dohecheng");
    EXPECT_TRUE(Shown("win_refineWay"));
    // The browser is locked while the refinement window is open, so the chosen recipe can't change
    // under it.
    EXPECT_FALSE(Enabled("win_refine"));
    EXPECT_EQ(Text("numper"), "50");
    EXPECT_EQ(fx.NoticeText(), "目前勇气饭团合成成功率为50%,使用界面下方炼金石可提高合成成功率");
    Answer("Dialog-OK");
    // One basic stone raises the chance from 50 to 60.
    Click("rgou1");
    EXPECT_EQ(Text("numper"), "60");
    Click("lgou6"); // back from none: the keeping stone
    EXPECT_TRUE(Shown("wanbishi2"));
    Answer("Dialog-OK");
    Click("hhecheng");
    EXPECT_EQ(fx.NoticeKind(), 6);
    Answer("Dialog-Yes");
    EXPECT_TRUE(dlg->IsSwirlRunning());
    EXPECT_EQ(sounds.back(), CRefineDlg::kSoundSwirl);
    // The swirl lasts 3000 ms: at 2999 it still runs, and the frame at 3000 ends it and starts the
    // reveal with its own sound.
    fx.clock->now += 2999;
    Frame();
    EXPECT_TRUE(dlg->IsSwirlRunning());
    fx.clock->now += 1;
    Frame();
    EXPECT_TRUE(dlg->IsRevealRunning());
    EXPECT_EQ(sounds.back(), CRefineDlg::kSoundReveal);
    // The reveal takes another 2000 ms. At 1999 nothing may have been sent yet; the request leaves
    // in the frame that completes the five seconds.
    fx.clock->now += 1999;
    Frame();
    EXPECT_EQ(CountSent(CRefineWay::kRefineRequest), 0u);
    fx.clock->now += 1;
    Frame();
    const CMsg* request = LastSent(CRefineWay::kRefineRequest);
    ASSERT_NE(request, nullptr);
    // The first four bytes are the item id, low byte first: 0x00018B1C is 101148, the rice of
    // recipe 30. The last byte is the recipe's number. The 2 goes with the keeping stone chosen
    // above.
    const std::vector<uint8_t> expected = {0x1C, 0x8B, 0x01, 0x00, 1, 0, 0, 2, 0, 30};
    EXPECT_EQ(std::vector<uint8_t>(request->GetBody(), request->GetBody() + request->GetBodySize()), expected);
    // Locked until the server answers, so the same materials can't be offered twice.
    EXPECT_FALSE(Enabled("win_refineWay"));

    // Failure with the keeping stone: stones and the keeping stone go, the materials stay.
    CMsg result(CRefineDlg::kMsgResult);
    // Result 5 for recipe 30.
    result.Write(int32_t(5)).Write(uint8_t(30)).Write(uint8_t(0)).Write(uint8_t(3));
    Deliver(result);
    EXPECT_EQ(fx.NoticeText(), "很抱歉您合成失败，但您装备了保留石故不扣除您的素材");
    EXPECT_EQ(sounds.back(), CRefineDlg::kSoundFailed);
    EXPECT_EQ(dlg->GetBook().Owned(20), 0);
    EXPECT_EQ(dlg->GetBook().Owned(24), 0);
    EXPECT_EQ(dlg->GetBook().Owned(0), 20);
    Answer("Dialog-OK");
    // The notice's closing is worked through in this frame; after it both windows are usable and
    // the refinement window is gone.
    fx.ui->Update();
    EXPECT_TRUE(Enabled("win_refineWay"));
    EXPECT_TRUE(Enabled("win_refine"));
    EXPECT_FALSE(Shown("win_refineWay"));
}

TEST_F(RefineDlgFixture, SuccessAsksForBalancesAndBadResultsLeaveTheDialogUsable)
{
    Open(MaterialList(0, {{0, 20}, {2, 20}, {19, 20}}));
    CMsg unknown(CRefineDlg::kMsgResult);
    // Result 0 means success, but recipe 49 is one past the last (48). The dialog must drop the
    // message without a deduction, a request for balances or a read beyond its recipes.
    unknown.Write(int32_t(0)).Write(uint8_t(49)).Write(uint8_t(0)).Write(uint8_t(3));
    Deliver(unknown);
    EXPECT_EQ(CountSent(CRefineDlg::kMsgAskBalances), 0u);
    EXPECT_EQ(dlg->GetBook().Owned(0), 20);
    Scroll("ScrollL", 30);
    Click("check1");
    Click("dohecheng");
    // No request went out before this answer: the dialog takes the recipe from the message, not
    // from its own animation. The 20 wheat drop to 0, the detail line is redrawn, and the button
    // goes dark because a second rice can't be paid for.
    CMsg won(CRefineDlg::kMsgResult);
    won.Write(int32_t(0)).Write(uint8_t(30)).Write(uint8_t(1)).Write(uint8_t(1));
    Deliver(won);
    EXPECT_EQ(CountSent(CRefineDlg::kMsgAskBalances), 1u);
    EXPECT_EQ(dlg->GetBook().Owned(0), 0);
    EXPECT_FALSE(Enabled("dohecheng"));
    EXPECT_EQ(Text("cailiao_0"), "小麦0/20");
}

} // namespace refinedlgtest

namespace refinedlgtest {

TEST_F(RefineDlgFixture, HostOpensOn19005AndDeletesTheClosedDialog)
{
    CRefineDlgHost host;
    // While no dialog is open, a message other than 19005 is refused and must not create one.
    CMsg other(2140);
    EXPECT_FALSE(host.OnNetMsg(&other));
    EXPECT_EQ(host.GetDialog(), nullptr);
    CMsg open(CRefineDlgHost::kMsgOpen);
    EXPECT_TRUE(host.OnNetMsg(&open));
    // The host owns this dialog. The pointer dangles once the loop below has run, so it isn't used
    // after that.
    CRefineDlg* first = host.GetDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(host.OnNetMsg(&open)); // already open
    EXPECT_EQ(host.GetDialog(), first);
    host.Run();
    EXPECT_EQ(CountSent(CRefineDlg::kMsgAskMaterials), 1u);
    CMsg list = MaterialList(3, {{0, 1}});
    host.OnNetMsg(&list);
    EXPECT_EQ(first->GetBook().Owned(0), 1);
    Click("closes");
    // Closing takes several frames, and the host deletes the dialog in its own Run. The limit of
    // 200 frames, ten seconds of fake time, keeps a dialog that never closes from hanging the
    // test.
    for (int i = 0; i < 200 && host.GetDialog(); ++i) {
        fx.clock->now += 50;
        host.Run();
    }
    EXPECT_EQ(host.GetDialog(), nullptr);
    ASSERT_NE(host.GetCompose(), nullptr) << "closing the refine dialog opens the compose dialog again";
    host.Run();
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgAskInfo), 1u);
    // 19005 replaces the compose dialog by a refine dialog; its deletion asks for the own record.
    EXPECT_TRUE(host.OnNetMsg(&open));
    EXPECT_EQ(host.GetCompose(), nullptr);
    EXPECT_NE(host.GetDialog(), nullptr);
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgAskOwnRecord), 1u);
    // Both dialogs are open now, which the next 19005 has to resolve: it reports false as nothing
    // was opened, yet it isn't without effect.
    host.OpenCompose();
    EXPECT_FALSE(host.OnNetMsg(&open)) << "a second 19005 keeps the open refine dialog";
    EXPECT_EQ(host.GetCompose(), nullptr) << "and still deletes the compose dialog";
}

// The stone shop of the fourth tab.
class RefineShopFixture : public RefineDlgFixture {
protected:
    // The password object is a singleton and outlives the test; without this, a held message or
    // the password flag would leak into the next one.
    ~RefineShopFixture() override { CSecurityPassword::Instance()->Restart(); }
    // The stone tab over a list with amounts 3, 0, 1 of the alchemy stones, 2 flawless, 0 keeping.
    void OpenShop()
    {
        CSecurityPassword::Instance()->Restart();
        // Kinds 21 and 24 are left out and so count as 0.
        Open(MaterialList(0, {{0, 20}, {20, 3}, {22, 1}, {23, 2}}));
        ClickCheck("cailiao4");
        // One frame after the tab change, before the tests look at the rows.
        Frame();
    }
    std::vector<uint8_t> Body(const CMsg& m) const { return {m.GetBody(), m.GetBody() + m.GetBodySize()}; }
    CMsg BuyResult(int32_t result, uint32_t goods)
    {
        CMsg m(CRefineDlg::kMsgBuyResult);
        m.Write(result);
        // Only a success carries more than the result code; a refusal ends after the first four
        // bytes.
        if (result == 0)
            m.Write(int32_t(7)).Write(goods);
        return m;
    }
};

TEST_F(RefineShopFixture, RowsScrollOverTheFiveStones)
{
    OpenShop();
    EXPECT_EQ(dlg->GetActiveTab(), 4);
    EXPECT_TRUE(Shown("stonename1"));
    EXPECT_TRUE(Shown("buy3"));
    EXPECT_FALSE(Shown("text1"));
    EXPECT_EQ(Text("stonename1"), "初级炼金石");
    EXPECT_EQ(Text("stonedes1"), "合成时放入低级炼金石可提高基础合成率20%");
    EXPECT_EQ(Text("stonemany1"), "3");
    EXPECT_EQ(Text("stoneprice1"), "100M");
    // 2 is the last position, five stones less three rows. The rows then show kinds 22, 23 and 24.
    Scroll("ScrollR", 2);
    EXPECT_EQ(dlg->GetListTop(), 2);
    EXPECT_EQ(Text("stonename1"), "高级炼金石");
    EXPECT_EQ(Text("stonename2"), "完璧石");
    EXPECT_EQ(Text("stonename3"), "保留石");
    EXPECT_EQ(Text("stonemany2"), "2");
    EXPECT_EQ(Text("stoneprice2"), "600M");
    EXPECT_EQ(Text("stoneprice3"), "600M");
    EXPECT_EQ(Text("stonedes3"), "装备保留石后合成失败将不扣除相关素材");
    // Another tab hides the rows; coming back shows them as they were.
    ClickCheck("cailiao1");
    EXPECT_FALSE(Shown("stonename1"));
    EXPECT_TRUE(Shown("text1"));
    ClickCheck("cailiao4");
    // The scroll position survived the other tab: row 1 is still kind 22, not 20.
    EXPECT_EQ(Text("stonename1"), "高级炼金石");
}

TEST_F(RefineShopFixture, PurchaseGoesThroughTheSecurityPassword)
{
    OpenShop();
    Scroll("ScrollR", 2);
    CSecurityPassword* password = CSecurityPassword::Instance();
    // With a password set, a purchase is held back until the password is given, not sent.
    password->m_hasPassword = 1;
    // The list is scrolled by 2, so row 2 is the fourth stone, kind 23. Taking the row number
    // without the scroll position would buy the wrong one.
    Click("buy2");
    EXPECT_EQ(fx.NoticeKind(), 6);
    EXPECT_EQ(fx.NoticeText(), "您确定要购买完璧石吗？");
    Answer("Dialog-No");
    EXPECT_EQ(password->m_heldMsg.GetID(), 0) << "only OK buys";
    Click("buy2");
    Answer("Dialog-Yes");
    // Held for the password: goods 101186, shop kind 0, no voucher, 0; resent with flag 1.
    EXPECT_EQ(password->m_heldMsg.GetID(), 5002);
    // 0x00018B42, low byte first, is 101186.
    EXPECT_EQ(Body(password->m_heldMsg), (std::vector<uint8_t>{0x42, 0x8B, 0x01, 0x00, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(password->m_resendHeld, 1);
    EXPECT_EQ(CountSent(5002), 0u);
    // Without a password it goes out at once, with flag 1.
    password->Restart();
    Click("buy3");
    Answer("Dialog-Yes");
    const CMsg* sent = LastSent(5002);
    ASSERT_NE(sent, nullptr);
    // The keeping stone's goods id, 0x00018B4F, is 101199.
    EXPECT_EQ(Body(*sent), (std::vector<uint8_t>{0x4F, 0x8B, 0x01, 0x00, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(net->m_flags.back(), 1);
}

TEST_F(RefineShopFixture, AnswersRaiseTheRowOrShowTheirText)
{
    OpenShop();
    Scroll("ScrollR", 2);
    // Goods 101186 lead back to kind 23, whose amount rises from 2 to 3 in both the row and the
    // book.
    Deliver(BuyResult(0, 101186));
    EXPECT_EQ(fx.NoticeText(), "购买 完璧石成功");
    EXPECT_EQ(Text("stonemany2"), "3");
    EXPECT_EQ(dlg->GetBook().Owned(23), 3);
    EXPECT_EQ(CountSent(CRefineDlg::kMsgAskBalances), 1u);
    EXPECT_EQ(net->m_flags.back(), 1);
    // Goods that are no stone change no row.
    Deliver(BuyResult(0, 4321));
    EXPECT_EQ(Text("stonemany2"), "3");
    // Still the one from the first purchase: unknown goods ask for no balances.
    EXPECT_EQ(CountSent(CRefineDlg::kMsgAskBalances), 1u);
    const struct {
        int32_t result;
        const char* text;
    } refusals[] = {{-4, "空间不足 请检查"},
                    {-18, "您所购买的炼金石数量已达到上限,不能继续购买"},
                    {-3, "G币/M币/积分不足 请检查"},
                    {-99, "未知错误"}};
    for (const auto& r : refusals) {
        // -99 stands for a code without a text of its own, which falls back to the general one.
        Deliver(BuyResult(r.result, 0));
        EXPECT_EQ(fx.NoticeText(), r.text) << r.result;
        Answer("Dialog-OK");
    }
    EXPECT_EQ(dlg->GetBook().Owned(23), 3);
    // A body without a result must not be read as 0, since 0 means success and would add a stone.
    CMsg empty(CRefineDlg::kMsgBuyResult);
    Deliver(empty);
    EXPECT_EQ(dlg->GetBook().Owned(23), 3);
}

} // namespace refinedlgtest
