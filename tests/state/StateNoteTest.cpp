// The chart test state (31) over the starter set's screen, with a chooser of the test's own: the
// chosen chart goes to the engine (with its key block beside it or in front), the folder is
// kept, and Play runs the chart to its end under recorded keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "state/StateNote.h"
#include "support/render/Recording2DBatch.h"
#include "support/starter/StarterChartTest.h"
#include "support/files/LayoutWriter.h"
#include "system/base/QelException.h"
#include "system/stage/StageFixture.h"
#include "ui/QelUIMgr.h"
#include "ui/XmlLayoutLoader.h"

#include "../note/NotePlayHarness.h"

namespace statenote_test {

using testsupport::CChartWriter;
using testsupport::NoteEvent;

// 150 beats a minute: one note on each of lanes 0 and 1 in measure 1 (ticks 192 and 240).
CChartWriter SmallChart()
{
    CChartWriter w;
    w.tempo = 150;
    // Four entries divide the measure, 192 ticks long, into steps of 48: entry 0 of measure 1 is
    // tick 192, entry 1 on the next line is tick 192 + 48 = 240.
    w.Add(0, 1, 2, {NoteEvent(1), 0, 0, 0});
    w.Add(0, 1, 3, {0, NoteEvent(2), 0, 0});
    return w;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class StateNoteTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        stagetest::StageTest::SetUp();
        ui = std::make_unique<CQelUIMgr>();
        ui->SetLayoutLoader(MakeXmlLayoutLoader(ui.get()));
        ui->SetBatchFactory([] { return new testsupport::CRecording2DBatch(); });
        ui->Initialize();
        music = std::filesystem::path(temp->String()) / "music";
        // The chooser records what it was asked and answers with `chosen` as it stands at the
        // click; a test changes the answer by setting that string, and an empty one stands for a
        // cancelled dialog.
        CStateNote::SetChooser([this](const char* title, const std::string& folder, const char* pattern) {
            asked.push_back(std::string(title) + "|" + pattern);
            return chosen;
        });
    }
    void TearDown() override
    {
        // The state goes before the UI it was set up on. SetChooser is static and the lambda holds
        // `this`, so it must be cleared before the fixture dies.
        state.reset();
        CStateNote::SetChooser(nullptr);
        ui->Shutdown();
        ui.reset();
        stagetest::StageTest::TearDown();
    }
    void StartState(const std::string& layout = testsupport::StarterChartTestLayout())
    {
        // The layout must be in the archive before Initialize, which looks up the screen's buttons
        // and raises if one is missing.
        archive.Add(testsupport::kStarterChartTestMember, layout);
        Start();
        state = std::make_unique<CStateNote>();
        state->Initialize();
    }
    void Click(const char* button) { ui->FindCtl(button)->Raise(Ctl2D::kOnClick, 1, 0, 0); }

    std::unique_ptr<CQelUIMgr> ui;
    std::unique_ptr<CStateNote> state;
    std::filesystem::path music;
    std::string chosen;
    std::vector<std::string> asked;
};

TEST_F(StateNoteTest, MissingButtonsRaiseFromInitialize)
{
    testsupport::LayoutWriter screen("Screen", {{"name", "QelGamePlay"}});
    // One button is laid out, so Initialize fails on a missing one. The exception leaves
    // StartState after `state` has been assigned, so TearDown still deletes the state.
    screen.Leaf("Button", {{"name", "LoadButton"}, {"x", "0"}, {"y", "0"}, {"w", "10"}, {"h", "10"}, {"bgnormal", "b"}});
    try {
        StartState(screen.Str());
        ADD_FAILURE() << "no exception";
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "");
    }
}

TEST_F(StateNoteTest, TheChosenChartLoadsAndPlaysToTheEndUnderRecordedKeys)
{
    const auto c = SmallChart().Build();
    WriteFile(music / "song.gn", c.file);
    // The key block goes in a file of its own, 84 bytes under the chart's full name with .key
    // added.
    WriteFile(music / "song.gn.key", std::vector<uint8_t>(c.key.bytes, c.key.bytes + 84));
    chosen = (music / "song.gn").string();
    notetest::Harness h(0); // rules script, keys and clock
    StartState();
    // Keys and clock must be the harness's before play starts, since the loop below feeds and
    // moves those.
    state->GetTrack()->SetKeyMap(&h.keys);
    CNewNote* note = state->GetTrack()->GetNote();
    note->SetLocalTime(h.local.get());

    Click(CStateNote::kPlayButton);
    EXPECT_EQ(note->GetState(), CNewNote::PLAY_IDLE) << "nothing loaded: nothing plays";
    Click(CStateNote::kLoadButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Open Sound File|*.gn");
    EXPECT_TRUE(state->IsChartLoaded());
    EXPECT_EQ(state->GetFolder(), music.string());
    EXPECT_EQ(note->GetMeasureCount(), 1u);
    Click(CStateNote::kPlayButton);
    ASSERT_EQ(note->GetState(), CNewNote::PLAY_RUNNING);

    // Through the intro, then both notes hit on their ticks.
    note->Effects().SetPhase(4);
    const uint32_t start = h.clock.NowMs();
    // 0x1F strikes the note at tick 192 and 0x20 the one at 240, each released 30 ms after its
    // press.
    const std::vector<notetest::SKey> keys = {{notetest::At(192), 0x1F, true}, {notetest::At(192) + 30, 0x1F, false},
                                              {notetest::At(240), 0x20, true}, {notetest::At(240) + 30, 0x20, false}};
    size_t next = 0;
    // Each turn moves 10 ms; the bound of 20,000 ends the loop if the chart does not reach
    // PLAY_OVER, and the check after it then fails.
    for (uint32_t t = 0; t < 20000 && note->GetState() != CNewNote::PLAY_OVER; t += 10) {
        // Keys due by t go in before the step that judges them, in a loop because several can fall
        // in one turn. Stamps in the list count from the start, so start is added to give clock
        // time.
        while (next < keys.size() && keys[next].stamp <= t) {
            h.keys.OnInputEvent(SInputEvent{keys[next].down ? uint32_t(INPUT_KEY_DOWN) : uint32_t(INPUT_KEY_UP),
                                            uint32_t(keys[next].code), 0, start + keys[next].stamp});
            ++next;
        }
        h.clock.Set(start + t);
        h.local->Tick();
        state->MainStep();
        state->Render();
    }
    EXPECT_EQ(note->GetState(), CNewNote::PLAY_OVER);
    EXPECT_EQ(note->GetCount(4), 2);
}

TEST_F(StateNoteTest, ChartsWithTheKeyInFrontLoadAndChartsWithoutAKeyDoNot)
{
    StartState();
    const auto c = SmallChart().Build();
    // No key file is written beside this chart and none stands in front of it, so the load is
    // refused.
    WriteFile(music / "bare.gn", c.file);
    chosen = (music / "bare.gn").string();
    Click(CStateNote::kLoadButton);
    EXPECT_FALSE(state->IsChartLoaded());
    WriteFile(music / "teach.gn", SmallChart().BuildTeaching());
    chosen = (music / "teach.gn").string();
    Click(CStateNote::kLoadButton);
    EXPECT_TRUE(state->IsChartLoaded());
    // A cancelled chooser changes nothing.
    chosen.clear();
    Click(CStateNote::kLoadButton);
    EXPECT_TRUE(state->IsChartLoaded());
    EXPECT_EQ(state->GetFolder(), music.string());
}

TEST_F(StateNoteTest, TheBuiltInChooserTakesTheChartsInNameOrder)
{
    for (const char* name : {"b.gn", "a.gn", "c.ogg"})
        WriteFile(music / name, {1});
    const std::string folder = music.string() + "/";
    std::vector<std::string> picks;
    // Three calls over two matching files show the wrap: a.gn, b.gn, then a.gn again. c.ogg fails
    // the pattern.
    for (int i = 0; i < 3; ++i)
        picks.push_back(std::filesystem::path(CStateNote::ChooseNextChart("Open Sound File", folder, "*.gn")).filename().string());
    EXPECT_EQ(picks, (std::vector<std::string>{"a.gn", "b.gn", "a.gn"}));
    // A folder that is not there gives an empty string, the same answer as a cancelled chooser.
    EXPECT_EQ(CStateNote::ChooseNextChart("Open Sound File", music.string() + "/none/", "*.gn"), "");
}

} // namespace statenote_test
