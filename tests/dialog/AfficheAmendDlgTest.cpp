// The family notice dialog on a layout written to disk: the notice in the multi-line edit box,
// cut to its maximum; save sends 7533 with the text; cancel and a damaged layout send nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "data/player/FamilyData.h"
#include "dialog/family/AfficheAmendDlg.h"
#include "platform/clock/LocalTime.h"
#include "platform/Window.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "platform/Settings.h"
#include "support/files/LayoutWriter.h"
#include "support/TempCwd.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace {

// Drives the family notice dialog on a layout file in a temporary directory and reads what it
// sends from a fake net handler. A test writes the layout, runs the dialog once, then raises
// clicks on controls found by name. The notice comes from the fixture's family data, which is
// never passed to the dialog. The last test swaps the fake for a real client talking to a scripted
// peer, and one test checks the family data alone.
class AfficheAmend : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture's members are built before SetUp, so the temporary directory already exists
        // when the start directory is saved.
        SaveStartDirectory();
        Ctl2D::SetEditHostWindow(&m_window);
        m_net = new CFakeNetHandler;
        m_instance = std::make_unique<CInstanceMgr>(nullptr, CreateLocalTime(), m_net);
        // Six bytes longer than the layout's limittext of 20, so the cut shows in the text.
        m_family.SetNotice("abcdefghijklmnopqrstuvwxyz"); // 26 bytes
        m_ui = std::make_unique<CQelUIMgr>();
        m_ui->Initialize();
    }
    void TearDown() override
    {
        // Takes things down in the reverse of SetUp: the UI manager goes first. Once the instance
        // manager is gone, m_net must not be used, as its object is gone too.
        m_ui->Shutdown();
        m_ui.reset();
        m_instance.reset();
        ResetCurrentPackage();
        Ctl2D::SetEditHostWindow(nullptr);
        GetStateServices() = CStateServices{};
    }
    // Without the edit box, the layout still has its main window and both buttons, so only the one
    // control is lacking.
    void WriteLayout(bool withEdit)
    {
        testsupport::LayoutWriter w("Screen", {{"name", "AfficheAmend"}});
        w.Open("Window", {{"name", "WinMain"}, {"x", "100"}, {"y", "100"}, {"w", "300"}, {"h", "200"}});
        w.Leaf("Window", {{"name", "save"}, {"x", "10"}, {"y", "150"}, {"w", "40"}, {"h", "20"}});
        w.Leaf("Window", {{"name", "cancel"}, {"x", "60"}, {"y", "150"}, {"w", "40"}, {"h", "20"}});
        if (withEdit)
            w.Leaf("EditBox", {{"name", "amendaffiche"}, {"x", "10"}, {"y", "10"}, {"w", "280"}, {"h", "120"},
                               {"limittext", "20"}});
        w.Close();
        std::filesystem::create_directories(m_cwd.Path() + "/Datas/UI/AfficheAmend");
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a dialog can read the file.
        std::ofstream(m_cwd.Path() + "/Datas/UI/AfficheAmend/AfficheAmend.xml", std::ios::binary) << w.Str();
    }
    // Raises the click on the control itself, with no mouse input. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void Click(const char* name)
    {
        Ctl2D::CCtlBase* c = m_ui->FindRegisteredCtl(name);
        ASSERT_NE(c, nullptr) << name;
        // The sender travels as an integer, so it is cast to ICtlInput first; that base may lie at
        // another address than the control.
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    }

    CTempCwd m_cwd;
    plat::Window m_window;
    CFakeNetHandler* m_net = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instance;
    CFamilyData m_family;
    std::unique_ptr<CQelUIMgr> m_ui;
};

} // namespace

TEST_F(AfficheAmend, SaveSendsTheNoticeCutToTheBox)
{
    WriteLayout(true);
    auto dlg = std::make_unique<CAfficheAmendDlg>();
    dlg->Run();
    ASSERT_NE(dlg->GetEdit(), nullptr);
    EXPECT_EQ(Ctl2D::GetActiveEdit(), dlg->GetEdit()->GetEngine());
    EXPECT_EQ(Ctl2D::GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(dlg->GetEdit()));
    EXPECT_FALSE(dlg->GetEdit()->m_singleLine) << "the notice box is multi-line";
    // The 26 letters are cut at 20 bytes, which leaves a to t.
    EXPECT_EQ(dlg->GetEdit()->GetText(), "abcdefghijklmnopqrst");
    dlg->GetEdit()->GetEngine()->SetCaretIndex(0);
    dlg->GetEdit()->GetEngine()->Buffer().InsertText("\xC4\xE3"); // no room: the box is full
    Click("save");
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    const CMsg& sent = m_net->m_sent[0];
    EXPECT_EQ(sent.GetID(), 7533);
    const std::vector<uint8_t> body(sent.GetBody(), sent.GetBody() + sent.GetBodySize());
    // The body is a 16-bit length, low byte first (20, 0), then the text with no terminator. The
    // refused insert at the caret left no trace in it.
    const std::vector<uint8_t> want = {20, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j',
                                       'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't'};
    EXPECT_EQ(body, want);
    EXPECT_EQ(m_net->m_flags[0], 0);
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(AfficheAmend, AnEmptyNoticeIsSentToo)
{
    WriteLayout(true);
    m_family.SetNotice("");
    CAfficheAmendDlg dlg;
    dlg.Run();
    Click("save");
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    const std::vector<uint8_t> body(m_net->m_sent[0].GetBody(), m_net->m_sent[0].GetBody() + m_net->m_sent[0].GetBodySize());
    // An empty text still has its length field, so the body is two zero bytes.
    EXPECT_EQ(body, (std::vector<uint8_t>{0, 0}));
}

TEST_F(AfficheAmend, CancelSendsNothing)
{
    WriteLayout(true);
    CAfficheAmendDlg dlg;
    dlg.Run();
    Click("cancel");
    EXPECT_TRUE(dlg.IsClosed());
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(AfficheAmend, ALayoutWithoutTheEditBoxClosesWithoutSending)
{
    WriteLayout(false);
    CAfficheAmendDlg dlg;
    dlg.Run();
    // Run closes the dialog itself when the edit box is not found; no button is needed.
    EXPECT_TRUE(dlg.IsClosed());
    EXPECT_EQ(dlg.GetEdit(), nullptr);
    Click("save"); // nothing is bound to it
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST(FamilyData, TheNoticeKeepsWholeCharactersWithinItsSize)
{
    CFamilyData family;
    EXPECT_EQ(CFamilyData::Get(), &family);
    // The notice holds 100 bytes: a double-byte character from byte 99 on is left out whole.
    std::string big(99, 'a');
    // 99 + 2 is 101 bytes, one too many. A plain cut at 100 would keep \xC4 without its second
    // byte.
    big += "\xC4\xE3";
    family.SetNotice(big.c_str());
    EXPECT_EQ(std::string(family.GetNotice()), std::string(99, 'a'));
    // SetNotice also fills the family record's own copy, and the two must agree.
    EXPECT_EQ(family.m_myFamily.m_affiche, std::string(family.GetNotice()));
    // Null clears the notice instead of keeping the old one.
    family.SetNotice(nullptr);
    EXPECT_STREQ(family.GetNotice(), "");
}

TEST_F(AfficheAmend, TheServerSeesOnlyTheSavedNotice)
{
    // Over the real network client to the scripted peer: a cancelled dialog sends nothing, the
    // saved one sends its text (GBK on the wire).
    WriteLayout(true);
    m_family.SetNotice("\xBA\xC3 notice"); // 好
    // The old manager goes, and the fake handler with it, before the new one takes the real
    // client. From here m_net is dangling, so this test checks the peer instead.
    m_instance.reset();
    INetHandler* client = CreateQN();
    m_instance = std::make_unique<CInstanceMgr>(nullptr, CreateLocalTime(), client);
    CTestPeer peer;
    std::string error;
    // The script's UTF-8 bytes E5 A5 BD are the same character as the GBK bytes BA C3 in the
    // notice. Had the cancelled dialog sent, the peer would have met a 7533 without the
    // exclamation mark first.
    ASSERT_TRUE(LoadPeerScript("accept\nexpect 7533 str:\"\xE5\xA5\xBD notice!\"\n", peer, error)) << error;
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    // Also stops when the attempt has failed, so a refused connection doesn't wait for the
    // timeout; the next line tells the two apart.
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsConnected() || !client->IsConnecting(); }));
    ASSERT_TRUE(client->IsConnected()) << client->GetLastErrorText();
    {
        CAfficheAmendDlg cancelled;
        cancelled.Run();
        Click("cancel");
    }
    CAfficheAmendDlg dlg;
    dlg.Run();
    // Goes in at the caret, which the script expects at the end of the text. The result is 2 + 7 +
    // 1 = 10 bytes, within the limit of 20.
    dlg.GetEdit()->GetEngine()->Buffer().InsertText("!");
    Click("save");
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.IsDone(); }, 20000));
    peer.WaitDone(1000);
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    // Settings outlive the test, so the entry is removed for those that follow.
    plat::GetSettings().Erase("net.caFile");
}
