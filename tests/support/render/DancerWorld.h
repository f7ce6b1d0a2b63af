#pragma once
// The world in which seated dancers are drawn as the client draws them, for pixel tests and
// benchmarks: OpenGL on the display with the real 2D batch, the log-in fixture over the starter
// set's archives (screens, picture folders, the dancers' skeletons, parts, dress table and idle
// clips), a scene, the picture and chat managers, the motion library.
#include <functional>
#include <memory>

#include "data/player/PlayerInfo.h"
#include "support/render/Ui2DHarness.h"

class ArchiveWriter;
class CChatSysMgr;
class CFakeNetHandler;
class CMotionLib;
class CSceneMgr;
class CUIPicMgr;
class IState;

namespace testsupport {

class CLoginFixture;

// A record in the default dress of its sex (1 man) at level 20.
CPlayerInfo DressedPlayer(const char* name, uint8_t sex);

class CDancerWorld {
public:
    CDancerWorld();
    ~CDancerWorld();
    CDancerWorld(const CDancerWorld&) = delete;
    CDancerWorld& operator=(const CDancerWorld&) = delete;

    // False without an OpenGL display.
    bool StartDisplay();
    // The rest of the world over the starter set with the caller's additions to its archives;
    // false when the set or its dress table cannot be written or read.
    bool StartWorld(const std::function<void(ArchiveWriter&)>& extraData = {});
    // Takes the world down (again harmless); the destructor does it too.
    void Stop();
    // The frame's steps of the built state, the interface and the scene, `count` times.
    void Steps(IState& state, int count);

    CUi2DHarness h;
    CFakeNetHandler* net = nullptr; // owned by the fixture's instance manager
    std::unique_ptr<CLoginFixture> fx;
    std::unique_ptr<CUIPicMgr> pics;
    std::unique_ptr<CChatSysMgr> chat;
    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CMotionLib> motions;

private:
    bool m_archives = false;
};

} // namespace testsupport
