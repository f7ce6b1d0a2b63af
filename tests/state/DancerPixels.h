#pragma once
// The pixel tests that draw seated dancers (rooms, match rooms, songs) in the dancers' world
// (support/render/DancerWorld.h) on the test display: players in the default dress, frames drawn
// as the client draws them and a seat portrait read from its target.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/render/DancerWorld.h"

namespace plat::gfx {
class Surface;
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
    CDancerWorld m_world;
    CUi2DHarness& m_h = m_world.h;
    CFakeNetHandler*& m_net = m_world.net;
    std::unique_ptr<CLoginFixture>& m_fx = m_world.fx;
    std::unique_ptr<CUIPicMgr>& m_pics = m_world.pics;
    std::unique_ptr<CChatSysMgr>& m_chat = m_world.chat;
    std::unique_ptr<CSceneMgr>& m_scene = m_world.scene;
    std::unique_ptr<CMotionLib>& m_motions = m_world.motions;
};

} // namespace testsupport
