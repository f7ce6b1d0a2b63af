// UI pictures: registering a dialog folder of 200 pictures, each with its own 64 x 64 PNG
// texture, from the archive (target <= 100 ms), and registering a folder whose pictures are
// all known already (only look-ups).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Direct3D.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/TempFolder.h"
#include "support/files/UIPicWriter.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"

namespace bench_uipic {

namespace {
constexpr int kPictures = 200;
constexpr uint32_t kSide = 64;

const TempFolder& Fixture()
{
    static TempFolder folder("bench_uipic");
    static const bool written = [] {
        std::vector<std::string> textures;
        std::vector<testsupport::UIPicEntry> pictures;
        ArchiveWriter w;
        for (int i = 0; i < kPictures; ++i) {
            const std::string texture = "benchdlg\\pic" + std::to_string(i) + ".png";
            textures.push_back(texture);
            // Two frames of one texture: the picture and its pressed look.
            pictures.push_back({"benchdlg_pic" + std::to_string(i),
                                {{uint32_t(i), 0, 0, int32_t(kSide), int32_t(kSide / 2), 1},
                                 {uint32_t(i), 0, int32_t(kSide / 2), int32_t(kSide), int32_t(kSide), 1}}});
            std::vector<uint32_t> pixels(kSide * kSide);
            for (uint32_t p = 0; p < pixels.size(); ++p)
                pixels[p] = 0xFF000000u | uint32_t(i * 2654435761u) ^ (p * 40503u);
            w.Add("UI\\" + texture, testsupport::PngBytes(kSide, kSide, pixels));
        }
        w.Add("UI\\benchdlg\\pid.dat", testsupport::UIPidBytes(textures));
        w.Add("UI\\benchdlg\\ani.dat", testsupport::UIAniBytes(pictures));
        w.Add("UI\\benchdlg\\ann.dat", testsupport::UIAnnBytes(pictures));
        // The same pictures under a second folder's tables: registered already, nothing loads.
        w.Add("UI\\againdlg\\pid.dat", testsupport::UIPidBytes(textures));
        w.Add("UI\\againdlg\\ani.dat", testsupport::UIAniBytes(pictures));
        w.Add("UI\\againdlg\\ann.dat", testsupport::UIAnnBytes(pictures));
        return w.Write(folder.String());
    }();
    (void)written;
    return folder;
}

// The render system over the recording back end, the archive mounted, a picture manager.
struct Scene {
    Scene()
    {
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        rs = std::make_unique<CRenderSysD3D>();
        rs->Initialize();
        CArcFile::StartArc("Datas", (Fixture().String() + "/").c_str());
        SaveStartDirectory();
    }
    ~Scene()
    {
        pics.reset();
        CArcFile::StopArc();
        rs->Shutdown();
        rs.reset();
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    }
    std::unique_ptr<CRenderSysD3D> rs;
    std::unique_ptr<CUIPicMgr> pics = std::make_unique<CUIPicMgr>();
};

void BM_LoadFolderOf200Pictures(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        scene.pics->LoadPics("benchdlg\\", 0);
        state.PauseTiming();
        if (scene.pics->PicCount() != size_t(kPictures))
            state.SkipWithError("pictures missing");
        scene.pics->UnloadPics("benchdlg\\");
        state.ResumeTiming();
    }
    state.counters["pictures"] = kPictures;
}
BENCHMARK(BM_LoadFolderOf200Pictures)->Unit(benchmark::kMillisecond);

void BM_LoadFolderAlreadyRegistered(benchmark::State& state)
{
    Scene scene;
    scene.pics->LoadPics("benchdlg\\", 0);
    for (auto _ : state)
        scene.pics->LoadPics("againdlg\\", 0);
    state.counters["pictures"] = kPictures;
}
BENCHMARK(BM_LoadFolderAlreadyRegistered)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_uipic
