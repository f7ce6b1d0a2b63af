// Notes and a held long note drawn on the OpenGL back end from solid-colour pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "net/Msg.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "platform/gfx/Device.h"
#include "support/files/ChartWriter.h"
#include "support/FakeLocalTime.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "platform/math/Matrix.h"
#include "platform/math/Vector.h"
#include "system/render/RenderSysD3D.h"

namespace gfx = plat::gfx;
using Ctl2D::SRectI;
using testsupport::CChartWriter;
using testsupport::NoteEvent;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;
constexpr uint32_t kMagenta = 0xFFFF00FF;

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
        // A judgement word (magenta, 100 x 40) at its place, (170, 216), at its last frame.
        CJudgeEffects& fx = note->Effects();
        fx.List(6) = std::vector<uint32_t>(21, ui.MakeTexture("word", 100, 40, kMagenta));
        fx.ShowJudgement(6, 100);
        return *note;
    }
    std::vector<uint32_t> Frame()
    {
        ui.rs->BeginScene();
        ui.rs->Clear(3, 0xFF000000, 1.0f, 0);
        ui.Begin2D();
        note->Render(true);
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
    // The word at frame 0 is zoomed 1.6 times about its centre (x 90 .. 250, y 184 .. 248) and
    // faded to alpha 0x66 over the black background.
    EXPECT_EQ(At(px, 170, 216), 0x660066u);
    EXPECT_EQ(At(px, 245, 244), 0x660066u);
    EXPECT_EQ(At(px, 255, 216), 0u);
}

// Where a panel point lands on the screen through the tilted camera and the panel viewport.
void TiltedScreenPoint(float px, float py, int& sx, int& sy)
{
    namespace pm = plat::math;
    const pm::Vector3 eye(155, 564.5f, -450), at(155, -217, 0), up(0, 1, 0);
    pm::Matrix view, projection;
    pm::MatrixLookAtLH(&view, &eye, &at, &up);
    pm::MatrixPerspectiveFovLH(&projection, 2.0943952f, 0.5f, 1.0f, 20240.0f);
    projection._22 = -projection._22;
    const pm::Matrix m = view * projection;
    const float x = px * m._11 + py * m._21 + m._41, y = px * m._12 + py * m._22 + m._42;
    const float w = px * m._14 + py * m._24 + m._44;
    sx = static_cast<int>(135 + (x / w + 1) / 2 * 550);
    sy = static_cast<int>((1 - y / w) / 2 * 600);
}

TEST_F(NoteDrawPixel, TiltedPanelLeansBackWithTheWordOnTheScreen)
{
    CNewNote& n = Make(1);
    n.LongNotes()[0].state = 2;
    const std::vector<uint32_t> px = Frame();
    int sx, sy;
    // The note at tick 144 stands at panel rows 286 .. 306 (below the fade zone: opaque red).
    TiltedScreenPoint(static_cast<float>(n.GetLaneX(0) + 20), 296, sx, sy);
    EXPECT_EQ(At(px, sx, sy), 0xFF0000u) << sx << "," << sy;
    // The held start cap at judge line + 12 = 496 .. 512.
    TiltedScreenPoint(static_cast<float>(n.GetLaneX(1) + 20), 504, sx, sy);
    EXPECT_EQ(At(px, sx, sy), 0x0000FFu) << sx << "," << sy;
    // Nothing outside the panel viewport (x 135 .. 685).
    EXPECT_EQ(At(px, 100, 500), 0u);
    // The judgement word stands on the screen, not on the panel, at the centred place (the
    // tilted view centres the effect layer).
    EXPECT_EQ(At(px, 413, 216), 0x660066u);
}

} // namespace

TEST_F(NoteDrawPixel, GemBattleRowsAndTheOpponentsSmallCopy)
{
    room.gameMode = 8;
    CNewNote& n = Make(0);
    n.SetState(CNewNote::PLAY_RUNNING);
    n.Effects().StopSlot(111); // only the bubbles on the screen
    // Every resting bubble picture green (50 x 54), the background blue.
    n.BubblePictures() = std::vector<uint32_t>(75, ui.MakeTexture("bubble", 50, 54, kGreen));
    n.SetBubbleBackground(ui.MakeTexture("bubbleback", 50, 54, kBlue));
    n.InitBubbleRows();
    const uint8_t body[] = {1, 0, 0, 0, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CMsg msg(1, body, sizeof(body));
    ASSERT_TRUE(n.ReadBubbleQueues(msg)); // the opponent: one bubble of colour 1 in row 0
    clock.frameTime = 16;
    const std::vector<uint32_t> px = Frame();
    // Row 2's bubble rests at (22 + 138, 516) .. (210, 570).
    EXPECT_EQ(At(px, 185, 540), 0x00FF00u);
    EXPECT_EQ(At(px, 185, 580), 0u);
    // The opponent's bubble at a third of its size about (310, 70): (316.6, 224.8) .. (331.6, 241).
    EXPECT_EQ(At(px, 324, 233), 0x00FF00u);
    EXPECT_EQ(At(px, 336, 233), 0u);
}
