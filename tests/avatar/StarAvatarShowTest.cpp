// A star of the star agency shown on an avatar control: its figure comes from the super-star
// package on the skeleton of its sex, wearing its item slots.
#include <gtest/gtest.h>

#include <cstdio>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "BuilderFixture.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/superstar/SuperStarData.h"
#include "system/files/Package.h"

namespace staravatarshowtest {

using avatar_test::BuilderFixture;
using avatar_test::kStarDir;

TEST_F(BuilderFixture, AStarIsShownInItsCoatOnItsSexsSkeleton)
{
    AddSkeleton(kStarDir, "male.hrc");
    AddSkeleton(kStarDir, "female.hrc", false);
    AddMesh(kStarDir, "star_coat.msh");
    GetStarDressTable().GetStarEntry(1130011).m_strMeshFile = "star_coat.msh";
    SetCurrentPackage("Datas\\Avatar.bin"); // the builder selects the star package itself
    SuperStarInfo star;
    std::snprintf(star.name, sizeof star.name, "%s", "Ann");
    star.sex = 1;
    star.itemSlots[1] = 1130011;
    {
        Ctl2D::CCtlAvtShow show;
        ASSERT_TRUE(CSuperStarData::BuildStarAvatar(&show, star));
        ASSERT_NE(show.m_pMain, nullptr);
        EXPECT_EQ(show.m_bMale, 1);
        EXPECT_EQ(PartFile(show.m_pMain, 1), "star_coat.msh");
        EXPECT_EQ(PartFile(show.m_pMain, 2), "");
    }
    EXPECT_FALSE(CSuperStarData::BuildStarAvatar(nullptr, star));
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
}

} // namespace staravatarshowtest
