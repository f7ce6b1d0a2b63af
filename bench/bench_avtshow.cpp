// The avatar show control: six controls, each showing a 20-part avatar, updated (motion update)
// and drawn for one frame on the null back end, 2D batch flushed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/batch/2DBatch.h"
#include "avatar/AvatarModel.h"
#include "platform/gfx/Types.h"
#include "support/files/SceneFiles.h"
#include "support/render/Ui2DHarness.h"
#include "system/motion/Hierarchy.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/Mesh.h"

namespace bench_avtshow {

namespace {
// Builds a chain of eight bones: each frame's child is the next index, so frame 0 leads down to
// frame 7. The caller receives the reference that comes with new and has to release it.
CHierarchy* Skeleton()
{
    std::vector<fixture::HrcFrame> frames(8);
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].name = "Bip01_" + std::to_string(i);
        frames[i].local = fixture::Translation(0, 3.0f, 0);
        // Frame 7 is given no child, since index 8 would point past the end of the eight frames.
        if (i + 1 < frames.size())
            frames[i].child = int32_t(i + 1);
    }
    auto* h = new CHierarchy;
    const std::vector<uint8_t> bytes = fixture::WriteHrc(frames);
    h->Load(bytes.data(), bytes.size());
    return h;
}

// OnLoaded is called by hand after Load, because the mesh is built from bytes in memory here and
// not fetched through a resource manager. The caller owns the returned reference.
CMesh* Quad()
{
    auto* mesh = new CMesh;
    const std::vector<uint8_t> bytes = fixture::WriteMsh({fixture::RigidQuadPart(0x00, "")});
    mesh->Load(bytes.data(), bytes.size(), 0, 0);
    mesh->OnLoaded();
    return mesh;
}

void BM_SixShowControlsFrame(benchmark::State& state)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::Null)) {
        state.SkipWithError("no render system");
        return;
    }
    CMesh* mesh = Quad();
    std::vector<std::unique_ptr<Ctl2D::CCtlAvtShow>> shows;
    for (int i = 0; i < 6; ++i) {
        auto show = std::make_unique<Ctl2D::CCtlAvtShow>();
        // Each box is 110 wide in steps of 120, so neighbours never overlap: i = 2 spans 250 to
        // 360 and i = 3 starts at 370.
        const Ctl2D::SRectI rect{10 + i * 120, 100, 120 + i * 120, 300};
        show->Create("show", &rect, nullptr);
        CHierarchy* skeleton = Skeleton();
        CAvatarModel* model = CAvatarModel::Create(skeleton);
        // Gives up the reference from new. The model goes on being used, so this relies on Create
        // having taken its own.
        skeleton->Release();
        // One mesh serves all 20 slots of all six models, 120 parts in total.
        for (int slot = 0; slot < 20; ++slot)
            model->SetPart(slot, mesh, false, 0);
        show->SetAvatar(model, 1);
        show->SetMotion(3, true);
        show->StartTurnTimer(50);
        shows.push_back(std::move(show));
    }
    for (auto _ : state) {
        h.rs->BeginScene();
        h.Begin2D();
        for (auto& show : shows) {
            show->Update();
            show->Draw(nullptr);
        }
        h.batch->Flush();
        h.rs->EndScene();
        // Empties the harness's call record each frame, so it does not grow with the iteration
        // count.
        h.ClearCalls();
    }
    // The controls go first, while the mesh and the render system they draw with still exist.
    shows.clear();
    mesh->Release();
    state.SetLabel("six 20-part avatars, target <= 0.5 ms a frame");
}
BENCHMARK(BM_SixShowControlsFrame)->Unit(benchmark::kMicrosecond);
} // namespace

} // namespace bench_avtshow
