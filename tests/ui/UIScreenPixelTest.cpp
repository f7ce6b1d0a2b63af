// One small screen drawn by the UI manager on OpenGL and read back: a window picture holding a
// second picture and a label, and the tip of the inner picture after the mouse rested on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTipWindow.h"
#include "UIMgrFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/TempCwd.h"
#include "support/files/UIPicWriter.h"
#include "support/render/Ui2DHarness.h"
#include "system/files/Package.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Types.h"
#include "platform/math/Matrix.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "support/render/PixelDisplay.h"

namespace fs = std::filesystem;
using Ctl2D::CCtlBase;
using Ctl2D::SRectI;

namespace {

constexpr uint32_t kBackground = 0x000000;
constexpr uint32_t kWindow = 0x2040C0;
constexpr uint32_t kGem = 0x20C040;
constexpr uint32_t kTip = 0xE0E040;
constexpr const char* kScreen = "scr\\pixel.xml";

// The screen's pictures, named under the screen's folder as the controls look them up: one solid
// texture each of its control's size, whole-texture frames (a static draws its picture unscaled).
bool WritePictures(const fs::path& root) {
    fs::create_directories(root);
    struct {
        const char* file;
        uint32_t width, height, colour;
    } const textures[] = {{"win.png", 300, 200, 0xFF000000 | kWindow},
                          {"gem.png", 64, 64, 0xFF000000 | kGem},
                          {"tip.png", 100, 24, 0xFF000000 | kTip}};
    for (const auto& t : textures)
        if (!testsupport::WritePng((root / t.file).string(), t.width, t.height,
                                   std::vector<uint32_t>(size_t(t.width) * t.height, t.colour)))
            return false;
    const std::vector<testsupport::UIPicEntry> pics = {
        {"scr\\win", {{0, 0, 0, 0, 0, 0}}},
        {"scr\\gem", {{1, 0, 0, 0, 0, 0}}},
        {"scr\\tip", {{2, 0, 0, 0, 0, 0}}},
    };
    return testsupport::WriteUIPicFolder(root.string(), {"scr\\win.png", "scr\\gem.png", "scr\\tip.png"}, pics);
}

// The window at (100, 100) stretched to 300 x 200; inside it the gem at (20, 20), 64 x 64, whose
// tip window is 100 x 24, and a white label at (20, 120), 260 x 30.
bool BuildScreen(CCtlBase* root) {
    auto* window = new Ctl2D::CCtlStatic;
    const SRectI windowRect{100, 100, 400, 300};
    if (!window->Create("win", &windowRect, root, -1)) {
        delete window;
        return false;
    }
    auto* gem = new Ctl2D::CCtlStatic;
    const SRectI gemRect{20, 20, 84, 84};
    if (!gem->Create("gem", &gemRect, window, -1)) {
        delete gem;
        return false;
    }
    auto* tip = new Ctl2D::CCtlTipWindow;
    const SRectI tipRect{0, 0, 100, 24};
    if (!tip->Create("tip", &tipRect, nullptr)) {
        delete tip;
        return false;
    }
    gem->SetTipWindow(tip);
    gem->SetTipText("Tip");
    auto* label = new Ctl2D::CCtlLabel;
    label->SetText("HHHH HHHH");
    label->SetTextColor(0xFFFFFFFF);
    const SRectI labelRect{20, 120, 280, 150};
    if (!label->Create(nullptr, &labelRect, window, -1)) {
        delete label;
        return false;
    }
    return true;
}

// A frame of 16 ms passes at every update, so the pictures' frame animations show their frames.
class CFrameClock : public uitest::CFakeClock {
public:
    uint32_t GetFrameTime() const override { return 16; }
};

// Reads the device's states while its layer draws: what the 2D begin of that pass left.
class CStateProbe : public uitest::CLogCtl {
public:
    explicit CStateProbe(plat::gfx::Device* device) : CLogCtl("probe", nullptr), m_device(device) {}
    bool Draw(Ctl2D::C2DElement* parent) override
    {
        using namespace plat::gfx;
        m_device->GetRenderState(RS_ZENABLE, &zEnable);
        m_device->GetRenderState(RS_ZWRITEENABLE, &zWrite);
        m_device->GetRenderState(RS_ALPHABLENDENABLE, &blend);
        m_device->GetRenderState(RS_SRCBLEND, &srcBlend);
        m_device->GetRenderState(RS_DESTBLEND, &destBlend);
        m_device->GetRenderState(RS_ALPHATESTENABLE, &alphaTest);
        m_device->GetRenderState(RS_LIGHTING, &lighting);
        m_device->GetSamplerState(0, SAMP_ADDRESSU, &addressU);
        m_device->GetSamplerState(0, SAMP_ADDRESSV, &addressV);
        plat::math::Matrix projection;
        m_device->GetTransform(TS_PROJECTION, &projection);
        depthScale = projection._33;
        depthOffset = projection._43;
        ++draws;
        return CLogCtl::Draw(parent);
    }
    uint32_t zEnable = 99, zWrite = 99, blend = 99, srcBlend = 99, destBlend = 99, alphaTest = 99, lighting = 99;
    uint32_t addressU = 99, addressV = 99;
    float depthScale = 0, depthOffset = -1;
    int draws = 0;

private:
    plat::gfx::Device* m_device;
};

class UIScreenPixels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        SaveStartDirectory();
        ASSERT_TRUE(WritePictures(fs::path(cwd.Path()) / "datas" / "ui" / "scr"));
        pics = std::make_unique<CUIPicMgr>();
        ASSERT_TRUE(pics->LoadPics("scr\\", 0));
        GetStateServices() = CStateServices{};
        clock = new CFrameClock();
        clock->now = 1000;
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        ui = std::make_unique<CQelUIMgr>();
        auto loader = std::make_unique<uitest::CCodeLoader>();
        loader->layouts[kScreen] = BuildScreen;
        ui->SetLayoutLoader(std::move(loader));
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
    }
    void TearDown() override {
        if (ui)
            ui->Shutdown();
        ui.reset();
        instance.reset();
        pics.reset();
        GetStateServices() = CStateServices{};
        Ctl2D::SetCurPicFolder("");
        Ctl2D::SetCaptured(false);
        ResetCurrentPackage();
    }

    // One frame in the client's order; the target read back as 0xRRGGBB values.
    std::vector<uint32_t> Frame() {
        h.rs->BeginScene();
        h.rs->Clear(3, 0xFF000000 | kBackground, 1.0f, 0);
        ui->RenderBackLayer();
        ui->RenderLayer1();
        ui->RenderScreens();
        ui->RenderFade();
        ui->RenderTopLayer();
        h.rs->EndScene();
        std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
        for (uint32_t& p : px)
            p &= 0x00FFFFFF;
        return px;
    }

    testsupport::CUi2DHarness h;
    CTempCwd cwd;
    std::unique_ptr<CUIPicMgr> pics;
    CFrameClock* clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CQelUIMgr> ui;
};

TEST_F(UIScreenPixels, WindowPicturesLabelAndTipLandWhereTheyBelong) {
    ui->LoadScreen(kScreen);
    ui->Update();
    // The mouse rests on the gem past the tip delay: the tip opens above the cursor.
    SInputEvent move;
    move.nType = INPUT_MOUSE_MOVE;
    move.nData = SInputEvent::PackPos(150, 150);
    ui->OnInput(move);
    clock->now += Ctl2D::ICtlInput::kTipDelay / 2;
    ui->Update();
    EXPECT_EQ(Frame()[145 * 800 + 230], kWindow) << "no tip while the delay runs";
    clock->now += Ctl2D::ICtlInput::kTipDelay;
    ui->Update();
    const std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };

    struct Probe {
        int x, y;
        uint32_t colour;
        const char* what;
    } const probes[] = {
        {50, 50, kBackground, "background above the window"},
        {500, 400, kBackground, "background right of the window"},
        {799, 599, kBackground, "background in the far corner"},
        {99, 200, kBackground, "left of the window"},
        {400, 200, kBackground, "right of the window"},
        {250, 99, kBackground, "above the window"},
        {250, 300, kBackground, "below the window"},
        {100, 100, kWindow, "window top-left"},
        {399, 299, kWindow, "window bottom-right"},
        {300, 180, kWindow, "window inside"},
        {110, 260, kWindow, "window under the label's row, left of it"},
        {120, 120, kGem, "gem top-left"},
        {183, 183, kGem, "gem bottom-right"},
        {149, 140, kGem, "gem left of the tip"},
        {184, 170, kWindow, "right of the gem"},
        {150, 126, kTip, "tip top-left"},
        {249, 149, kTip, "tip bottom-right"},
        {170, 145, kTip, "tip over the gem"},
        {230, 145, kTip, "tip over the window"},
        {250, 140, kWindow, "right of the tip"},
        {200, 125, kWindow, "above the tip"},
        {170, 150, kGem, "below the tip, on the gem"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(at(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;

    // The label's text: bright pixels inside its rectangle over the window showing through, and
    // the window untouched around it.
    int lit = 0, window = 0;
    for (int y = 220; y < 250; ++y)
        for (int x = 120; x < 380; ++x) {
            const uint32_t c = at(x, y);
            lit += (c & 0xFF) >= 0xC0 && ((c >> 8) & 0xFF) >= 0xC0 && (c >> 16) >= 0xC0;
            window += c == kWindow;
        }
    EXPECT_GT(lit, 20);
    EXPECT_GT(window, 260 * 30 / 2);
    int stray = 0;
    for (int y = 190; y < 300; ++y)
        for (int x = 100; x < 400; ++x) {
            const bool inLabel = x >= 120 && x < 380 && y >= 220 && y < 250;
            stray += !inLabel && at(x, y) != kWindow;
        }
    EXPECT_EQ(stray, 0);

    // The tip's caption writes dark text in its top-left corner.
    int dark = 0;
    for (int y = 126; y < 140; ++y)
        for (int x = 150; x < 209; ++x)
            dark += at(x, y) != kTip;
    EXPECT_GT(dark, 5);
}

// Each layer pass begins 2D drawing the same way: no depth test or write, alpha blending with
// source alpha and its inverse, no alpha test, no lighting, clamped addressing, and the
// orthographic projection whose near plane is the pass's z x -2048 (layer 0: z 0, layer 1: z 1).
TEST_F(UIScreenPixels, EveryLayerPassBeginsTwoDimensionalDrawing) {
    auto* back = new CStateProbe(h.device);
    auto* sub = new CStateProbe(h.device);
    auto* screen = new CStateProbe(h.device);
    ui->AddToLayer(0, back);
    ui->AddToLayer(1, sub);
    ui->AddToLayer(3, screen);
    Frame();
    using namespace plat::gfx;
    for (CStateProbe* p : {back, sub, screen}) {
        ASSERT_EQ(p->draws, 1);
        EXPECT_EQ(p->zEnable, 0u);
        EXPECT_EQ(p->zWrite, 0u);
        EXPECT_EQ(p->blend, 1u);
        EXPECT_EQ(p->srcBlend, uint32_t(BLEND_SRCALPHA));
        EXPECT_EQ(p->destBlend, uint32_t(BLEND_INVSRCALPHA));
        EXPECT_EQ(p->alphaTest, 0u);
        EXPECT_EQ(p->lighting, 0u);
        EXPECT_EQ(p->addressU, uint32_t(TADDRESS_CLAMP));
        EXPECT_EQ(p->addressV, uint32_t(TADDRESS_CLAMP));
        EXPECT_FLOAT_EQ(p->depthScale, 1.0f / 2048.0f);
    }
    EXPECT_FLOAT_EQ(back->depthOffset, 0.0f);
    EXPECT_FLOAT_EQ(sub->depthOffset, 1.0f);
    EXPECT_FLOAT_EQ(screen->depthOffset, 0.0f);
}

} // namespace
