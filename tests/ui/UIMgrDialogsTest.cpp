/*
 * Drives the UI manager's modal layers: opening a layout fills a numbered layer, sets its depth
 * and may disable what lies below, and closing empties it and hands control back. Other tests
 * follow dialogs the manager owns: a maker function builds one, Update runs it, and one that
 * reports itself closed is deleted along with its layer's controls. The rest cover Escape, a state
 * change and a screen closed by its own handler during input. Most layouts add a single logging
 * control, so a higher child count shows what the manager added itself.
 */
#include <string>
#include <vector>

#include "ui/UIMgrFixture.h"

using namespace uitest;

namespace {

class DialogsTest : public UIMgrTest {
protected:
    // The base SetUp comes first because it creates the loader that Layout writes to.
    void SetUp() override
    {
        UIMgrTest::SetUp();
        Layout("Dlg\\A.xml", "dlgA");
        Layout("Dlg\\B.xml", "dlgB");
        Layout("Notice\\N.xml", "notice");
    }
    Ctl2D::CCtlBase* L(int n) { return m_mgr->GetLayer(n); }
};

TEST_F(DialogsTest, DialogScreenHasADimBackgroundBehindItAndDisablesTheScreen)
{
    m_mgr->OpenDialogScreen("Dlg\\A.xml", true);
    EXPECT_TRUE(L(3)->IsDisabled());
    // A layer's depth is its number times 1000, here 6 * 1000.
    EXPECT_EQ(L(6)->m_depth, 6000);
    // Background, Escape catcher and the layout's own control make three. This is an ASSERT
    // because the lines below follow the sibling pointers without checking them.
    ASSERT_EQ(ChildCount(L(6)), 3);
    // The background is the newest child (drawn first) and covers the screen stretched; the
    // dialog layer's Escape catcher (1 x 1) comes between it and the dialog's screen.
    Ctl2D::CCtlBase* bg = L(6)->m_firstChild;
    EXPECT_EQ(bg->m_localRect.right, 800);
    EXPECT_EQ(bg->m_localRect.bottom, 600);
    EXPECT_EQ(bg->m_stretch, 1);
    EXPECT_EQ(bg->m_nextSibling->m_localRect.right, 1);
    EXPECT_EQ(bg->m_nextSibling->m_localRect.bottom, 1);
    EXPECT_EQ(bg->m_nextSibling->m_nextSibling->m_name, "dlgA");
    EXPECT_EQ(m_mgr->GetDialogLayer(), 6);
    EXPECT_TRUE(m_mgr->IsDialogOpen());
    // Building the background did not change the folder the layout set.
    EXPECT_EQ(Ctl2D::GetCurPicFolder(), "Dlg\\");

    // A second dialog replaces the first one's controls and still has its background.
    m_mgr->OpenDialogScreen("Dlg\\B.xml", true);
    // Still three, not six: the first dialog's background, catcher and control went before the
    // second set was added.
    ASSERT_EQ(ChildCount(L(6)), 3);
    EXPECT_EQ(L(6)->m_firstChild->m_localRect.right, 800);
    EXPECT_EQ(L(6)->m_firstChild->m_nextSibling->m_nextSibling->m_name, "dlgB");

    m_mgr->ShowDialogBackground(false);
    EXPECT_FALSE(L(6)->m_firstChild->IsVisible());

    m_mgr->CloseDialogScreen();
    EXPECT_EQ(ChildCount(L(6)), 0);
    EXPECT_FALSE(L(3)->IsDisabled());
    // With no dialog open, the dialog layer falls back to the screen's layer 3.
    EXPECT_EQ(m_mgr->GetDialogLayer(), 3);
    EXPECT_FALSE(m_mgr->IsDialogOpen());
    m_mgr->ShowDialogBackground(true); // forgotten: nothing to show
}

TEST_F(DialogsTest, NoticeOverADialogHasNoSecondBackgroundAndReEnablesInOrder)
{
    // Layers are given back one step at a time. The notice in 7 disables both 6 and 3, closing it
    // frees 6, and 3 waits until the dialog in 6 has closed too.
    m_mgr->OpenDialogScreen("Dlg\\A.xml", true);
    m_mgr->OpenNoticeScreen("Notice\\N.xml", true);
    EXPECT_EQ(ChildCount(L(7)), 1); // no notice background while the dialog has one
    EXPECT_TRUE(L(6)->IsDisabled());
    EXPECT_TRUE(L(3)->IsDisabled());
    EXPECT_EQ(L(7)->m_depth, 7000);

    m_mgr->CloseNotice();
    EXPECT_FALSE(L(6)->IsDisabled());
    EXPECT_TRUE(L(3)->IsDisabled()); // a dialog is still open in layer 6
    m_mgr->CloseDialogScreen();
    EXPECT_FALSE(L(3)->IsDisabled());
}

TEST_F(DialogsTest, NoticeAloneHasItsNamedBackground)
{
    // The flag decides whether the screen is disabled, not whether there is a background: with
    // false, layer 3 stays enabled and the notice still gets its Notice_BG.
    m_mgr->OpenNoticeScreen("Notice\\N.xml", false);
    ASSERT_EQ(ChildCount(L(7)), 2);
    EXPECT_EQ(L(7)->m_firstChild->m_name, "Notice_BG");
    EXPECT_FALSE(L(3)->IsDisabled());
    m_mgr->ShowNoticeBackground(false);
    EXPECT_FALSE(L(7)->m_firstChild->IsVisible());
    // Closing the dialog screen while a notice is open leaves the screen disabled state alone.
    L(3)->SetEnable(false);
    m_mgr->CloseDialogScreen();
    EXPECT_TRUE(L(3)->IsDisabled());
    // Closing the last open notice enables layer 3 even though it was disabled by hand above, not
    // by the notice.
    m_mgr->CloseNotice();
    EXPECT_FALSE(L(3)->IsDisabled());
}

TEST_F(DialogsTest, TopScreenAndPasswordScreen)
{
    Layout("Quit\\Q.xml", "quit");
    m_mgr->OpenTopScreen("Quit\\Q.xml");
    // One child is the layout's control, the other is added by the manager.
    EXPECT_EQ(ChildCount(L(15)), 2);
    EXPECT_EQ(L(15)->m_depth, 15000);
    m_mgr->CloseTopScreen();
    EXPECT_EQ(ChildCount(L(15)), 0);

    Layout("Pwd\\P.xml", "pwd");
    m_mgr->OpenPasswordScreen("Pwd\\P.xml");
    // The password screen disables layer 0, whereas dialogs and notices disable layer 3.
    EXPECT_TRUE(L(0)->IsDisabled());
    EXPECT_EQ(L(14)->m_depth, 14000);
    m_mgr->ClosePasswordScreen();
    EXPECT_FALSE(L(0)->IsDisabled());
    EXPECT_EQ(ChildCount(L(14)), 0);
}

// Pointers to the open and close methods let one loop drive five layers that share the same
// signatures.
struct SLayerCase {
    void (CQelUIMgr::*open)(const char*);
    void (CQelUIMgr::*close)();
    int layer;
};

TEST_F(DialogsTest, ModalLayersOpenWithTheirDepthAndCloseEmpty)
{
    const SLayerCase cases[] = {
        {&CQelUIMgr::OpenIdleCheckScreen, &CQelUIMgr::CloseIdleCheckScreen, 13},
        {&CQelUIMgr::OpenSuperCallScreen, &CQelUIMgr::CloseSuperCallScreen, 12},
        {&CQelUIMgr::OpenPlayTimeScreen, &CQelUIMgr::ClosePlayTimeScreen, 11},
        {&CQelUIMgr::OpenRankRewardScreen, &CQelUIMgr::CloseRankRewardScreen, 5},
        {&CQelUIMgr::OpenSpeakerScreen, &CQelUIMgr::CloseSpeakerScreen, 4},
    };
    for (const SLayerCase& c : cases) {
        (m_mgr.get()->*c.open)("Dlg\\A.xml");
        // These layers get the layout's control and nothing more, no background or catcher.
        EXPECT_EQ(ChildCount(L(c.layer)), 1) << c.layer;
        EXPECT_EQ(L(c.layer)->m_depth, c.layer * 1000) << c.layer;
        (m_mgr.get()->*c.close)();
        EXPECT_EQ(ChildCount(L(c.layer)), 0) << c.layer;
    }
}

TEST_F(DialogsTest, EscapeClosesTheMostRecentLayer6Dialog)
{
    Layout("Lobby\\QelLobby.xml", "lobby");
    m_mgr->LoadScreen("Lobby\\QelLobby.xml");
    // The records are declared before the dialogs because a dialog's destructor still writes to
    // its record.
    SDialogRecord first, second;
    CFakeDialog a(&first), b(&second);
    // The stack holds plain pointers and does not delete them, so dialogs living on the test's own
    // stack can be pushed. They have to be off it again before the test returns.
    m_mgr->PushDialog(&a);
    m_mgr->OpenDialogScreen("Dlg\\A.xml", false);
    m_mgr->PushDialog(&b);
    m_mgr->OpenDialogScreen("Dlg\\B.xml", false);

    // Escape calls Close on the top dialog but does not pop it. The fake just sets a flag, so b is
    // still on the stack when a is removed below.
    m_mgr->OnInput(Event(INPUT_KEY_UP, CQelUIMgr::kKeyEscape));
    EXPECT_EQ(second.closes, 1);
    EXPECT_EQ(first.closes, 0);

    // The first dialog closes out of order: it leaves the stack, the second stays on top.
    m_mgr->RemoveDialog(&a);
    ASSERT_EQ(m_mgr->GetDialogStack().size(), 1u);
    EXPECT_EQ(m_mgr->GetDialogStack().back(), &b);
    m_mgr->PopDialog();
    EXPECT_TRUE(m_mgr->GetDialogStack().empty());
    // Popping an empty stack is accepted.
    m_mgr->PopDialog();
}

TEST_F(DialogsTest, EscapeOnTheNoticeDoesNothingAndOnThePasswordClosesIt)
{
    Layout("Lobby\\QelLobby.xml", "lobby");
    m_mgr->LoadScreen("Lobby\\QelLobby.xml");
    SDialogRecord dlg, pwd;
    m_mgr->PushDialog(new CFakeDialog(&dlg));
    m_mgr->OpenDialogScreen("Dlg\\A.xml", false);
    m_mgr->OpenNoticeScreen("Notice\\N.xml", false);
    // The notice in layer 7 is the top modal layer and takes the Escape, so the dialog in layer 6
    // is not asked to close.
    m_mgr->OnInput(Event(INPUT_KEY_UP, CQelUIMgr::kKeyEscape));
    EXPECT_EQ(dlg.closes, 0);
    EXPECT_EQ(m_mgr->GetTopModalLayer(), 7);
    m_mgr->CloseNotice();

    m_mgr->DialogMakers().password = [&] { return new CFakeDialog(&pwd); };
    // The maker builds the dialog, but the fake opens no screen of its own. The test opens layer
    // 14 itself so that Escape has a password layer to act on.
    m_mgr->ShowPasswordDlg();
    Layout("Pwd\\P.xml", "pwd");
    m_mgr->OpenPasswordScreen("Pwd\\P.xml");
    m_mgr->OnInput(Event(INPUT_KEY_UP, CQelUIMgr::kKeyEscape));
    EXPECT_EQ(pwd.closes, 1);
    EXPECT_EQ(dlg.closes, 0);

    // The stack does not own this dialog, so the test that allocated it deletes it.
    delete m_mgr->GetDialogStack().back();
    // TearDown would come too late: pwd is a local, and the password dialog's destructor writes to
    // it.
    m_mgr.reset(); // deletes the password dialog while its record lives
}

// ---- Owned dialogs

// A notice that writes down what the UI manager passes on to it.
class CForwardLog : public CFakeDialog {
public:
    CForwardLog(SDialogRecord* record, std::vector<std::string>* log) : CFakeDialog(record), m_log(log) {}
    void ShowItemNotice(int32_t id, const char* t) override { Add("item", id, t); }
    void ShowObtainedNotice(int32_t id, const char* n, int16_t f, int16_t c) override { Add("obtained", id, n, f, c); }
    void ShowDressNotice(int32_t id, const char* t) override { Add("dress", id, t); }
    void ShowCheckWhereNotice(int32_t id) override { Add("where", id); }
    void ShowAwardNotice(int32_t id, const char* n, uint8_t f, uint8_t c) override { Add("award", id, n, f, c); }
    void ShowMailNotice(int32_t id, const char* n, int16_t f) override { Add("mail", id, n, f); }
    void SetPicture(int32_t v) override { Add("picture", v); }
    void SetBadge(uint8_t n) override { Add("badge", n); }
    void ShowDiscountCoupon(uint16_t v) override { Add("coupon", v); }
    void ShowCouponRules(int32_t v) override { Add("rules", v); }

private:
    // Builds "what id text b c". Calls without a text leave two spaces, as in "picture 3  0 0".
    // The int parameters make byte values appear as numbers, not characters, and text must not be
    // null because it is appended to a string.
    void Add(const char* what, int a, const char* text = "", int b = 0, int c = 0)
    {
        m_log->push_back(std::string(what) + " " + std::to_string(a) + " " + text + " " + std::to_string(b) + " " +
                         std::to_string(c));
    }
    // Belongs to the test and is shared by the plain and the extended notice.
    std::vector<std::string>* m_log;
};

TEST_F(DialogsTest, NoticeFormsAndForwardersReachTheNoticeOnScreen)
{
    std::vector<std::string> log;
    SDialogRecord plain, extended;
    std::vector<int> madeEx;
    m_mgr->DialogMakers().notice = [&](int, int, int, int) -> IUINoticeDlg* { return new CForwardLog(&plain, &log); };
    m_mgr->DialogMakers().noticeEx = [&](int kind, int value, uint8_t a, uint8_t b, uint8_t c) -> IUINoticeDlg* {
        // Keeps the arguments to show that the manager hands them to the maker in order and
        // unchanged.
        madeEx = {kind, value, a, b, c};
        return new CForwardLog(&extended, &log);
    };
    // Without a notice on screen nothing is passed on.
    m_mgr->ShowItemNotice(1, "x");
    m_mgr->SetNoticeBadge(2);
    EXPECT_TRUE(log.empty());

    m_mgr->ShowNotice(9, 0, 0, 0);
    // The second form replaces the notice on screen, deleting the first.
    m_mgr->ShowNoticeEx(11, 4, 0, 0, 0);
    EXPECT_TRUE(plain.deleted);
    EXPECT_EQ(madeEx, (std::vector<int>{11, 4, 0, 0, 0}));
    m_mgr->ShowItemNotice(101218, "book");
    // 300 does not fit in a byte, so this also shows that the count passes through at full width.
    m_mgr->ShowObtainedNotice(100906, "box", 1, 300);
    m_mgr->ShowDressNotice(120001, "coat");
    m_mgr->ShowCheckWhereNotice(1120001);
    m_mgr->ShowAwardNotice(100966, "ring", 1, 46);
    m_mgr->ShowMailNotice(100967, "bag", 0);
    m_mgr->SetNoticePicture(3);
    m_mgr->SetNoticeBadge(7);
    m_mgr->ShowDiscountCoupon(190);
    m_mgr->ShowCouponRules(15);
    m_mgr->ShowItemNotice(5, nullptr); // a missing text passes on as empty
    EXPECT_EQ(log, (std::vector<std::string>{
                       "item 101218 book 0 0", "obtained 100906 box 1 300", "dress 120001 coat 0 0",
                       "where 1120001  0 0", "award 100966 ring 1 46", "mail 100967 bag 0 0", "picture 3  0 0",
                       "badge 7  0 0", "coupon 190  0 0", "rules 15  0 0", "item 5  0 0"}));
    // Without a maker of the second form, it only drops the notice on screen.
    m_mgr->DialogMakers().noticeEx = nullptr;
    m_mgr->ShowNoticeEx(11, 1, 0, 0, 0);
    EXPECT_TRUE(extended.deleted);
    EXPECT_EQ(m_mgr->GetNoticeDlg(), nullptr);
}

TEST_F(DialogsTest, NoticeReportingClosedIsRemovedInTheSameFrame)
{
    SDialogRecord first, second;
    // The kind picks the record, so the two notices of this test can be told apart.
    m_mgr->DialogMakers().notice = [&](int kind, int, int, int) -> IUINoticeDlg* {
        return new CFakeDialog(kind == 0 ? &first : &second);
    };
    m_mgr->ShowNotice(0, 1, 0, 0);
    // A plain text goes through as it is, percent signs included. SetNoticeTextF formats once: 3
    // and "%n" give "3 / %n", and the inserted "%n" is not read as a format.
    m_mgr->SetNoticeText("%s%n");
    EXPECT_EQ(first.text, "%s%n");
    m_mgr->SetNoticeTextF("%d / %s", 3, "%n");
    EXPECT_EQ(first.text, "3 / %n");

    // A new notice deletes the held one first.
    m_mgr->ShowNotice(1, 1, 0, 0);
    EXPECT_TRUE(first.deleted);
    m_mgr->Update();
    EXPECT_EQ(second.runs, 1);
    EXPECT_FALSE(second.deleted);

    m_mgr->OpenNoticeScreen("Notice\\N.xml", true);
    // The flag is set without calling Close, as if the dialog had ended by itself. The next Update
    // still runs it once, hence two runs, then deletes it, empties layer 7 and enables layer 3.
    static_cast<CFakeDialog*>(m_mgr->GetNoticeDlg())->closed = true;
    m_mgr->Update();
    EXPECT_EQ(second.runs, 2);
    EXPECT_TRUE(second.deleted);
    EXPECT_EQ(m_mgr->GetNoticeDlg(), nullptr);
    EXPECT_EQ(ChildCount(L(7)), 0);
    EXPECT_FALSE(L(3)->IsDisabled());
    // Forwarders accept a missing dialog.
    m_mgr->SetNoticeText("x");
    m_mgr->CloseNoticeNow();
}

TEST_F(DialogsTest, DialogClosingItselfDuringItsFrameIsDeletedAfterIt)
{
    SDialogRecord rec;
    m_mgr->DialogMakers().notice = [&](int, int, int, int) -> IUINoticeDlg* { return new CFakeDialog(&rec); };
    m_mgr->ShowNotice(0, 0, 0, 0);
    auto* dlg = static_cast<CFakeDialog*>(m_mgr->GetNoticeDlg());
    // Runs from inside the dialog's own Run. Deleting the dialog at this point would destroy the
    // function being executed, so the manager has to hold the deletion back until Run returns.
    // After Update, dlg must no longer be used.
    dlg->onRun = [&] {
        m_mgr->CloseNoticeNow();
        EXPECT_FALSE(rec.deleted); // still running
    };
    m_mgr->Update();
    EXPECT_TRUE(rec.deleted);
    EXPECT_EQ(m_mgr->GetNoticeDlg(), nullptr);
}

TEST_F(DialogsTest, OwnedDialogsCloseThroughTheirLayers)
{
    SDialogRecord play, speaker, reward, pwd;
    IUIDialog* detached = nullptr;
    auto& makers = m_mgr->DialogMakers();
    makers.playTime = [&](const char* text) {
        play.text = text;
        return new CFakeDialog(&play);
    };
    makers.speaker = [&] { return new CFakeDialog(&speaker); };
    makers.rankReward = [&] { return new CFakeDialog(&reward); };
    makers.password = [&] { return new CFakeDialog(&pwd); };
    // Called with the speaker dialog when the manager lets go of it, so that others can drop their
    // pointer.
    makers.detachSpeaker = [&](IUIDialog* d) { detached = d; };

    m_mgr->ShowPlayTimeNotice("%s played");
    EXPECT_EQ(play.text, "%s played");
    m_mgr->ShowSpeakerDlg();
    m_mgr->ShowRankRewardDlg();
    m_mgr->ShowPasswordDlg();
    // The fakes open no screens, so their layers are filled by hand to give the closing something
    // to empty.
    m_mgr->OpenPlayTimeScreen("Dlg\\A.xml");
    m_mgr->OpenSpeakerScreen("Dlg\\A.xml");
    m_mgr->OpenRankRewardScreen("Dlg\\A.xml");
    m_mgr->OpenPasswordScreen("Dlg\\A.xml");
    // Kept now because GetSpeakerDlg returns null after Update. From then on the pointer is
    // compared but not followed.
    IUIDialog* speakerDlg = m_mgr->GetSpeakerDlg();
    for (IUIDialog* d : {m_mgr->GetPlayTimeDlg(), speakerDlg, m_mgr->GetRankRewardDlg(), m_mgr->GetPasswordDlg()})
        static_cast<CFakeDialog*>(d)->closed = true;

    m_mgr->Update();
    // A dialog already marked closed still gets its one run in this frame before it is deleted.
    for (const SDialogRecord* r : {&play, &speaker, &reward, &pwd}) {
        EXPECT_EQ(r->runs, 1);
        EXPECT_TRUE(r->deleted);
    }
    EXPECT_EQ(detached, speakerDlg);
    // Speaker, rank reward, play time and password, in that order.
    for (int n : {4, 5, 11, 14})
        EXPECT_EQ(ChildCount(L(n)), 0) << n;
    EXPECT_FALSE(L(0)->IsDisabled());
    EXPECT_EQ(m_mgr->GetSpeakerDlg(), nullptr);
}

TEST_F(DialogsTest, StateChangeResetsTheDialogLayers)
{
    // What the state manager asks at every change.
    IStateUiHooks* hooks = m_mgr.get();
    EXPECT_EQ(GetStateServices().ui, hooks); // the manager fills the state machine's entry
    m_mgr->OpenDialogScreen("Dlg\\A.xml", false);
    m_mgr->CreatePopMenu("Dlg\\B.xml");
    hooks->ResetLayers();
    // Null paths are valid here and must add no controls; the counts at the end are taken after
    // the whole sequence.
    hooks->OpenDialogScreen(nullptr, false);
    hooks->CreatePopMenu(nullptr);
    hooks->CloseSpeakerScreen();
    EXPECT_EQ(ChildCount(L(6)), 0);
    EXPECT_EQ(ChildCount(L(8)), 0);
}

} // namespace

namespace {

// A control's handler closes the dialog screen it belongs to while the layers are being walked:
// the controls stay alive until the walk is over, then they are deleted.
class CCloser : public CLogCtl {
public:
    using CLogCtl::CLogCtl;
    // Raises the handler first, then goes on to use its own name and log pointer. If the handler's
    // CloseDialogScreen deleted the control at once, that second step would read freed memory.
    bool OnInput(const SInputEvent& e) override
    {
        Raise(Ctl2D::kOnKeyUp, e.nParam);
        return CLogCtl::OnInput(e); // still inside this control after its handler ran
    }
};

TEST_F(DialogsTest, ClosingTheScreenFromItsOwnHandlerDuringTheWalkIsSafe)
{
    // Layout adds a single plain control, so this tree is built by hand: a closing button with a
    // child that shows whether the walk continues.
    m_loader->layouts["Dlg\\Close.xml"] = [this](Ctl2D::CCtlBase* root) {
        auto* button = new CCloser("close", &m_log);
        button->AddHandler(Ctl2D::kOnKeyUp, Ctl2D::MakeDelegate(m_mgr.get(), &CQelUIMgr::CloseDialogScreen));
        button->AddChild(new CLogCtl("child", &m_log));
        root->AddChild(button);
        return true;
    };
    m_mgr->OpenDialogScreen("Dlg\\Close.xml", true);
    m_mgr->OnInput(Event(INPUT_KEY_UP, 0x1C));
    EXPECT_EQ(ChildCount(L(6)), 0);
    EXPECT_FALSE(L(3)->IsDisabled());
    // The walk went on into the closed screen's controls before they were deleted.
    EXPECT_EQ(m_log, "close child ");
}

} // namespace
