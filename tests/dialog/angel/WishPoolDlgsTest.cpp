// The wish pool's dialogs on their starter layouts, through the mouse on the UI manager and the
// server's bytes written by hand: the pool's entrance (the angel choice, the ways on, the levels),
// the angel dialog (hearts, wishing, the result notices) and the two paged lists.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "2DControl/CtlTipWindow.h"
#include "2DControl/TestCtl.h"
#include "2DControl/buttons/CtlComboBox.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemCatalog.h"
#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/DlgChain.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "dialog/angel/WishPoolHost.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "support/starter/PlayZoneStarter.h"
#include "system/input/InputEvent.h"
#include "system/services/DlgNav.h"

namespace WishPoolDlgsTest {

using Bytes = std::vector<uint8_t>;

void U8(Bytes& b, int v) { b.push_back(uint8_t(v)); }
// Writes four bytes, low byte first. Shifting an unsigned value keeps negative numbers well
// defined: -2 becomes FE FF FF FF.
void I32(Bytes& b, int64_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}
using PlayerInfoTest::Str;

// The body of message 57001 in reading order, 19 bytes in all. The leading zero is the result,
// where another value means failure. The light angel comes before the dark one, each as a level
// byte and a four-byte devotion.
Bytes AngelInfo(int light, int32_t lightDevotion, int dark, int32_t darkDevotion, int32_t bouquets, int mode)
{
    Bytes b;
    I32(b, 0);
    U8(b, light);
    I32(b, lightDevotion);
    U8(b, dark);
    I32(b, darkDevotion);
    I32(b, bouquets);
    U8(b, mode);
    return b;
}

// Adds a pool dialog and the chain's holder to the player fixture. The test owns the dialog and
// drives it through Steps, which moves the clock, the UI manager and the dialog together.
class WishPool : public PlayerInfoTest::PlayerInfo {
protected:
    void SetUp() override
    {
        PlayerInfo::SetUp();
        testsupport::WritePlayZoneFiles(m_cwd.Path());
        // The package is current just while the pictures load, and is reset so that later file
        // access does not go through it.
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("angel\\", 0));
        ResetCurrentPackage();
    }
    void TearDown() override
    {
        // The dialog must go first, as the base fixture takes down the UI manager that its
        // controls belong to.
        m_pool.reset();
        PlayerInfo::TearDown();
    }
    template <class Dialog>
    Dialog* OpenPool()
    {
        // The new dialog is built before m_pool drops the old one. Loops in these tests therefore
        // reset m_pool at the end of each round, so that two dialogs do not exist at the same
        // time.
        auto* dlg = new Dialog;
        m_pool.reset(dlg);
        dlg->Run();
        // 600 ms let the opening finish before the first press.
        Steps(600);
        return dlg;
    }
    // Advances in frames of 10 ms, rounded up: 600 gives 60 frames and 25 gives 3. The clock moves
    // before the UI and the dialog run, so both see the new time. A closed dialog is no longer
    // run, but it stays in m_pool so that Closed() can still ask it.
    void Steps(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            if (m_pool && !m_pool->IsClosed())
                m_pool->Run();
        }
    }
    // A person's click: the mouse moves onto the control's middle, presses and releases.
    void Press(const char* name)
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        ASSERT_TRUE(c->IsVisible()) << name;
        // The rectangle starts at 0, 0 with the control's own size, because LocalToScreen adds the
        // control's position; passing m_localRect as it is would count that position twice.
        Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
        c->LocalToScreen(&r);
        PressAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Goes through the UI manager's own input, so a control that is covered or disabled does not
    // get the press as it would from a direct call. The frames after each event let the dialog
    // react before the next.
    void PressAt(int x, int y)
    {
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)}) {
            m_ui->OnInput(testctl::Mouse(type, x, y));
            Steps(20);
        }
        Steps(100);
    }
    // The price list's drop-down opened by a press on the list and a row of it pressed, once
    // the drop-down has grown to its size.
    void ChoosePrice(int row)
    {
        Press("priceselcombo");
        Steps(400);
        auto* combo = dynamic_cast<Ctl2D::CCtlComboBox*>(Ctl("priceselcombo"));
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->IsOpen());
        Ctl2D::CCtlReportList* rows = combo->GetList();
        ASSERT_NE(rows, nullptr);
        ASSERT_TRUE(rows->IsVisible());
        // The pressed point is the middle of the row. With rows 20 high, row 2 is met at 2 x 20 +
        // 10 = 50 below the top of the row area.
        const Ctl2D::SRectI& area = rows->GetRowArea();
        Ctl2D::SPointF p{float(area.left + area.right) / 2,
                         float(area.top + row * rows->GetRowHeight() + rows->GetRowHeight() / 2)};
        rows->LocalToScreenPoint(&p);
        PressAt(int(p.x), int(p.y));
        Steps(200); // the choice becomes the list's text 100 ms later
    }
    // Hands the message straight to the dialog with no network between, then runs five frames so
    // that the texts are up to date when the test reads them.
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        m_pool->OnNetMsg(&msg);
        Steps(50);
    }
    bool Closed() const { return m_pool->IsClosed(); }
    std::string Tip(const char* name)
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        auto* tip = c ? dynamic_cast<Ctl2D::CCtlTipWindow*>(c->m_tipWnd) : nullptr;
        return tip && tip->GetCaption() ? tip->GetCaption()->GetText() : "<none>";
    }
    // Returns -1 when no box is up. A box that is already closed but not yet dropped by the UI
    // manager counts as none.
    int NoticeKind()
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(m_ui->GetNoticeDlg());
        return notice && !notice->IsClosed() ? notice->GetKind() : -1;
    }
    // Answers without the mouse by calling the box's handler with a control that carries just a
    // button name. Code 1 means OK and any other code means Cancel, so it suits boxes with those
    // two buttons.
    void Answer(int code)
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(m_ui->GetNoticeDlg());
        ASSERT_NE(notice, nullptr);
        Ctl2D::CCtlButton control;
        control.m_name = code == 1 ? "Dialog-OK" : "Dialog-Cancel";
        notice->OnButton(0, &control, 0);
        Steps(600); // the box's closing
    }
    // May be called with no box open; it then merely lets 600 ms pass.
    void DropNotice()
    {
        if (m_ui->GetNoticeDlg())
            m_ui->CloseNotice();
        Steps(600);
    }

    // Declared before m_pool, so it is destroyed after the dialog. The dialogs find it without
    // being given it.
    CDlgNav m_nav;
    std::unique_ptr<CDlgBase> m_pool;
};

TEST_F(WishPool, TheEntranceAsksForTheAngelsAndShowsTheirLevels)
{
    // Both start at values other than 2, which stands for no angel, so the reset done by opening
    // the dialog can be seen.
    m_nav.m_wishAngel = 0;
    m_nav.m_listAngel = 1;
    OpenPool<CWishDlg>();
    EXPECT_EQ(m_nav.m_wishAngel, 2);
    EXPECT_EQ(m_nav.m_listAngel, 2);
    ASSERT_EQ(Sent(57000).size(), 1u);
    EXPECT_TRUE(Sent(57000)[0].empty());
    EXPECT_EQ(FlagOf(57000), 1);
    EXPECT_FALSE(Visible("WinWishSel"));
    EXPECT_FALSE(Visible("priceselcombo"));
    EXPECT_EQ(Text("currprice"), "1枚 12颗天使心");

    // The light angel is at level 1 with 40, the dark one at level 3 with 420. Pictures count from
    // zero, so these show wishlvw0 and wishlvb2. The goals are 100 and 600, which leaves 100 - 40
    // = 60 and 600 - 420 = 180 to go.
    Deliver(57001, AngelInfo(1, 40, 3, 420, 5, 0));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Visible(("wishlvb" + std::to_string(i)).c_str()), i == 2) << i;
        EXPECT_EQ(Visible(("wishlvw" + std::to_string(i)).c_str()), i == 0) << i;
    }
    EXPECT_EQ(Text("wishpointb0"), "(420/600)");
    EXPECT_EQ(Text("wishpointb1"), "(升级还需180点虔诚度)");
    EXPECT_EQ(Text("wishpointw0"), "(40/100)");
    EXPECT_EQ(Text("wishpointw1"), "(升级还需60点虔诚度)");
    EXPECT_EQ(Tip("WishMyMoneyTip"), "天使花束：5");

    // A failure leaves everything shown; a level the pool does not have shows no picture.
    Bytes failed = AngelInfo(5, 1, 5, 1, 9, 0);
    // Just the result byte is changed. The body still carries other levels and 9 bouquets, so
    // reading on past a failed result would show up in the checks below.
    failed[0] = 1;
    Deliver(57001, failed);
    EXPECT_EQ(Text("wishpointb0"), "(420/600)");
    EXPECT_EQ(Tip("WishMyMoneyTip"), "天使花束：5");
    // Level 6 has no picture among the five, so all light pictures are hidden; the dark angel's is
    // not affected.
    Deliver(57001, AngelInfo(6, 0, 3, 420, 5, 0));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Visible(("wishlvw" + std::to_string(i)).c_str())) << i;
    EXPECT_TRUE(Visible("wishlvb2"));
    // Any devotion leaves the goal text in range.
    Deliver(57001, AngelInfo(1, 0, 3, -2147483228, 5, 0));
    // 600 - (-2147483228) is 2147483828, more than a signed 32-bit number holds (2147483647), so
    // the difference has to be worked out in a wider type.
    EXPECT_EQ(Text("wishpointb1"), "(升级还需2147483828点虔诚度)");
}

// Entering takes two steps: EnterPool opens the choice window over the disabled main window, and
// OK goes on only with an angel chosen. The choice is kept in m_wishAngel as 1 for poolbcheck, 0
// for poolwcheck and 2 for none.
TEST_F(WishPool, ChoosingAnAngelBeforeEnteringThePool)
{
    OpenPool<CWishDlg>();
    Press("EnterPool");
    EXPECT_TRUE(Visible("WinWishSel"));
    EXPECT_TRUE(Ctl("WinWish")->IsDisabled());
    Press("wishpoolok");
    EXPECT_EQ(NoticeText(), "请选择一位天使再进入许愿池");
    EXPECT_FALSE(Closed());
    // The box has to be closed before the next press, which goes through the UI like a real one.
    DropNotice();

    Press("poolbcheck");
    EXPECT_EQ(m_nav.m_wishAngel, 1);
    EXPECT_EQ(m_nav.m_listAngel, 2);
    EXPECT_TRUE(Checked("poolbcheck"));
    EXPECT_FALSE(Checked("poolwcheck"));
    // Choosing one angel has to take the mark off the other, as m_wishAngel holds a single value.
    Press("poolwcheck");
    EXPECT_EQ(m_nav.m_wishAngel, 0);
    EXPECT_TRUE(Checked("poolwcheck"));
    EXPECT_FALSE(Checked("poolbcheck"));

    // Cancel clears the choice: OK asks again.
    Press("wishpoolcancel");
    EXPECT_EQ(m_nav.m_wishAngel, 2);
    EXPECT_FALSE(Checked("poolwcheck"));
    EXPECT_FALSE(Visible("WinWishSel"));
    EXPECT_FALSE(Ctl("WinWish")->IsDisabled());
    Press("EnterPool");
    Press("wishpoolok");
    EXPECT_EQ(NoticeText(), "请选择一位天使再进入许愿池");
    DropNotice();
    EXPECT_FALSE(Closed());

    Press("poolbcheck");
    // Cleared first, so NAV_ANGEL can only have been written by the press on OK.
    m_nav.m_nextCode = 0;
    Press("wishpoolok");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(m_nav.m_nextCode, NAV_ANGEL);
    EXPECT_EQ(m_nav.m_wishAngel, 1);
}

// Each angel's check button enters the pool at once by its second event (a double click):
// that angel is the wish angel, no list angel, and the angel dialog follows.
TEST_F(WishPool, ADoubleClickOnAnAngelEntersAtOnce)
{
    const struct {
        const char* check;
        uint8_t angel;
    } rows[] = {{"poolbcheck", 1}, {"poolwcheck", 0}};
    for (const auto& row : rows) {
        OpenPool<CWishDlg>();
        Press("EnterPool");
        m_nav.m_nextCode = 0;
        // Set to 1, so that the change to 2 made by entering the pool can be seen.
        m_nav.m_listAngel = 1;
        Ctl2D::CCtlBase* c = Ctl(row.check);
        ASSERT_NE(c, nullptr);
        Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
        c->LocalToScreen(&r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        // The second press of a double click arrives as INPUT_LBUTTON_DBLCLK in place of another
        // button-down, and has its own release. The first click alone just marks the angel.
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP),
                              uint32_t(INPUT_LBUTTON_DBLCLK), uint32_t(INPUT_LBUTTON_UP)}) {
            m_ui->OnInput(testctl::Mouse(type, x, y));
            Steps(20);
        }
        Steps(100);
        EXPECT_TRUE(Closed()) << row.check;
        EXPECT_EQ(m_nav.m_nextCode, NAV_ANGEL) << row.check;
        EXPECT_EQ(m_nav.m_wishAngel, row.angel) << row.check;
        EXPECT_EQ(m_nav.m_listAngel, 2) << row.check;
        m_pool.reset();
    }
}

// The buttons differ in the code they leave for the chain. The two angel buttons share
// NAV_WISH_LIST, and m_listAngel tells the list which angel it is for.
TEST_F(WishPool, TheEntrancesWaysOn)
{
    const struct {
        const char* button;
        int32_t code;
        uint8_t listAngel;
    } rows[] = {{"AngelB", NAV_WISH_LIST, 1}, {"AngelW", NAV_WISH_LIST, 0}, {"AngelGift", NAV_ANGEL_GIFT, 2},
                {"WishListB", NAV_WISH_GIFT_LIST, 2}, {"Wishclose", 9, 2}};
    for (const auto& row : rows) {
        OpenPool<CWishDlg>();
        // A chosen angel does not survive the way to a list.
        Press("EnterPool");
        Press("poolbcheck");
        Press("wishpoolcancel");
        // Cancel has just cleared the choice, so it is set again by hand to show that the way to a
        // list clears it too.
        m_nav.m_wishAngel = 1;
        // The 9 marks an untouched code: the row for Wishclose expects it back, because the close
        // button writes no code and the chain then ends.
        m_nav.m_nextCode = 9;
        Press(row.button);
        EXPECT_TRUE(Closed()) << row.button;
        EXPECT_EQ(m_nav.m_nextCode, row.code) << row.button;
        if (row.code == NAV_WISH_LIST) {
            EXPECT_EQ(m_nav.m_listAngel, row.listAngel) << row.button;
            EXPECT_EQ(m_nav.m_wishAngel, 2) << row.button;
        }
        m_pool.reset();
    }
}

// The button works as a switch: with a lover's name it writes the name, and the next press takes
// it off again. Without one it shows a notice and leaves the text empty.
TEST_F(WishPool, TheCoupleButtonWantsALover)
{
    OpenPool<CWishDlg>();
    Press("couple");
    EXPECT_EQ(NoticeText(), "你没有情侣块去找一个吧");
    EXPECT_EQ(Text("couplename"), "");
    DropNotice();
    // The size argument cuts a name that is too long and keeps the final zero inside the array.
    std::snprintf(m_players.GetOwnInfo()->m_loverName, sizeof m_players.GetOwnInfo()->m_loverName, "%s", "kim");
    Press("couple");
    EXPECT_EQ(Text("couplename"), "kim");
    Press("couple");
    EXPECT_EQ(Text("couplename"), "");
}

// Calls the dialog's handler directly, so the effect of a choice is checked apart from the
// drop-down; the test after this one goes through the mouse.
TEST_F(WishPool, ThePriceList)
{
    auto* dlg = OpenPool<CWishDlg>();
    Deliver(57001, AngelInfo(1, 0, 1, 0, 7, 0));
    Press("pricesel");
    EXPECT_TRUE(Visible("priceselcombo"));
    // Options come in pairs per currency, so option / 2 gives the picture: 1 shows mmoney, 3
    // yaoshi and 5 jinyaoshi. The amount owned follows the currency too: 7 bouquets from the
    // message, and no keys of either kind.
    const struct {
        int option;
        const char* text;
        const char* shown;
        const char* owned;
    } rows[] = {{3, "10枚 10个钥匙", "yaoshi", "0"}, {5, "160枚 10个金钥匙", "jinyaoshi", "0"},
                {1, "10枚 120颗天使心", "mmoney", "7"}};
    for (const auto& row : rows) {
        Press("pricesel");
        dlg->OnPriceChosen(nullptr, row.option, row.option);
        EXPECT_EQ(dlg->GetPriceOption(), row.option);
        EXPECT_FALSE(Visible("priceselcombo"));
        EXPECT_EQ(Text("currprice"), row.text);
        for (const char* picture : {"mmoney", "yaoshi", "jinyaoshi"})
            EXPECT_EQ(Visible(picture), std::string(picture) == row.shown) << row.option << picture;
        EXPECT_EQ(Text("myprice"), row.owned);
    }
}

// Both dialogs' price lists chosen as a person does: 价格 shows the drop-down's box, a press on it
// opens the drop-down, a press on a row chooses it.
TEST_F(WishPool, ThePriceChosenByMouse)
{
    const struct {
        int option;
        const char* text;
        const char* shown;
        const char* owned;
    } rows[] = {{4, "16枚 1个金钥匙", "jinyaoshi", "0"}, {2, "1枚 1个钥匙", "yaoshi", "0"},
                {1, "10枚 120颗天使心", "mmoney", "7"}, {0, "1枚 12颗天使心", "mmoney", "7"}};
    for (bool angel : {false, true}) {
        // Set on each round because opening the entrance puts it back to 2, and the angel dialog
        // reads it when it opens.
        m_nav.m_wishAngel = 1;
        if (angel)
            OpenPool<CAngelDlg>();
        else
            OpenPool<CWishDlg>();
        Deliver(57001, AngelInfo(1, 0, 1, 0, 7, 0));
        // The last two rows share a currency, so choosing 0 after 1 must change the price text
        // while the picture and the amount stay.
        for (const auto& row : rows) {
            Press("pricesel");
            ASSERT_TRUE(Visible("priceselcombo"));
            ChoosePrice(row.option);
            EXPECT_FALSE(Visible("priceselcombo")) << angel << row.option;
            EXPECT_EQ(Text("currprice"), row.text) << angel;
            for (const char* picture : {"mmoney", "yaoshi", "jinyaoshi"})
                EXPECT_EQ(Visible(picture), std::string(picture) == row.shown) << angel << row.option << picture;
            EXPECT_EQ(Text("myprice"), row.owned) << angel << row.option;
            if (!angel)
                EXPECT_EQ(static_cast<CWishDlg*>(m_pool.get())->GetPriceOption(), row.option);
        }
        m_pool.reset();
        Steps(100);
    }
}

// The hearts follow the level of the wish angel, here the dark one, but they do not go away again
// when a later message has a lower level; the tip does follow it.
TEST_F(WishPool, HeartsAreOnlyAdded)
{
    m_nav.m_wishAngel = 1;
    OpenPool<CAngelDlg>();
    EXPECT_EQ(Sent(57000).size(), 1u);
    EXPECT_TRUE(Visible("AngelbgB"));
    EXPECT_FALSE(Visible("AngelbgW"));
    EXPECT_FALSE(Visible("AngelWishB"));
    EXPECT_EQ(Text("nickname"), "me");
    EXPECT_TRUE(Ctl("couplecheck")->IsDisabled());
    auto hearts = [this] {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += Visible(("AngelHeart" + std::to_string(i)).c_str()) ? 1 : 0;
        return n;
    };
    // Light is at level 5 and dark at 0, so one heart here would mean that the wrong angel's level
    // was read.
    Deliver(57001, AngelInfo(5, 0, 0, 0, 3, 0));
    EXPECT_EQ(hearts(), 0);
    Deliver(57001, AngelInfo(1, 0, 5, 1234, 3, 0));
    EXPECT_EQ(hearts(), 5);
    // The goal for level 5 is 1500, and 1500 - 1234 = 266. For level 2 below it is 300, and 300 -
    // 150 = 150.
    EXPECT_EQ(Tip("AngelHeartTip"), "等级：5（1234），升级需要266");
    EXPECT_EQ(Tip("AngelMyMoneyTip"), "天使花束：3");
    Deliver(57001, AngelInfo(1, 0, 2, 150, 3, 0));
    EXPECT_EQ(hearts(), 5);
    EXPECT_EQ(Tip("AngelHeartTip"), "等级：2（150），升级需要150");
}

// With overcheck marked, the wish skips the text window and goes to the question at once. The
// request is sent by the answer, not by the press, so Cancel sends nothing.
TEST_F(WishPool, AQuickWishAsksFirst)
{
    m_nav.m_wishAngel = 1;
    OpenPool<CAngelDlg>();
    Press("overcheck");
    ASSERT_TRUE(Checked("overcheck"));
    Press("MakeOneWish");
    EXPECT_EQ(NoticeText(), CAngelDlg::kDarkQuestion);
    EXPECT_EQ(NoticeKind(), 3);
    Answer(2);
    EXPECT_TRUE(Sent(57007).empty());
    Press("MakeOneWish");
    Answer(1);
    ASSERT_EQ(Sent(57007).size(), 1u);
    // The first byte is the angel and the third is set for a quick wish. The last two are the
    // length of the text, low byte first, zero here as there is no text.
    EXPECT_EQ(Sent(57007)[0], (Bytes{1, 3, 1, 0, 0, 0, 0}));
    EXPECT_EQ(FlagOf(57007), 0);
}

// The wish window opens over the disabled dialog. Pressing wishput hides it and asks the question,
// and the request goes out after OK with the text that was typed.
TEST_F(WishPool, AWishWithAText)
{
    std::snprintf(m_players.GetOwnInfo()->m_loverName, sizeof m_players.GetOwnInfo()->m_loverName, "%s", "kim");
    m_nav.m_wishAngel = 0;
    OpenPool<CAngelDlg>();
    EXPECT_TRUE(Visible("AngelbgW"));
    Press("MakeOneWish");
    EXPECT_TRUE(Visible("WinMakeWish"));
    EXPECT_TRUE(Ctl("WinAngel")->IsDisabled());
    Press("couplecheck");
    EXPECT_EQ(Text("nickname"), "me,kim");
    Press("wishsilently");
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl("content"));
    ASSERT_NE(edit, nullptr);
    edit->SetText("hi");
    Press("wishput");
    EXPECT_EQ(NoticeText(), CAngelDlg::kLightQuestion);
    EXPECT_FALSE(Visible("WinMakeWish"));
    Answer(1);
    ASSERT_EQ(Sent(57007).size(), 1u);
    // Compared with the quick wish, the angel is 0, the third byte is clear, and the two bytes
    // after it are set with the couple and the silent box marked. The length 2, 0 is followed by
    // the two letters.
    EXPECT_EQ(Sent(57007)[0], (Bytes{0, 3, 0, 1, 1, 2, 0, 'h', 'i'}));
    Press("MakeOneWish");
    // The couple box kept its mark from the first wish, so this press clears it and the lover's
    // name goes.
    Press("couplecheck");
    EXPECT_EQ(Text("nickname"), "me");
}

// A successful wish changes the devotion, so the dialog asks for the angels' state again; a failed
// one does not. The number of 57000 requests is counted from here on to show both.
TEST_F(WishPool, WishResults)
{
    m_nav.m_wishAngel = 0;
    OpenPool<CAngelDlg>();
    Deliver(57001, AngelInfo(2, 150, 1, 0, 3, 0));
    const size_t asked = Sent(57000).size();
    Bytes prize;
    I32(prize, 0);
    U8(prize, 0);
    // After the result and the angel, a negative item number is followed by a count; the positive
    // one further down is followed by a name instead.
    I32(prize, -150000);
    I32(prize, 3);
    Deliver(57008, prize);
    // A wish to the light angel adds 1 to the light devotion and takes 5 from the dark one, and
    // the text names both changes.
    EXPECT_EQ(NoticeText(), "许愿成功啦！您获得了3个星座精灵，光天使虔诚度增加1点，暗天使虔诚度降低5点");
    EXPECT_EQ(NoticeKind(), 1);
    EXPECT_EQ(Sent(57000).size(), asked + 1);
    DropNotice();
    // These two results are failures without a message, so no box may come up.
    for (int32_t silent : {-1, -3}) {
        Bytes b;
        I32(b, silent);
        Deliver(57008, b);
        EXPECT_EQ(NoticeKind(), -1) << silent;
    }
    Bytes poor;
    I32(poor, -2);
    Deliver(57008, poor);
    EXPECT_EQ(NoticeText(), "您的天使花束数量不足，请检查。");
    EXPECT_EQ(Sent(57000).size(), asked + 1);
    DropNotice();
    Bytes item;
    I32(item, 0);
    U8(item, 0);
    // A won item with a name is shown in the kind 8 box instead of the plain notice.
    I32(item, 100001);
    Str(item, "天使翅膀");
    Deliver(57008, item);
    EXPECT_EQ(NoticeKind(), 8);
    EXPECT_EQ(Sent(57000).size(), asked + 2);
}

// Both buttons close the dialog and leave a code for the chain; they differ in the code alone.
TEST_F(WishPool, TheAngelDialogsWaysOn)
{
    const struct {
        const char* button;
        int32_t code;
    } rows[] = {{"AngelWishList", NAV_WISH_GIFT_LIST}, {"Angelreturn", NAV_WISH}};
    for (const auto& row : rows) {
        m_nav.m_nextCode = NAV_WISH;
        OpenPool<CAngelDlg>();
        Press(row.button);
        EXPECT_TRUE(Closed()) << row.button;
        EXPECT_EQ(m_nav.m_nextCode, row.code) << row.button;
        m_pool.reset();
    }
}

// A wish list page: total, then rows of three texts.
Bytes WishPage(int32_t total, int rows, const std::string& tag)
{
    Bytes b;
    I32(b, 0);
    U8(b, 0);
    // The total counts rows of the whole list, not of this page. With seven rows to a page, 12
    // makes two pages, 40 makes six and 56 makes eight.
    I32(b, total);
    U8(b, 0);
    I32(b, rows);
    for (int i = 0; i < rows; ++i) {
        Str(b, tag + std::to_string(i));
        Str(b, "wish");
        Str(b, "hidden");
    }
    return b;
}

// Gives an empty string for a missing list as well as for an empty cell, so a test should also
// check a filled cell, as those below do.
std::string Cell(Ctl2D::CCtlBase* list, int row, int column)
{
    std::string text;
    if (auto* l = dynamic_cast<Ctl2D::CCtlReportList*>(list))
        l->GetItemText(row, column, text);
    return text;
}

// Each page is asked for once and then shown from memory: the request count stays at 2 while the
// test goes back and forth between the two pages.
TEST_F(WishPool, TheDarkListPagesFromTheCache)
{
    m_nav.m_wishAngel = 2;
    m_nav.m_listAngel = 1;
    auto* list = OpenPool<CWishListDlg>();
    EXPECT_TRUE(Visible("WishListBbg"));
    EXPECT_FALSE(Visible("WishListWbg"));
    ASSERT_EQ(Sent(57011).size(), 1u);
    // The first byte is the list's angel. The opening request names its page in one byte, while
    // the later ones use four, low byte first.
    EXPECT_EQ(Sent(57011)[0], (Bytes{1, 0}));
    Deliver(57012, WishPage(12, 7, "a"));
    EXPECT_EQ(Cell(Ctl("WishReportList"), 6, 0), "a6");
    EXPECT_EQ(Cell(Ctl("WishReportList"), 6, 1), "wish");
    Press("WishNum1");
    EXPECT_EQ(list->GetSelectedButton(), 1);
    ASSERT_EQ(Sent(57011).size(), 2u);
    EXPECT_EQ(Sent(57011)[1], (Bytes{1, 1, 0, 0, 0}));
    Deliver(57012, WishPage(12, 5, "b"));
    EXPECT_EQ(Cell(Ctl("WishReportList"), 4, 0), "b4");
    // The second page has five rows, so row 5 must be empty; text there would be left over from
    // the seven rows of the page before.
    EXPECT_EQ(Cell(Ctl("WishReportList"), 5, 0), "");
    // Page 1 again comes from the cache; a button past the last page keeps the selection.
    Press("WishNum0");
    EXPECT_EQ(Cell(Ctl("WishReportList"), 6, 0), "a6");
    // Button 3 would be page 4 of 2, so the press asks for nothing and button 0 stays selected.
    Press("WishNum3");
    EXPECT_EQ(list->GetSelectedButton(), 0);
    Press("WishNum1");
    EXPECT_EQ(Cell(Ctl("WishReportList"), 5, 0), "");
    EXPECT_EQ(Sent(57011).size(), 2u);
    Press("WishListX");
    EXPECT_TRUE(Closed());
}

// There are six pages for 40 rows and five buttons. Next moves the current page on by five, from 0
// to 5, and the window starts at page 1 so that its last button, number 4, shows page 6.
TEST_F(WishPool, NextMovesTheWindowToTheLastPages)
{
    m_nav.m_wishAngel = 0;
    m_nav.m_listAngel = 0;
    auto* list = OpenPool<CWishListDlg>();
    EXPECT_EQ(Sent(57011)[0], (Bytes{0, 0}));
    Deliver(57012, WishPage(40, 7, "a"));
    Press("WishListNext");
    EXPECT_EQ(list->GetFirstPage(), 1);
    EXPECT_EQ(list->GetSelectedButton(), 4);
    EXPECT_EQ(list->GetCurrentPage(), 5);
    auto* last = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("WishNum4"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetText(), "6");
    EXPECT_EQ(Sent(57011).back(), (Bytes{0, 5, 0, 0, 0}));
    // This button goes straight back to the first page and numbers the buttons from 1 again.
    Press("WishListL");
    EXPECT_EQ(list->GetCurrentPage(), 0);
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("WishNum0"))->GetText(), "1");
}

// The page labels' colours: Next greys the buttons whose page lies past the last one, the
// selected button is orange, and Previous writes them all in the normal colour again.
TEST_F(WishPool, NextGreysThePagesPastTheLast)
{
    constexpr uint32_t kNormal = 0xFFFFFCA5u, kSelected = 0xFFFF7E00u, kGrey = 0xFFC4C4C4u; // (a, r, g, b)
    auto* list = OpenPool<CWishListDlg>();
    Deliver(57012, WishPage(56, 7, "a")); // eight pages
    // Starting on button 1 shows that the current page moves by five, from 1 to 6, and that the
    // selection stays on the same button.
    Press("WishNum1");
    Press("WishListNext");
    EXPECT_EQ(list->GetFirstPage(), 5);
    EXPECT_EQ(list->GetCurrentPage(), 6);
    const struct {
        const char* text;
        uint32_t colour;
    } afterNext[] = {{"6", kNormal}, {"7", kSelected}, {"8", kNormal}, {"9", kGrey}, {"10", kGrey}};
    // The window now covers pages 6 to 10 while there are eight, so the last two buttons are grey.
    for (int i = 0; i < 5; ++i) {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(("WishNum" + std::to_string(i)).c_str()));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), afterNext[i].text) << i;
        EXPECT_EQ(label->GetTextColor(), afterNext[i].colour) << i;
    }
    Press("WishListPre");
    EXPECT_EQ(list->GetFirstPage(), 0);
    EXPECT_EQ(list->GetCurrentPage(), 1);
    for (int i = 0; i < 5; ++i) {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(("WishNum" + std::to_string(i)).c_str()));
        EXPECT_EQ(label->GetTextColor(), i == 1 ? kSelected : kNormal) << i;
    }
}

// The request carries just a page, with no angel before it: one byte on opening and four bytes for
// a page button.
TEST_F(WishPool, TheGiftListAsksByPage)
{
    OpenPool<CWishGiftListDlg>();
    ASSERT_EQ(Sent(57013).size(), 1u);
    EXPECT_EQ(Sent(57013)[0], (Bytes{0}));
    // The order differs from the wish list's page: the total follows directly on the result, and
    // the extra byte comes after it.
    Bytes page;
    I32(page, 0);
    I32(page, 25);
    U8(page, 0);
    I32(page, 1);
    for (const char* s : {"ann", "10 G", "today"})
        Str(page, s);
    Deliver(57014, page);
    EXPECT_EQ(Cell(Ctl("WishGiftReportList"), 0, 2), "today");
    Press("WishGiftNum2");
    EXPECT_EQ(Sent(57013).back(), (Bytes{2, 0, 0, 0}));
    Press("WishGiftListClose");
    EXPECT_TRUE(Closed());
}

} // namespace WishPoolDlgsTest

namespace WishPoolDlgsTest {

// Reuses the pool fixture for the carnival hub. Page p of its strip starts at entry 2 x p, so
// button b shows entry 2 x p + b.
class CarnivalHub : public WishPool {
protected:
    CCarnieDlg* OpenHub()
    {
        auto* hub = OpenPool<CCarnieDlg>();
        // Looked up on each opening, because the bar belongs to the dialog and the old pointer
        // ends with it.
        m_bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("emblem_scroll"));
        return hub;
    }
    // A click on the bar's track near one end: pages the strip forward or back.
    void PageStrip(bool forward)
    {
        ASSERT_NE(m_bar, nullptr);
        const Ctl2D::SRectI r = BarRect();
        // Two pixels inside the end hit the track itself, between the arrow outside the bar and
        // the thumb at the other end.
        ClickAt(forward ? r.right - 2 : r.left + 2, (r.top + r.bottom) / 2);
    }
    // The bar's place on the screen.
    Ctl2D::SRectI BarRect() const
    {
        Ctl2D::SRectI r{0, 0, m_bar->m_localRect.right - m_bar->m_localRect.left,
                        m_bar->m_localRect.bottom - m_bar->m_localRect.top};
        m_bar->LocalToScreen(&r);
        return r;
    }
    // Mouse events at points, a short gap after each.
    void Mouse(std::initializer_list<std::tuple<uint32_t, int, int>> events)
    {
        for (const auto& [type, x, y] : events) {
            m_ui->OnInput(testctl::Mouse(type, x, y));
            Steps(20);
        }
        Steps(100);
    }
    void ClickAt(int x, int y)
    {
        Mouse({{INPUT_MOUSE_MOVE, x, y}, {INPUT_LBUTTON_DOWN, x, y}, {INPUT_LBUTTON_UP, x, y}});
    }
    Ctl2D::CCtlScrollBar* m_bar = nullptr;
};

// The short buttons under the strip lead to the same dialogs as the entries, so they are checked
// in one table. On the last page button 0 stands for entry 4, not 0.
TEST_F(CarnivalHub, TheStripsEntries)
{
    const struct {
        bool lastPage;
        const char* button;
        int32_t code;
    } rows[] = {{false, "carnieCheck0", NAV_COMPOSE},  {false, "carnieCheck1", NAV_LOVE_TREE},
                {false, "carnieCheck2", NAV_WISH},     {false, "carnieCheck3", NAV_TREASURE_HOUSE},
                {true, "carnieCheck0", NAV_PIECES},    {false, "carnieCheck", NAV_WISH},
                {false, "PiecesCheck", NAV_PIECES},    {false, "RefineCheck", NAV_TREASURE_HOUSE},
                {false, "carnieCancel", NAV_NONE},     {false, "carnieClose", NAV_NONE}};
    for (const auto& row : rows) {
        // No row expects 99, so a button that wrote no code would be found. Cancel and close have
        // to write NAV_NONE themselves.
        m_nav.m_nextCode = 99;
        auto* hub = OpenHub();
        if (row.lastPage)
            PageStrip(true);
        EXPECT_EQ(hub->GetPage(), row.lastPage ? 2 : 0);
        Press(row.button);
        EXPECT_TRUE(Closed()) << row.button;
        EXPECT_EQ(m_nav.m_nextCode, row.code) << row.button;
        m_pool.reset();
    }
    EXPECT_TRUE(Sent(63300).empty());
}

// There are seven entries, 0 to 6. The last page starts at entry 4, so its fourth button would be
// entry 7, which does not exist, and it is hidden until the strip goes back.
TEST_F(CarnivalHub, TheLastPageHidesTheFourthButton)
{
    auto* hub = OpenHub();
    EXPECT_FALSE(Visible("wincarnieCheckold"));
    EXPECT_TRUE(Visible("carnieCheck3"));
    PageStrip(true);
    EXPECT_EQ(hub->GetPage(), 2);
    EXPECT_FALSE(Visible("carnieCheck3"));
    EXPECT_TRUE(ShowsPicture("carnieCheck0", "angel\\carnieCheck4_1.an"));
    EXPECT_TRUE(ShowsPicture("carnieCheck2", "angel\\carnieCheck6_1.an"));
    // Entry 6 does nothing; entry 5 closes and asks for the rainbow task.
    m_nav.m_nextCode = 42;
    Press("carnieCheck2");
    EXPECT_FALSE(Closed());
    PageStrip(false);
    EXPECT_EQ(hub->GetPage(), 0);
    EXPECT_TRUE(Visible("carnieCheck3"));
    EXPECT_TRUE(ShowsPicture("carnieCheck3", "angel\\carnieCheck3_1.an"));
    PageStrip(true);
    Press("carnieCheck1");
    EXPECT_TRUE(Closed());
    // Entry 5 sends a request in place of a dialog code, so the value from before stays.
    EXPECT_EQ(m_nav.m_nextCode, 42);
    ASSERT_EQ(Sent(63300).size(), 1u);
    EXPECT_TRUE(Sent(63300)[0].empty());
    EXPECT_EQ(FlagOf(63300), 0);
}

// The arrows step two entries, so they move between the first and the last page only; the
// middle page is reached by dragging the thumb.
TEST_F(CarnivalHub, TheArrowsStepTwoAndTheThumbReachesTheMiddlePage)
{
    auto* hub = OpenHub();
    ASSERT_NE(m_bar, nullptr);
    const Ctl2D::SRectI r = BarRect();
    // The arrows lie just outside the bar's rectangle, so points 8 pixels beyond each end hit
    // them.
    const int y = (r.top + r.bottom) / 2, left = r.left - 8, right = r.right + 8;
    ClickAt(right, y);
    EXPECT_EQ(hub->GetPage(), 2);
    EXPECT_FALSE(Visible("carnieCheck3"));
    // Another press at the end has to stay on the last page and not run past the entries.
    ClickAt(right, y);
    EXPECT_EQ(hub->GetPage(), 2);
    ClickAt(left, y);
    EXPECT_EQ(hub->GetPage(), 0);
    EXPECT_TRUE(Visible("carnieCheck3"));
    ClickAt(left, y);
    EXPECT_EQ(hub->GetPage(), 0);
    // The thumb (40 wide) on a 300 track: half its run is the middle page.
    const int grip = r.left + 20, middle = grip + (r.right - r.left - 40) / 2;
    // The thumb has 300 - 40 = 260 pixels to run. It is gripped at its middle, 20 in, and half the
    // run takes it to 20 + 130 = 150. The move on the way makes this a drag in steps and not one
    // jump.
    Mouse({{INPUT_MOUSE_MOVE, grip, y}, {INPUT_LBUTTON_DOWN, grip, y}, {INPUT_MOUSE_MOVE, (grip + middle) / 2, y},
           {INPUT_MOUSE_MOVE, middle, y}, {INPUT_LBUTTON_UP, middle, y}});
    EXPECT_EQ(hub->GetPage(), 1);
    EXPECT_TRUE(Visible("carnieCheck3"));
    EXPECT_TRUE(ShowsPicture("carnieCheck0", "angel\\carnieCheck2_1.an"));
    EXPECT_TRUE(ShowsPicture("carnieCheck3", "angel\\carnieCheck5_1.an"));
    // Entry 3 on this page is the treasure house.
    m_nav.m_nextCode = 0;
    Press("carnieCheck1");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(m_nav.m_nextCode, NAV_TREASURE_HOUSE);
}

// The star agency: the room's own checks come first; a host with a way out leaves through it
// (and the hub clears the message line); a host without one yet sends nothing (no leave request
// the server would act on) and the hub says the feature is not open.
TEST_F(CarnivalHub, TheStarAgencyLeavesThroughTheHost)
{
    // The state itself can be made here, so in the second row it is the host without a way out
    // that holds the player back.
    ASSERT_TRUE(CStateFactory::CanCreate(27));
    const struct {
        CCarnieDlg::EStarAgencyGate gate;
        bool hostLeaves;
        const char* notice;
        bool left;
    } rows[] = {{CCarnieDlg::EStarAgencyGate::kGo, true, "", true},
                {CCarnieDlg::EStarAgencyGate::kGo, false, CStateMgr::kNotOpenText, false},
                {CCarnieDlg::EStarAgencyGate::kReadyNotice, true, CCarnieDlg::kReadyText, false},
                {CCarnieDlg::EStarAgencyGate::kSilent, true, nullptr, false}};
    for (const auto& row : rows) {
        auto* hub = OpenHub();
        bool left = false;
        hub->SetStarAgencyGate([&row] { return row.gate; });
        // Without this call the hub has no way out from its host, which is the case that shows the
        // not-open text.
        if (row.hostLeaves)
            hub->SetStarAgencyLeave([&left] { left = true; });
        Press("SuperStarCheck");
        EXPECT_FALSE(Closed());
        EXPECT_EQ(left, row.left);
        // An empty text and no box are two different results: the first row expects a box whose
        // text is empty, while the null row expects no box at all.
        EXPECT_EQ(NoticeKind() >= 0 ? NoticeText() : std::string("<none>"), row.notice ? row.notice : "<none>");
        // In all four rows the hub itself sends nothing; leaving is the host's business.
        EXPECT_TRUE(m_net->m_sent.empty());
        DropNotice();
        m_pool.reset();
    }
}

// The host the house states take: the chain in its own slots; the hub's feature entries go to
// the host's opener, and while a host gives none they open nothing (logged once).
TEST_F(CarnivalHub, TheHostsSlotsFollowTheChain)
{
    CWishPoolHost host;
    // The host owns its dialogs here and m_pool is empty, so Steps would not run them; this loop
    // runs the host in its place.
    auto run = [&](uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            host.Run();
        }
    };
    // The gifts are still due, which the way to the pool further down depends on.
    m_nav.m_firstEntry = 1;
    // Two rounds, because each missed entry counts even though it is logged once.
    for (int i = 0; i < 2; ++i) {
        host.OpenHub();
        run(600);
        Press("carnieCheck0"); // compose (6): no dialog in this host
        run(100);
        EXPECT_FALSE(host.IsAnyOpen());
    }
    EXPECT_EQ(host.MissedFeatures(), 2);
    std::vector<int32_t> features;
    // With an opener in place the code goes to it, and returning true means that the host has
    // taken it. The number of misses therefore stays at 2 to the end.
    host.SetFeatureOpener([&features](int32_t code) {
        features.push_back(code);
        return true;
    });
    host.OpenHub();
    run(600);
    Press("carnieCheck1"); // the love tree (13)
    run(100);
    EXPECT_EQ(features, std::vector<int32_t>{NAV_LOVE_TREE});
    // The pool: the gifts first in the run, then the pool itself.
    host.OpenHub();
    host.OpenHub(); // one hub only
    run(600);
    Press("carnieCheck2");
    run(100);
    // The hub's slot is empty and the gifts' slot is filled: closing one dialog opened the next in
    // the same run of frames.
    ASSERT_NE(dynamic_cast<CAngelGiftDlg*>(host.GetDialog(CHAIN_ANGEL_GIFT)), nullptr);
    EXPECT_EQ(host.GetDialog(CHAIN_HUB), nullptr);
    EXPECT_EQ(Sent(57019).size(), 1u);
    run(600);
    Press("GiftOK");
    run(100);
    ASSERT_NE(dynamic_cast<CWishDlg*>(host.GetDialog(CHAIN_WISH)), nullptr);
    EXPECT_EQ(host.GetDialog(CHAIN_ANGEL_GIFT), nullptr);
    run(600);
    CMsg angels(57001, AngelInfo(2, 150, 3, 420, 9, 0).data(), AngelInfo(2, 150, 3, 420, 9, 0).size());
    // The host passes the message on to the dialog that is open, which the changed text shows.
    host.OnNetMsg(&angels);
    run(50);
    EXPECT_EQ(Text("wishpointb0"), "(420/600)");
    Press("Wishclose");
    run(100);
    EXPECT_FALSE(host.IsAnyOpen());
    // The gifts have been shown once, so the next way to the pool would go there directly.
    EXPECT_EQ(m_nav.m_firstEntry, 0);
    EXPECT_EQ(host.MissedFeatures(), 2);
}

} // namespace WishPoolDlgsTest

namespace WishPoolDlgsTest {

// Eleven pairs of four-byte numbers, the male item before the female one, 88 bytes in all. Female
// slot 1 holds a number above 100000 and slot 2 holds none, which the tests below use.
Bytes Gifts()
{
    Bytes b;
    for (int i = 0; i < 11; ++i) {
        I32(b, 1000 + i);                            // male
        I32(b, i == 1 ? 100001 : i == 2 ? 0 : 2000 + i); // female
    }
    return b;
}

TEST_F(WishPool, AFemalePlayerSeesTheFemaleGifts)
{
    CItemCatalog catalog;
    catalog.SetDescription(2000, "粉色裙子");
    catalog.SetDescription(1000, "蓝色外套");
    // In this list 0 selects the female half of each pair and 1 the male half.
    m_players.GetOwnInfo()->m_gender = 0;
    auto* gifts = OpenPool<CAngelGiftDlg>();
    ASSERT_EQ(Sent(57019).size(), 1u);
    EXPECT_TRUE(Sent(57019)[0].empty());
    EXPECT_EQ(FlagOf(57019), 0);
    Deliver(57020, Gifts());
    EXPECT_EQ(gifts->GetShownItem(0), 2000);
    EXPECT_EQ(gifts->GetShownItem(1), 100001);
    EXPECT_EQ(Tip("AvatarButton0"), "粉色裙子");
    EXPECT_TRUE(Ctl("AvatarButton0")->m_tipWnd->IsVisible());
    // Slot 3 holds item 2003, which has no description in the catalogue, so its tip is empty and
    // stays hidden instead of showing an empty frame.
    EXPECT_EQ(Tip("AvatarButton3"), "");
    EXPECT_FALSE(Ctl("AvatarButton3")->m_tipWnd->IsVisible());
    m_players.GetOwnInfo()->m_gender = 1;
    // No new message was delivered: the item is chosen from the stored pair by the gender at the
    // time of asking.
    EXPECT_EQ(gifts->GetShownItem(0), 1000);
    // A short list leaves the rest empty.
    Bytes cut = Gifts();
    // 20 bytes hold two whole pairs and the male half of the third. Slot 2 must then be 0 and not
    // 1002, because half a pair is not taken, and the slots of the list before are cleared too.
    cut.resize(8 * 2 + 4);
    Deliver(57020, cut);
    EXPECT_EQ(gifts->GetShownItem(1), 1001);
    EXPECT_EQ(gifts->GetShownItem(2), 0);
    EXPECT_EQ(gifts->GetShownItem(10), 0);
}

TEST_F(WishPool, AHoverGrowsThePreviewAndTurnsDressOnly)
{
    m_players.GetOwnInfo()->m_gender = 0;
    auto* gifts = OpenPool<CAngelGiftDlg>();
    Deliver(57020, Gifts());
    // Slot 0 shows item 2000 and slot 1 shows 100001. Both grow under the mouse, but just the one
    // below 100000 turns.
    for (int slot : {0, 1}) {
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl(("Avatar" + std::to_string(slot)).c_str()));
        Ctl2D::CCtlBase* button = Ctl(("AvatarButton" + std::to_string(slot)).c_str());
        ASSERT_NE(show, nullptr);
        ASSERT_NE(button, nullptr);
        const float x = show->m_scaleX, y = show->m_scaleY;
        // Given a turn beforehand, so that its return to zero when the mouse leaves can be seen
        // for the preview that does not turn as well.
        show->m_fTurn = 30.0f;
        Ctl2D::SRectI r{0, 0, button->m_localRect.right - button->m_localRect.left,
                        button->m_localRect.bottom - button->m_localRect.top};
        button->LocalToScreen(&r);
        m_ui->OnInput(testctl::Mouse(INPUT_MOUSE_MOVE, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
        EXPECT_FLOAT_EQ(show->m_scaleX, x + 0.07f) << slot;
        EXPECT_FLOAT_EQ(show->m_scaleY, y + 0.07f) << slot;
        EXPECT_EQ(show->m_dwTurnInterval, gifts->GetShownItem(slot) < 100000 ? 10u : 0u) << slot;
        // A point away from the buttons ends the hover, and size, turning and angle must all go
        // back, or the preview would grow a little more with each visit.
        m_ui->OnInput(testctl::Mouse(INPUT_MOUSE_MOVE, 5, 5));
        EXPECT_FLOAT_EQ(show->m_scaleX, x) << slot;
        EXPECT_FLOAT_EQ(show->m_scaleY, y) << slot;
        EXPECT_EQ(show->m_dwTurnInterval, 0u) << slot;
        EXPECT_EQ(show->m_fTurn, 0.0f) << slot;
    }
    Press("GiftOK");
    EXPECT_TRUE(Closed());
}

} // namespace WishPoolDlgsTest
