#pragma once
// What the replay state's pixel tests share: the OpenGL harness, the log-in fixture with the
// replay's and the song screen's UI files and a picture manager, the scene, and a colour test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "2DControl/batch/2DBatch.h"
#include "platform/gfx/Device.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/ReplayLayouts.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"

namespace replaypixelfixture {

// Each colour channel of `got` within 24 of `want`'s (0x..RRGGBB).
inline bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 24)
            return false;
    return true;
}

class CReplayPixelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        testsupport::WriteUIFiles(m_fx->cwd.Path(), testsupport::ReplayFiles());
        testsupport::WriteGameplayPictures(m_fx->cwd.Path());
        m_pics = std::make_unique<CUIPicMgr>();
    }
    void TearDown() override
    {
        // The state goes first: its dancers and hearts hang in the scene.
        m_fx.reset();
        m_pics.reset();
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    CSceneMgr m_scene;
};

} // namespace replaypixelfixture
