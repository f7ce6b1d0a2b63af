// The local judgement's burst drawn on the test display (OpenGL, read back) in the interface's
// effect pass: effect 64 (here a small green quad) on one instance per key typed, placed in the
// burst's own orthographic view, four keys of candidate 1 at x = -47, -13, 21, 55 and y = -204,
// and a miss at (-128, -152). One unit of the view is one pixel: the screen's centre is (400, 300).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/NumLock.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "support/TempFolder.h"
#include "support/files/EftWriter.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/GlDisplay.h"
#include "support/render/PixelDisplay.h"
#include "support/render/TestRenderSystem.h"
#include "system/effect/EffectSimFixture.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"

namespace vzplayburstpixels {

namespace gfx = plat::gfx;

// Keeps the state away from the machine's real NumLock: it always reads as off, and requests to
// switch it are dropped.
class CQuietLock : public plat::input::INumLockSwitch {
public:
    bool IsOn() const override { return false; }
    void Set(bool) override {}
};

// The state without its screen: only the burst is drawn.
class CBurstState : public CStateGamePlay_VZ {
public:
    void Judge(int32_t grade, int keys, int candidate)
    {
        const uint8_t streak = 0;
        // The key count sits above the low byte and the candidate in it: 4 keys of candidate 1
        // give 1025. A candidate of 256 or more would spill into the count.
        const int32_t packed = keys * 256 + candidate;
        OnLocalJudge(&grade, &streak, &packed);
    }
};

class VZPlayBurstPixels : public effectsim::EffectSimTest {
protected:
    void SetUp() override
    {
        EffectSimTest::SetUp();
        plat::input::SetNumLockSwitch(&lock);
        rs = testsupport::StartTestRenderSystem(gfx::BackendKind::OpenGL, m_driver);
        // Without a render system the device stays null, and the test skips itself on that.
        if (rs)
            device = rs->GetDevice();
        std::filesystem::create_directories(m_folder.Path() / "3DEft");
        // The package is named after the folder beside it, into which LoadBurst writes the effect
        // as a loose file.
        SetCurrentPackage((m_folder.String() + "/3DEft.bin").c_str());
    }
    void TearDown() override
    {
        ResetCurrentPackage();
        // The effects are reset while the render system still exists; it is stopped only
        // afterwards.
        mgr->ResetAll();
        testsupport::StopTestRenderSystem(rs);
        m_driver.Restore();
        // The switch is a member of this fixture, so the global pointer to it must be cleared
        // before the fixture is destroyed.
        plat::input::SetNumLockSwitch(nullptr);
    }
    bool LoadBurst()
    {
        CEftEmitter e = effectsim::QuadElement(100000);
        // At the burst's scale of 60 this size becomes 12 units, small against the 34 units
        // between keys, so the gaps stay dark.
        e.size = plat::math::Vector3(0.2f, 0.2f, 0.2f);
        e.curves[1] = effectsim::FlatCurve(1.0f, 0.0f, 255.0f);
        e.curves[3] = effectsim::FlatCurve(1.0f, 0.0f, 255.0f);
        auto effect = std::make_unique<EftTemplate>();
        effect->elements[0] = e;
        effect->header.rootCount = 1;
        // The single element is listed as a root.
        effect->header.rootElement[0] = 0;
        const std::vector<uint8_t> image = EftWriter::Image(*effect, EftFileSpec{});
        std::ofstream out(m_folder.Path() / "3DEft" / "burst.eft", std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        // Closed before loading, so that the buffered bytes are in the file when it is read.
        out.close();
        // 64 is the number under which the state starts its burst; under another number nothing
        // would be drawn.
        return mgr->LoadEft("burst.eft", 64);
    }
    std::vector<uint32_t> Frame()
    {
        mgr->TickAll(nullptr);
        rs->BeginScene();
        // Clearing to opaque black removes the quads of the frame before, which the second half of
        // the test relies on.
        rs->Clear(3, 0xFF000000, 1.0f, 0);
        mgr->Render(2, 0);
        rs->EndScene();
        return testsupport::ReadTarget(device);
    }
    // Green at the view's point (x, y)?
    static bool Lit(const std::vector<uint32_t>& img, float x, float y)
    {
        // The view's y points up and the image's rows run down: (-47, -204) is read at column 353,
        // row 504. There is no bounds check, so x must stay within -400 to 399 and y within -299
        // to 300.
        const int sx = 400 + int(x), sy = 300 - int(y);
        // Bits 8 to 15 of a pixel hold green.
        return ((img[size_t(sy) * 800 + size_t(sx)] >> 8) & 0xFF) > 128;
    }

    CQuietLock lock;
    CGameOption options;
    testsupport::CDisplayDriverChoice m_driver;
    std::unique_ptr<CRenderSysD3D> rs;
    // Borrowed from rs and not usable once the render system is stopped.
    gfx::Device* device = nullptr;
    TempFolder m_folder{"vzburst"};
};

TEST_F(VZPlayBurstPixels, FourKeysInARowAndAMissApart)
{
    if (!rs || !device || device->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    ASSERT_TRUE(LoadBurst());
    CBurstState st;
    st.Judge(0, 4, 1);
    std::vector<uint32_t> img = Frame();
    // Lit indexes the image as 800 by 600, so the size has to be settled first.
    ASSERT_EQ(img.size(), 800u * 600u);
    for (float x : {-47.0f, -13.0f, 21.0f, 55.0f})
        EXPECT_TRUE(Lit(img, x, -204)) << x;
    // The first three lie halfway between neighbouring keys; -81 and 89 are one key step of 34
    // beyond either end, where a fifth key would show.
    for (float x : {-30.0f, 4.0f, 38.0f, -81.0f, 89.0f})
        EXPECT_FALSE(Lit(img, x, -204)) << "between and beside the keys: " << x;
    EXPECT_FALSE(Lit(img, -47, -152)) << "candidate 1 stands a row lower than candidate 0";
    EXPECT_FALSE(Lit(img, -128, -152));
    // A miss has no keys, yet it still draws one quad at its own place.
    st.Judge(4, 0, 0);
    img = Frame();
    EXPECT_TRUE(Lit(img, -128, -152));
    for (float x : {-47.0f, -13.0f, 21.0f, 55.0f})
        EXPECT_FALSE(Lit(img, x, -204)) << "the miss stopped the keys' burst: " << x;
}

} // namespace vzplayburstpixels
