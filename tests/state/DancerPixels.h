#pragma once
// The world of the pixel tests that draw seated dancers (rooms, match rooms): OpenGL on the test
// display with the real 2D batch, the log-in fixture over the starter set's archives (screens,
// picture folders, the dancers' skeletons, parts, dress table and idle clips), a scene, the
// picture and chat managers, the motion library; players in the default dress; frames drawn as
// the client draws them and a seat portrait read from its target.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "support/render/Ui2DHarness.h"

class ArchiveWriter;
class CChatSysMgr;
class CFakeNetHandler;
class CMotionLib;
class CSceneMgr;
class CUIPicMgr;
class IState;
namespace plat::gfx {
class Surface;
}
namespace testsupport {
class CLoginFixture;
}

namespace testsupport {

class DancerPixels : public ::testing::Test {
protected:
    DancerPixels();
    ~DancerPixels() override;
    void SetUp() override;
    void TearDown() override;

    // A record in the default dress of its sex (1 man) at level 20.
    static CPlayerInfo Player(const char* name, uint8_t sex);
    // The frame's steps of the built state, the interface and the scene, `count` times.
    void Steps(IState& state, int count);
    // One frame as the client draws it, read back. A portrait pass hands the seat views their
    // pictures, which they take up at the next interface step: a second frame shows them.
    std::vector<uint32_t> Frame(IState& state);
    // The 99 x 80 portrait in a target surface.
    std::vector<uint32_t> Portrait(plat::gfx::Surface* surface);

    // Members a test adds to the starter set before SetUp writes it.
    std::function<void(ArchiveWriter&)> m_extraData;
    CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CChatSysMgr> m_chat;
    std::unique_ptr<CSceneMgr> m_scene;
    std::unique_ptr<CMotionLib> m_motions;
};

} // namespace testsupport
