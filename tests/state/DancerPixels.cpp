/*
 * Draws states in the dancers' world and hands their pixels to the tests. SetUp starts the display
 * first and then the world with the test's extra data, so a test has to set m_extraData before
 * SetUp runs. Portrait reads a surface by making it the device's render target for a moment and
 * then puts the former target back.
 */
#include "state/DancerPixels.h"

#include "platform/gfx/Device.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

DancerPixels::DancerPixels() = default;
DancerPixels::~DancerPixels() = default;

void DancerPixels::SetUp()
{
    if (!m_world.StartDisplay())
        QEL_NO_DISPLAY();
    ASSERT_TRUE(m_world.StartWorld(m_extraData));
}

void DancerPixels::TearDown() { m_world.Stop(); }

CPlayerInfo DancerPixels::Player(const char* name, uint8_t sex) { return DressedPlayer(name, sex); }

void DancerPixels::Steps(IState& state, int count) { m_world.Steps(state, count); }

std::vector<uint32_t> DancerPixels::Frame(IState& state)
{
    DrawClientFrame(*m_h.rs, *m_fx->ui, *m_scene, *m_h.cameras, state);
    m_fx->ui->Update();
    return DrawClientFrame(*m_h.rs, *m_fx->ui, *m_scene, *m_h.cameras, state);
}

std::vector<uint32_t> DancerPixels::Portrait(plat::gfx::Surface* surface)
{
    // GetRenderTarget adds a reference to the surface it returns, so frame is released once it is
    // the target again.
    plat::gfx::Surface* frame = nullptr;
    m_h.device->GetRenderTarget(0, &frame);
    m_h.device->SetRenderTarget(0, surface);
    std::vector<uint32_t> px = ReadTarget(m_h.device);
    m_h.device->SetRenderTarget(0, frame);
    if (frame)
        frame->Release();
    return px;
}

} // namespace testsupport
