// Over the whole client on the starter set: server selection's first-login flow, told by 1012
// that no lesson is done (as NewerTeach's answer tells it), opens the lesson dialog through the
// maker the system root installed; lesson 0 is chosen and started, and state 9 made by the state
// table plays the starter set's lesson 0 with the running client's packages, UI, texture, sound,
// scene and camera managers to its end, and asks for server selection (state 2; without a server
// the state manager keeps the current state).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "avatar/DressTable.h"
#include "platform/MessageBox.h"
#include "platform/clock/LocalTime.h"
#include "state/StateFactory.h"
#include "state/lobbysel/FirstLoginDialogs.h"
#include "state/teaching/StateTeaching.h"
#include "state/teaching/TeachingTutors.h"
#include "support/RunOnceState.h"
#include "support/StarterRootTest.h"
#include "support/starter/TeachingStarter.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace stateteachingroottest {

struct SSeen {
    int32_t tutorParts[6] = {-1, -1, -1, -1, -1, -1};
    bool offerOpened = false;
    bool lessonStarted = false;
    int lesson = -1;
    uint32_t segments = 0;
    size_t frames = 0;
    int maxStage = -1;
    bool songOver = false;
    uint32_t misses = 0;
    int shownFrame = -1;
    bool leaves = false;
    int requested = -1;
    std::vector<std::string> boxes;
};
SSeen g_seen;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

void Click(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (Ctl2D::CCtlBase* c = ui ? ui->FindRegisteredCtl(name) : nullptr)
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
}

void Frame(ILocalTime* clock, uint32_t ms)
{
    clock->SetTime(clock->GetTime() + ms);
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->Update();
        ui->RenderFade();
    }
}

// The run's one step: the offer, the lesson, the way back.
void ChooseAndPlayFirstLesson()
{
    ILocalTime* clock = CInstanceMgr::Get()->GetLocalTime();
    CGameOption* options = CGameOption::Get();
    // Lesson 3's tutor wears items the starter dress table files by the slots they fill.
    for (int slot = 0; slot < 6; ++slot)
        if (const CDressEntry* entry = GetDressTable().Find(teaching::TutorOf(3)->dress[slot]))
            g_seen.tutorParts[slot] = entry->m_nPartCode;
    {
        CFirstLoginFlow flow;
        flow.OnTeachingProgress(0);
        g_seen.offerOpened = flow.GetTeaching() != nullptr;
        if (!g_seen.offerOpened)
            return;
        flow.Step();
        Click("Button0");
        for (int i = 0; i < 400 && !g_seen.lessonStarted; ++i) {
            if (i == 2)
                Click("next");
            Frame(clock, 20);
            g_seen.lessonStarted = flow.Step();
        }
    }
    g_seen.lesson = options->GetCurrentLesson();

    std::unique_ptr<IState> state(CStateFactory::Create(CStateTeaching::kStateNumber));
    auto* lesson = dynamic_cast<CStateTeaching*>(state.get());
    if (!lesson)
        return;
    lesson->LoadPicFolders();
    lesson->Load2DInterface();
    lesson->Initialize();
    for (int frame = 0; frame < 3000 && !lesson->IsReturnRequested(); ++frame) {
        Frame(clock, 20);
        lesson->MainStep();
        lesson->Render();
        g_seen.maxStage = std::max(g_seen.maxStage, lesson->GetStage());
        if (lesson->GetStage() == CStateTeaching::STAGE_WAIT_GREETING && !g_seen.segments && lesson->GetDanceSeq()) {
            g_seen.segments = lesson->GetDanceSeq()->GetSegmentCount();
            g_seen.frames = lesson->GetFrameCount();
        }
        // The loading picture's ten seconds and the greeting's ten pass at once here.
        if (lesson->GetStage() == CStateTeaching::STAGE_WAIT_GREETING ||
            lesson->GetStage() == CStateTeaching::STAGE_WAIT_PLAY)
            clock->SetTime(clock->GetTime() + 1000);
    }
    g_seen.songOver = lesson->IsSongOver();
    g_seen.misses = lesson->GetCounter(CStateTeaching::COUNT_MISS);
    g_seen.shownFrame = lesson->GetShownFrame();
    g_seen.leaves = lesson->IsReturnRequested();
    g_seen.requested = lesson->GetNextState();
    lesson->UnloadPicFolders();
}

class StateTeachingRoot : public testsupport::CStarterRootTest {
protected:
    StateTeachingRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        CStarterRootTest::SetUp();
        ASSERT_TRUE(testsupport::WriteTeachingLesson(m_cwd.Path()));
        CStateFactory::Register(
            1, [] { return static_cast<IState*>(new testsupport::CRunOnceState(&ChooseAndPlayFirstLesson)); });
        CSysRoot::SetObserver(&testsupport::ActivateAtStart);
    }
};

TEST_F(StateTeachingRoot, TheOfferStartsLessonZeroWhichPlaysToItsEndAndGoesBack)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_seen.boxes.empty()) << (g_seen.boxes.empty() ? std::string() : g_seen.boxes.front());
    EXPECT_TRUE(g_seen.offerOpened) << "the system root fills the maker";
    const int32_t womanParts[6] = {100, 101, 102, 103, 104, 105};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(g_seen.tutorParts[slot], womanParts[slot]) << "slot " << slot;
    EXPECT_TRUE(g_seen.lessonStarted);
    EXPECT_EQ(g_seen.lesson, 0);
    EXPECT_EQ(g_seen.segments, testsupport::kTeachingLessonSegments);
    EXPECT_EQ(g_seen.frames, size_t(testsupport::kTeachingFrames));
    EXPECT_EQ(g_seen.maxStage, CStateTeaching::STAGE_LEAVING);
    EXPECT_TRUE(g_seen.songOver);
    EXPECT_EQ(g_seen.misses, testsupport::kTeachingLessonNotes) << "nobody pressed a key";
    EXPECT_EQ(g_seen.shownFrame, CStateTeaching::FailedFrame(0));
    EXPECT_TRUE(g_seen.leaves);
    EXPECT_EQ(g_seen.requested, 2);
}

} // namespace stateteachingroottest
