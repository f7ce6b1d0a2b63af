// The avatar model: reading a 30,000-line dress.txt at start-up, and what a face expression
// change costs on a dressed model whose textures are already loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/AvatarTextureNames.h"
#include "avatar/DressTable.h"
#include "platform/gfx/Direct3D.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/TempFolder.h"
#include "support/render/TestRenderSystem.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/motion/Hierarchy.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/Mesh.h"

namespace bench_avatar {

namespace {
// Lines of every kind the rules tell apart: plain parts, skin-textured faces, picture items,
// wings ids and names that match no word.
std::string DressText(int lines)
{
    const char* words[] = {"_man_coat", "_woman_face_huan", "_man_hair", "_woman_Bangle", "_man_uparm", "_plain"};
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const int id = i % 50 == 0 ? 1421 + i : 100000 + i;
        text += std::to_string(id) + " " + std::to_string(id) + words[i % 6] + ".msh\r\n";
    }
    return text;
}

// The player dress table of 30,000 lines read the way the client reads it at start: the file
// from the start folder's Datas, into the one table, which is emptied first (target: at most
// 30 ms). It used to parse a text held in memory into a table made and destroyed in the loop,
// which is not what the client does and cost more than the client's own read.
void BM_DressTableRead(benchmark::State& state)
{
    TempFolder folder("bench_dress");
    std::filesystem::create_directories(folder.Path() / "Datas");
    const std::string text = DressText(30000);
    testsupport::WriteBytes((folder.Path() / "Datas" / "dress.txt").string(),
                            std::vector<uint8_t>(text.begin(), text.end()));
    // The loader sets "Datas.bin"; the start directory is the folder.
    std::filesystem::current_path(folder.Path());
    SaveStartDirectory();
    for (auto _ : state) {
        GetDressTable().Clear();
        benchmark::DoNotOptimize(LoadDressTable());
    }
    benchmark::DoNotOptimize(GetDressTable().Size());
    GetDressTable().Clear();
    state.SetLabel("30,000 lines from disk, target <= 30 ms");
}
BENCHMARK(BM_DressTableRead)->Unit(benchmark::kMillisecond);

void BM_SetFaceExpressionWarm(benchmark::State& state)
{
    testsupport::CDisplayDriverChoice driver;
    std::unique_ptr<CRenderSysD3D> rs = testsupport::StartTestRenderSystem(plat::gfx::BackendKind::Null, driver);
    if (!rs) {
        state.SkipWithError("no render system");
        return;
    }
    {
        TempFolder folder("bench_avatar_tex");
        std::filesystem::create_directories(folder.Path() / "Avatar");
        SetCurrentPackage((folder.String() + "/Avatar.bin").c_str());
        SetResourceFolder("");
        std::vector<std::string> names = avatar_tex::SkinSet(1, true);
        for (int e = 0; e < avatar_tex::kExpressionCount; ++e)
            names.push_back(avatar_tex::ExpressionFace(1, e, true));
        for (const std::string& n : avatar_tex::SkinSet(0, true))
            names.push_back(n);
        for (const std::string& n : names)
            testsupport::WriteBytes((folder.Path() / "Avatar" / n).string(), testsupport::DdsArgb(2, 2, {1, 2, 3, 4}));

        auto* skeleton = new CHierarchy;
        const std::vector<uint8_t> hrc = fixture::WriteHrc(fixture::ThreeBoneFrames());
        skeleton->Load(hrc.data(), hrc.size());
        std::unique_ptr<CAvatarModel> model(CAvatarModel::Create(skeleton));
        skeleton->Release();
        const std::vector<std::string> defaults = avatar_tex::SkinSet(0, true);
        for (int slot = 0; slot < 20; ++slot) {
            std::vector<SMeshFilePart> parts;
            for (int k = 0; k < 2; ++k) {
                SMeshFilePart p = fixture::RigidQuadPart(0x01, defaults[size_t(slot + k) % defaults.size()]);
                p.materials[1].name = "own.dds";
                parts.push_back(p);
            }
            auto* mesh = new CMesh;
            const std::vector<uint8_t> msh = fixture::WriteMsh(parts);
            mesh->Load(msh.data(), msh.size(), 0, 0);
            mesh->OnLoaded();
            model->SetPart(slot, mesh, false, 0);
            mesh->Release();
        }
        model->SetFaceExpression(1, 0, 1); // warms the sixteen faces
        int expression = 1;
        for (auto _ : state) {
            model->SetFaceExpression(1, expression, 1);
            expression = expression % 15 + 1;
        }
        state.SetLabel("20 parts, 80 subsets, target <= 50 us");
        model.reset();
        ResetCurrentPackage();
    }
    testsupport::StopTestRenderSystem(rs);
    driver.Restore();
}
BENCHMARK(BM_SetFaceExpressionWarm)->Unit(benchmark::kMicrosecond);
} // namespace

} // namespace bench_avatar
