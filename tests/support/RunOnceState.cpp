/*
 * Drives a short client run: the step and the close request share one frame, and later frames do
 * no more than answer close questions.
 */
#include "support/RunOnceState.h"

#include <string>

#include "platform/EventPump.h"
#include "platform/Window.h"
#include "support/CloseQuestion.h"
#include "system/WindowWnd.h"

namespace testsupport {

void CRunOnceState::MainStep()
{
    if (AnswerCloseQuestion() || m_done)
        return;
    // Set before the step runs, so a MainStep entered from within the step does not run it again.
    m_done = true;
    if (m_step)
        m_step();
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

void ActivateAtStart(CSysRoot::EEvent event, const char* name, bool)
{
    if (event == CSysRoot::EEvent::Startup2 && std::string(name) == "CSysMusic::Init")
        CSysRoot::Get()->SetActive(true);
}

} // namespace testsupport
