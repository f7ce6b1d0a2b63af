// The song state's whole draw on the test display (OpenGL, read back): two seated players'
// dancers with their ribbon trails in the stage camera, the state's screen layer over them, the
// note panel over the screen and the game-over picture centred over all of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/batch/2DBatch.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteTrack.h"
#include "platform/gfx/Device.h"
#include "platform/math/Math.h"
#include "state/gameplay/StateGameplay.h"
#include "support/files/ChartWriter.h"
#include "support/FakeNetHandler.h"
#include "support/render/GfxTestDevice.h"
#include "support/LoginFixture.h"
#include "support/render/PixelDisplay.h"
#include "support/render/ScenePixels.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"
#include "GameplayFixture.h"

namespace gameplaystagepixels {

constexpr uint32_t kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kGrey = 0xFF404040, kRed = 0xFFFF0000;
constexpr uint32_t kMagenta = 0xFFFF00FF;

// The state at the game-over display of a song, with a note panel of its own.
class CStagedGameplay : public CStateGameplay {
public:
    void Stage(CNoteTrack* track, uint32_t gameOver)
    {
        m_pNoteTrack = track;
        m_vecGameOverTex = {gameOver};
        m_nGameOverState = 2;
        m_nGameOverFrame = 0;
        SetPlayPhase(PLAY_END);
    }
};

uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0xFFFFFF; }

class GameplayStagePixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
    }
    void TearDown() override
    {
        m_state.reset();
        INoteContext::Set(nullptr);
        m_song.reset();
        m_fx.reset();
    }
    // Sweeps a trail one way in eight steps, a pair of points 10 units apart in height at each.
    static void Sweep(CRibbonTrail& trail, float x0, float dx)
    {
        for (int i = 1; i <= 8; ++i) {
            trail.ShiftHistory();
            trail.PushHead(plat::math::Vector3(x0 + dx * float(i), 0, 0), plat::math::Vector3(x0 + dx * float(i), 10, 0));
        }
    }
    // The panel of key style 2 with one note in lane 0 six rows above the judge line (red).
    CNoteTrack* MakeTrack()
    {
        m_values.keyStyle = 2;
        m_values.noteView = 0;
        INoteContext::Set(&m_values);
        auto* track = new CNoteTrack;
        track->CreateNote();
        CNewNote* note = track->GetNote();
        note->SetLocalTime(m_fx->clock);
        const uint32_t red = m_h.MakeTexture("note", 40, 20, kRed);
        note->SetImageLoaders(
            [red](const char* file, std::vector<uint32_t>& handles) {
                if (std::string(file) == "n0.an")
                    handles.assign(64, red);
                return true;
            },
            [](const char*, std::string& text) {
                text = "k.an\nf.an\nn0.an\n";
                return true;
            });
        EXPECT_TRUE(note->LoadNoteImages("set.dgn"));
        testsupport::CChartWriter w;
        w.Add(0, 0, 2, {0, 0, 0, testsupport::NoteEvent(1)});
        w.Add(0, 1, 2, {0});
        testsupport::CChartWriter::SContainer c = w.Build();
        EXPECT_TRUE(note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
        note->StartPlay(192 + 48);
        return track;
    }
    std::vector<uint32_t> Frame()
    {
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        // The frame's order: the interface's layer 1 (its 2D pass turns lighting off), the stage
        // camera back, then the state.
        m_fx->ui->RenderLayer1();
        m_h.rs->SetViewTransform(&m_h.cameras->GetViewMatrix());
        m_h.rs->SetProjectionTransform(&m_h.cameras->GetProjectionMatrix());
        m_state->Draw();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
    std::unique_ptr<CStagedGameplay> m_state;
    CNoteContextValues m_values;
};

TEST_F(GameplayStagePixels, TrailsScreenPanelAndGameOverInTheirOrder)
{
    m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx->cwd.Path(), *m_fx->room, std::vector<int>{0, 3});
    m_state = std::make_unique<CStagedGameplay>();
    m_state->CreateDancers();
    ASSERT_EQ(m_state->GetPlayerCount(), 2);

    // The stage camera looks from (0, 10, -60) at (0, 10, 0).
    std::unique_ptr<CCamera> camera(CCamera::CreateLookAt(plat::math::Vector3(0, 10, -60), plat::math::Vector3(0, 10, 0)));
    m_h.cameras->ChangeCamera(camera.get());
    m_h.cameras->Update();

    // Dancer 0 leaves a green trail sweeping right from x -28 to -14, dancer 1 a blue one
    // sweeping left from 28 to 14; each shows its last five places (four segments): -22 .. -14
    // and 22 .. 14.
    const uint32_t white = m_h.MakeTexture("trail", 8, 8, 0xFFFFFFFF);
    for (int slot : {0, 1}) {
        CDancer* d = m_state->GetDancer(slot);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->GetAvatar(), nullptr);
        CRibbonTrail& trail = d->Trail(false);
        trail.Init(4, white, slot == 0 ? kGreen : kBlue);
        Sweep(trail, slot == 0 ? -30.0f : 30.0f, slot == 0 ? 2.0f : -2.0f);
        ASSERT_TRUE(trail.IsReady());
    }

    // The screen: a grey picture over the left half of the view, in the state's screen layer.
    auto* screen = new Ctl2D::CCtlStatic;
    const Ctl2D::SRectI rect{0, 0, 400, 600};
    ASSERT_TRUE(screen->Create(nullptr, &rect, m_fx->ui->GetLayer(2), -1));
    STexRect grey;
    grey.handle = m_h.MakeTexture("screen", 400, 600, kGrey);
    grey.right = 400;
    grey.bottom = 600;
    screen->SetPicture(grey);

    CNoteTrack* track = MakeTrack();
    const int noteX = track->GetNote()->GetLaneX(0) + 20;
    m_state->Stage(track, m_h.MakeTexture("gameover", 100, 60, kMagenta));
    m_fx->ui->Update();
    const std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);

    // Dancer 1's trail is on the bare stage: blue over its last places, black past its head and
    // over the places it dropped.
    const CCameraMgr& cams = *m_h.cameras;
    EXPECT_EQ(testsupport::WorldPixel(px, cams, 18, 5), 0x0000FFu);
    EXPECT_EQ(testsupport::WorldPixel(px, cams, 16, 5), 0x0000FFu);
    EXPECT_EQ(testsupport::WorldPixel(px, cams, 12, 5), 0u);
    EXPECT_EQ(testsupport::WorldPixel(px, cams, 26, 5), 0u);
    // Dancer 0's trail is under the screen's picture: grey covers it.
    EXPECT_EQ(testsupport::WorldPixel(px, cams, -18, 5), 0x404040u);
    // The panel's note (rows 294 .. 314 of lane 0) is over the screen.
    ASSERT_LT(noteX, 400);
    EXPECT_EQ(At(px, noteX, 304), 0xFF0000u);
    EXPECT_EQ(At(px, noteX, 330), 0x404040u);
    // The game-over picture (100 x 60) is centred over everything: over the screen on its left
    // half, over the bare stage on its right half; around it what lies below shows.
    const struct {
        int x, y;
        uint32_t colour;
    } border[] = {{360, 300, 0xFF00FF}, {440, 300, 0xFF00FF}, {350, 270, 0xFF00FF}, {449, 329, 0xFF00FF},
                  {349, 300, 0x404040}, {450, 300, 0},        {380, 269, 0x404040}, {420, 330, 0}};
    for (const auto& b : border)
        EXPECT_EQ(At(px, b.x, b.y), b.colour) << b.x << ", " << b.y;
}

TEST_F(GameplayStagePixels, HiddenDancerLeavesNoTrail)
{
    m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx->cwd.Path(), *m_fx->room, std::vector<int>{0, 3});
    m_state = std::make_unique<CStagedGameplay>();
    m_state->CreateDancers();
    std::unique_ptr<CCamera> camera(CCamera::CreateLookAt(plat::math::Vector3(0, 10, -60), plat::math::Vector3(0, 10, 0)));
    m_h.cameras->ChangeCamera(camera.get());
    m_h.cameras->Update();
    const uint32_t white = m_h.MakeTexture("trail", 8, 8, 0xFFFFFFFF);
    for (int slot : {0, 1}) {
        CRibbonTrail& trail = m_state->GetDancer(slot)->Trail(false);
        trail.Init(4, white, kGreen);
        Sweep(trail, slot == 0 ? -30.0f : 30.0f, slot == 0 ? 2.0f : -2.0f);
    }
    m_state->GetDancer(1)->GetAvatar()->m_visible = 0;
    m_state->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
    const std::vector<uint32_t> px = Frame();
    EXPECT_EQ(testsupport::WorldPixel(px, *m_h.cameras, -18, 5), 0x00FF00u);
    EXPECT_EQ(testsupport::WorldPixel(px, *m_h.cameras, 18, 5), 0u);
}

} // namespace gameplaystagepixels
