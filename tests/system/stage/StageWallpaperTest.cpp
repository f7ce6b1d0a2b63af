/*
 * Runs a table of game state, scene, item and style through scene creation, and checks which
 * wallpaper texture ends up on which wall object. A row without a texture expects the scene's
 * handle and the wall's override to stay 0.
 */
#include "StageFixture.h"
#include "StageTestUtil.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"

using namespace stagetest;

namespace {
struct WallCase {
    int state;
    int32_t scene;
    uint32_t item;
    uint8_t style;
    const char* texture; // null: nothing applied
    uint32_t wall;
};
} // namespace

TEST_F(StageTest, WallpaperByStateItemAndStyle)
{
    for (int32_t n : {39, 40, 41})
        writer.AddScene(n);
    Start();
    const WallCase cases[] = {
        {6, 40, 400104, 2, "wallpaper6.dds", 12},  {6, 40, 400101, 2, "wallpaper8.dds", 12},
        {6, 39, 400103, 1, "wallpaper4.dds", 9},   {6, 41, 400101, 3, "wallpaper09.dds", 15},
        {26, 41, 400104, 3, "wallpaper12.dds", 15}, {6, 40, 400105, 2, nullptr, 12},
        {6, 40, 400100, 2, nullptr, 12},           {6, 40, 400104, 0, nullptr, 12},
        {6, 40, 0, 2, nullptr, 12},                {15, 40, 400104, 2, nullptr, 12},
        // A style of another house names a wall this scene does not have: nothing, no crash.
        {6, 39, 400104, 3, nullptr, 9},            {6, 40, 400104, 3, nullptr, 12},
    };
    for (const WallCase& c : cases) {
        // All inputs are set before Make, because the wallpaper is chosen while the scene is built
        // and no Update follows. The room and the cohabit data get the same item and style, so a
        // row holds whichever of them the state reads.
        g_state = c.state;
        room->houseValueB = int32_t(c.item);
        room->houseByteB = c.style;
        cohabit->wallpaperItem = int32_t(c.item);
        cohabit->houseStyle = c.style;
        auto s = Make(c.scene);
        if (!c.texture) {
            EXPECT_EQ(s->wallpaper, 0u) << c.item << " style " << int(c.style);
            EXPECT_EQ(ObjectTexture(*s, c.wall), 0u);
            continue;
        }
        SetCurrentPackage("Datas\\scene\\Mapobj\\CohabitSet\\wallpaper.bin");
        const uint32_t expected = CTextureMgr::Get()->LoadTexture(c.texture, 1, true, false);
        ResetCurrentPackage();
        EXPECT_NE(expected, 0u);
        EXPECT_EQ(s->wallpaper, expected) << c.texture;
        EXPECT_EQ(ObjectTexture(*s, c.wall), expected) << c.texture;
        // Gives back the reference taken by the load above; the scene still has its own.
        CTextureMgr::Get()->ReleaseTexture(expected);
    }
}
