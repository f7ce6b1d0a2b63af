// The close-friend dialog on the starter layout with fakes: the screens by friend state and the
// refusals without a friend, the requests with their confirmations (bytes by hand), the ring
// list and the ring-name lookup, the partner's ring-change request and its answer, the page
// (6514 on each opening, 6515's fields), the badge list and the badge panel (6516/6517,
// 14002/14003), and the close-friend answers of 6501, 6503 and 6507.
#include "../family/FamilyDlgFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/DressTable.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/IntimateFriendDlg.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "sound/MusicPlayer.h"
#include "state/StateMgr.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"

namespace intimatefrienddlgtest {

using familydlgtest::Bytes;

// Adds a bag, a recent-name list and a music player to the family fixture. OpenDlg passes none of
// them to the dialog, so they have to exist before it opens. The player record and the bag items
// are also set up before OpenDlg, because the tests read labels and ring entries right after
// opening.
class IntimateFriendDlg : public familydlgtest::FamilyDlgFixture {
public:
    void SetUp() override
    {
        FamilyDlgFixture::SetUp();
        bag = std::make_unique<CBagItemList>();
        names = std::make_unique<CRecentNameList>();
        music = std::make_unique<CSysMusic>();
    }
    void TearDown() override
    {
        // The base is torn down first, while bag, names and music still exist, and these then go
        // in the reverse of their creation. Resetting them earlier would take them away from
        // whatever the base still has to destroy.
        FamilyDlgFixture::TearDown();
        music.reset();
        names.reset();
        bag.reset();
    }
    // Ring 0 stands for having no close friend; a ring above 0 normally comes with the friend's
    // name. Call it before OpenDlg, since the buttons and labels checked after opening depend on
    // this record.
    void MakeFriend(uint8_t ring, const char* friendName = "")
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_gender = 0;
        own.m_closeFriendRing = ring;
        std::snprintf(own.m_closeFriendName, sizeof(own.m_closeFriendName), "%s", friendName);
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    // Items keep the order of the calls, and the dialog's ring entries follow that order with the
    // other items left out. A name too long for the field is cut by snprintf and still ends in a
    // null.
    void BagItem(int32_t id, const char* name)
    {
        CBagItem item;
        item.itemId = uint32_t(id);
        std::snprintf(item.name, sizeof(item.name), "%s", name);
        bag->m_items.push_back(item);
    }
    CIntimateFriendDlg* OpenDlg()
    {
        dlg = Open<CIntimateFriendDlg>();
        return dlg;
    }
    // Moves the clock before running the dialog, so that each Run sees a later time than the last.
    void Frame()
    {
        fx->clock->now += 16;
        dialog->Run();
    }
    // For buttons that change the screen: the tests look at the new screen only after a Run.
    // Buttons that open a list or a panel, such as Ring2 and Honour, are clicked with Click alone
    // and checked at once.
    void Screen(const char* button)
    {
        Click(button);
        Frame();
    }
    // Closes the question with the named button, as a click would.
    void Answer(const char* button)
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg());
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_NE(notice, nullptr);
        // The notice gets a bare button on the stack that carries nothing but a name, so the name
        // decides which answer is given.
        Ctl2D::CCtlButton control;
        control.m_name = button;
        notice->OnButton(0, &control, 0);
    }
    // Index counts from 0 and is passed on without a range check, which lets a test pick past the
    // last entry. The event is raised on the list itself, so it works while the list is hidden
    // too.
    void Pick(const char* list, int index)
    {
        Ctl2D::CCtlBase* combo = fx->Ctl(list);
        ASSERT_NE(combo, nullptr);
        // The pointer is turned into ICtlInput* before it becomes an integer. With several base
        // classes the address can differ by base, so a handler that casts the number back needs
        // exactly this type.
        combo->Raise(Ctl2D::kOnChildClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(combo)), uintptr_t(index));
    }
    // Both vectors are emptied together because a flag belongs to the message at the same index.
    // Clearing one alone would pair later flags with the wrong messages.
    void ClearSent()
    {
        net->m_sent.clear();
        net->m_flags.clear();
    }
    // A 6515 page body written by hand; `cut` bytes are dropped from its end.
    static CMsg Page(int32_t result, int32_t points, uint8_t badge, uint8_t level, const char* vow,
                     std::vector<int32_t> friendWorn = {}, size_t cut = 0)
    {
        // The order of the writes is the page's format: result, points, a byte, badge, an int,
        // level, the vow, then one block for each of the two people. Moving a write shifts every
        // field after it.
        CMsg m(6515);
        m.Write(result).Write(points).Write(uint8_t(0)).Write(badge).Write(int32_t(0)).Write(level);
        m << vow;
        // The player's own block comes first and the friend's second; the page test reads them
        // back as GGName0 and GGName1.
        for (const char* name : {"me", "pal"}) {
            m << name;
            m.Write(uint8_t(0)).Write(uint8_t(2)).Write(uint8_t(0)).Write(int32_t(0));
            for (int i = 0; i < 4; ++i)
                m.Write(int32_t(0x7FFFFFFF));
            // Only the friend can wear something here. The player's own block ends in a count of 0
            // with no ids after it.
            const std::vector<int32_t> worn = std::string(name) == "pal" ? friendWorn : std::vector<int32_t>{};
            m.Write(int32_t(worn.size()));
            for (int32_t id : worn)
                m.Write(id);
        }
        if (cut == 0)
            return m;
        // Keeps the id and drops bytes from the end. With no worn ids the last field is the
        // friend's four-byte count, so a cut of 1 leaves three of its bytes. The cut must not
        // exceed the body size, as the unsigned subtraction would wrap round.
        return CMsg(6515, m.GetBody(), m.GetBodySize() - cut);
    }

    std::unique_ptr<CBagItemList> bag;
    std::unique_ptr<CRecentNameList> names;
    std::unique_ptr<CSysMusic> music;
    CIntimateFriendDlg* dlg = nullptr; // owned by the fixture's dialog slot
};

// Opening without a friend sends a single 2031. The refusals come from the click handling and not
// from hiding the buttons: button5 is hidden here, yet a click on it still gives its notice, and
// the pending screen stays 0.
TEST_F(IntimateFriendDlg, WithoutAFriendTheApplyButtonShowsAndTheOthersRefuse)
{
    MakeFriend(0);
    OpenDlg();
    EXPECT_TRUE(Visible("button3"));
    EXPECT_FALSE(Visible("button4"));
    EXPECT_FALSE(Visible("button5"));
    EXPECT_TRUE(Visible("quit1"));
    EXPECT_FALSE(Visible("send"));
    EXPECT_FALSE(Visible("merryHonour"));
    EXPECT_FALSE(Visible("GGAvt0"));
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{2031});
    EXPECT_EQ(net->m_flags, std::vector<int>{0});
    // Both refusals use the lovers' wording (情侣), not the close friends' (密友).
    Click("button6");
    EXPECT_EQ(Notice(), "您没有情侣,不能更换戒指");
    EXPECT_EQ(dlg->GetPendingScreen(), 0);
    // Closed first, so that the next check cannot read the text of this notice again.
    fx->ui->CloseNotice();
    Click("button5");
    EXPECT_EQ(Notice(), "您的解除情侣申请已递交，解除情侣成功。");
    EXPECT_EQ(dlg->GetPendingScreen(), 0);
}

TEST_F(IntimateFriendDlg, WithAFriendHerNameAndRingShow)
{
    MakeFriend(7, "pal");
    OpenDlg();
    EXPECT_FALSE(Visible("button3"));
    EXPECT_TRUE(Visible("button4"));
    EXPECT_EQ(Text("CoupleNick"), "pal");
    EXPECT_FALSE(Enabled("CoupleNick"));
    // Ring 7 in the player's own labels carries the prefix 密友. The partner's request names the
    // same ring without it.
    EXPECT_EQ(Text("RingNameNow"), "密友永恒 海洋之心");
    // Button6, which refused without a friend, now leads to screen 7. The ring in use is repeated
    // there in a second label.
    Screen("button6");
    EXPECT_EQ(dlg->GetPendingScreen(), 7);
    EXPECT_TRUE(Visible("merry7"));
    EXPECT_TRUE(Visible("send"));
    EXPECT_TRUE(Enabled("EditMailAddress"));
    EXPECT_EQ(Text("RingNameNow2"), "密友永恒 海洋之心");
}

// An empty name is not refused here, unlike in the lovers dialog: it is put into the question as
// it is, which then reads 确定要向申请密友吗？
TEST_F(IntimateFriendDlg, AnEmptyNameIsAskedAboutAndSent)
{
    MakeFriend(0);
    OpenDlg();
    Screen("button3");
    // Drops what the opening sent, so the empty list below proves that asking alone sends nothing.
    ClearSent();
    Click("send");
    EXPECT_EQ(Notice(), "确定要向申请密友吗？");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    Answer("Dialog-OK");
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{6500});
    // Nine bytes: an empty name and an empty text, each a two-byte length of 0, then ring 0 in one
    // byte, then the relation 1 as a four-byte little-endian number.
    EXPECT_EQ(Sent(6500)[0], (Bytes{0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(net->m_flags, std::vector<int>{1});
    // Cancelling sends nothing.
    ClearSent();
    // The name is typed after the first request, and the second question shows it, so the box is
    // read again at each click on send.
    fx->SetEditText("EditMailAddress", "amy");
    Click("send");
    EXPECT_EQ(Notice(), "确定要向amy申请密友吗？");
    Answer("Dialog-Cancel");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
}

// The friend's name appears only in the question. Request 6502 carries just an empty string, which
// is its two-byte length of 0.
TEST_F(IntimateFriendDlg, EndingTheBondNamesTheFriendAndSendsAnEmptyText)
{
    MakeFriend(2, "pal");
    OpenDlg();
    Screen("button4");
    ClearSent();
    Click("send");
    EXPECT_EQ(Notice(), "确定要和pal解除密友吗？");
    Answer("Dialog-OK");
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the bytes would split the macro's arguments.
    EXPECT_EQ(Sent(6502), (std::vector<Bytes>{{0, 0}}));
}

TEST_F(IntimateFriendDlg, TheRingListAndTheRingNameLookup)
{
    BagItem(26292, "ring26292"); // a name the table does not have
    BagItem(100, "other");
    BagItem(26290, "密友恋爱之心");
    BagItem(26304, "密友草戒");
    // With these ten the bag holds thirteen rings, but the dialog lists eleven. Entry 0 is
    // ring26292, 1 is 密友恋爱之心, 2 is 密友草戒, and 3 to 10 are the first eight of the ten silver rings.
    for (int i = 0; i < 10; ++i)
        BagItem(26302, "密友925纯银戒");
    MakeFriend(1, "pal");
    OpenDlg();
    EXPECT_EQ(dlg->GetRingEntryCount(), 11);
    // The item with id 100 lies between the first two rings in the bag but takes no entry, so the
    // second ring is entry 1 and not 2.
    EXPECT_EQ(dlg->GetRingEntryName(1), "密友恋爱之心");
    EXPECT_FALSE(Visible("Ring_List2"));
    Screen("button6");
    // Before any pick, send does nothing.
    ClearSent();
    Click("send");
    EXPECT_EQ(Notice(), "");
    // While the list is open, send and quit are hidden. Choosing an entry closes the list and
    // brings send back.
    Click("Ring2");
    EXPECT_TRUE(Visible("Ring_List2"));
    EXPECT_FALSE(Visible("send"));
    EXPECT_FALSE(Visible("quit"));
    Pick("Ring_List2", 0);
    EXPECT_FALSE(Visible("Ring_List2"));
    EXPECT_TRUE(Visible("send"));
    // A ring whose name has no match can be chosen and is shown under its item name, but send then
    // neither asks nor sends.
    EXPECT_EQ(Text("FingerRingNameChange"), "ring26292");
    Click("send");
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    // The ring in use.
    Pick("Ring_List2", 2);
    // Entry 2 is 密友草戒, which the lookup turns into ring 1, the one MakeFriend set. The comparison
    // with the current ring comes before the question, so there is nothing to confirm.
    Click("send");
    EXPECT_EQ(Notice(), "请选择与当前使用的不同的戒指");
    fx->ui->CloseNotice();
    Pick("Ring_List2", 1);
    Click("send");
    EXPECT_EQ(Notice(), "确定要换戒指吗？");
    Answer("Dialog-OK");
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{6506});
    // The request starts with ring 8, found from the name, and the name's length 12 in two bytes.
    // The name itself and a single byte 1 follow, sixteen bytes in all.
    Bytes expected = {8, 12, 0};
    const std::string name = "密友恋爱之心";
    // Guards the 12 written by hand above. The six characters take two bytes each in the encoding
    // the dialog works with; in UTF-8 they would take eighteen, and this check would fail before
    // the byte comparison.
    ASSERT_EQ(name.size(), 12u);
    expected.insert(expected.end(), name.begin(), name.end());
    expected.push_back(1);
    EXPECT_EQ(Sent(6506)[0], expected);
    // The ring change goes out with flag 0 although it was confirmed, while the confirmed
    // application 6500 goes out with 1.
    EXPECT_EQ(net->m_flags, std::vector<int>{0});
    // A pick past the entries chooses nothing.
    Pick("Ring_List2", 11);
    // Eleven entries make 0 to 10 the valid picks. Index 11 leaves the earlier choice of entry 1
    // in place and does not clear it.
    EXPECT_EQ(dlg->GetChosenEntry(), 1);
}

TEST_F(IntimateFriendDlg, ThePartnersRingRequestIsAnsweredWithItsKindAndRing)
{
    MakeFriend(1, "pal");
    OpenDlg();
    struct SCase {
        const char* button;
        Bytes body;
    };
    // The reply is the answer (1 yes, 0 no), then the ring, then the kind. The request has the
    // last two the other way round, kind before ring, so the bytes cannot simply be copied across.
    const SCase cases[] = {{"Dialog-Yes", {1, 7, 0}}, {"Dialog-No", {0, 7, 0}}};
    for (const SCase& c : cases) {
        ClearSent();
        CMsg request(6507);
        // In 6507 the result 1 marks the partner's own request, and only then do a kind and a ring
        // follow. The lovers dialog reads the same 1 as an unknown error.
        request.Write(int32_t(1)).Write(uint8_t(0)).Write(uint8_t(7)); // kind 0 shown in the close friends' order
        Deliver(request);
        EXPECT_EQ(Notice(), "您的另一半希望把戒指换为永恒 海洋之心");
        // This kind of notice is answered with Dialog-Yes and Dialog-No, where the earlier
        // questions use Dialog-OK and Dialog-Cancel.
        EXPECT_EQ(NoticeKind(), 6);
        Answer(c.button);
        EXPECT_EQ(Sent(6510), std::vector<Bytes>{c.body}) << c.button;
        EXPECT_EQ(net->m_flags, std::vector<int>{1});
    }
    // A ring outside 1 to 11 has no name.
    CMsg request(6507);
    // With ring 12 the question is still shown, and the sentence simply ends where the name would
    // stand.
    request.Write(int32_t(1)).Write(uint8_t(1)).Write(uint8_t(12));
    Deliver(request);
    EXPECT_EQ(Notice(), "您的另一半希望把戒指换为");
}

TEST_F(IntimateFriendDlg, TheAnswersUseTheCloseFriendsTexts)
{
    MakeFriend(1, "pal");
    OpenDlg();
    struct SCase {
        CMsg msg;
        const char* text;
        std::vector<uint16_t> sent;
    };
    // Builds the layout shared by 6501 and 6503, a kind byte followed by a four-byte result. 6507
    // has no kind in front, so its rows write the result alone.
    auto kindResult = [](uint16_t id, uint8_t kind, int32_t result) {
        CMsg m(id);
        m.Write(kind).Write(result);
        return m;
    };
    // The same result -10 is silent for kind 1 and an unknown error for kind 0, yet 2000 follows
    // both. Only the successful break-up adds 7000, which goes before 2000, and the 6507 rows send
    // nothing.
    const SCase cases[] = {
        {kindResult(6501, 1, 0), "您的密友申请已发送,请耐心等待回复", {2000}},
        {kindResult(6501, 1, -10), "", {2000}},
        {kindResult(6501, 0, -10), "未知错误。", {2000}},
        {kindResult(6503, 1, 0), "您的解除密友申请已递交，解除情侣成功", {7000, 2000}},
        {CMsg(6507).Write(int32_t(-5)), "对方没有您所指定的密友戒指，不能更换。", {}},
        {CMsg(6507).Write(int32_t(9)), "未知错误。", {}},
    };
    for (const SCase& c : cases) {
        ClearSent();
        // Needed for the row that expects no text: without it the previous row's notice would
        // still be read.
        fx->ui->CloseNotice();
        Deliver(c.msg);
        EXPECT_EQ(Notice(), c.text) << c.msg.GetID();
        EXPECT_EQ(SentIds(), c.sent) << c.msg.GetID();
    }
}

TEST_F(IntimateFriendDlg, EachOpeningOfThePageAsksForIt)
{
    MakeFriend(3, "pal");
    OpenDlg();
    // Two rounds show that the page is not kept from the first opening: each one sends its own
    // 6514, and back swaps GGAvt0 for AvatarFox again.
    for (int i = 0; i < 2; ++i) {
        ClearSent();
        Screen("button5");
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{6514});
        EXPECT_EQ(net->m_flags, std::vector<int>{0});
        EXPECT_TRUE(Visible("GGAvt0"));
        EXPECT_FALSE(Visible("AvatarFox"));
        EXPECT_FALSE(Visible("send"));
        Screen("back");
        EXPECT_FALSE(Visible("GGAvt0"));
        EXPECT_TRUE(Visible("AvatarFox"));
    }
}

TEST_F(IntimateFriendDlg, ThePageShowsItsFieldsAndLevels)
{
    MakeFriend(3, "pal");
    OpenDlg();
    Screen("button5");
    // The page reuses labels of the other screens: RingNameNow holds the ring in use on the main
    // screen but the points here. Badge 2 gives 心心相印, and level 6 gives two badge buttons and the
    // first star picture.
    Deliver(Page(0, 345, 2, 6, "一辈子的朋友"));
    EXPECT_EQ(Text("RingNameNow"), "345");
    EXPECT_EQ(Text("RingNameChange"), "心心相印");
    EXPECT_EQ(Text("RingNameChange1"), "心心相印");
    EXPECT_EQ(Text("GGContent"), "一辈子的朋友");
    EXPECT_EQ(Text("GGName0"), "me");
    EXPECT_EQ(Text("GGName1"), "pal");
    EXPECT_EQ(dlg->GetBadgeButtons(), 2);
    EXPECT_EQ(dlg->GetStarPicture(), "IntimateFriend\\PatchStar1.an");
    // Result 1, a short page and badge 0 change nothing.
    Deliver(Page(1, 9, 1, 25, "x"));
    // Only the last byte is missing, so the points and the level could still be read. The page is
    // nevertheless dropped whole, and the label stays at 345.
    Deliver(Page(0, 9, 1, 25, "x", {}, 1));
    EXPECT_EQ(Text("RingNameNow"), "345");
    // Badge 0 keeps only the badge's name. The level of this page does count: 25 raises the badge
    // buttons from two to five.
    Deliver(Page(0, 9, 0, 25, "x"));
    EXPECT_EQ(Text("RingNameChange"), "心心相印");
    EXPECT_EQ(dlg->GetBadgeButtons(), 5);
    struct SLevel {
        int level, buttons;
        const char* stars;
    };
    // The rows fit one button for each started group of five levels: 5 gives 1, 6 gives 2, 25
    // gives 5. Level 0 still gives one, and 200 stays at five. The stars change at other levels: 5
    // and 6 share a picture, while 23 and 24 differ.
    const SLevel levels[] = {{0, 1, "IntimateFriend\\empty.an"},        {5, 1, "IntimateFriend\\PatchStar1.an"},
                             {6, 2, "IntimateFriend\\PatchStar1.an"},   {25, 5, "IntimateFriend\\PatchStar6.an"},
                             {24, 5, "IntimateFriend\\PatchStar6.an"},  {23, 5, "IntimateFriend\\PatchStar5.an"},
                             {3, 1, "IntimateFriend\\empty.an"},        {200, 5, "IntimateFriend\\PatchStar6.an"}};
    for (const SLevel& l : levels) {
        EXPECT_EQ(CIntimateFriendDlg::BadgeButtonsOf(l.level), l.buttons) << l.level;
        EXPECT_STREQ(CIntimateFriendDlg::StarPictureOf(l.level), l.stars) << l.level;
    }
}

// A friend's page wearing 100,000 ids the dress table does not know: none of them has a slot, and
// the table keeps its size.
TEST_F(IntimateFriendDlg, UnknownWornIdsOfThePageNeverGrowTheDressTable)
{
    MakeFriend(3, "pal");
    OpenDlg();
    Screen("button5");
    std::vector<int32_t> unknown(100000);
    // The ids run from 5000000 to 5099999 without a repeat, so a lookup that added unknown ids
    // would grow the table by 100,000 entries.
    for (size_t i = 0; i < unknown.size(); ++i)
        unknown[i] = 5000000 + int32_t(i);
    // Taken after the page is open, so that entries added by the opening itself do not count as
    // growth.
    const size_t before = GetDressTable().Size();
    Deliver(Page(0, 1, 1, 6, "v", unknown));
    EXPECT_EQ(GetDressTable().Size(), before);
}

TEST_F(IntimateFriendDlg, TheBadgeListAsksForABadgesName)
{
    MakeFriend(3, "pal");
    OpenDlg();
    Screen("button5");
    // Level 6 allows two badges, which makes 0 and 1 the valid picks in the list below.
    Deliver(Page(0, 1, 1, 6, "v"));
    Click("Ring1");
    EXPECT_TRUE(Visible("Ring_List1"));
    ClearSent();
    Pick("Ring_List1", 2); // the level allows two
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    Pick("Ring_List1", 1);
    // The request carries the badge number, which is the index plus one: pick 1 asks for badge 2.
    // The body is that single byte.
    EXPECT_EQ(Sent(6516), std::vector<Bytes>{{2}});
    EXPECT_EQ(net->m_flags, std::vector<int>{1});
    EXPECT_FALSE(Visible("Ring_List1"));
    CMsg named(6517);
    // After result 0 comes the badge whose name is shown. The label follows this answer, badge 4,
    // and not the badge 2 that was asked for.
    named.Write(int32_t(0)).Write(uint8_t(4));
    Deliver(named);
    EXPECT_EQ(Text("RingNameChange"), "至情至真");
    // Results 1 and 2 fail silently; only 3 brings a notice.
    for (int32_t result : {1, 2}) {
        Deliver(CMsg(6517).Write(result));
        EXPECT_EQ(Notice(), "") << result;
    }
    Deliver(CMsg(6517).Write(int32_t(3)));
    EXPECT_EQ(Notice(), "数据库错误");
}

TEST_F(IntimateFriendDlg, TheBadgePanelWearsAndTakesOffTheChosenBadge)
{
    MakeFriend(3, "pal");
    OpenDlg();
    Screen("button5");
    // The panel opens on the click itself, without a frame, and disables merry6 until
    // buttonHonourcancle closes it again.
    Click("Honour");
    EXPECT_TRUE(Visible("merryHonour"));
    EXPECT_FALSE(Enabled("merry6"));
    ClearSent();
    Click("buttonHonourequip");
    Click("buttonHonourUnload");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{}); // no badge chosen yet
    Click("buttonHonour2");
    EXPECT_EQ(dlg->GetChosenBadge(), 2);
    // The chosen badge's button is disabled while the others stay enabled, which marks the choice.
    EXPECT_FALSE(Enabled("buttonHonour2"));
    EXPECT_TRUE(Enabled("buttonHonour1"));
    Click("buttonHonourequip");
    Click("buttonHonourUnload");
    // Badge 2 is sent as item 100165, or 0x00018745, in four bytes with the lowest first. The last
    // byte is 1 to wear the badge and 0 to take it off.
    EXPECT_EQ(Sent(14002), (std::vector<Bytes>{{0x45, 0x87, 0x01, 0x00, 1}, {0x45, 0x87, 0x01, 0x00, 0}}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1, 1}));
    Click("buttonHonourcancle");
    EXPECT_FALSE(Visible("merryHonour"));
    EXPECT_TRUE(Enabled("merry6"));
}

TEST_F(IntimateFriendDlg, TheBadgeResultsTable)
{
    MakeFriend(3, "pal");
    OpenDlg();
    struct SCase {
        // One or two numbers, because only result -6 is followed by a badge id, whose name goes
        // into the text. An id without a name, such as 5, is shown as "error".
        std::vector<int32_t> fields;
        const char* text;
    };
    const SCase cases[] = {
        {{-1}, "该徽章未获得"},
        {{-5}, "栏位已满"},
        {{-6, 100165}, "请卸下当前的密友徽章(情有独钟)，再进行替换。"},
        {{-6, 5}, "请卸下当前的密友徽章(error)，再进行替换。"},
        {{-7}, ""},
    };
    for (const SCase& c : cases) {
        fx->ui->CloseNotice();
        CMsg m(14003);
        for (int32_t v : c.fields)
            m.Write(v);
        Deliver(m);
        EXPECT_EQ(Notice(), c.text) << c.fields[0];
    }
    ClearSent();
    CMsg worn(14003);
    // Success carries the badge id and a byte for worn (1) or taken off (0). Wearing also sends
    // 14000 with the player's own name, here a length of 2 and the two letters.
    worn.Write(int32_t(0)).Write(int32_t(100164)).Write(uint8_t(1));
    Deliver(worn);
    EXPECT_EQ(Notice(), "徽章装备成功!");
    EXPECT_EQ(dlg->GetWornBadge(), 100164);
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{14000});
    EXPECT_EQ(Sent(14000)[0], (Bytes{2, 0, 'm', 'e'}));
    CMsg off(14003);
    off.Write(int32_t(0)).Write(int32_t(100164)).Write(uint8_t(0));
    Deliver(off);
    EXPECT_EQ(Notice(), "徽章卸载成功!");
    // The message for taking off still names badge 100164, but the dialog then holds 0, so the
    // worn badge depends on the last byte as well as on the id.
    EXPECT_EQ(dlg->GetWornBadge(), 0);
}

TEST_F(IntimateFriendDlg, LeavingSetsTheExitCodeWithoutTheLeaveEffect)
{
    MakeFriend(0);
    OpenDlg();
    Click("quit1");
    // The code is set by the click itself, with no frame in between. The lovers dialog's
    // weddingexit sets the same 13.
    EXPECT_EQ(fx->states->GetHallPage(), 13);
}

} // namespace intimatefrienddlgtest
