// The family room's badge exchange on the starter layout and pictures with a fake network: the
// special badge marks by the own player's level, the family grid filled from 7598 and scrolled
// by its bar, one chosen cell, the exchange request and its answers; clicks through the UI
// manager, replies as bytes written by hand.
#include "../family/FamilyDlgFixture.h"
#include "../bracelet/BangleTestBytes.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/TestCtl.h"
#include "dialog/badge/BadgeExchangeDlg.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "support/starter/BadgeExchangeStarter.h"
#include "support/starter/LobbyLayout.h"

namespace badgeexchangedlgtest {

using familydlgtest::Bytes;

using bangletestbytes::Put;

// 7598 with result 0 and the entries {badge, count}.
Bytes Owned(std::initializer_list<std::pair<int, int>> entries)
{
    // An entry takes three bytes: the badge in one, then its count in two with the low byte first.
    // {1, 3} becomes 1, 3, 0, so a list of two entries is 4 + 4 + 6 = 14 bytes long.
    Bytes b;
    Put(b, 0);
    Put(b, int32_t(entries.size()));
    for (auto [badge, count] : entries) {
        b.push_back(uint8_t(badge));
        b.push_back(uint8_t(count));
        b.push_back(uint8_t(count >> 8));
    }
    return b;
}

// Each test starts from a fresh working folder setup with the layout and pictures on disk, then
// opens the dialog itself through OpenWithLevel, because the level has to be known before the
// dialog is built.
class BadgeDlg : public familydlgtest::FamilyDlgFixture {
public:
    void SetUp() override
    {
        FamilyDlgFixture::SetUp();
        const std::string path = fx->cwd.Path() + "/Datas/UI/BadgeExchange/BadgeExchange.xml";
        // An ofstream creates a missing file but not a missing folder, so the folders have to come
        // first.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a dialog reads it.
        std::ofstream(path, std::ios::binary) << testsupport::BadgeExchangeLayout();
        ASSERT_TRUE(testsupport::WritePictureList(fx->cwd.Path(), testsupport::BadgeExchangePictures()));
        pics = std::make_unique<CUIPicMgr>();
        pics->LoadPics("BadgeExchange\\", 0);
        MakeOwn();
    }
    void TearDown() override
    {
        // The level is static and outlives the dialog. Without this reset the last level would
        // carry over into the next test in the same process.
        CBadgeExchangeDlg::SetSpecialBadgeLevel(0);
        FamilyDlgFixture::TearDown();
    }
    // Sets the level, drops the dialog of an earlier call and forgets its requests before opening
    // a new one, so m_sent then holds just what this opening sent. Pointers to the earlier dialog
    // or its controls must not be used afterwards.
    void OpenWithLevel(int level)
    {
        CBadgeExchangeDlg::SetSpecialBadgeLevel(uint8_t(level));
        dialog.reset();
        net->m_sent.clear();
        dlg = Open<CBadgeExchangeDlg>();
    }
    void PressAt(Ctl2D::CCtlBase* c, int dx, int dy)
    {
        // A failed assertion returns from this helper alone. The calling test goes on, so a
        // missing control shows up here first and then in the checks that follow.
        ASSERT_NE(c, nullptr);
        Ctl2D::SRectI r = c->m_localRect;
        c->LocalToScreen(&r);
        // A negative offset picks the middle on that axis: with left 10 and right 30, dx = -1
        // gives x = 20.
        const int x = dx < 0 ? (r.left + r.right) / 2 : r.left + dx, y = dy < 0 ? (r.top + r.bottom) / 2 : r.bottom + dy;
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
            fx->ui->OnInput(testctl::Mouse(type, x, y));
        // The checks after a click look at the state after one update of the UI manager, not
        // straight after the button came up.
        fx->ui->Update();
    }
    void Press(const std::string& name) { PressAt(fx->Ctl(name.c_str()), -1, -1); }
    void Reply(uint16_t id, const Bytes& body) { Deliver(CMsg(id, body.data(), body.size())); }
    // Compares the number of frames and the texture handle of the first frame, not the place
    // within the texture. A picture without frames counts as not shown, which also keeps wanted[0]
    // and shown[0] in range.
    bool Shows(const std::string& control, const std::string& picture) const
    {
        auto* s = dynamic_cast<Ctl2D::CCtlStatic*>(fx->Ctl(control.c_str()));
        if (!s)
            return false;
        std::vector<STexRect> shown;
        s->GetFrames(shown);
        const std::vector<STexRect> wanted = PictureFrames(picture.c_str());
        return !wanted.empty() && shown.size() == wanted.size() && shown[0].handle == wanted[0].handle;
    }
    std::string Cell(const char* stem, int j) const { return stem + std::to_string(j); }
    // Collects all pushed cells instead of stopping at the first, so comparing with {3} also
    // proves that the other fourteen are not pushed.
    std::vector<int> Chosen() const
    {
        std::vector<int> cells;
        for (int j = 0; j < 15; ++j)
            if (Pushed(Cell("emblemcheck", j).c_str()))
                cells.push_back(j);
        return cells;
    }
    Ctl2D::CCtlScrollBar* Bar() const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(fx->Ctl("familycreat_scoll")); }

    // Null until OpenWithLevel runs, and replaced by each further call.
    CBadgeExchangeDlg* dlg = nullptr;
};

TEST_F(BadgeDlg, SpecialBadgeMarksByLevel)
{
    struct SCase {
        int level;
        const char* marks; // per badge: a able, e enable with equiped, u unable
    };
    // A badge i is able when i + 1 is below the level, equiped when it equals the level and unable
    // above it. Level 3 gives "aaeuu": badges 0 and 1 able, badge 2 equiped. Level 9 is past the
    // last badge, so all are able and none is equiped.
    const SCase cases[] = {{0, "uuuuu"}, {1, "euuuu"}, {3, "aaeuu"}, {5, "aaaae"}, {9, "aaaaa"}};
    for (const SCase& c : cases) {
        OpenWithLevel(c.level);
        for (int i = 0; i < 5; ++i) {
            const char m = c.marks[i];
            EXPECT_EQ(Visible(Cell("able", i).c_str()), m == 'a') << c.level << " " << i;
            EXPECT_EQ(Visible(Cell("enable", i).c_str()), m == 'e') << c.level << " " << i;
            EXPECT_EQ(Visible(Cell("equiped", i).c_str()), m == 'e') << c.level << " " << i;
            EXPECT_EQ(Visible(Cell("unable", i).c_str()), m == 'u') << c.level << " " << i;
            // The controls count from 0 and the pictures from 1, so special0 shows emblem_eft1.an.
            // The picture stays the same at all the tested levels; just the marks change.
            EXPECT_TRUE(Shows("special" + std::to_string(i), "BadgeExchange\\emblem_eft" + std::to_string(i + 1) + ".an"));
        }
    }
}

TEST_F(BadgeDlg, OpeningAsksForTheOwnBadgesAndFillsTheGrid)
{
    OpenWithLevel(0);
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{7597});
    // The name goes out with a two-byte length in front, low byte first, and no terminator.
    EXPECT_EQ(Sent(7597)[0], (Bytes{2, 0, 'm', 'e'}));
    // OpenWithLevel clears m_sent but not m_flags, so the flag of the newest request is read from
    // the back.
    EXPECT_EQ(net->m_flags.back(), 0);
    EXPECT_TRUE(Pushed("SpecialBadge"));
    EXPECT_TRUE(Visible("SpecialExchangeWin"));
    EXPECT_FALSE(Visible("FamilyExchangeWin"));
    EXPECT_EQ(Text("emblemtotal"), "50");
    EXPECT_EQ(Chosen(), std::vector<int>{0});
    // No family badges: every cell 0 with its shade, none owned.
    Reply(7598, Owned({}));
    Press("FamilyBadge");
    EXPECT_TRUE(Pushed("FamilyBadge"));
    EXPECT_FALSE(Pushed("SpecialBadge"));
    EXPECT_FALSE(Visible("SpecialExchangeWin"));
    EXPECT_TRUE(Visible("FamilyExchangeWin"));
    EXPECT_EQ(Text("emblemown"), "0");
    for (int j = 0; j < 15; ++j) {
        EXPECT_EQ(Text(Cell("num", j).c_str()), "0") << j;
        EXPECT_TRUE(Visible(Cell("BadgeShadow", j).c_str())) << j;
        EXPECT_TRUE(Shows(Cell("emblem", j), "BadgeExchange\\Emblem\\big" + std::to_string(j) + ".an")) << j;
    }
    // Owned badges 1 and 2 (and an id past 49, kept but in no cell).
    Reply(7598, Owned({{1, 3}, {2, 1}, {60, 9}}));
    // The count is of entries, not of cells filled, so badge 60 is included although the grid ends
    // at 49.
    EXPECT_EQ(dlg->GetOwned().size(), 3u);
    EXPECT_EQ(Text("num1"), "3");
    EXPECT_FALSE(Visible("BadgeShadow1"));
    EXPECT_EQ(Text("num2"), "1");
    EXPECT_TRUE(Visible("BadgeShadow3"));
    // Leaving the family page and coming back enters it anew, and emblemown is read after that.
    Press("SpecialBadge");
    Press("FamilyBadge");
    // The number of different badges held, 3, and not the sum of their counts, which would be 3 +
    // 1 + 9 = 13.
    EXPECT_EQ(Text("emblemown"), "3");
}

TEST_F(BadgeDlg, ScrollingTo35ShowsTheLastBadgesAndTheExchangeNamesThem)
{
    OpenWithLevel(0);
    Reply(7598, Owned({{35, 4}, {49, 2}}));
    Press("FamilyBadge");
    Press("emblemcheck3");
    EXPECT_EQ(Chosen(), std::vector<int>{3});
    net->m_sent.clear();
    Press("FamilyExchange");
    ASSERT_EQ(Sent(7601).size(), 1u);
    // With the bar at 0 the cell number is the badge number. It leaves as a four-byte integer, low
    // byte first.
    EXPECT_EQ(Sent(7601)[0], (Bytes{3, 0, 0, 0}));
    // The wheel over the bar moves it on by five a notch, to 35 and no further.
    Ctl2D::CCtlScrollBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // The total of 50 badges less the 15 cells: at 35 the last cell shows badge 35 + 14 = 49.
    EXPECT_EQ(bar->GetMax(), 35);
    Ctl2D::SRectI r = bar->m_localRect;
    bar->LocalToScreen(&r);
    // The wheel events below carry the position 0, 0, so the cursor is first moved over the bar to
    // make it the target.
    fx->ui->OnInput(testctl::Mouse(INPUT_MOUSE_MOVE, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
    // Seven notches reach 35, and the last two prove that the bar stops there instead of running
    // past the last badge.
    for (int notch = 0; notch < 9; ++notch) {
        SInputEvent wheel = testctl::Mouse(INPUT_WHEEL, 0, 0);
        // nData is unsigned, so the negative step of one notch is stored as its two's complement
        // bits.
        wheel.nData = static_cast<uint32_t>(-120);
        fx->ui->OnInput(wheel);
        fx->ui->Update();
        EXPECT_EQ(bar->GetPos(), notch < 7 ? 5 * (notch + 1) : 35) << notch;
    }
    for (int j = 0; j < 15; ++j)
        EXPECT_TRUE(Shows(Cell("emblem", j), "BadgeExchange\\Emblem\\big" + std::to_string(35 + j) + ".an")) << j;
    // Cell j shows badge position + j, so cell 0 now has badge 35 with count 4 and cell 14 has
    // badge 49 with count 2.
    EXPECT_EQ(Text("num0"), "4");
    EXPECT_EQ(Text("num14"), "2");
    EXPECT_FALSE(Visible("BadgeShadow14"));
    EXPECT_TRUE(Visible("BadgeShadow13"));
    Press("emblemcheck14");
    EXPECT_EQ(Chosen(), std::vector<int>{14});
    Press("FamilyExchange");
    // The request names the badge and not the cell: 35 + 14 = 49. The first exchange is still in
    // the record, hence back().
    EXPECT_EQ(Sent(7601).back(), (Bytes{49, 0, 0, 0}));
    // Back on the family page: the bar at 0 and cell 0 chosen.
    Press("SpecialBadge");
    Press("FamilyBadge");
    EXPECT_EQ(bar->GetPos(), 0);
    EXPECT_EQ(Chosen(), std::vector<int>{0});
    EXPECT_TRUE(Shows("emblem0", "BadgeExchange\\Emblem\\big0.an"));
}

TEST_F(BadgeDlg, ExchangeAnswers)
{
    OpenWithLevel(0);
    Reply(7598, Owned({{1, 3}}));
    struct SCase {
        int32_t result;
        const char* notice;
    };
    const SCase refusals[] = {{-1, "数据库错误"}, {1, "发送到服务器的数据出现错误！"}, {2, "没有记录!"}, {3, "个数不足"}};
    for (const SCase& c : refusals) {
        // Emptied for each case, so that the check below proves a refusal does not ask for the
        // list again.
        net->m_sent.clear();
        Bytes b;
        Put(b, c.result);
        Reply(7602, b);
        EXPECT_EQ(Notice(), c.notice) << c.result;
        EXPECT_EQ(NoticeKind(), 1) << c.result;
        EXPECT_TRUE(SentIds().empty()) << c.result;
        AnswerNotice(1);
        fx->ui->Update();
        // The family page is not opened in this test, so the cell texts are kept up to date while
        // the page is hidden.
        EXPECT_EQ(Text("num1"), "3");
    }
    // Success: the list again and the exchange notice with the value.
    net->m_sent.clear();
    Bytes ok;
    Put(ok, 0);
    // Success carries one more byte after the result, where the refusals above end after four
    // bytes.
    ok.push_back(7);
    Reply(7602, ok);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{7597});
    EXPECT_EQ(NoticeKind(), 11);
    // A database error on the list shows its text; another refusal keeps the list.
    AnswerNotice(1);
    Bytes dbError;
    Put(dbError, -1);
    Reply(7598, dbError);
    EXPECT_EQ(Notice(), "数据库错误");
    AnswerNotice(1);
    Bytes two;
    Put(two, 2);
    Reply(7598, two);
    // Neither the error nor the refusal touches the list from the start of the test: still one
    // entry, badge 1 with count 3.
    EXPECT_EQ(dlg->GetOwned().size(), 1u);
    EXPECT_EQ(Text("num1"), "3");
}

TEST_F(BadgeDlg, BadListsAreLoggedAndKeepWhatWasReadWhole)
{
    OpenWithLevel(0);
    Bytes cut = Owned({{1, 3}, {2, 5}});
    // Leaves 13 of 14 bytes, so the second entry lacks the high byte of its count and is dropped
    // whole, while the first is kept.
    cut.pop_back();
    Bytes negative;
    Put(negative, 0);
    Put(negative, -1);
    Bytes past;
    Put(past, 0);
    Put(past, 1000);
    // One byte is less than a single entry, so nothing can be kept whatever the count claims.
    past.push_back(1);
    struct SCase {
        const char* what;
        Bytes body;
        size_t kept;
    } cases[] = {{"second entry cut", cut, 1}, {"negative count", negative, 0}, {"count past the body", past, 0}};
    for (const SCase& c : cases) {
        // A good list goes in before each bad one. Badge 4 falling back to 0 then shows that a
        // reply with result 0 replaces the old list even when its body is broken.
        Reply(7598, Owned({{4, 4}, {5, 5}}));
        Reply(7598, c.body);
        EXPECT_EQ(dlg->GetOwned().size(), c.kept) << c.what;
        EXPECT_EQ(Text("num1"), c.kept ? "3" : "0") << c.what;
        EXPECT_EQ(Text("num4"), "0") << c.what;
    }
}

} // namespace badgeexchangedlgtest
