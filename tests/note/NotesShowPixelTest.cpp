// The 3D notes display on screen (OpenGL): a blue board and red notes, lying flat in their
// files as the display's turns expect, drawn through the far screen camera inside the control's
// rectangle; nothing outside it. In the tilted view the near camera shows the same board leaning
// back, its far end fading out.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "note/show3d/CtlNotesShow.h"
#include "note/show3d/NoteModel.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/render/PixelDisplay.h"
#include "support/files/SceneFiles.h"
#include "support/TempCwd.h"
#include "support/render/Ui2DHarness.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"

#include "NotePlayHarness.h"
#include "NotesShowFixture.h"

namespace notesshow_pixel {

namespace fs = std::filesystem;

// A flat square of side `side` in the x-z plane (XYZ | DIFFUSE | TEX1), both windings, with one
// textured material.
std::vector<uint8_t> FlatSquare(float side, float z0, const std::string& texture)
{
    // Takes over a ready-made part for its vertex layout and remaining fields, then replaces the
    // geometry, material, subset and centre.
    SMeshFilePart p = testsupport::ColouredQuads();
    p.vertexData.clear();
    const uint8_t white[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the side in x and bit 1 the end in z. With side 16 and z0 -8, corner 3
        // is x 8, z 8 with texture coordinates 1, 1.
        const float v[5] = {(float(i & 1) - 0.5f) * side, 0.0f, z0 + float(i >> 1) * side, float(i & 1), float(i >> 1)};
        // A vertex is 24 bytes: 12 of position, 4 of colour, 8 of texture coordinates. The colour
        // sits in the middle, so the five floats are copied in two pieces around it.
        p.vertexData.insert(p.vertexData.end(), reinterpret_cast<const uint8_t*>(v), reinterpret_cast<const uint8_t*>(v) + 12);
        p.vertexData.insert(p.vertexData.end(), white, white + 4);
        p.vertexData.insert(p.vertexData.end(), reinterpret_cast<const uint8_t*>(v + 3), reinterpret_cast<const uint8_t*>(v + 5));
    }
    p.indexData.clear();
    // Two triangles, then the same two with reversed winding, so the square shows from either side
    // whichever way faces are culled. Indices are 16 bits, low byte first; the high byte is 0
    // because they stop at 3.
    for (uint16_t i : {0, 2, 1, 1, 2, 3, 0, 1, 2, 1, 3, 2})
        p.indexData.insert(p.indexData.end(), {uint8_t(i), uint8_t(0)});
    p.materials.resize(1);
    p.materials[0].name = texture;
    p.subsets = {{0, 0, 4, 0, 4, {0}}};
    p.centres = {{0, 0, 0}};
    return fixture::WriteMsh({p});
}

struct SCount {
    int red = 0, blue = 0, outside = 0;
};

// Sorts the pixels of an 800 x 600 picture, with right and bottom edges exclusive. Outside the
// rectangle, any pixel that is not pure black counts. Inside, a colour must exceed 40 and be more
// than twice each of the others, so shaded pixels still count: (200, 60, 0) is red, (100, 0, 60)
// is neither.
SCount Count(const std::vector<uint32_t>& img, const Ctl2D::SRectI& r)
{
    SCount c;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint32_t p = img[size_t(y) * 800 + size_t(x)];
            const int R = int((p >> 16) & 0xFF), G = int((p >> 8) & 0xFF), B = int(p & 0xFF);
            const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            if (!inside && (R | G | B))
                ++c.outside;
            if (inside && R > 40 && R > 2 * G && R > 2 * B)
                ++c.red;
            if (inside && B > 40 && B > 2 * R && B > 2 * G)
                ++c.blue;
        }
    return c;
}

// Gives the display a real OpenGL target and a tiny set of model files in a temporary directory.
// Play then loads one chart into both the note track and the display.
class NotesShowPixel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ui.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        // The working directory has to change before anything is written, because the model files
        // go to relative paths.
        cwd = std::make_unique<CTempCwd>();
        SaveStartDirectory();
        fs::create_directories("Datas/3DNotes");
        auto put = [](const std::string& name, const std::vector<uint8_t>& bytes) {
            testsupport::WriteBytes("Datas/3DNotes/" + name, bytes);
        };
        const auto solid = [](uint32_t colour) { return testsupport::DdsArgb(2, 2, {colour, colour, colour, colour}); };
        put("red.dds", solid(0xFFFF0000));
        put("blue.dds", solid(0xFF0000FF));
        // All lanes and all three texture lists get the same red, so a note counts as red
        // whichever texture it is shown with.
        for (int i = 0; i < 4; ++i)
            for (const char* list : {"notes_%d.dds", "notes1_%d.dds", "notes2_%d.dds"}) {
                char name[32];
                std::snprintf(name, sizeof(name), list, i);
                put(name, solid(0xFFFF0000));
            }
        const std::vector<uint8_t> note = FlatSquare(16.0f, -8.0f, "red.dds");
        const std::vector<uint8_t> board = FlatSquare(400.0f, -200.0f, "blue.dds");
        fixture::HrcFrame root;
        root.name = "Bip01";
        const std::vector<uint8_t> hrc = fixture::WriteHrc({root});
        // Notes, long notes and judge lines share one mesh and a skeleton of a single frame, so
        // the red count cannot tell them apart.
        for (const char* name : {"notes", "long", "judgeline"}) {
            put(std::string(name) + ".msh", note);
            put(std::string(name) + ".hrc", hrc);
        }
        put("notes_board.msh", board);
        put("notes_board2.msh", board);
        // Created once the files are in place, and given the scene resource types before a display
        // asks it for a model.
        resources = std::make_unique<CResourceMgr>();
        RegisterSceneResources(*resources);
        started = true;
    }
    void TearDown() override
    {
        // The display goes first, since it is attached to the note track and uses the loaded
        // resources. This also runs when SetUp stopped early; resetting an empty pointer does
        // nothing.
        show.reset();
        h.track.DestroyNote();
        resources.reset();
        ResetCurrentPackage();
    }
    // The chart of the display tests, played to just before lane 0's note at tick 192.
    void Play(int direction, int noteView, const Ctl2D::SRectI& rect)
    {
        // The view is set before the display is created, which places its root by it.
        h.room.noteView = noteView;
        h.track.CreateNote();
        h.note = h.track.GetNote();
        h.note->SetLocalTime(h.local.get());
        auto c = notesshow::DisplayChart().Build();
        // The track must load first: it gets the key block by pointer and leaves it plain, and the
        // display is then handed that same block.
        ASSERT_TRUE(h.note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
        show = std::make_unique<Ctl2D::CCtlNotesShow>(0);
        show->direction = direction;
        show->modelScale = 1.1f;
        ASSERT_TRUE(show->Create(0, rect, nullptr));
        show->SetVisible(true);
        show->AttachNoteTrack(&h.track);
        ASSERT_TRUE(show->LoadNoteFromMemory(c.file.data(), c.file.size(), c.key, "music/song.gn"));
        h.StartWithoutIntro();
        // Jumps there in a single frame. At tick 150 the note at 192 is still 42 ticks, or 350 ms,
        // away, so no note has been hit or missed yet.
        h.clock.Set(h.start + notetest::At(150));
        h.Frame();
    }

    testsupport::CUi2DHarness ui;
    std::unique_ptr<CTempCwd> cwd;
    std::unique_ptr<CResourceMgr> resources;
    notetest::Harness h{0};
    std::unique_ptr<Ctl2D::CCtlNotesShow> show;
    bool started = false;
};

TEST_F(NotesShowPixel, TheBoardAndNotesStandInsideTheControl)
{
    const Ctl2D::SRectI rect{0, 0, 800, 600};
    Play(1, 0, {100, 50, 700, 550});
    ui.DrawFrame(show.get());
    const std::vector<uint32_t> img = testsupport::ReadTarget(ui.device);
    const SCount c = Count(img, {100, 50, 700, 550});
    // The control covers 600 x 500 = 300000 pixels, so the limit asks for only about a thirtieth
    // of it and does not depend on exact edges.
    EXPECT_GT(c.blue, 10000) << "the board";
    EXPECT_GT(c.red, 50) << "notes and judge lines";
    EXPECT_EQ(c.outside, 0);
    (void)rect;
}

TEST_F(NotesShowPixel, TheTiltedViewDrawsThroughTheNearCamera)
{
    // The control fills the lower half at full width, so the pixels outside it are just rows 0 to
    // 299, where a board leaning back would spill over.
    Play(-1, 1, {0, 300, 800, 600});
    ui.DrawFrame(show.get());
    const std::vector<uint32_t> img = testsupport::ReadTarget(ui.device);
    const SCount c = Count(img, {0, 300, 800, 600});
    // The limit is lower than in the flat view because the control is smaller and the board's far
    // end fades out.
    EXPECT_GT(c.blue, 1000) << "the board";
    EXPECT_EQ(c.outside, 0) << "nothing above the control";
}

} // namespace notesshow_pixel
