// The notice box on our own layout: what each kind shows, the result code of each button, Esc on
// the three closing buttons, the text from the next frame on, the inactive waiting notice, the
// repair text's command, replacement inside a listener, the storage offers and the coupon rates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/edit/EditBoxList.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeKinds.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "net/Msg.h"
#include "platform/Window.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "support/starter/LoginLayouts.h"
#include "support/TempCwd.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace {

// Notice boxes are opened through a real UI manager on the login layouts, while requests land in
// the fake handler's m_sent. Boxes and controls are looked up again for each check, because a
// later ShowNotice replaces the box and a pointer kept from before would point at the old one.
class NoticeBox : public ::testing::Test {
protected:
    // The layouts are on disk before the UI manager is built, and the notice makers go in after
    // Initialize and before the first ShowNotice, which needs them to build a box.
    void SetUp() override
    {
        SaveStartDirectory();
        Ctl2D::SetEditHostWindow(&m_window);
        // The instance takes this pointer and deletes it, so m_net is a borrowed view that must
        // not be used after m_instance is reset.
        m_net = new CFakeNetHandler;
        m_instance = std::make_unique<CInstanceMgr>(nullptr, CreateLocalTime(), m_net);
        testsupport::WriteLoginLayouts(m_cwd.Path());
        m_ui = std::make_unique<CQelUIMgr>();
        m_ui->Initialize();
        InstallNoticeMakers(m_ui->DialogMakers());
        // The pending command is static and outlives a test. Zeroing it here means that the 15 in
        // the repair test can come from that test's own click alone.
        CStateMgr::PendingCommand() = 0;
    }
    // The UI manager goes down while the instance still exists. The package, the edit host window,
    // the state services and the pending command are process-wide, so they are put back for the
    // next test.
    void TearDown() override
    {
        m_ui->Shutdown();
        m_ui.reset();
        m_instance.reset();
        ResetCurrentPackage();
        Ctl2D::SetEditHostWindow(nullptr);
        GetStateServices() = CStateServices{};
        CStateMgr::PendingCommand() = 0;
    }
    CNoticeDlg* Notice() const { return dynamic_cast<CNoticeDlg*>(m_ui->GetNoticeDlg()); }
    Ctl2D::CCtlBase* Ctl(const char* name) const { return m_ui->FindRegisteredCtl(name); }
    // An unknown name counts as hidden, so a false result does not tell a missing control from an
    // invisible one.
    bool Shown(const char* name) const
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        return c && c->IsVisible();
    }
    // Raises the click event on the control itself, with no mouse position involved, so a button
    // can be tested wherever the layout puts it. The pointer is cast to ICtlInput before it
    // becomes an integer, because the address of a base part can differ from the address of the
    // whole control.
    void Click(const char* name)
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        // A fatal assertion leaves this helper, not the calling test, so the caller runs on and
        // fails again at its next check.
        ASSERT_NE(c, nullptr) << name;
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    }
    // The arguments differ from Click: the key comes first and the control goes in the last place,
    // where a click passes it in the middle.
    void KeyUp(const char* name, uint32_t key)
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        c->Raise(Ctl2D::kOnKeyUp, key, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)));
    }
    std::string LabelText(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "<none>";
    }
    // Puts a new, empty vector in m_codes and registers a listener that appends to it. The
    // listener shares ownership, so a code reported after the test has called Listen again still
    // goes to a live vector, the older one.
    std::vector<int> Listen()
    {
        auto codes = std::make_shared<std::vector<int>>();
        m_codes = codes;
        Notice()->AddListener([codes](int code) { codes->push_back(code); });
        return {};
    }

    CTempCwd m_cwd;
    plat::Window m_window;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    std::shared_ptr<std::vector<int>> m_codes;
};

// Checks the whole set of buttons and windows for each kind, hidden ones included. The boxes
// follow one another without being closed, so a control left visible by the kind before would fail
// here too.
TEST_F(NoticeBox, EachKindShowsItsButtonsOrWindow)
{
    struct Case {
        int kind;
        std::vector<const char*> shown;
    };
    // A row lists everything that may be visible. For kind 3 that is the frame, OK and Cancel, so
    // a visible Dialog-Close would be an error.
    const Case cases[] = {
        {1, {"NoticeDlg", "Dialog-Close"}},
        {2, {"NoticeDlg", "Dialog-OK"}},
        {3, {"NoticeDlg", "Dialog-OK", "Dialog-Cancel"}},
        {4, {"NoticeDlg", "Dialog-Open", "Dialog-Close1"}},
        {5, {"NoticeDlg", "Dialog-Create", "Dialog-Cancel"}},
        {6, {"NoticeDlg", "Dialog-Yes", "Dialog-No"}},
        {7, {"NoticeDlg", "Dialog-Accept", "Dialog-Refuse"}},
        {8, {"GamingNoticeDlg"}},
        {9, {"openbaoxiang"}},
        {10, {"awardbaoxiang"}},
        {11, {"badgeexchange"}},
        {12, {"NewYearFubi"}},
        {13, {"NoticeDlg", "Dialog-No"}},
        {14, {"windegree"}},
        {15, {"winUpgrate"}},
        {16, {"winRebate"}},
        {17, {"ClothAndItemExpend", "BtnClothExpend"}},
        {18, {"ClothAndItemExpend", "BtnItemExpend"}},
        {19, {"winlianjin"}},
    };
    std::vector<std::string> all(std::begin(notice::kButtons), std::end(notice::kButtons));
    all.insert(all.end(), std::begin(notice::kWindows), std::end(notice::kWindows));
    // Kinds 17 and 18 share the window ClothAndItemExpend and differ just in the button, so both
    // buttons join the list to tell them apart.
    all.insert(all.end(), {"NoticeDlg", "BtnClothExpend", "BtnItemExpend"});
    for (const Case& c : cases) {
        m_ui->ShowNotice(c.kind, 1, 0, 1);
        ASSERT_NE(Notice(), nullptr) << c.kind;
        for (const std::string& name : all) {
            bool expected = false;
            for (const char* s : c.shown)
                expected = expected || name == s;
            EXPECT_EQ(Shown(name.c_str()), expected) << "kind " << c.kind << " control " << name;
        }
    }
}

// A fresh box and a fresh listener per row make the count exact: one click must report one code,
// not zero and not two.
TEST_F(NoticeBox, ButtonsAnswerTheirCodes)
{
    // Several buttons share a code: Yes, Open and Create all answer 3, No and Close1 answer 4, and
    // the plain closing buttons answer 0. The listener therefore learns the answer, not the
    // button's name.
    const struct {
        int kind;
        const char* button;
        int code;
    } cases[] = {
        {2, "Dialog-OK", 1},     {3, "Dialog-Cancel", 2}, {6, "Dialog-Yes", 3},   {4, "Dialog-Open", 3},
        {5, "Dialog-Create", 3}, {6, "Dialog-No", 4},     {4, "Dialog-Close1", 4}, {7, "Dialog-Accept", 5},
        {7, "Dialog-Refuse", 6}, {1, "Dialog-Close", 0},  {8, "Gaming-Close", 0}, {9, "closebaoxiang", 0},
        {10, "closegetbaoxiang", 0}, {10, "BtnClose", 0}, {12, "closefubi", 0},  {14, "closedegree", 0},
        {15, "Bnt_OK_Upgrate", 0}, {16, "Bnt_OK_Rebate", 0}, {11, "closebadgeexchange", 0}, {19, "bt_lianjin", 0},
    };
    for (const auto& c : cases) {
        m_ui->ShowNotice(c.kind, 1, 0, 1);
        Listen();
        Click(c.button);
        ASSERT_EQ(m_codes->size(), 1u) << c.button;
        EXPECT_EQ((*m_codes)[0], c.code) << c.button;
        EXPECT_TRUE(Notice()->IsClosed() || !Notice()->IsSilent()) << c.button;
    }
}

TEST_F(NoticeBox, EscapeReleasedOnTheClosingButtons)
{
    const struct {
        int kind;
        const char* button;
        int code;
    } cases[] = {{3, "Dialog-Cancel", 2}, {6, "Dialog-No", 4}, {1, "Dialog-Close", 0}};
    for (const auto& c : cases) {
        m_ui->ShowNotice(c.kind, 1, 0, 1);
        Listen();
        KeyUp(c.button, 28); // Enter does nothing
        EXPECT_TRUE(m_codes->empty());
        KeyUp(c.button, CQelUIMgr::kKeyEscape);
        ASSERT_EQ(m_codes->size(), 1u);
        EXPECT_EQ((*m_codes)[0], c.code);
    }
}

// Kind 0 has no answer to give: the box is up, silent and inactive. Text set on it is held back
// until the next Update, so the label is still empty directly after SetNoticeText.
TEST_F(NoticeBox, WaitingNoticeIgnoresClicksAndTextComesNextFrame)
{
    m_ui->ShowNotice(0, 1, 0, 0);
    CNoticeDlg* box = Notice();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsInactive());
    EXPECT_TRUE(box->IsSilent());
    EXPECT_TRUE(Shown("NoticeDlg"));
    EXPECT_TRUE(Shown("Button_NULL"));
    m_ui->SetNoticeText("登录中……");
    EXPECT_EQ(LabelText("State-Label"), "");
    m_ui->Update();
    EXPECT_EQ(LabelText("State-Label"), "登录中……");
    Listen();
    // OK is made visible by hand, so that the missing code can be put down to the inactive box and
    // not to a hidden button.
    Ctl("Dialog-OK")->SetVisible(true);
    Click("Dialog-OK");
    EXPECT_TRUE(m_codes->empty());
    EXPECT_FALSE(box->IsClosed());
    // Without the visible byte the frame stays hidden.
    m_ui->ShowNotice(0, 0, 0, 0);
    EXPECT_FALSE(Shown("NoticeDlg"));
}

// The limit lies between 20 and 21: 20 keeps its own number and stays active, while 21 is turned
// into 0.
TEST_F(NoticeBox, KindsAboveTwentyBehaveAsZeroAndSoundsFollowTheKind)
{
    m_ui->ShowNotice(21, 1, 0, 0);
    EXPECT_EQ(Notice()->GetKind(), 0);
    m_ui->ShowNotice(20, 1, 0, 0);
    EXPECT_EQ(Notice()->GetKind(), 20);
    EXPECT_FALSE(Notice()->IsInactive());
    m_ui->ShowNotice(14, 1, 0, 0);
    EXPECT_EQ(Notice()->GetSoundId(), CDlgBase::kSoundOpen);
    m_ui->ShowNotice(1, 1, 0, 0);
    EXPECT_EQ(Notice()->GetSoundId(), CDlgBase::kSoundAlt);
}

// Replacing a box is not an answer. The first box's listener must stay silent, or its owner would
// act on a choice that the player did not make.
TEST_F(NoticeBox, SecondNoticeDeletesTheFirstWithoutCallingItsListeners)
{
    m_ui->ShowNotice(2, 1, 0, 1);
    Listen();
    // Listen puts a new vector into m_codes, so the first one is kept here to be checked at the
    // end.
    auto first = m_codes;
    m_ui->ShowNotice(1, 1, 0, 1);
    Listen();
    Click("Dialog-Close");
    EXPECT_TRUE(first->empty());
    EXPECT_EQ(*m_codes, std::vector<int>{0});
}

// The first listener opens a new box while the old one is still going through its listeners. The
// old box must live until that walk ends: the second listener still has to run, which gives 3 and
// then 3 + 10 = 13. The text set inside the listener belongs to the new box.
TEST_F(NoticeBox, ListenerMayReplaceItsOwnNotice)
{
    m_ui->ShowNotice(6, 1, 0, 1);
    CNoticeDlg* first = Notice();
    std::vector<int> seen;
    first->AddListener([&](int code) {
        seen.push_back(code);
        m_ui->ShowNotice(1, 1, 0, 1);
        m_ui->SetNoticeText("next");
    });
    first->AddListener([&](int code) { seen.push_back(code + 10); });
    Click("Dialog-Yes");
    EXPECT_EQ(seen, (std::vector<int>{3, 13}));
    ASSERT_NE(Notice(), nullptr);
    // The old pointer is compared and not followed, since its box may already be deleted.
    EXPECT_NE(Notice(), first);
    m_ui->Update();
    EXPECT_EQ(LabelText("State-Label"), "next");
}

// The text itself selects the action: the same kind 2 box with another text leaves no such
// command. The command is left pending in the state manager for later, not carried out by the
// click.
TEST_F(NoticeBox, RepairTextLeavesCommandFifteen)
{
    m_ui->ShowNotice(2, 1, 0, 1);
    m_ui->SetNoticeText(CNoticeDlg::kRepairText);
    Click("Dialog-OK");
    EXPECT_EQ(CStateMgr::PendingCommand(), 15);
}

TEST_F(NoticeBox, ClosedNoticeIsDroppedByTheFrame)
{
    m_ui->ShowNotice(2, 1, 0, 1);
    Click("Dialog-OK");
    // Closing may take a few frames. The limit of three makes a box that stays fail the test
    // instead of looping for ever.
    for (int i = 0; i < 3 && m_ui->GetNoticeDlg(); ++i)
        m_ui->Update();
    EXPECT_EQ(m_ui->GetNoticeDlg(), nullptr);
    // The box's controls must be gone from the layer too, not just the manager's pointer to it.
    EXPECT_EQ(m_ui->GetLayer(7)->m_firstChild, nullptr);
}

// Two clicks give three messages in order: the wardrobe request, then the bag request followed by
// message 2000 with an empty body.
TEST_F(NoticeBox, StorageOffersSendTheirRequests)
{
    m_ui->ShowNotice(17, 1, 0, 1);
    Click("BtnClothExpend");
    m_ui->ShowNotice(18, 1, 0, 1);
    Click("BtnItemExpend");
    ASSERT_EQ(m_net->m_sent.size(), 3u);
    // Both bodies are four bytes, low byte first: C8 is 200, and 90 01 is 0x0190, which is 400.
    const std::vector<uint8_t> wardrobe = {0xC8, 0, 0, 0}, bag = {0x90, 0x01, 0, 0};
    EXPECT_EQ(m_net->m_sent[0].GetID(), 7008);
    EXPECT_EQ(std::vector<uint8_t>(m_net->m_sent[0].GetBody(), m_net->m_sent[0].GetBody() + m_net->m_sent[0].GetBodySize()), wardrobe);
    EXPECT_EQ(m_net->m_sent[1].GetID(), 7008);
    EXPECT_EQ(std::vector<uint8_t>(m_net->m_sent[1].GetBody(), m_net->m_sent[1].GetBody() + m_net->m_sent[1].GetBodySize()), bag);
    EXPECT_EQ(m_net->m_sent[2].GetID(), 2000);
    EXPECT_EQ(m_net->m_sent[2].GetBodySize(), 0u);
    EXPECT_EQ(LabelText("ExpendExplain"), "您的道具栏已满，请扩充");
}

TEST_F(NoticeBox, AwardTexts)
{
    // The badge index counts from zero while the text counts from one, so 2 is shown as badge 3.
    m_ui->ShowNoticeEx(11, 2, 1, 0, 1);
    EXPECT_EQ(LabelText("ExchangeResult"), "成功获得第3种徽章");
    m_ui->ShowNotice(10, 1, 0, 1);
    // The third argument picks the words between the item and the amount, and the amount, 30 or 7,
    // is printed as it was given.
    m_ui->ShowObtainedNotice(5, "花", 0, 30);
    EXPECT_EQ(LabelText("AwardText"), "您已获得花以及G币30");
    m_ui->ShowObtainedNotice(5, "花", 1, 7);
    EXPECT_EQ(LabelText("AwardText"), "您已获得花道具G币7");
    m_ui->ShowNotice(19, 1, 0, 1);
    // The last argument is not printed: 31 appears as 10 pieces and 2 as 7 days, so it is turned
    // into an amount first. The flag before it picks pieces or days.
    m_ui->ShowAwardNotice(1, "翅膀", 1, 31);
    EXPECT_EQ(LabelText("text1"), "恭喜您获得翅膀10个请到邮箱查收");
    m_ui->ShowAwardNotice(1, "翅膀", 0, 2);
    EXPECT_EQ(LabelText("text1"), "恭喜您获得翅膀7天请到邮箱查收");
    m_ui->ShowNotice(12, 1, 0, 1);
    m_ui->ShowMailNotice(1, "帽子", 0);
    EXPECT_EQ(LabelText("FubiAwardText"), "请查看邮件保存");
    m_ui->ShowNotice(9, 1, 0, 1);
    m_ui->ShowCheckWhereNotice(101218);
    EXPECT_EQ(LabelText("title"), "请到道具包查看");
    EXPECT_EQ(LabelText("Gaming-ItemName0"), "成功获得道具");
    EXPECT_EQ(LabelText("Gaming-ItemName2"), "请至短信收件箱查收");
}

// Bands are checked at both ends. From 11 on, each ten values cost one tenth: 95 - (value - 11) /
// 10 in whole numbers gives 95 for 20, 94 for 21 and 95 - 17 = 78 for 190. Values 2 to 10 give 40,
// and 0, 1 and everything tried above 190 give 0, which means no coupon.
TEST_F(NoticeBox, CouponRates)
{
    const struct {
        uint16_t value;
        int tenths;
    } cases[] = {{0, 0}, {1, 0}, {2, 40}, {10, 40}, {11, 95}, {20, 95}, {21, 94}, {30, 94}, {31, 93},
                 {100, 87}, {101, 86}, {181, 78}, {190, 78}, {191, 0}, {65535, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(notice::CouponRateTenths(c.value), c.tenths) << c.value;

    m_ui->ShowNotice(15, 1, 0, 1);
    m_ui->ShowDiscountCoupon(190);
    // Searching backwards from position 0 can match at the start alone, so this is a test of how
    // the text begins; 78 tenths are written as 7.8.
    EXPECT_EQ(LabelText("LB_Content_Upgrate").rfind("为答谢你的努力，Quorin商城为您提供一次7.8折购物优惠。\r\n", 0), 0u);
    m_ui->ShowNotice(16, 1, 0, 1);
    m_ui->ShowDiscountCoupon(10);
    EXPECT_NE(LabelText("LB_Content_Rebate").find("一次4.0折"), std::string::npos);
    // The rate for 191 is 0, so the call changes nothing and the text written for 10 stays.
    m_ui->ShowDiscountCoupon(191);
    EXPECT_NE(LabelText("LB_Content_Rebate").find("一次4.0折"), std::string::npos);
    m_ui->ShowNotice(2, 1, 0, 1);
    m_ui->ShowDiscountCoupon(11); // another kind: nothing
    EXPECT_EQ(LabelText("LB_Content_Upgrate"), "");
}

} // namespace
