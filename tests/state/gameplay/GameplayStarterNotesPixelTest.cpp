// The note panel of the starter set drawn on OpenGL and read back: the image set and effect set
// that a four-key song loads from the starter archives draw a note of its lane's colour in that
// lane, and the lane key pressed at the note's time shows the judgement word of its class.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "note/chart/SongListMgr.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteTrack.h"
#include "note/script/JudgeScript.h"
#include "note/script/ScriptSlotMgr.h"
#include "platform/gfx/Device.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/files/ChartWriter.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/NoteImageStarter.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "ui/QelUIMgr.h"

namespace gameplaystarternotespixeltest {

// Every press is a class-4 judgement.
const char kRules[] = "function IsAutoPlay() return false end\n"
                      "function ChoseJudgeResult(dist, flag) return 4, flag end\n";

class StarterNotePixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_fx = std::make_unique<testsupport::CLoginFixture>(new CFakeNetHandler, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WriteStarterData(m_fx->cwd.Path()));
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
        m_songs.AppendScript(kRules, std::strlen(kRules));
        m_songs.SetScriptReady(true);
    }
    void TearDown() override
    {
        m_track.reset();
        INoteContext::Set(nullptr);
        m_fx.reset();
        CArcFile::StopArc();
        ResetCurrentPackage();
    }
    std::vector<uint32_t> Frame()
    {
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderLayer1(); // the interface's 2D pass before the panel, as in the song's frame
        m_track->Render(true);
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    static int Count(const std::vector<uint32_t>& px, int left, int top, int right, int bottom, uint32_t colour)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += testsupport::NearColour(px[size_t(y) * 800 + size_t(x)], colour, 24) ? 1 : 0;
        return n;
    }

    testsupport::CUi2DHarness m_h;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    CScriptSlotMgr m_slots;
    CSongListMgr m_songs;
    CNoteContextValues m_values;
    std::unique_ptr<CNoteTrack> m_track;
};

TEST_F(StarterNotePixels, ANoteInItsLaneAndTheJudgementWordAfterItsKey)
{
    // The four-key song's upright panel with the starter set's image set 7 ("note_image5.dgn").
    m_values.keyStyle = 0;
    m_values.noteView = 0;
    m_values.chosenSet = 7;
    INoteContext::Set(&m_values);
    m_track = std::make_unique<CNoteTrack>();
    m_track->CreateNote();
    CNewNote* note = m_track->GetNote();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->Script().IsLoaded());
    note->SetLocalTime(m_fx->clock);
    // One note in lane 1 at the start of measure 1 (tick 192); play from half a measure before.
    testsupport::CChartWriter w;
    w.Add(0, 0, 3, {0});
    w.Add(0, 1, 3, {testsupport::NoteEvent(1), 0, 0, 0});
    w.Add(0, 2, 3, {0});
    testsupport::CChartWriter::SContainer c = w.Build();
    ASSERT_TRUE(note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
    note->StartPlay(96 + 192); // the judge line stands a measure below the start
    // The first frames run the (empty) ready and go words; then the clock is anchored.
    for (int i = 0; i < 20 && note->Effects().GetPhase() != 4; ++i) {
        m_fx->clock->now += 100;
        note->Update();
    }
    ASSERT_EQ(note->Effects().GetPhase(), 4);
    note->Update(); // the first frame of play: the chart's clock starts here

    // The note rises in lane 1 below the keys, in the lane's colour; lane 0 shows no such colour
    // there, and no judgement word shows yet.
    const uint32_t lane1 = testsupport::StarterLaneColour(1) & 0xFFFFFF;
    const uint32_t perfect = testsupport::StarterJudgementColour(4) & 0xFFFFFF;
    std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    EXPECT_GT(Count(px, 68, 125, 136, 600, lane1), 600);
    EXPECT_EQ(Count(px, 0, 125, 66, 600, lane1), 0);
    EXPECT_EQ(Count(px, 0, 0, 800, 600, perfect), 0);

    // At the note's time its lane key is judged: the word of class 4 shows over the panel once
    // the layer has faded it in.
    m_fx->clock->now += 1000; // half a measure at 120 beats a minute
    note->Update();
    m_track->KeyDownLane(1);
    m_track->KeyUp(1);
    EXPECT_EQ(note->GetCount(4), 1);
    for (int i = 0; i < 16; ++i)
        note->Update();
    px = Frame();
    EXPECT_GT(Count(px, 60, 190, 280, 245, perfect), 300);
}

} // namespace gameplaystarternotespixeltest
