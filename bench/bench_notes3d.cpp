// One frame of the 3D notes display with 1,000 note models in the tilted view (private meshes,
// board scroll and depth fades) on the null back end: the frame's model step and the drawing of
// what it keeps.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "note/show3d/CtlNotesShow.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/show3d/NoteModel.h"
#include "note/engine/NoteTrack.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "platform/gfx/Direct3D.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/ChartWriter.h"
#include "support/files/NotesPackage.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/files/ResourceMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/SceneResources.h"

namespace bench_notes3d {

namespace {

// 1,000 notes over 63 measures of four lanes at 150 beats a minute.
testsupport::CChartWriter ThousandNotes()
{
    testsupport::CChartWriter w;
    w.tempo = 150;
    int notes = 0;
    for (int m = 0; notes < 1000; ++m)
        for (int lane = 0; lane < 4 && notes < 1000; ++lane) {
            std::vector<uint32_t> events(4, 0);
            // Rows and notes advance together, so a lane stops at the thousandth note and leaves
            // its other rows 0. Sixteen notes a measure fill measures 0 to 61, and the last eight
            // land on lanes 0 and 1 of measure 62.
            for (int r = 0; r < 4 && notes < 1000; ++r, ++notes)
                events[size_t(r)] = testsupport::NoteEvent(1 + lane);
            w.Add(0, m, uint16_t(2 + lane), events);
        }
    return w;
}

// The engine and the display each load the same chart bytes: the engine keeps the play position,
// and the display, attached to the engine's track, holds the models. Loading is done before the
// measured loop.
void BM_NotesDisplayFrame(benchmark::State& state)
{
    // The override must stand before the render system is initialized below, or that would not
    // start on the null back end.
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    TempFolder temp{"bench_notes3d"};
    {
        // The render system, the resources and the display are held by pointer so that the end of
        // this block can release them in a chosen order, not simply in reverse order of
        // declaration.
        auto rs = std::make_unique<CRenderSysD3D>();
        rs->Initialize();
        auto resources = std::make_unique<CResourceMgr>();
        RegisterSceneResources(*resources);
        ArchiveWriter archive;
        testsupport::AddNotesPackage(archive);
        archive.Write(temp.String());
        CArcFile::StartArc("Datas", (temp.String() + "/").c_str());
        CNoteContextValues room;
        room.noteView = 1;
        INoteContext::Set(&room);
        plat::clock::FakeTimeSource clock(1000);
        std::unique_ptr<ILocalTime> local(CreateLocalTime(&clock));
        CNoteTrack track;
        track.CreateNote();
        CNewNote* note = track.GetNote();
        note->SetLocalTime(local.get());
        auto c = ThousandNotes().Build();
        note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key);
        auto show = std::make_unique<Ctl2D::CCtlNotesShow>(0);
        show->direction = -1;
        show->modelScale = 1.1f;
        show->AttachNoteTrack(&track);
        show->LoadNoteFromMemory(c.file.data(), c.file.size(), c.key, "music/bench.gn");
        note->Effects().SetPhase(4);
        note->StartPlay(0);
        size_t drawn = 0;
        for (auto _ : state) {
            // Time moves first, then the track, then the models, so that the display steps from
            // this frame's position. A jump back to the start also counts as measured time.
            clock.Advance(16);
            local->Tick();
            // The clock loops over the first measures, so that the window stays full.
            if (note->GetPosition() > 192 * 20)
                note->StartPlay(0);
            track.Update(false);
            show->StepFrame();
            // The draw list is read after the step, since the step decides which models stay in
            // it.
            for (CNoteModel* model : show->GetDrawList())
                model->GetMeshInstance()->Render();
            // Overwritten each round, so the counter reports the last frame's number and not an
            // average.
            drawn = show->GetDrawList().size();
        }
        state.counters["models"] = double(show->GetModels().size());
        state.counters["drawn"] = double(drawn);
        // The display holds a pointer to the track, so it goes before the track's note is
        // destroyed.
        show.reset();
        track.DestroyNote();
        INoteContext::Set(nullptr);
        CArcFile::StopArc();
        // Resources are released while the render system is still up; it shuts down last.
        resources.reset();
        rs->Shutdown();
    }
    // Lifts the override, which would otherwise stay in force for later benchmarks of the same
    // process.
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
}
BENCHMARK(BM_NotesDisplayFrame)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_notes3d
