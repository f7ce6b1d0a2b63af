// The compose dialog over our layout with a fake network client: the compose data and its
// pictures and buttons, the get buttons' marks, the compose request and its answers, the refine
// button, and the record request of the destructor.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "dialog/refine/RefineExDlg.h"
#include "net/Msg.h"
#include "RefineFixtureQueries.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/RefineExLayout.h"
#include "platform/gfx/Direct3D.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace refineexdlgtest {

using testsupport::kComposeFinalId;
using testsupport::kComposeMaterialIds;

// 19001: result 0, costs 500 G and 100 M, the final item and its state, the unused field, then
// (id, owned, special) of each material.
CMsg ComposeInfo(int32_t finalDone, std::initializer_list<int32_t> materials)
{
    // Each material takes three numbers, so nine fill the three places. The list isn't checked
    // here: a shorter one yields a body that ends early.
    CMsg m(CRefineExDlg::kMsgInfo);
    m.Write(int32_t(0)).Write(int32_t(500)).Write(int32_t(100)).Write(kComposeFinalId).Write(finalDone).Write(int32_t(9));
    for (int32_t field : materials)
        m.Write(field);
    return m;
}

class RefineExDlgFixture : public ::testing::Test {
protected:
    RefineExDlgFixture() : net(new CFakeNetHandler), fx(net)
    {
        // Textures on the null back end, so that a picture that was found has a handle.
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        // Created only after the back end is chosen, since the textures depend on it.
        rs = std::make_unique<CRenderSysD3D>();
        rs->Initialize();
        net->SetConnected(true);
        // The layout and picture files must be on disk before the dialog is created.
        testsupport::WriteRefineExFiles(fx.cwd.Path());
        GetStateServices().playEffect = [this](int effect, int, int) { sounds.push_back(effect); };
        dlg = std::make_unique<CRefineExDlg>();
        dlg->Run();
    }
    ~RefineExDlgFixture() override
    {
        // The order matters. The dialog's destructor still sends a message, so it goes while the
        // client and the services live. The pictures are unloaded before the render system that
        // holds their textures shuts down. The back end override is lifted last, so that later
        // tests get the default again.
        dlg.reset();
        GetStateServices() = CStateServices{};
        pics.UnloadAnimPics();
        rs->Shutdown();
        rs.reset();
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    }
    void Deliver(CMsg msg) { dlg->OnNetMsg(&msg); }
    void Answer(const char* button)
    {
        // Gives the notice a frame before its button is pressed.
        fx.ui->Update();
        fx.Click(button);
    }
    bool Shown(const char* name) { return refinetest::Shown(fx, name); }
    bool Enabled(const char* name) { return refinetest::Enabled(fx, name); }
    // The label's first frame names a texture (an item picture was set).
    bool HasPicture(const char* name)
    {
        const std::vector<STexRect> frames = Frames(name);
        // A picture that wasn't found can still leave a frame, with handle 0, so having a frame
        // isn't enough.
        return !frames.empty() && frames.front().handle != 0;
    }
    // Empty if the control is missing or isn't a static.
    std::vector<STexRect> Frames(const char* name)
    {
        std::vector<STexRect> frames;
        if (auto* s = dynamic_cast<Ctl2D::CCtlStatic*>(fx.Ctl(name)))
            s->GetFrames(frames);
        return frames;
    }
    size_t CountSent(uint16_t id) const
    {
        size_t n = 0;
        for (const CMsg& m : net->m_sent)
            n += m.GetID() == id;
        return n;
    }
    // Returns a copy, so it stays valid after further sends. An empty result can mean that the
    // message was never sent or that it had no body.
    std::vector<uint8_t> LastBody(uint16_t id) const
    {
        for (auto it = net->m_sent.rbegin(); it != net->m_sent.rend(); ++it)
            if (it->GetID() == id)
                return {it->GetBody(), it->GetBody() + it->GetBodySize()};
        return {};
    }

    // Declared before fx, which is initialised from it.
    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    std::unique_ptr<CRenderSysD3D> rs;
    // Destroyed only after the destructor's body, when the render system is already gone; that is
    // why the body unloads it by hand.
    CUIPicMgr pics;
    std::unique_ptr<CRefineExDlg> dlg;
    std::vector<int> sounds;
};

TEST_F(RefineExDlgFixture, CreationAsksForTheComposeDataWithTheSpecialButtonsHidden)
{
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgAskInfo), 1u);
    // The last flag belongs to the last message sent, here the request for the compose data.
    EXPECT_EQ(net->m_flags.back(), 0);
    for (const char* name : {"ButtonSpecialItem1", "ButtonSpecialItem2", "ButtonSpecialItem3"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(Shown("ButtonGetItem1"));
}

TEST_F(RefineExDlgFixture, MaterialsShowOwnedMissingAndSpecialStates)
{
    // Taken before the data arrives, to prove later that place 2 was left alone.
    const std::vector<STexRect> layoutLook = Frames("LabelItem2");
    // Owned; place without a material; missing and special.
    Deliver(ComposeInfo(0, {kComposeMaterialIds[0], 1, 0, 0, 0, 0, kComposeMaterialIds[2], 0, 1}));
    EXPECT_TRUE(HasPicture("LabelItem1"));
    EXPECT_TRUE(Enabled("ButtonGetItem1"));
    EXPECT_TRUE(HasPicture("LabelFinalItem"));
    // Id 0 keeps the layout's picture and buttons.
    const std::vector<STexRect> kept = Frames("LabelItem2");
    // An ASSERT, because front() below relies on both lists having the same length.
    ASSERT_EQ(kept.size(), layoutLook.size());
    if (!kept.empty())
        EXPECT_EQ(kept.front().handle, layoutLook.front().handle);
    EXPECT_TRUE(Shown("ButtonGetItem2"));
    EXPECT_TRUE(Enabled("ButtonGetItem2"));
    EXPECT_FALSE(Shown("ButtonSpecialItem2"));
    // Missing and special: the special button, shown and disabled, replaces the get button.
    EXPECT_TRUE(HasPicture("LabelItem3"));
    EXPECT_FALSE(Shown("ButtonGetItem3"));
    EXPECT_TRUE(Shown("ButtonSpecialItem3"));
    EXPECT_FALSE(Enabled("ButtonSpecialItem3"));
}

TEST_F(RefineExDlgFixture, MissingPlainMaterialDisablesItsGetButton)
{
    // The second material has no pictures in the archive: its place shows the empty frame.
    Deliver(ComposeInfo(0, {kComposeMaterialIds[0], 0, 0, 5555, 1, 0, 0, 0, 0}));
    // Missing but not special: the get button stays in view and is only disabled, unlike the
    // special case, where another button takes its place.
    EXPECT_TRUE(Shown("ButtonGetItem1"));
    EXPECT_FALSE(Enabled("ButtonGetItem1"));
    EXPECT_FALSE(Shown("ButtonSpecialItem1"));
    EXPECT_TRUE(HasPicture("LabelItem1"));
    // One frame without a texture: the old picture is replaced even though no new one was found.
    ASSERT_EQ(Frames("LabelItem2").size(), 1u);
    EXPECT_FALSE(HasPicture("LabelItem2"));
}

TEST_F(RefineExDlgFixture, AComposedFinalItemDisablesEveryGetButton)
{
    // All three are owned and plain, which alone would leave the buttons enabled. The final item's
    // state overrides that.
    Deliver(ComposeInfo(1, {kComposeMaterialIds[0], 1, 0, kComposeMaterialIds[1], 1, 0, kComposeMaterialIds[2], 1, 0}));
    EXPECT_TRUE(HasPicture("LabelFinalItem"));
    for (const char* name : {"ButtonGetItem1", "ButtonGetItem2", "ButtonGetItem3"})
        EXPECT_FALSE(Enabled(name)) << name;
}

TEST_F(RefineExDlgFixture, MarksGoIntoTheComposeRequestAndAreClearedBySuccess)
{
    // The costs in the two questions below, 100 M for buying and 500 G for composing, come from
    // this message.
    Deliver(ComposeInfo(0, {kComposeMaterialIds[0], 1, 0, kComposeMaterialIds[1], 1, 0, kComposeMaterialIds[2], 1, 0}));
    fx.Click("ButtonGetItem1");
    EXPECT_EQ(fx.NoticeKind(), 6);
    EXPECT_EQ(fx.NoticeText(), "你是否花费100M币购买道具？");
    Answer("Dialog-Yes");
    fx.Click("ButtonGetItem3");
    Answer("Dialog-No");
    EXPECT_EQ(dlg->GetBuy(2), 0) << "No marks nothing";
    fx.Click("ButtonGetItem2");
    Answer("Dialog-Yes");
    // The place marked last, counted from 0; the refused third place didn't change it.
    EXPECT_EQ(dlg->GetBuyIndex(), 1);
    fx.Click("ButtonCompose");
    EXPECT_EQ(fx.NoticeText(), "你是否花费500G币合成道具？");
    Answer("Dialog-No");
    // Declining must send nothing and, as the next request shows, keep the marks.
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgCompose), 0u);
    fx.Click("ButtonCompose");
    Answer("Dialog-Yes");
    // Three 32-bit marks, low byte first, one for each place: 1, 1, 0. The order of clicking
    // (first, third, second) plays no part.
    EXPECT_EQ(LastBody(CRefineExDlg::kMsgCompose), (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(net->m_flags.back(), 0);

    // A refusal keeps the marks.
    CMsg short1(CRefineExDlg::kMsgComposeResult);
    // Result 2 is the lack of G. The player can try again without marking everything anew.
    short1.Write(int32_t(2));
    Deliver(short1);
    EXPECT_EQ(fx.NoticeText(), "很抱歉合成失败了，G币不足！");
    EXPECT_EQ(dlg->GetBuy(0), 1);
    Answer("Dialog-OK");

    CMsg won(CRefineExDlg::kMsgComposeResult);
    won.Write(int32_t(0));
    Deliver(won);
    EXPECT_EQ(fx.NoticeText(), "合成成功！");
    EXPECT_EQ(sounds.back(), CRefineExDlg::kSoundSuccess);
    EXPECT_EQ(dlg->GetEffect().GetEffectId(), CRefineExDlg::kSuccessEffect);
    // -1 means that no place is marked.
    EXPECT_EQ(dlg->GetBuyIndex(), -1);
    Answer("Dialog-OK");
    fx.Click("ButtonCompose");
    Answer("Dialog-Yes");
    // Twelve zero bytes are three cleared marks, so a second compose doesn't buy the materials
    // again.
    EXPECT_EQ(LastBody(CRefineExDlg::kMsgCompose), std::vector<uint8_t>(12, 0));
}

TEST_F(RefineExDlgFixture, AnswersOutsideTheTablesAndShortBodies)
{
    const struct {
        int32_t result;
        const char* text;
    } failures[] = {{1, "很抱歉合成失败了，数据库错误！"},
                    {3, "很抱歉合成失败了，缺少所需物品！"},
                    {4, "很抱歉合成失败了，该物品已经合成！"}};
    for (const auto& f : failures) {
        CMsg m(CRefineExDlg::kMsgComposeResult);
        m.Write(f.result);
        Deliver(m);
        EXPECT_EQ(fx.NoticeText(), f.text);
        Answer("Dialog-OK");
        // Lets the answered notice go, so that the empty text expected further down proves no new
        // one was raised.
        fx.ui->Update();
    }
    // The texts cover results 0 to 4. 5 lies just past them and -1 just before, and neither may be
    // used as an index.
    for (int32_t result : {5, -1}) {
        CMsg m(CRefineExDlg::kMsgComposeResult);
        m.Write(result);
        Deliver(m);
        EXPECT_EQ(fx.NoticeText(), "") << result;
    }
    Deliver(CMsg(CRefineExDlg::kMsgComposeResult));
    EXPECT_EQ(fx.NoticeText(), "") << "no result: nothing";
    // Only a success plays a sound.
    EXPECT_TRUE(sounds.empty());

    CMsg refused(CRefineExDlg::kMsgInfo);
    refused.Write(int32_t(1));
    Deliver(refused);
    EXPECT_EQ(fx.NoticeText(), "数据库错误！");
    Answer("Dialog-OK");
    fx.ui->Update();
    CMsg silent(CRefineExDlg::kMsgInfo);
    // For the compose data only result 1 has a text; 2 is passed over in silence.
    silent.Write(int32_t(2));
    Deliver(silent);
    EXPECT_EQ(fx.NoticeText(), "");
    // Cut after the first material: the others read zero and keep the layout's look.
    CMsg cut(CRefineExDlg::kMsgInfo);
    cut.Write(int32_t(0)).Write(int32_t(500)).Write(int32_t(100)).Write(kComposeFinalId).Write(int32_t(0)).Write(int32_t(0));
    // The first material has its id and amount but no special field. That reads as 0, so it counts
    // as plain and missing, and its get button is disabled.
    cut.Write(kComposeMaterialIds[0]).Write(int32_t(0));
    Deliver(cut);
    EXPECT_TRUE(HasPicture("LabelItem1"));
    EXPECT_FALSE(Enabled("ButtonGetItem1"));
    EXPECT_TRUE(Enabled("ButtonGetItem2"));
}

TEST_F(RefineExDlgFixture, RefineAndCloseBothAskForTheOwnRecordOnDeletion)
{
    fx.Click("ButtonRefine");
    // The button only sends the request and leaves the dialog alive; the record is asked for when
    // the dialog is deleted.
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgToRefine), 1u);
    EXPECT_EQ(net->m_flags.back(), 0);
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgAskOwnRecord), 0u);
    dlg.reset();
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgAskOwnRecord), 1u);
    EXPECT_EQ(net->m_flags.back(), 1);

    // A second dialog on the same client, so the counts below go on from the first.
    dlg = std::make_unique<CRefineExDlg>();
    dlg->Run();
    fx.Click("ButtonHelp");
    EXPECT_EQ(fx.NoticeText(), "合成方法：在活动界面中收集指定道具，满足合成条件后，点击合成，就可以获得最终道具。"
                               "合成需要花费一定的G币，合成的成功率是百分之百哦!");
    Answer("Dialog-OK");
    fx.Click("ButtonClose");
    // Closing runs over several frames of 50 ms; the limit of 200 ends the loop if the dialog
    // never closes.
    for (int i = 0; i < 200 && !dlg->IsClosed(); ++i) {
        fx.clock->now += 50;
        dlg->Run();
    }
    EXPECT_TRUE(dlg->IsClosed());
    // The effect must not go on playing after the dialog has closed.
    EXPECT_TRUE(dlg->GetEffect().IsStopped());
    dlg.reset();
    // One request for each deleted dialog, whether it was left through the refine button or the
    // close button.
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgAskOwnRecord), 2u);
}

} // namespace refineexdlgtest
