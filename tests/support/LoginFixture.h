#pragma once
// What the front-door tests share: a temporary folder holding our layouts, a UI manager with the
// notice makers, the options object with the server address, a local clock tests move by hand
// and a network client (a fake by default, the real one for peer conversations).
#include <functional>
#include <memory>
#include <string>

#include "platform/Window.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"

class CInstanceMgr;
class CQelUIMgr;
class CGameOption;
class CRoomSession;
class CPlayerInfoMgr;
class CServerList;
class CResourceMgr;
class CStateMgr;
class CMsg;
class INetHandler;
class IState;

namespace Ctl2D {
class CCtlBase;
class C2DBatch;
} // namespace Ctl2D

namespace testsupport {

class CLoginFixture {
public:
    // `net` is owned by the fixture's instance manager (null: none).
    explicit CLoginFixture(INetHandler* net);
    // With a maker of the UI manager's 2D batch (pixel tests), set before its initialisation.
    CLoginFixture(INetHandler* net, std::function<Ctl2D::C2DBatch*()> batchFactory);
    ~CLoginFixture();

    // Runs a state's loading and entering steps as the state machine would, and forwards the
    // network client's messages to it.
    void Enter(IState* state);
    // Raises the click handlers of a registered control.
    void Click(const char* name);
    // The text of the notice box on screen ("" without one).
    std::string NoticeText() const;
    int NoticeKind() const;
    Ctl2D::CCtlBase* Ctl(const char* name) const;
    void SetEditText(const char* name, const char* text);

    CTempCwd cwd;
    plat::Window window;
    CFakeLocalTime* clock = nullptr; // owned by the instance manager
    INetHandler* net = nullptr;
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CResourceMgr> resources; // the avatar package's skeletons
    std::unique_ptr<CQelUIMgr> ui;
    std::unique_ptr<CGameOption> options;
    std::unique_ptr<CRoomSession> room;
    std::unique_ptr<CPlayerInfoMgr> players;
    std::unique_ptr<CServerList> servers;
    std::unique_ptr<CStateMgr> states;
    IState* current = nullptr;
};

} // namespace testsupport
