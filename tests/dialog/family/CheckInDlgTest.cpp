// The family check-in on the starter layout: time values and texts, the member list in parts,
// the split by today's start, the pages of five, the level cells, the summary, the tabs, the
// sign-in with its refusals and the seal on a hand-moved clock, and the family details.
#include "FamilyDlgFixture.h"

#include "2DControl/bars/ScrollBars.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "dialog/family/CheckInDlg.h"
#include "dialog/family/FamilyTimeText.h"

namespace checkindlgtest {

using familydlgtest::Bytes;

// One member record as message 7554 carries it. The time is fourteen digits, year down to second,
// and kNever stands for a member who has not signed in at all.
struct SMember {
    std::string name;
    int32_t level;
    std::string time;
};

constexpr const char* kToday = "20081015120000";
// Lies on the same day as kToday, so a member with this time counts as signed; the split looks at
// the day's start and not at kToday's noon.
constexpr const char* kSignedToday = "20081015083000";
constexpr const char* kNever = "00000000000000";

// A part of 7554: with the marker the date and a total come first.
CMsg MemberPart(const std::vector<SMember>& members, bool first = true, bool last = true, const char* date = kToday)
{
    CMsg m(7554);
    if (first) {
        m.Write(int32_t(255)) << date;
        // The total counts this part's members only, even when more parts follow. The three-part
        // test announces 2 and still ends with 5 members, so the dialog must not cut its list to
        // this number.
        m.Write(int32_t(members.size()));
    }
    // The byte after the count says whether another part follows: 0 ends the list, 1 keeps the
    // dialog waiting.
    m.Write(int32_t(members.size())).Write(uint8_t(last ? 0 : 1));
    for (const SMember& s : members) {
        m << s.name;
        m.Write(s.level);
        m << s.time;
    }
    return m;
}

// Signed members come first and are named s0, s1 and so on; the unsigned ones, u0 onwards, signed
// at 08:30 on the day before kToday.
std::vector<SMember> Members(int signedCount, int unsignedCount)
{
    std::vector<SMember> out;
    for (int i = 0; i < signedCount; ++i)
        out.push_back({"s" + std::to_string(i), 10, kSignedToday});
    for (int i = 0; i < unsignedCount; ++i)
        out.push_back({"u" + std::to_string(i), 10, "20081014083000"});
    return out;
}

class CheckIn : public familydlgtest::FamilyDlgFixture {
public:
    // Borrowed from `dialog`, which owns it: after dialog.reset() it dangles until the next
    // OpenCheckIn.
    CCheckInDlg* dlg = nullptr;
    void OpenCheckIn()
    {
        // The own player must exist first, because opening the dialog already sends a request that
        // carries the player's family id.
        MakeOwn();
        dlg = Open<CCheckInDlg>();
    }
    Ctl2D::CCtlScrollBar* Scroll() const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(fx->Ctl("scoll_inCheckInDlg")); }
    int32_t Percent() const
    {
        auto* n = dynamic_cast<Ctl2D::CCtlNumLabel*>(fx->Ctl("NumLabelScale"));
        // -1 marks a missing label, which keeps it apart from the real 0 % of an empty list.
        return n ? n->GetShownValue() : -1;
    }
    // A missing control reads as not ticked, so a false answer means something only beside a true
    // one for the same name elsewhere.
    bool Ticked(const char* name) const
    {
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(fx->Ctl(name));
        return box && box->GetCheck();
    }
    Ctl2D::CEftBase* Effect(const char* name) const { return fx->ui->FindEffect(name); }
    void EndEffect(const char* name)
    {
        Ctl2D::CEftBase* effect = Effect(name);
        ASSERT_NE(effect, nullptr) << name;
        // Runs the effect's end handlers at once, without moving the clock. The assertion above
        // leaves only this helper when the name is unknown; the calling test goes on.
        Ctl2D::InvokeEffectDelegates(effect->EndList(), effect);
    }
};

TEST(FamilyTimeText, ValuesAndTexts)
{
    using familydlg::TimeToValue;
    EXPECT_EQ(TimeToValue(kNever, true), 0);
    EXPECT_EQ(TimeToValue("2008101512", true), 0) << "shorter than fourteen: never";
    EXPECT_EQ(TimeToValue("", false), 0);
    // The first day: ((0 x 12 + 1) x 31 + 1) days.
    EXPECT_EQ(TimeToValue("20000101000000", false), 32 * 86400);
    // With the flag set the time of day is added: 1 h 2 min 3 s is 3600 + 120 + 3 seconds. Without
    // it the same text gives the day's start.
    EXPECT_EQ(TimeToValue("20000101010203", true), 32 * 86400 + 3600 + 120 + 3);
    EXPECT_EQ(TimeToValue("20000101010203", false), 32 * 86400);
    const int32_t today = TimeToValue("20081015123456", false);
    // Yesterday's last second is 3300 days + 86399 s, one below today's start at 3301 days, where
    // 3301 = (8 x 12 + 10) x 31 + 15.
    EXPECT_LT(TimeToValue("20081014235959", true), today);
    EXPECT_EQ(TimeToValue("20081015000000", true), today);
    // 32 bits wrap: the values turn negative late in 2066 and compare as signed.
    EXPECT_GT(TimeToValue("20660901000000", false), 0);
    // October 2066 is ((66 x 12 + 10) x 31 + 1) = 24863 days or 2148163200 s, above the signed
    // limit of 2147483647. September's 24832 days give 2145484800 and still fit.
    EXPECT_LT(TimeToValue("20661001000000", false), 0);
    EXPECT_EQ(familydlg::FormatTime("20081015083000", true), "2008-10-15  08:30");
    EXPECT_EQ(familydlg::FormatTime("20081015083000", false), "2008-10-15");
}

TEST_F(CheckIn, CreationAsksForTheMembersOfTheOwnFamily)
{
    OpenCheckIn();
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{7553});
    // The body is the family id 7 as four bytes, low byte first.
    EXPECT_EQ(Sent(7553)[0], (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(net->m_flags, std::vector<int>{1});
    EXPECT_EQ(Notice(), "请稍候……");
    EXPECT_TRUE(Ticked("CBSignedIn"));
    EXPECT_FALSE(Ticked("CBToSignIn"));
    EXPECT_FALSE(Visible("allSigned"));
    EXPECT_FALSE(Visible("LabelMarkingOfSeal"));
    EXPECT_EQ(Scroll()->GetPageSize(), 5);
    EXPECT_TRUE(Scroll()->IsWheelEnabled());
}

TEST_F(CheckIn, TheSummaryAndTheSplitByTodaysStart)
{
    struct SCase {
        std::vector<SMember> members;
        std::string scale;
        int32_t percent;
        bool all;
        size_t signedCount;
    } cases[] = {
        {Members(3, 0), "03/03", 100, true, 3},
        {Members(9, 1), "09/10", 90, false, 9},
        {Members(10, 13), "10/23", 43, false, 10},
        {{{"never", 10, kNever}, {"late", 10, "20081014235959"}, {"early", 10, "20081015000000"}}, "01/03", 33, false, 1},
        {{}, "00/00", 0, false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.scale);
        // Open builds the new dialog before it releases the old one. Without this reset two
        // check-in dialogs with controls of the same names would exist for a moment.
        dialog.reset();
        OpenCheckIn();
        Deliver(MemberPart(c.members));
        EXPECT_EQ(dlg->GetSignedMembers().size(), c.signedCount);
        EXPECT_EQ(Text("LabelScale"), c.scale);
        // The percentage is a whole number: 10 of 23 is 43.47 and shows 43. The empty list must
        // give 0 without dividing by its size, and it does not count as all signed.
        EXPECT_EQ(Percent(), c.percent);
        EXPECT_EQ(Visible("allSigned"), c.all);
        EXPECT_EQ(Visible("NumLabelScale"), !c.all);
        EXPECT_EQ(Visible("percentSn"), !c.all);
        EXPECT_EQ(Text("LabelCurDate"), "2008-10-15");
        EXPECT_EQ(Notice(), "");
    }
    // The last case's neighbour: never, yesterday's last second and today's first.
    dialog.reset();
    OpenCheckIn();
    Deliver(MemberPart(cases[3].members));
    // Stops the test before the indexing below when the split went wrong. Both halves keep the
    // order in which the members arrived.
    ASSERT_EQ(dlg->GetUnsignedMembers().size(), 2u);
    EXPECT_STREQ(dlg->GetUnsignedMembers()[0].m_name, "never");
    EXPECT_STREQ(dlg->GetUnsignedMembers()[1].m_name, "late");
    EXPECT_STREQ(dlg->GetSignedMembers()[0].m_name, "early");
}

TEST_F(CheckIn, AllSignedLeavesTheOtherTabAnEmptyPage)
{
    OpenCheckIn();
    Deliver(MemberPart(Members(3, 0)));
    Click("CBToSignIn");
    // Tab 0 is the one for members still to sign in. With nobody in it the list has no rows and
    // the scroll bar no second page.
    EXPECT_EQ(dlg->GetTab(), 0);
    EXPECT_EQ(Rows("FamMemberList"), 0);
    EXPECT_EQ(Scroll()->GetMax(), 0);
    EXPECT_TRUE(Ticked("CBToSignIn"));
    EXPECT_FALSE(Ticked("CBSignedIn"));
}

TEST_F(CheckIn, PagesOfFive)
{
    for (auto [count, last] : {std::pair{5, 0}, std::pair{10, 1}, std::pair{15, 2}, std::pair{6, 1}}) {
        SCOPED_TRACE(count);
        dialog.reset();
        OpenCheckIn();
        Deliver(MemberPart(Members(count, 0)));
        // The bar counts pages, not rows, so its maximum is (count - 1) / 5: 5 members give 0, 6
        // and 10 give 1, 15 gives 2. A full last page must not add an empty one.
        EXPECT_EQ(Scroll()->GetMax(), last);
        EXPECT_EQ(Rows("FamMemberList"), 5);
    }
    // Six: the second page holds one row, numbered 6; a tab click returns to the first page.
    Scroll()->SetPos(1);
    // The handler is called directly with the new page number, which picks the rows from 1 x 5
    // onwards.
    dlg->OnScroll(Scroll(), 1);
    EXPECT_EQ(Rows("FamMemberList"), 1);
    // Row numbers run on across the pages and start at 1, while the names start at 0: page 1, row
    // 0 is number 6 and member s5.
    EXPECT_EQ(Cell("FamMemberList", 0, 0), "6");
    EXPECT_EQ(Cell("FamMemberList", 0, 2), "s5");
    EXPECT_EQ(Cell("FamMemberList", 0, 3), "2008-10-15  08:30");
    Click("CBSignedIn");
    EXPECT_EQ(Scroll()->GetPos(), 0);
    EXPECT_EQ(Rows("FamMemberList"), 5);
}

TEST_F(CheckIn, TheLevelCells)
{
    LoadPictures();
    OpenCheckIn();
    // The values sit on both sides of each border: 190 is the last plain number here, 191 to 195
    // have emblems, and from 196 the text is S with the level less 195.
    const int32_t levels[] = {-1, 190, 191, 195, 196, 200, 65535};
    std::vector<SMember> members;
    for (int32_t level : levels)
        members.push_back({"m" + std::to_string(level), level, kSignedToday});
    // Seven members make two pages: -1 to 196 fill rows 0 to 4 of the first, 200 and 65535 are
    // rows 0 and 1 of the second.
    Deliver(MemberPart({members.begin(), members.begin() + 5}, true, false));
    Deliver(MemberPart({members.begin() + 5, members.end()}, false, true));
    ASSERT_EQ(dlg->GetSignedMembers().size(), 7u);
    auto emblem = [this](const char* name) {
        std::vector<STexRect> frames;
        pics->GetPic(name, &frames);
        // A picture that was not found yields a rectangle of width 0, which fails the width check
        // below instead of letting two empty handles match.
        return frames.empty() ? STexRect{0, -1, -1, -1, -1, 0} : frames[0];
    };
    struct SCase {
        int row;
        const char* text;
        const char* picture;
        bool orange;
    } cases[] = {
        {0, "???", nullptr, false}, {1, "190", nullptr, false}, {2, "", "levelEmblem\\level_pic191.an", false},
        {3, "", "levelEmblem\\level_pic195.an", false}, {4, "S1", nullptr, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Cell("FamMemberList", c.row, 1), c.text);
        const Ctl2D::SListCell& cell = List("FamMemberList")->GetRow(c.row)->cells[1];
        if (c.picture) {
            const STexRect frame = emblem(c.picture);
            EXPECT_EQ(frame.right - frame.left, testsupport::kRoomInfoEmblemW) << "the emblem's picture";
            EXPECT_EQ(cell.picture, frame.handle);
            EXPECT_EQ(cell.picRect.right - cell.picRect.left, testsupport::kRoomInfoEmblemW);
        }
        // The star colour is on the name in column 2, not on the level cell, and the comparison
        // also fails when a plain member gets it.
        EXPECT_EQ(List("FamMemberList")->GetRow(c.row)->cells[2].colour == CCheckInDlg::kStarNameColour, c.orange);
    }
    Scroll()->SetPos(1);
    dlg->OnScroll(Scroll(), 1);
    EXPECT_EQ(Cell("FamMemberList", 0, 1), "S5");
    EXPECT_EQ(List("FamMemberList")->GetRow(0)->cells[2].colour, CCheckInDlg::kStarNameColour);
    // 65535 is far above 196 yet shows as a plain number in the normal colour, so the S levels
    // have an upper end.
    EXPECT_EQ(Cell("FamMemberList", 1, 1), "65535");
    EXPECT_NE(List("FamMemberList")->GetRow(1)->cells[2].colour, CCheckInDlg::kStarNameColour);
}

TEST_F(CheckIn, AListInThreePartsIsFilledOnceAfterTheLast)
{
    OpenCheckIn();
    Deliver(MemberPart(Members(2, 0), true, false));
    Deliver(MemberPart(Members(0, 2), false, false));
    EXPECT_EQ(Rows("FamMemberList"), 0);
    EXPECT_EQ(Notice(), "请稍候……");
    Deliver(MemberPart(Members(1, 0), false, true));
    EXPECT_EQ(dlg->GetAllMembers().size(), 5u);
    // The open tab shows the signed members only: 2 from the first part, none from the second, 1
    // from the third.
    EXPECT_EQ(Rows("FamMemberList"), 3);
    EXPECT_EQ(Notice(), "");
    // A part without a list begun goes on the list held (logged).
    Deliver(MemberPart(Members(1, 0), false, true));
    EXPECT_EQ(dlg->GetAllMembers().size(), 6u);
    // A new list starts empty.
    Deliver(MemberPart(Members(1, 1)));
    EXPECT_EQ(dlg->GetAllMembers().size(), 2u);
}

TEST_F(CheckIn, TheOwnSignerHidesTheButtonAtArrival)
{
    OpenCheckIn();
    EXPECT_TRUE(Visible("BnSignIn"));
    // "me" is the name MakeOwn gives the own player; the other signer alone must not hide the
    // button.
    Deliver(MemberPart({{"other", 10, kSignedToday}, {"me", 10, kSignedToday}}));
    EXPECT_FALSE(Visible("BnSignIn"));
    EXPECT_TRUE(Visible("LabelMarkingOfSeal"));
}

TEST_F(CheckIn, RefusedSignInsShowTheirTexts)
{
    OpenCheckIn();
    Deliver(MemberPart(Members(0, 2)));
    const std::pair<int32_t, const char*> cases[] = {
        {-1, "数据库错误"},
        {-2, "你不是该家族成员"},
        {-3, "你已经签过到！"},
        {-4, "对不起，您刚加入家族，当天内不能签到"},
        {-5, "在线10分钟以上才可签到，请稍后再来吧~"},
        {-6, ""},
    };
    for (const auto& [result, text] : cases) {
        // Forgets the opening request and the former case's message, so the checks below see this
        // click alone.
        net->m_sent.clear();
        Click("BnSignIn");
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{7555});
        EXPECT_EQ(Sent(7555)[0], Bytes{});
        // A refusal carries only the result; an acceptance, result 0, is followed by the server's
        // date.
        Deliver(CMsg(7556).Write(result));
        // The unlisted -6 must also clear the text that the case before it left in the notice.
        EXPECT_EQ(Notice(), text) << result;
        EXPECT_TRUE(Visible("BnSignIn"));
        EXPECT_FALSE(dlg->IsSealPending());
    }
}

TEST_F(CheckIn, TheSealComesLandsOnceAndLeavesAfterItsTime)
{
    OpenCheckIn();
    Deliver(MemberPart(Members(0, 2)));
    net->m_sent.clear();
    // A fixed start for the seal's time: it is still pending at 51200 and gone at 51201.
    fx->clock->now = 50000;
    Deliver(CMsg(7556).Write(int32_t(0)) << "20081016000000");
    for (const char* name : {"TransFormSealMovingCome", "ScaleSealCome", "AlphaBlendCome"})
        EXPECT_TRUE(Effect(name)->IsRunning()) << name;
    EXPECT_FALSE(Effect("TransFormSealMovingGo")->IsRunning());
    EXPECT_FALSE(Visible("BnSignIn"));
    // The date in the acceptance replaces the one from the member list, so the dialog moves on to
    // the 16th without waiting for the new list.
    EXPECT_EQ(dlg->GetToday(), familydlg::TimeToValue("20081016000000", false));
    // The family details and the members again: 7545 {name}, 7553 {id}.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7545, 7553}));
    // The name travels as a 16-bit length, low byte first, and then its eight bytes with no
    // terminator.
    EXPECT_EQ(Sent(7545)[0], (Bytes{8, 0, 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7}));
    EXPECT_EQ(Sent(7553)[0], (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(Notice(), "请稍候……");

    EndEffect("TransFormSealMovingCome");
    // Landing swaps the flying seal for its print and plays the sound once.
    EXPECT_EQ(sounds, std::vector<int>{253});
    EXPECT_FALSE(Visible("LabelSeal4CheckIn"));
    EXPECT_TRUE(Visible("LabelMarkingOfSeal"));
    EXPECT_TRUE(Visible("LabelSeals"));

    fx->clock->now += 1200;
    dlg->Update();
    EXPECT_TRUE(dlg->IsSealPending()) << "1200 ms is not yet more than 1200";
    fx->clock->now += 1;
    dlg->Update();
    EXPECT_FALSE(dlg->IsSealPending());
    EXPECT_TRUE(Effect("ScaleSealLeave")->IsRunning());
    EXPECT_TRUE(Effect("TransFormSealMovingGo")->IsRunning());
    EXPECT_TRUE(Visible("LabelEffect_CI"));
    // The label has been hidden since the landing. Showing it by hand proves that the end of the
    // flight off hides it again.
    fx->Ctl("LabelSeal4CheckIn")->SetVisible(true);
    EndEffect("TransFormSealMovingGo");
    EXPECT_FALSE(Visible("LabelSeal4CheckIn"));

    // A second acceptance: the arrival runs once, not twice.
    Deliver(CMsg(7556).Write(int32_t(0)) << "20081016000000");
    EndEffect("TransFormSealMovingCome");
    // One sound for each acceptance. Had the second acceptance added the end handler again, the
    // list would hold three.
    EXPECT_EQ(sounds, (std::vector<int>{253, 253}));
}

TEST_F(CheckIn, TheOwnFamilysDetailsAreKeptWithTheirSlogan)
{
    OpenCheckIn();
    // The message below brings "new slogan"; this text must survive it while the other fields are
    // taken over.
    std::snprintf(family->m_myFamily.m_slogan, sizeof(family->m_myFamily.m_slogan), "%s", "keep");
    auto details = [](int32_t id, uint32_t popularity) {
        CMsg m(7546);
        m.Write(int32_t(0)).Write(id);
        m << "fam" << "head";
        m.Write(int16_t(2)).Write(uint32_t(5)).Write(popularity).Write(uint8_t(3)).Write(uint16_t(50)).Write(uint16_t(20)).Write(int32_t(900));
        m << "intro";
        m.Write(uint8_t(4)).Write(uint8_t(1));
        m << "new slogan";
        return m;
    };
    // Family 9 is not the player's family, 7, so nothing of its details may reach m_myFamily.
    Deliver(details(9, 111));
    EXPECT_EQ(family->m_myFamily.m_popularity, 0u) << "another family's details";
    Deliver(details(7, 321));
    EXPECT_EQ(family->m_myFamily.m_popularity, 321u);
    EXPECT_EQ(family->m_myFamily.m_bankMoney, 900);
    EXPECT_STREQ(family->m_myFamily.m_slogan, "keep");
    Deliver(MemberPart(Members(1, 0)));
    EXPECT_EQ(Text("LabelPoplarity"), "321");
}

TEST_F(CheckIn, TheLayoutsSealFliesInLandsAndFliesOffFrameByFrame)
{
    OpenCheckIn();
    Deliver(MemberPart(Members(0, 2)));
    fx->clock->now = 20000;
    Deliver(CMsg(7556).Write(int32_t(0)) << "20081016000000");
    // The clock moves first, then the UI manager advances the effects, and the dialog runs last,
    // so it sees this frame's time and any effect that has just ended.
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) {
            fx->clock->now += 16;
            fx->ui->Update();
            dialog->Run();
        }
    };
    frames(30); // 480 ms: the flight in (300 ms) has ended
    EXPECT_EQ(sounds, std::vector<int>{253});
    EXPECT_TRUE(Visible("LabelMarkingOfSeal"));
    EXPECT_TRUE(dlg->IsSealPending());
    // 80 frames of 16 ms are 1280 ms after the acceptance but under 1200 ms after the landing, so
    // the seal's time must count from the acceptance. Frame 75 is exactly 1200 and still pending;
    // frame 76 ends it.
    frames(50); // past 1200 ms
    EXPECT_FALSE(dlg->IsSealPending());
    frames(30);
    EXPECT_TRUE(Effect("TransFormSealMovingGo")->IsPaused()) << "the flight off has ended";
    EXPECT_FALSE(Visible("LabelSeal4CheckIn"));
    EXPECT_TRUE(Visible("LabelMarkingOfSeal"));
    EXPECT_EQ(sounds, std::vector<int>{253});
}

} // namespace checkindlgtest
