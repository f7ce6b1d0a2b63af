#pragma once
// The 3D notes display's test bed: the stage test bed (null back end, resource and effect
// managers, archive) with a 3D notes package of small models (coloured quads at z 0 and 10, one
// frame skeletons, one-track motions), and a note track that plays a chart on a fake clock.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "note/chart/ChartContainer.h"
#include "note/show3d/CtlNotesShow.h"
#include "note/show3d/NoteModel.h"
#include "support/files/NotesPackage.h"
#include "support/files/SceneFiles.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/stage/StageFixture.h"

#include "NotePlayHarness.h"

using CCtlNotesShowAlias = Ctl2D::CCtlNotesShow;

namespace notesshow {

// 150 beats a minute: lane 0 at tick 192, lane 1 at 240, a long note on lane 2 from 288 to 384,
// lane 3 at 336; a note on channel 6 and a long-note end without a start on lane 3 (measure 2).
inline testsupport::CChartWriter DisplayChart()
{
    using testsupport::NoteEvent;
    testsupport::CChartWriter w;
    w.tempo = 150;
    w.Add(0, 1, 2, {NoteEvent(1), 0, 0, 0});
    w.Add(0, 1, 3, {0, NoteEvent(2), 0, 0});
    w.Add(0, 1, 4, {0, 0, NoteEvent(3, 2), 0});
    w.Add(0, 1, 5, {0, 0, 0, NoteEvent(4)});
    w.Add(0, 1, 6, {NoteEvent(5)});
    w.Add(0, 2, 4, {NoteEvent(3, 3)});
    w.Add(0, 2, 5, {0, NoteEvent(4, 3)});
    return w;
}

// What the engine's own load does to the room's key block: its protected block becomes plain.
inline bool PlainKey(testsupport::CChartWriter::SContainer& c)
{
    std::vector<uint8_t> body;
    return DecodeChartContainer(c.file.data(), c.file.size(), c.key, false, body) == CHART_OK;
}

class NotesShowTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        stagetest::StageTest::SetUp();
        testsupport::AddNotesPackage(archive);
        Start();
        options->SetPlayerEffect(true);
        show = std::make_unique<Ctl2D::CCtlNotesShow>(0);
    }
    void TearDown() override
    {
        show.reset();
        h.track.DestroyNote();
        stagetest::StageTest::TearDown();
    }
    void Make(uint8_t variant, int direction, int noteView)
    {
        h.room.noteView = noteView;
        show = std::make_unique<Ctl2D::CCtlNotesShow>(variant);
        show->direction = direction;
    }
    // The engine loads the chart first (its load makes the key block plain), then the display.
    void Load(const testsupport::CChartWriter& w)
    {
        h.track.CreateNote();
        h.note = h.track.GetNote();
        h.note->SetLocalTime(h.local.get());
        SNoteLoadInput in;
        in.keyStyle = 0;
        h.note->SetLoadInput(in);
        h.note->SetScrollSpeed(1);
        auto c = w.Build();
        ASSERT_TRUE(h.note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
        show->modelScale = 1.1f;
        const Ctl2D::SRectI rect{0, 0, 800, 600};
        show->Create(0, rect, nullptr);
        show->SetVisible(true);
        show->AttachNoteTrack(&h.track);
        ASSERT_TRUE(show->LoadNoteFromMemory(c.file.data(), c.file.size(), c.key, "music/song.gn"));
    }
    // Frames of 10 ms up to `until` ms after the start, with the keys stamped inside each frame.
    void Run(const std::vector<notetest::SKey>& script, uint32_t until)
    {
        uint32_t t = h.clock.NowMs() - h.start;
        while (t < until) {
            const uint32_t previous = t;
            t += 10;
            for (const notetest::SKey& k : script)
                if (k.stamp > previous && k.stamp <= t)
                    h.keys.OnInputEvent(SInputEvent{k.down ? uint32_t(INPUT_KEY_DOWN) : uint32_t(INPUT_KEY_UP),
                                                    uint32_t(k.code), 0, h.start + k.stamp});
            h.clock.Set(h.start + t);
            h.Frame();
            show->StepFrame();
        }
    }
    CNoteModel* Find(int kind) const
    {
        for (CNoteModel* m : show->GetModels())
            if (m->kind == kind)
                return m;
        return nullptr;
    }
    int CountLane(int lane) const
    {
        int n = 0;
        for (CNoteModel* m : show->GetModels())
            n += m->lane == lane;
        return n;
    }
    static const std::vector<uint8_t>& Vertices(const CNoteModel& m)
    {
        return m.GetMeshInstance()->GetMesh()->GetPart(0)->GetData().vertexData;
    }
    static std::vector<float> VertexZ(const CNoteModel& m)
    {
        std::vector<float> z;
        const auto& v = Vertices(m);
        for (size_t i = 0; i + 24 <= v.size(); i += 24) {
            float f;
            std::memcpy(&f, v.data() + i + 8, 4);
            z.push_back(f);
        }
        return z;
    }
    static float VertexV(const CNoteModel& m, size_t vertex)
    {
        float f;
        std::memcpy(&f, Vertices(m).data() + vertex * 24 + 20, 4);
        return f;
    }
    static uint32_t VertexColour(const CNoteModel& m, size_t vertex)
    {
        uint32_t c;
        std::memcpy(&c, Vertices(m).data() + vertex * 24 + 12, 4);
        return c;
    }

    notetest::Harness h{0};
    std::unique_ptr<Ctl2D::CCtlNotesShow> show;
};

} // namespace notesshow
