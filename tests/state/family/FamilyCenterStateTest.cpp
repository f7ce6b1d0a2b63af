// The family centre on fakes: the page it opens with, the membership buttons, the tabs and their
// refusals, the ways out with their hall points, the hall menus' disabled items, Escape, 19005
// with a compose dialog open, the music title banner, and answers too short to read.
#include "FamilyCenterFixture.h"

#include "2DControl/CtlLabel.h"
#include "ui/UIDialog.h"

namespace familycentertest {

class FamilyCenter : public FamilyCenterFixture {};

TEST_F(FamilyCenter, ThePageFollowsTheStateItCameFrom)
{
    struct Case {
        int previous;
        int expected;
    };
    // The stored pages are 2 and 0, so the 1 expected after state 16 can come from neither of
    // them.
    family->m_centerPageFromRoom = 2;
    family->m_centerPageFromShop = 0;
    for (const Case& c : {Case{24, 2}, Case{25, 0}, Case{16, 1}}) {
        ComeFrom(c.previous);
        ASSERT_EQ(fx->states->GetPreviousStateId(), c.previous);
        Enter();
        EXPECT_EQ(center->GetPage(), c.expected) << c.previous;
        for (int page = 0; page < 3; ++page) {
            const std::string n = std::to_string(page);
            // Compared for all three pages, so the test fails both when the right tab is off and
            // when a second one is still checked from the previous pass of the loop.
            EXPECT_EQ(Checked(("Button" + n).c_str()), page == c.expected) << c.previous << " tab " << page;
            EXPECT_EQ(Visible(("Family" + n).c_str()), page == c.expected) << c.previous << " page " << page;
        }
        EXPECT_EQ(Visible("bg02"), c.expected == 2);
        EXPECT_EQ(Visible("bg01"), c.expected != 2);
        EXPECT_TRUE(Running("tranwin01"));
        EXPECT_TRUE(Running("tranwin11"));
        // Besides the effects common to every entry, each page has its own opening effect: after
        // state 24 the page is 2, so tranwin41 runs and tranwin31 must not.
        EXPECT_EQ(Running("tranwin31"), c.expected == 1);
        EXPECT_EQ(Running("tranwin41"), c.expected == 2);
    }
}

TEST_F(FamilyCenter, TheMembershipButtonsFollowTheOwnRecord)
{
    struct Case {
        EMembership membership;
        const char* shown;
        const char* leave;
    };
    const Case cases[] = {
        {NO_FAMILY, "ApplyJoin", "exitfamily"},
        {APPLYING, "CancelApplyJoin", "exitfamily"},
        {MEMBER, "seemyfamily", "exitfamily"},
        {HEAD, "seemyfamily", "dibandfamily"},
    };
    // The cases share one fixture, so each Enter has to hide what the one before showed: the third
    // case fails if CancelApplyJoin is still visible from the second.
    for (const Case& c : cases) {
        MakeOwn(c.membership);
        Enter();
        for (const char* button : {"ApplyJoin", "CancelApplyJoin", "seemyfamily"})
            EXPECT_EQ(Visible(button), std::string(button) == c.shown) << c.membership << " " << button;
        for (const char* button : {"exitfamily", "dibandfamily"})
            EXPECT_EQ(Visible(button), std::string(button) == c.leave) << c.membership << " " << button;
    }
}

TEST_F(FamilyCenter, TheEntryAsksForTheRankingsAndTheOwnFamily)
{
    MakeOwn(MEMBER);
    family->m_honourRanking.emplace_back();
    // The id held here is 3 while the requests below carry 7, so the id that is sent is not taken
    // from m_myFamily, which the entry clears.
    family->m_myFamily.m_familyId = 3;
    family->m_myFamily.m_members.emplace_back();
    family->m_myFamily.m_applicants.emplace_back();
    Enter();
    // The whole list is compared, so the order counts, and a missing, extra or repeated request
    // fails as well.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7539, 7535, 7545, 7549, 7547}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(Sent(7539)[0], Bytes{});
    // "星光舞社" in GBK after its length.
    EXPECT_EQ(Sent(7545)[0], (Bytes{8, 0, 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7}));
    EXPECT_EQ(Sent(7549)[0], (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(Sent(7547)[0], (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(family->m_myFamily.m_familyId, -1); // cleared for the answers to fill
    EXPECT_TRUE(family->m_myFamily.m_members.empty());
    EXPECT_TRUE(family->m_myFamily.m_applicants.empty());
}

TEST_F(FamilyCenter, RefusedTabsKeepThePageAndSayWhy)
{
    struct Case {
        EMembership membership;
        const char* tab;
        const char* text;
    };
    // APPLYING is refused by both tabs: an open application already bars the page for joining, yet
    // does not count as having a family.
    const Case cases[] = {
        {MEMBER, "Button0", "对不起，您已加入或正在申请加入某家族！"},
        {APPLYING, "Button0", "对不起，您已加入或正在申请加入某家族！"},
        {NO_FAMILY, "Button2", "对不起，您还没有家族！"},
        {APPLYING, "Button2", "对不起，您还没有家族！"},
    };
    for (const Case& c : cases) {
        MakeOwn(c.membership);
        Enter();
        // The entry starts effects of its own; with those stopped, a running tranwin32 can only
        // come from the click.
        StopEffects();
        fx->Click(c.tab);
        EXPECT_EQ(fx->NoticeText(), c.text) << c.tab;
        EXPECT_EQ(fx->NoticeKind(), 1);
        EXPECT_EQ(center->GetPage(), 1);
        EXPECT_TRUE(Checked("Button1"));
        EXPECT_FALSE(Checked(c.tab));
        EXPECT_FALSE(Running("tranwin32"));
        // The first two cases expect the same text, so a notice left open would let the second
        // pass without a refusal of its own.
        fx->ui->CloseNotice();
    }
}

// A change of tab takes two steps. The click sets the page number and starts the closing effect of
// the shown page, tranwin32 for page 1. Only the end of that effect swaps the windows, tabs and
// background and starts the new page's opening effect, tranwin41 for page 2. In between, GetPage
// already gives 2 while Family1 is still on screen.
TEST_F(FamilyCenter, TheShownTabRunsNoEffectAnotherChangesThePageAtTheClosingEnd)
{
    MakeOwn(MEMBER);
    Enter();
    StopEffects();
    fx->Click("Button1");
    EXPECT_EQ(center->GetPage(), 1);
    EXPECT_TRUE(Checked("Button1"));
    for (const char* effect : {"tranwin22", "tranwin32", "tranwin42", "tranwin31"})
        EXPECT_FALSE(Running(effect)) << effect;

    fx->Click("Button2");
    EXPECT_EQ(center->GetPage(), 2);
    EXPECT_EQ(center->GetPrevPage(), 1);
    EXPECT_TRUE(Running("tranwin32"));
    EXPECT_TRUE(Visible("Family1")); // until the closing effect ends
    EXPECT_TRUE(Visible("bg01"));
    EndEffect("tranwin32");
    EXPECT_TRUE(Visible("Family2"));
    EXPECT_FALSE(Visible("Family1"));
    EXPECT_TRUE(Checked("Button2"));
    EXPECT_FALSE(Checked("Button1"));
    EXPECT_TRUE(Visible("bg02"));
    EXPECT_FALSE(Visible("bg01"));
    EXPECT_TRUE(Running("tranwin41"));
    // Page 2 opens on its first sub-page before any sub-tab is clicked. The sub-tabs then swap at
    // once, with no closing effect to wait for.
    EXPECT_TRUE(Visible("Family2.0"));
    EXPECT_FALSE(Visible("Family2.1"));
    EXPECT_TRUE(Checked("familyinfo"));

    // The sub-tabs of the own family.
    fx->Click("memberadmin");
    EXPECT_TRUE(Visible("Family2.1"));
    EXPECT_FALSE(Visible("Family2.0"));
    EXPECT_TRUE(Checked("memberadmin"));
    EXPECT_FALSE(Checked("familyinfo"));
    fx->Click("familyinfo");
    EXPECT_TRUE(Visible("Family2.0"));
    EXPECT_FALSE(Checked("memberadmin"));

    // An opening effect's end changes nothing.
    EndEffect("tranwin41");
    EXPECT_EQ(center->GetPage(), 2);
}

TEST_F(FamilyCenter, EveryWayOutHasItsTargetHallPointAndPassThrough)
{
    // `requested` is the state asked of the manager, `scene` the one recorded in scenes. They
    // differ only in places 2, where 16 is asked for and the hall, 15, comes first. A hallPage of
    // 99 means that the action left the hall page alone, since 99 is put there before each act.
    struct Case {
        const char* what;
        std::function<void(FamilyCenterFixture&)> act;
        int requested;
        int hallPage;
        int hallFirst;
        int scene;
    };
    // Builds a way out of two clicks, the menu button and then the item. Capturing the bare
    // pointers is enough because string literals last for the whole program.
    auto click = [](const char* menuButton, const char* item) {
        return [menuButton, item](FamilyCenterFixture& f) {
            f.fx->Click(menuButton);
            f.fx->Click(item);
        };
    };
    const Case cases[] = {
        {"ReturnToHall", [](FamilyCenterFixture& f) { f.fx->Click("ReturnToHall"); }, 16, 11, 0, 16},
        {"Escape", [](FamilyCenterFixture& f) { f.center->OnBack(); }, 16, 11, 0, 16},
        {"places 0", click("familyhouse", "Apply_Pop0"), 16, 34, 0, 16},
        {"places 1", click("familyhouse", "Apply_Pop1"), 16, 31, 0, 16},
        // With the pass-through flag the state manager goes to the hall and keeps the target.
        {"places 2", click("familyhouse", "Apply_Pop2"), 16, 32, 1, 15},
        {"services 2", click("familywedding", "Formal_Pop2"), 16, 35, 0, 16},
        {"services 3", click("familyfamily", "Formal_Pop3"), 16, 33, 0, 16},
        {"room entered", [](FamilyCenterFixture& f) { f.Deliver(7542, {0, 0, 0, 0}); }, 24, 99, 0, 24},
    };
    for (const Case& c : cases) {
        // The manager stands elsewhere, with no request open.
        fx->states->SetHallFirst(0);
        fx->states->Update();
        // Goes to 25, or to 15 when already at 25, so the change is always to another state than
        // the current one.
        fx->states->ChangeState(fx->states->GetCurrentStateId() == 25 ? 15 : 25);
        fx->states->Update();
        Enter();
        // Drops what the set-up above recorded, which would otherwise spoil the comparison with a
        // single scene below.
        scenes.clear();
        fx->states->SetHallPage(99);
        fx->states->SetHallFirst(0);
        c.act(*this);
        EXPECT_TRUE(center->IsLeaving()) << c.what;
        EXPECT_TRUE(Running("tranwin12")) << c.what;
        EXPECT_TRUE(Running("tranwin02")) << c.what;
        EXPECT_TRUE(Running("tranwin32")) << c.what; // the shown page closes
        EXPECT_EQ(fx->states->GetHallPage(), c.hallPage) << c.what;
        EXPECT_EQ(fx->states->GetHallFirst(), c.hallFirst) << c.what;
        // A page change asked while leaving is not completed.
        EndEffect("tranwin32");
        EXPECT_TRUE(Visible("Family1")) << c.what;
        // With tranwin12 still running, an Update must request nothing; the first one after its
        // end makes the request.
        center->Update();
        EXPECT_EQ(fx->states->GetRequestedStateId(), 0) << c.what;
        EndEffect("tranwin12");
        center->Update();
        EXPECT_EQ(fx->states->GetRequestedStateId(), c.requested) << c.what;
        EXPECT_EQ(scenes, std::vector<int>{c.scene}) << c.what;
        fx->states->SetHallFirst(0);
    }
}

TEST_F(FamilyCenter, DisabledMenuItemsDoNothing)
{
    Enter();
    fx->Click("familyhouse");
    // The flag and the click are both checked: the click is sent all the same, and IsLeaving has
    // to be false after all three disabled items.
    EXPECT_TRUE(Ctl("Apply_Pop3")->IsDisabled());
    fx->Click("Apply_Pop3");
    fx->Click("familywedding");
    EXPECT_TRUE(Ctl("Formal_Pop0")->IsDisabled());
    EXPECT_TRUE(Ctl("Formal_Pop4")->IsDisabled());
    fx->Click("Formal_Pop0");
    fx->Click("Formal_Pop4");
    EXPECT_FALSE(center->IsLeaving());
    // The award exchange has no maker here: nothing opens.
    fx->Click("Formal_Pop1");
    EXPECT_EQ(center->GetDialog(CStateFamilyCenter::SLOT_AWARD_EXCHANGE), nullptr);
    EXPECT_FALSE(center->IsLeaving());
}

// A dialog that records the messages it is given.
class CRecordingDialog : public IUIDialog {
public:
    // Both pointers refer to the caller's variables, which must still exist when they are written:
    // `seen` on each message, `gone` on destruction. `gone` may be null if nobody watches the
    // destruction; `seen` is used unchecked.
    CRecordingDialog(std::vector<uint16_t>* seen, bool* gone) : m_seen(seen), m_gone(gone) {}
    ~CRecordingDialog() override
    {
        if (m_gone)
            *m_gone = true;
    }
    void Run() override {}
    bool IsClosed() const override { return false; }
    void OnNetMsg(CMsg* msg) override { m_seen->push_back(msg->GetID()); }
    void Close() override {}

private:
    std::vector<uint16_t>* m_seen;
    bool* m_gone;
};

TEST_F(FamilyCenter, RefineRequestClosesTheComposeDialogAndOpensTheRefineDialog)
{
    Enter();
    std::vector<uint16_t> refineSeen, composeSeen;
    bool composeGone = false;
    LobbyLinks().dialogs.refine = [&] { return new CRecordingDialog(&refineSeen, nullptr); };
    center->SetDialog(CStateFamilyCenter::SLOT_COMPOSE, new CRecordingDialog(&composeSeen, &composeGone));
    Deliver(19005, {});
    EXPECT_TRUE(composeGone);
    // The compose dialog goes without being passed 19005, while the refine dialog made for that
    // message gets it as its first.
    EXPECT_TRUE(composeSeen.empty());
    EXPECT_EQ(center->GetDialog(CStateFamilyCenter::SLOT_COMPOSE), nullptr);
    ASSERT_NE(center->GetDialog(CStateFamilyCenter::SLOT_REFINE), nullptr);
    EXPECT_EQ(refineSeen, std::vector<uint16_t>{19005});
    // A second one keeps the open refine dialog.
    IUIDialog* refine = center->GetDialog(CStateFamilyCenter::SLOT_REFINE);
    Deliver(19005, {});
    EXPECT_EQ(center->GetDialog(CStateFamilyCenter::SLOT_REFINE), refine);
    EXPECT_EQ(refineSeen, (std::vector<uint16_t>{19005, 19005}));
}

// The banner scrolls its title: the text that scrolls is the label's marquee source.
struct CMarqueePeek : Ctl2D::CCtlLabel {
    static std::string Source(const Ctl2D::CCtlLabel& label) { return static_cast<const CMarqueePeek&>(label).m_marqueeSource; }
};

// The limit is strict: with the start at 5000 the title still stands at 15000 and fades at 15001.
// GetShownMusic stays -1 while the title is up and becomes 0 only when the fade starts.
TEST_F(FamilyCenter, TheBannerShowsTheTitleForTenSecondsThenFades)
{
    fx->clock->now = 5000;
    Enter();
    StopEffects();
    auto title = [this] {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("MusicName"));
        return label ? CMarqueePeek::Source(*label) : std::string("<none>");
    };
    center->Update(); // 0 ms after the start
    EXPECT_TRUE(Running("tranwin52"));
    EXPECT_EQ(title(), "第一首");
    EXPECT_FALSE(Running("AlphaTran"));
    fx->clock->now = 15000; // 10,000 ms
    center->Update();
    EXPECT_FALSE(Running("AlphaTran"));
    EXPECT_EQ(center->GetShownMusic(), -1);
    fx->clock->now = 15001; // 10,001 ms
    center->Update();
    EXPECT_TRUE(Running("AlphaTran"));
    EXPECT_EQ(center->GetShownMusic(), 0);

    // Without a title table the banner names the song's file.
    music->SetTrackTitles({});
    music->GetBackgroundTrack().nKind = 15;
    // With the start set to 15100, the Update at 15200 comes 100 ms into the track, inside the ten
    // seconds.
    music->GetBackgroundTrack().nStartTime = 15100;
    music->GetBackgroundTrack().bAnnounce = 1;
    fx->clock->now = 15200;
    center->Update();
    EXPECT_EQ(title(), "BMG_002");

    // A first frame more than ten seconds after the start shows no title, only the fade.
    fx->clock->now = 40000;
    Enter();
    StopEffects();
    fx->clock->now = 50500;
    // This is 10,500 ms after the entry at 40000. The BMG_002 of the step before must also be gone
    // from the label.
    center->Update();
    EXPECT_FALSE(Running("tranwin52"));
    EXPECT_EQ(title(), "");
    EXPECT_TRUE(Running("AlphaTran"));
}

TEST_F(FamilyCenter, AnswersTooShortToReadChangeNothing)
{
    MakeOwn(NO_FAMILY);
    Enter();
    StopEffects();
    // Two bytes are not enough for any of these ids. 7542, for instance, leaves for state 24 on
    // four zero bytes in the test of the ways out, but must stay here.
    for (uint16_t id : {7501, 7503, 7507, 7511, 7526, 7532, 7542}) {
        Deliver(id, {1, 0});
        EXPECT_EQ(fx->NoticeText(), "") << id;
        EXPECT_FALSE(center->IsLeaving()) << id;
        EXPECT_FALSE(Running("tranwin22")) << id;
    }
    EXPECT_TRUE(Visible("ApplyJoin"));
    EXPECT_FALSE(Visible("Family0.1"));
}

} // namespace familycentertest
