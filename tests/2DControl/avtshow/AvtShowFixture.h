#pragma once
// The show control's world: the avatar builders' packages (disk folders in a temporary working
// folder), the six shop skeletons loaded by CreateHierarchy, a prop package, a UI picture
// folder "Item2D_Pack" and a fake clock for the timed turn.
#include <filesystem>
#include <memory>

#include "../../avatar/BuilderFixture.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "support/FakeLocalTime.h"
#include "support/files/UIPicWriter.h"
#include "system/effect/EffectInstance.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace avtshow_test {

class AvtShowFixture : public avatar_test::BuilderFixture {
protected:
    void SetUp() override
    {
        BuilderFixture::SetUp();
        if (!rs)
            return;
        SaveStartDirectory();
        for (const char* name : {"wshop0001.hrc", "wshop0002.hrc", "mshop0001.hrc", "mshop0002.hrc", "mshop0003.hrc"})
            AddSkeleton(avatar_test::kAvatarDir, name);
        std::filesystem::create_directories("Datas/daoju");
        AddSkeleton("Datas/daoju", "daoju.hrc");
        Ctl2D::CCtlAvtShow::CreateHierarchy();
        SetCurrentPackage("Datas\\Avatar.bin");
        Ctl2D::CCtlAvtShow::SetClock(&clock);
        pics = std::make_unique<CUIPicMgr>();
        show = std::make_unique<Ctl2D::CCtlAvtShow>();
        const Ctl2D::SRectI r{0, 0, 100, 100};
        show->Create("AvatarShow", &r, nullptr);
    }
    void TearDown() override
    {
        show.reset();
        pics.reset();
        Ctl2D::CCtlAvtShow::SetClock(nullptr);
        Ctl2D::CCtlAvtShow::ReleaseSharedResources();
        Ctl2D::SetCurPicFolder("");
        BuilderFixture::TearDown();
    }
    // Pictures of the item picture folder, each one frame of a w x h sheet.
    void AddPictures(const std::vector<std::pair<std::string, std::pair<int, int>>>& named)
    {
        const std::filesystem::path root = std::filesystem::path("datas") / "ui" / "Item2D_Pack";
        std::filesystem::create_directories(root);
        testsupport::WriteBytes((root / "sheet.dds").string(), testsupport::DdsArgb(2, 2, {~0u, ~0u, ~0u, ~0u}));
        std::vector<testsupport::UIPicEntry> entries;
        for (const auto& [name, size] : named)
            entries.push_back({"Item2D_Pack\\" + name, {{0, 0, 0, size.first, size.second, 1}}});
        ASSERT_TRUE(testsupport::WriteUIPicFolder(root.string(), {"Item2D_Pack\\sheet.dds"}, entries));
        ASSERT_TRUE(pics->LoadPics("Item2D_Pack\\", 0));
    }
    // A model on a skeleton of its own, with quads on the given slots.
    CAvatarModel* Model(std::initializer_list<int> slots = {})
    {
        CHierarchy* h = Skeleton();
        CAvatarModel* m = CAvatarModel::Create(h);
        h->Release();
        for (int slot : slots)
            Dress(m, slot, {"t.dds"});
        return m;
    }

    testsupport::CFakeLocalTime clock;
    std::unique_ptr<CUIPicMgr> pics;
    std::unique_ptr<Ctl2D::CCtlAvtShow> show;
};

} // namespace avtshow_test
