// The lesson dialog on the starter set's layout: marks, covers and buttons by the unlocked count,
// hover previews only of open lessons, the key page that waits for the chosen tutor to stand
// still, "next" with its eight keys, the ways out with no lesson, and the teaching offer that
// server selection runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "dialog/teaching/TeachingDlg.h"
#include "dialog/teaching/TeachingOffer.h"
#include "support/FakeNetHandler.h"
#include "support/KeyInput.h"
#include "support/LoginFixture.h"
#include "support/files/AudioFixtures.h"
#include "support/files/SceneFiles.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace teachingdlgtest {

class TeachingDlg : public ::testing::Test {
protected:
    TeachingDlg() : m_net(new CFakeNetHandler), m_fx(m_net)
    {
        // The clips are written before any dialog exists, because the tutors need them as soon as
        // one is opened. Each is a minimal motion with a single empty track.
        std::filesystem::create_directories(m_fx.cwd.Path() + "/Datas/Motion");
        for (const char* clip : CTeachingDlg::kTutorClips)
            fixture::WriteFile(m_fx.cwd.Path() + "/Datas/Motion/" + clip, fixture::WriteMot({fixture::MotTrack{}}, 30.0f));
    }
    // The unlocked count is set before the dialog is built, and one Run follows, so the returned
    // dialog already shows its first page.
    CTeachingDlg* Open(uint8_t unlocked)
    {
        m_fx.options->SetLessonsDone(unlocked);
        m_dlg = std::make_unique<CTeachingDlg>();
        m_dlg->Run();
        return m_dlg.get();
    }
    Ctl2D::CCtlBase* Ctl(const std::string& name) { return m_fx.Ctl(name.c_str()); }
    Ctl2D::CCtlBase* Numbered(const char* stem, int i) { return Ctl(stem + std::to_string(i)); }
    // The cast to ICtlInput comes before the cast to an integer, since the interface may lie at
    // another address inside the control than its CCtlBase part.
    static uintptr_t Input(Ctl2D::CCtlBase* c) { return reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)); }
    // Code 0 is the mouse entering the lesson's area and code 1 is the mouse leaving it.
    void Hover(int lesson, int code) { Numbered("Hover", lesson)->Raise(Ctl2D::kOnHover, Input(Numbered("Hover", lesson)), uintptr_t(code)); }
    void Click(const std::string& name) { m_fx.Click(name.c_str()); }

    // Has to stay declared above m_fx: members are initialised in this order, and m_fx is
    // constructed from this pointer.
    CFakeNetHandler* m_net;
    testsupport::CLoginFixture m_fx;
    std::unique_ptr<CTeachingDlg> m_dlg;
};

// What each lesson i should show for a count n: the pass mark when i < n, the dark cover when i >
// n, and an enabled button when i <= n. With n = 2, lessons 0 and 1 are passed, lesson 2 is open
// without a mark and lesson 3 is covered.
struct SUnlockedCase {
    uint8_t unlocked;
    bool pass[4], black[4], enabled[4];
};

class TeachingDlgUnlocked : public TeachingDlg, public ::testing::WithParamInterface<SUnlockedCase> {};

TEST_P(TeachingDlgUnlocked, MarksCoversAndButtonsFollowTheUnlockedCount)
{
    const SUnlockedCase& c = GetParam();
    CTeachingDlg* dlg = Open(c.unlocked);
    EXPECT_TRUE(Ctl("WinModeSelect")->IsVisible());
    EXPECT_FALSE(Ctl("WinKeySelect")->IsVisible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Numbered("pass", i)->IsVisible(), c.pass[i]) << i;
        EXPECT_EQ(Numbered("black", i)->IsVisible(), c.black[i]) << i;
        EXPECT_EQ(!Numbered("Button", i)->m_disabled, c.enabled[i]) << i;
        ASSERT_NE(dlg->GetTutor(i), nullptr) << i;
        EXPECT_EQ(dlg->GetTutorShow(i)->m_pMain, dlg->GetTutor(i));
        EXPECT_FALSE(dlg->IsTutorDancing(i)) << "every tutor stands on its first frame";
    }
    EXPECT_EQ(dlg->GetTutorShow(0)->m_bMale, 1);
    EXPECT_EQ(dlg->GetTutorShow(1)->m_bMale, 0);
    EXPECT_FLOAT_EQ(dlg->GetTutorShow(3)->m_fFrameScale, 2.3f);
    EXPECT_FLOAT_EQ(dlg->GetTutorShow(3)->m_vFramePos[0], -25.0f);
}

// The counts are none, one in the middle and the largest a byte holds. At 255 a count + 1 kept in
// eight bits would wrap to 0 and lock the lessons.
INSTANTIATE_TEST_SUITE_P(
    Counts, TeachingDlgUnlocked,
    ::testing::Values(SUnlockedCase{0, {0, 0, 0, 0}, {0, 1, 1, 1}, {1, 0, 0, 0}},
                      SUnlockedCase{2, {1, 1, 0, 0}, {0, 0, 0, 1}, {1, 1, 1, 0}},
                      SUnlockedCase{255, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}}));

TEST_F(TeachingDlg, HoverAboveTheUnlockedCountIsIgnored)
{
    CTeachingDlg* dlg = Open(0);
    Hover(2, 0);
    EXPECT_FALSE(dlg->IsTutorDancing(2));
    // Lesson 0 is open even at count 0, so its dance shows that the hover events do arrive and
    // that lesson 2 was refused.
    Hover(0, 0);
    EXPECT_TRUE(dlg->IsTutorDancing(0));
    Hover(0, 1);
    EXPECT_FALSE(dlg->IsTutorDancing(0));
}

TEST_F(TeachingDlg, KeyPageWaitsUntilTheMouseLeavesTheChosenTutor)
{
    CTeachingDlg* dlg = Open(1);
    // The tutor has to be dancing before the click, or the key page would come on the next Run
    // with no wait to observe.
    Hover(1, 0);
    Click("Button1");
    EXPECT_EQ(m_fx.options->GetCurrentLesson(), 1);
    EXPECT_TRUE(dlg->IsLessonChosen());
    // While the choice is pending even the open lessons are disabled, so a second click cannot
    // change it.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Numbered("Button", i)->m_disabled) << i;
    // Two runs, so that a page change merely delayed by one step would be noticed.
    dlg->Run();
    dlg->Run();
    EXPECT_TRUE(Ctl("WinModeSelect")->IsVisible()) << "the tutor still dances under the mouse";
    Hover(1, 1);
    dlg->Run();
    EXPECT_FALSE(Ctl("WinModeSelect")->IsVisible());
    EXPECT_TRUE(Ctl("WinKeySelect")->IsVisible());
    // Turning the page uses up the choice and puts the buttons back to the unlocked count: 1 is
    // open again, 2 stays locked.
    EXPECT_FALSE(dlg->IsLessonChosen());
    EXPECT_FALSE(Numbered("Button", 1)->m_disabled);
    EXPECT_TRUE(Numbered("Button", 2)->m_disabled);
    Click("prev");
    EXPECT_TRUE(Ctl("WinModeSelect")->IsVisible());
    EXPECT_FALSE(Ctl("WinKeySelect")->IsVisible());
}

TEST_F(TeachingDlg, NextBindsTheLettersAndArrowsAndStartsTheLesson)
{
    CTeachingDlg* dlg = Open(0);
    const uint8_t before[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Keys unlike the expected ones are set first, so the final comparison can only hold if "next"
    // has replaced them.
    m_fx.options->ApplyKeys(before);
    Click("Button0");
    // No tutor is under the mouse, so a single Run is enough to reach the key page.
    dlg->Run();
    Click("next");
    EXPECT_EQ(dlg->GetResult(), CTeachingDlg::kResultStarted);
    // As keyboard scan codes these are A, S, W, D and then the left, down, up and right arrows;
    // the order is part of the check.
    const uint8_t keys[8] = {0x1E, 0x1F, 0x11, 0x20, 0xCB, 0xD0, 0xC8, 0xCD};
    EXPECT_EQ(std::vector<uint8_t>(m_fx.options->GetKeys8(), m_fx.options->GetKeys8() + 8),
              std::vector<uint8_t>(keys, keys + 8));
    // The result is set by the click itself, but closing takes time on the clock, with up to ten
    // seconds allowed.
    for (int i = 0; i < 200 && !dlg->IsClosed(); ++i) {
        m_fx.clock->now += 50;
        dlg->Run();
    }
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(TeachingDlg, QuitCloseAndTheCloseOperationMeanNoLesson)
{
    for (const char* way : {"Quit", "Close", ""}) {
        CTeachingDlg* dlg = Open(0);
        if (*way)
            Click(way);
        else
            dlg->Close();
        EXPECT_EQ(dlg->GetResult(), CTeachingDlg::kResultNoLesson) << way;
        // Released before the next Open, which would otherwise build the new dialog while the old
        // one still exists.
        m_dlg.reset();
    }
}

TEST_F(TeachingDlg, AClickThatNamesNoLessonIsIgnored)
{
    CTeachingDlg* dlg = Open(255);
    // Every lesson is unlocked, so a lock cannot be the reason for the refusal, and lesson 2 is
    // set beforehand to show that the clicks leave it as it was.
    m_fx.options->SetCurrentLesson(2);
    dlg->OnBtnLesson(0, static_cast<Ctl2D::ICtlInput*>(Ctl("Quit")), 0);
    dlg->OnBtnLesson(0, nullptr, 0);
    EXPECT_FALSE(dlg->IsLessonChosen());
    EXPECT_EQ(m_fx.options->GetCurrentLesson(), 2);
}

TEST_F(TeachingDlg, TheOfferReportsTheDialogsResult)
{
    m_fx.options->SetLessonsDone(0);
    InstallTeachingOffer();
    std::unique_ptr<ITeachingOffer> offer(FirstLoginMakers().teaching());
    // Removal only empties the maker; the offer already made from it keeps working.
    RemoveTeachingOffer();
    EXPECT_FALSE(FirstLoginMakers().teaching);
    offer->Run();
    EXPECT_FALSE(offer->IsClosed());
    EXPECT_EQ(offer->GetOutcome(), ITeachingOffer::kNoLesson) << "no lesson until one is started";
    Click("Button0");
    // This Run turns to the key page, where "next" starts the lesson and the outcome becomes 0.
    offer->Run();
    Click("next");
    EXPECT_EQ(offer->GetOutcome(), 0);
}

// Escape over the server page leaves the offer as Quit does, on either page: no lesson.
TEST_F(TeachingDlg, EscapeLeavesTheOfferWithoutALesson)
{
    testsupport::AddStateScreenEscapeCatcher(*m_fx.ui);
    for (bool keyPage : {false, true}) {
        m_fx.options->SetLessonsDone(1);
        InstallTeachingOffer();
        std::unique_ptr<ITeachingOffer> offer(FirstLoginMakers().teaching());
        RemoveTeachingOffer();
        // One second of clock time with UI updates lets the dialog open before the key is pressed.
        for (int i = 0; i < 20; ++i) {
            m_fx.clock->now += 50;
            m_fx.ui->Update();
            offer->Run();
        }
        if (keyPage) {
            Click("Button0");
            offer->Run();
            ASSERT_TRUE(Ctl("WinKeySelect")->IsVisible());
        }
        testsupport::PressKey(*m_fx.ui, testsupport::kScanEscape);
        // The offer has up to two seconds to close after Escape, and the loop ends as soon as it
        // has.
        for (int i = 0; i < 40 && !offer->IsClosed(); ++i) {
            m_fx.clock->now += 50;
            m_fx.ui->Update();
            offer->Run();
        }
        EXPECT_TRUE(offer->IsClosed()) << keyPage;
        EXPECT_EQ(offer->GetOutcome(), ITeachingOffer::kNoLesson) << keyPage;
    }
}

} // namespace teachingdlgtest
