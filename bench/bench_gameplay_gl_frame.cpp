// One frame of the song state in play phase 5 through the OpenGL back end (Mesa's software
// renderer under Xvfb): six dancers in the stage's scene, each wearing a skinned part of 3,000
// vertices on its skeleton, the state's screen layer under a full-screen, translucent picture
// (every pixel blended once more), and the note panel with a
// picture for every note of a 4,000-note chart; the state's step, the frame drawn in the
// client's order and presented. Target: at least 60 frames a second.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/release/bench/bench_gameplay_gl_frame
#include "GameplayBenchRoom.h"

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "avatar/AvatarModel.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace bench_gameplay_gl_frame {

namespace {

using gameplaybench::SBigRoom;

// CPU time of the whole process (every thread, the renderer's included), in ms.
double ProcessCpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-3;
}

// A monotonic clock in ms, for each frame's own time.
double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

constexpr uint32_t kPartVertices = 3000;

// A strip of `kPartVertices` vertices skinned over the dancer's skeleton (three bones).
CMesh* DancerPart()
{
    auto* mesh = new CMesh;
    const std::vector<uint8_t> bytes = fixture::WriteMsh({fixture::SkinnedStripPart(kPartVertices, 3, {0, 10, 15})});
    mesh->Load(bytes.data(), bytes.size(), 0, 0);
    mesh->OnLoaded();
    return mesh;
}

void BM_GameplayFrameSixDancersOpenGL(benchmark::State& s)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL)) {
        s.SkipWithError("no OpenGL display (run under xvfb-run)");
        return;
    }
    // The stage's scene: the dancers' models hang under its root.
    CSceneMgr scene;
    scene.Initialize();
    SBigRoom room;
    CStateGameplay* st = room.EnterPlaying();
    if (st->GetPlayPhase() != CStateGameplay::PLAY_PLAYING || st->GetPlayerCount() != 6) {
        s.SkipWithError("the state did not reach play phase 5 with six dancers");
        return;
    }

    // The dancers' parts.
    CMesh* part = DancerPart();
    int dressed = 0;
    for (int i = 0; i < CStateGameplay::kSlots; ++i) {
        CAvatarModel* avatar = st->GetDancer(i) ? st->GetDancer(i)->GetAvatar() : nullptr;
        if (!avatar)
            continue;
        avatar->SetPart(2, part, false, 0);
        dressed += avatar->GetPart(2) ? 1 : 0;
    }
    part->Release();

    // The screen: a full-screen picture in the state's layer, under the layout's controls.
    auto* screen = new Ctl2D::CCtlStatic;
    const Ctl2D::SRectI rect{0, 0, 800, 600};
    screen->Create(nullptr, &rect, room.fx.ui->GetLayer(2), -1);
    STexRect picture;
    picture.handle = h.MakeTexture("screen", 800, 600, 0x40404060);
    picture.right = 800;
    picture.bottom = 600;
    screen->SetPicture(picture);

    // The notes: one picture for every note kind.
    CNewNote* note = st->GetNoteTrack() ? st->GetNoteTrack()->GetNote() : nullptr;
    if (note) {
        const uint32_t noteTexture = h.MakeTexture("note", 40, 20, 0xFFFF4040);
        note->SetImageLoaders(
            [noteTexture](const char* file, std::vector<uint32_t>& handles) {
                if (std::string(file) == "n0.an")
                    handles.assign(64, noteTexture);
                return true;
            },
            [](const char*, std::string& text) {
                text = "k.an\nf.an\nn0.an\n";
                return true;
            });
        note->LoadNoteImages("set.dgn");
    }

    // The stage camera sees the six dancers in their places (x -100 to 100, z 0 and 50).
    std::unique_ptr<CCamera> camera(CCamera::CreateLookAt(plat::math::Vector3(0, 60, -300), plat::math::Vector3(0, 15, 0)));
    h.cameras->ChangeCamera(camera.get());

    auto frame = [&] {
        room.fx.clock->now += 16;
        h.cameras->Update();
        st->MainStep();
        room.fx.ui->Update();
        scene.Update();
        // The client's frame order: the stage camera and the scene, the interface's layer 1,
        // then the state's draw (trails, its screen layer, the note panel).
        h.rs->BeginScene();
        h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        h.rs->SetViewTransform(&h.cameras->GetViewMatrix());
        h.rs->SetProjectionTransform(&h.cameras->GetProjectionMatrix());
        scene.Render();
        room.fx.ui->RenderLayer1();
        h.rs->SetViewTransform(&h.cameras->GetViewMatrix());
        h.rs->SetProjectionTransform(&h.cameras->GetProjectionMatrix());
        st->Draw();
        h.rs->EndScene();
        h.rs->SwapBuffers();
    };
    // The first frame makes the driver build its programs: not part of the frame cost.
    frame();
    const double cpuBefore = ProcessCpuMs();
    std::vector<double> frameMs;
    frameMs.reserve(4096);
    for (auto _ : s) {
        const double start = NowMs();
        frame();
        frameMs.push_back(NowMs() - start);
        if (st->GetPlayPhase() != CStateGameplay::PLAY_PLAYING) {
            s.SkipWithError("the song left play phase 5");
            break;
        }
    }
    // On a shared machine the frame rate follows the load; the CPU the frame costs all threads
    // together (the software renderer's rasterising threads do most of it) varies less.
    s.counters["process_cpu_ms"] = s.iterations() ? (ProcessCpuMs() - cpuBefore) / double(s.iterations()) : 0.0;
    if (!frameMs.empty()) {
        std::sort(frameMs.begin(), frameMs.end());
        s.counters["fastest_ms"] = frameMs.front();
        s.counters["p10_ms"] = frameMs[frameMs.size() / 10];
        s.counters["median_ms"] = frameMs[frameMs.size() / 2];
    }
    s.counters["frames_per_s"] = benchmark::Counter(double(s.iterations()), benchmark::Counter::kIsRate);
    s.counters["dressed_dancers"] = double(dressed);
    s.counters["notes"] = note ? double(note->GetNoteSerialCount()) : 0.0;
    s.SetLabel("six dancers, screen and note panel, OpenGL; target >= 60 fps");
}
BENCHMARK(BM_GameplayFrameSixDancersOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

} // namespace bench_gameplay_gl_frame
