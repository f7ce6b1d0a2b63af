// The loudspeaker dialog and the chat manager over the real system root: the UI manager's
// speaker maker opens the dialog, which hands itself to the chat; the chat box text, the
// dialog's own answers routed by the state manager through the chat, the confirmed own lines and
// the expression panel's picks reach it; closing it makes the chat forget it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/popups/LoudSpeakerDlg.h"
#include "net/Msg.h"
#include "platform/EventPump.h"
#include "platform/gfx/Direct3D.h"
#include "state/StateMgr.h"
#include "support/ChatFixtures.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/PopupLayouts.h"
#include "support/TempCwd.h"
#include "system/SysRoot.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatHelper.h"

namespace speakerjoin {

std::string TextOf(CQelUIMgr& ui, const char* name)
{
    Ctl2D::CCtlBase* c = ui.FindRegisteredCtl(name);
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(c))
        return edit->GetText();
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(c))
        return label->GetText();
    return "<none>";
}

class SpeakerChatJoin : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::WriteLoginLayouts(cwd.Path()); // the notice box
        testsupport::WritePopupFiles(cwd.Path());
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        plat::EventPump::Get().Reset();
        root = std::make_unique<CSysRoot>();
        root->CreateManagers();
        states = std::make_unique<CStateMgr>();
        chat = CChatSysMgr::Get();
        ui = CQelUIMgr::Get();
        ASSERT_NE(chat, nullptr);
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(ui->DialogMakers().speaker);
        ASSERT_NE(CPlayerInfoMgr::Get(), nullptr);
        CPlayerInfoMgr::Get()->AddOrUpdatePlayer(testsupport::ChatRecord("Me"), true, false);
        chat->SetStateOverride(3);
        chat->AttachControls(screen.edit.get(), screen.main.get(), screen.friends.get(), screen.family.get(),
                             screen.publicBtn.get(), screen.friendBtn.get(), screen.familyBtn.get(),
                             screen.expressionBtn.get(), screen.speakerSend.get(), nullptr);
        // The start-up's stage 2 readies the UI layers; the layouts are loose files here.
        ui->Initialize();
    }
    void TearDown() override
    {
        if (chat) {
            chat->DetachControls();
            chat->SetStateOverride(-1);
        }
        if (ui)
            ui->Shutdown();
        ui = nullptr;
        chat = nullptr;
        states.reset();
        if (root)
            root->DestroyManagers();
        root.reset();
        CLoudSpeakerDlg::StoredContent().clear();
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
        plat::EventPump::Get().Reset();
    }
    // The UI manager's speaker maker makes the dialog; its first frame builds and attaches it.
    CLoudSpeakerDlg* OpenSpeaker()
    {
        ui->ShowSpeakerDlg();
        ui->Update();
        return dynamic_cast<CLoudSpeakerDlg*>(ui->GetSpeakerDlg());
    }
    void Route(CMsg msg) { states->OnNetMsg(&msg); }

    CTempCwd cwd;
    std::unique_ptr<CSysRoot> root;
    CChatSysMgr* chat = nullptr;
    CQelUIMgr* ui = nullptr;
    testsupport::SChatScreen screen;
    std::unique_ptr<CStateMgr> states;
};

TEST_F(SpeakerChatJoin, TypedTextAndTheDialogsAnswersComeThroughTheChat)
{
    screen.edit->SetText("hello all");
    CLoudSpeakerDlg* dlg = OpenSpeaker();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(chat->GetSpeakerDlg(), static_cast<IChatSpeakerDlg*>(dlg));
    EXPECT_EQ(TextOf(*ui, "content"), "hello all");

    // 2154 part 1, bytes by hand: result 0, part 1, money 900, small 10 x 4, large 30 x 2,
    // then four pencil pairs {price, owned}.
    const uint8_t data[] = {0, 0, 0, 0, 1, 0x84, 3, 0, 0, 10, 0, 0, 0, 4, 0, 0, 0, 30, 0, 0, 0, 2, 0, 0, 0,
                            5, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0};
    Route(CMsg(CLoudSpeakerDlg::kMsgData, data, sizeof(data)));
    EXPECT_EQ(dlg->GetMoney(), 900);
    EXPECT_EQ(TextOf(*ui, "littleowntimes"), "4");
    EXPECT_EQ(TextOf(*ui, "largeowntimes"), "2");

    // 2161 result -2 reaches the dialog once: its notice.
    const uint8_t refused[] = {0xFE, 0xFF, 0xFF, 0xFF};
    Route(CMsg(CLoudSpeakerDlg::kMsgBannerResult, refused, sizeof(refused)));
    ui->Update();
    auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetText(), "你的发送消费金额超出了你的实际拥有金额！");

    // An own small loudspeaker line confirmed by the server counts the dialog down in the chat.
    CPlayerInfo* own = CPlayerInfoMgr::Get()->GetOwnInfo();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_smallSpeakerCount, 4) << "2154 fills the own record's counts";
    own->m_speakerItem = CChatSysMgr::kSmallSpeaker;
    dlg->SpeakerCounters().remainingRepeats = 3;
    const uint8_t line[] = {0, 0, 0, 0, 2, 0, 'M', 'e', 0xE5, 0x86, 1, 0, 2, 0, 'h', 'i', 0};
    Route(CMsg(2046, line, sizeof(line)));
    EXPECT_EQ(dlg->GetRepeatsLeft(), 2);
    EXPECT_EQ(dlg->SpeakerCounters().smallCount, 3);
    EXPECT_EQ(own->m_smallSpeakerCount, 3);

    // Closing through the UI manager makes the chat forget the dialog.
    dlg->OnCloseButton(0, nullptr, 0);
    ui->Update();
    ui->Update();
    EXPECT_EQ(ui->GetSpeakerDlg(), nullptr);
    EXPECT_EQ(chat->GetSpeakerDlg(), nullptr);
}

TEST_F(SpeakerChatJoin, AnExpressionPickedInTheChatsPanelLandsInTheDialog)
{
    screen.edit->SetText("hi");
    CLoudSpeakerDlg* dlg = OpenSpeaker();
    ASSERT_NE(dlg, nullptr);
    Ctl2D::CCtlBase* button = ui->FindRegisteredCtl("expression");
    ASSERT_NE(button, nullptr);
    // The chat's pop menu loads after the dialog, so its "expression" window takes the name.
    // The fixture registers that window itself: in a state without a pop-menu file the chat
    // builds its panel on the registered window without loading one.
    testsupport::SChatPopMenu menu(*ui);
    chat->SetStateOverride(2);
    // The dialog's button opens the chat's expression panel for it.
    button->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(button)), 0);
    EXPECT_TRUE(menu.Get("expression")->IsVisible());
    menu.Click("BtExpSel_0");
    std::string code;
    CChatHelper::GetExpressionCode(0, code);
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(TextOf(*ui, "content"), "hi" + code);
    EXPECT_EQ(screen.edit->GetText(), "hi") << "the pick goes to the dialog, not the chat box";
}

TEST_F(SpeakerChatJoin, AReplacedDialogLeavesTheChatToItsSuccessor)
{
    CLoudSpeakerDlg* first = OpenSpeaker();
    ASSERT_NE(first, nullptr);
    screen.edit->SetText("second");
    CLoudSpeakerDlg* second = OpenSpeaker();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(chat->GetSpeakerDlg(), static_cast<IChatSpeakerDlg*>(second));
    EXPECT_EQ(TextOf(*ui, "content"), "second");
}

} // namespace speakerjoin
