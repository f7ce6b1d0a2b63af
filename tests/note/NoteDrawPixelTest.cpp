// Notes and a held long note drawn on the OpenGL back end from solid-colour pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "note/NewNote.h"
#include "note/NoteContext.h"
#include "platform/gfx/Device.h"
#include "support/ChartWriter.h"
#include "support/FakeLocalTime.h"
#include "support/GfxTestDevice.h"
#include "support/PixelDisplay.h"
#include "support/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"

namespace gfx = plat::gfx;
using Ctl2D::SRectI;
using testsupport::CChartWriter;
using testsupport::NoteEvent;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;

class NoteDrawPixel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ui.Start(gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        // Plain notes red, bodies green, start caps blue, end caps yellow.
        for (int i = 0; i < 64; ++i) {
            const uint32_t colour = i < 16 ? kRed : i < 32 ? kGreen : i < 48 ? kBlue : kYellow;
            pics.push_back(ui.MakeTexture(("pp" + std::to_string(i)).c_str(), 40, i < 16 ? 20 : 16, colour));
        }
        INoteContext::Set(&room);
    }
    void TearDown() override
    {
        note.reset();
        INoteContext::Set(nullptr);
    }
    CNewNote& Make(int view)
    {
        room.keyStyle = 2;
        room.noteView = view;
        note = std::make_unique<CNewNote>();
        note->SetLocalTime(&clock);
        note->SetImageLoaders(
            [this](const char* file, std::vector<uint32_t>& handles) {
                if (std::string(file) == "n0.an")
                    handles = pics;
                return true;
            },
            [](const char*, std::string& text) {
                text = "k.an\nf.an\nn0.an\n"; // idle keys, key flashes, notes
                return true;
            });
        EXPECT_TRUE(note->LoadNoteImages("set.dgn"));
        CChartWriter w;
        w.Add(0, 0, 2, {0, 0, 0, NoteEvent(1)});
        w.Add(0, 0, 3, {NoteEvent(6, 2), 0, NoteEvent(7, 3), 0});
        w.Add(0, 1, 2, {0});
        CChartWriter::SContainer c = w.Build();
        EXPECT_TRUE(note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
        note->StartPlay(192 + 48); // tick 48 stands 6 rows above the judge line
        return *note;
    }
    std::vector<uint32_t> Frame()
    {
        ui.rs->BeginScene();
        ui.rs->Clear(3, 0xFF000000, 1.0f, 0);
        ui.Begin2D();
        note->DrawLaneNotes(0);
        ui.batch->Flush();
        ui.rs->EndScene();
        return testsupport::ReadTarget(ui.device);
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0xFFFFFF; }

    testsupport::CUi2DHarness ui;
    CNoteContextValues room;
    testsupport::CFakeLocalTime clock;
    std::vector<uint32_t> pics;
    std::unique_ptr<CNewNote> note;
};

TEST_F(NoteDrawPixel, PanelUpShowsTheNoteAboveTheHeldLongNote)
{
    CNewNote& n = Make(0);
    ASSERT_EQ(n.LongNotes().size(), 1u);
    n.LongNotes()[0].state = 2;
    const std::vector<uint32_t> px = Frame();
    // Lane 0's note at tick 144: down rows 484 - 198 = 286 .. 306, flipped to 294 .. 314.
    const int x0 = n.GetLaneX(0) + 20;
    EXPECT_EQ(At(px, x0, 304), 0xFF0000u);
    EXPECT_EQ(At(px, x0, 330), 0u);
    // The held start cap (blue) on down row 484 + 6 .. + 22, flipped to 94 .. 110.
    const int x1 = n.GetLaneX(1) + 20;
    EXPECT_EQ(At(px, x1, 102), 0x0000FFu);
    // Held length 600 - 484 + 192 - 90 - 110 = 108: the body from down row 421 on, flipped to
    // rows 69 .. 179.
    EXPECT_EQ(At(px, x1, 150), 0x00FF00u) << "the body above the cap";
    EXPECT_EQ(At(px, x1, 60), 0u);
}

TEST_F(NoteDrawPixel, TiltedPanelFadesTheTopAndShowsTheHeldCap)
{
    CNewNote& n = Make(1);
    n.LongNotes()[0].state = 2;
    const std::vector<uint32_t> px = Frame();
    // Held start cap at judge line + 12 = 496 .. 512 (below the fade zone: opaque).
    const int x1 = n.GetLaneX(1) + 20;
    EXPECT_EQ(At(px, x1, 504), 0x0000FFu);
    // The note at tick 144 stands at rows 286 .. 306, below the fade zone: opaque red.
    EXPECT_EQ(At(px, n.GetLaneX(0) + 20, 296), 0xFF0000u);
}

} // namespace
