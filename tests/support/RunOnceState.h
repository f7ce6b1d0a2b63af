#pragma once
// The first state of a whole-client test run: on its first frame with no close question held,
// it runs the test's step once and then closes the main window, so the run ends by itself.
#include <functional>
#include <utility>

#include "state/StateBase.h"
#include "system/SysRoot.h"

namespace testsupport {

class CRunOnceState : public IState {
public:
    explicit CRunOnceState(std::function<void()> step) : m_step(std::move(step)) {}
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override;

private:
    std::function<void()> m_step;
    bool m_done = false;
};

// A root observer that makes the client active once its music has started, so that its frames
// run (an inactive headless client waits for the focus).
void ActivateAtStart(CSysRoot::EEvent event, const char* name, bool);

} // namespace testsupport
