// The step data and a key sequencer over the whole client on the starter set: with the running
// root's room session, song list manager (which holds the rules script), script sandbox, table
// slots and local clock, a loading thread builds the song's step table as the VZ state will, and
// on the main thread a sequencer of the room's mode offers, reads keys and matches through the
// root's judge script. The test puts a Step_Info.dom of its own in the slot (more rows than the
// starter set's).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "note/script/JudgeScript.h"
#include "state/StateMgr.h"
#include "state/login/StateLogin.h"
#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZModeNormal.h"
#include "state/vz/mode/VZSequencer.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "support/vz/VZJudgeScript.h"
#include "support/vz/VZRulesScript.h"
#include "support/vz/VZSequencerFixture.h"
#include "support/vz/VZStepFixture.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/files/DomTable.h"

namespace vz_root_test {

namespace {

struct SSeen {
    bool done = false;
    bool startupTables = false;
    size_t listSize = 0;
    std::vector<int32_t> offered;
    int32_t matched = -2;
    bool clockStamp = false;
};
SSeen g_seen;
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

bool LoginFrame(CQelGameMgr::EEvent event)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion())
        return false;
    CStateMgr* mgr = CStateMgr::Get();
    auto* login = mgr ? dynamic_cast<CStateLogin*>(mgr->GetCurrentState()) : nullptr;
    return login && login->GetPhase() == IState::PHASE_RUNNING;
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (!LoginFrame(event) || g_seen.done) // the close question is answered on every frame
        return;
    g_seen.done = true;
    g_seen.startupTables = GetDomTable(1) && GetDomTable(2);
    std::vector<testsupport::StepRow> rows;
    for (int keys = 1; keys <= 11; ++keys)
        for (const auto& r : testsupport::StepRows(keys, 6, 4, keys))
            rows.push_back(r);
    testsupport::InstallStepTable(rows);
    CRoomSession* room = CRoomSession::Get();
    CSongListMgr* songs = CSongListMgr::Get();
    if (!room || !songs) {
        testsupport::CloseClientWindow();
        return;
    }
    room->vzMode = 2; // Sync4
    room->vzValue = 20261214;
    songs->AppendScript(testsupport::kVZRulesScript, std::strlen(testsupport::kVZRulesScript));
    songs->SetScriptReady(true);
    std::unique_ptr<CVZStepTable> table;
    std::thread loader([&] { table = std::make_unique<CVZStepTable>(); });
    loader.join();
    g_seen.listSize = g_VZStepList.size();
    {
        CJudgeScript judge;
        std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(uint32_t(room->vzValue), CVZSequencer::KIND_SYNC4));
        s->SetJudgeScript(&judge);
        if (s->Generate(uint32_t(room->vzValue)) && s->Advance(CVZSequencer::kAdvanceFirst, 4)) {
            const VZStep offer = s->GetCandidates()[0];
            g_seen.offered.push_back(offer.stepId);
            const ILocalTime* clock = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetLocalTime() : nullptr;
            g_seen.clockStamp = clock && offer.times[0] == clock->GetTime();
            s->SetMaxKeys(4);
            s->OnKeys(testsupport::VZDigitKeys(offer.ToDigits()));
            g_seen.matched = s->MatchInput();
        }
    }
    table.reset();
    songs->ClearScript();
    SetDomTable(2, nullptr);
    testsupport::CloseClientWindow();
}

// The play mode over the running client: its display loads the starter set's Datas\VZMode.bin,
// the song of the root's song list plays on the local clock (the starter set has no VZ music),
// and frames run the engine and draw its display on the root's render system.
struct SModeSeen {
    bool done = false;
    bool loaded = false;
    uint32_t judgeBar = 0;
    int32_t bar = 0;
    uint32_t pos = 0;
    int frames = 0;
};
SModeSeen g_mode;
std::unique_ptr<CVZMode> g_liveMode;
SMatchSongRecord g_song;

void DriveMode(CQelGameMgr::EEvent event, const char*, bool)
{
    if (!LoginFrame(event) || g_mode.done)
        return;
    CRoomSession* room = CRoomSession::Get();
    CSongListMgr* songs = CSongListMgr::Get();
    if (!room || !songs) {
        g_mode.done = true;
        testsupport::CloseClientWindow();
        return;
    }
    if (!g_liveMode) {
        std::vector<testsupport::StepRow> rows;
        for (int keys = 1; keys <= 11; ++keys)
            for (const auto& r : testsupport::StepRows(keys, 3, 4, keys))
                rows.push_back(r);
        testsupport::InstallStepTable(rows);
        CVZStepTable table; // the song's step list, as the state's loading thread builds it
        const std::string script = std::string(testsupport::kVZRulesScript) + testsupport::kVZJudgeScript;
        songs->AppendScript(script.c_str(), script.size());
        songs->SetScriptReady(true);
        room->localSeat = 0;
        room->vzMode = 0;
        room->vzSongId = 77;
        g_song.SetId(77);
        g_song.SetTempo(240); // a bar of 1000 ms
        g_song.SetPlayBars(2, 20);
        songs->m_matchAvailable.push_back(&g_song);
        g_liveMode.reset(CreateVZMode(room->vzMode));
        g_liveMode->Init(room->vzMode, room->vzValue);
        g_mode.judgeBar = g_liveMode->GetHud()->Handle(VZIMG_JUDGE_BAR);
        g_mode.loaded = g_liveMode->LoadSong(room->vzSongId);
        return;
    }
    g_liveMode->Update();
    g_mode.bar = g_liveMode->GetCurrentBar();
    g_mode.pos = g_liveMode->GetSmoothedPosition();
    if (++g_mode.frames < 40 && g_mode.bar < 2)
        return;
    g_mode.done = true;
    g_liveMode.reset();
    songs->m_matchAvailable.clear();
    g_VZStepList.clear();
    songs->ClearScript();
    SetDomTable(2, nullptr);
    testsupport::CloseClientWindow();
}

class VZRoot : public testsupport::CStarterRootTest {
protected:
    VZRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_boxes.clear();
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(VZRoot, PlayModeOverTheRunningClient)
{
    g_mode = SModeSeen{};
    CQelGameMgr::SetObserver(&DriveMode);
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
    ASSERT_TRUE(g_mode.done);
    EXPECT_NE(g_mode.judgeBar, 0u) << "the starter set's display pictures";
    EXPECT_TRUE(g_mode.loaded);
    EXPECT_GE(g_mode.bar, 1);
    EXPECT_GT(g_mode.frames, 0);
    EXPECT_GT(g_mode.pos, 0u) << "the song plays on the local clock";
}

TEST_F(VZRoot, StepListAndSequencerOverTheRunningClient)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
    ASSERT_TRUE(g_seen.done);
    EXPECT_TRUE(g_seen.startupTables);
    EXPECT_EQ(g_seen.listSize, size_t(1 + 2 + 3 + 4 + 5 + 6 * 4)); // sync: 1..5, then all 6 of 6..9
    ASSERT_EQ(g_seen.offered.size(), 1u);
    EXPECT_EQ(g_seen.matched, g_seen.offered[0]);
    EXPECT_TRUE(g_seen.clockStamp);
}

} // namespace vz_root_test
