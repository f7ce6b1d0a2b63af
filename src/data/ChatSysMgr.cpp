/*
 * Keeps the process-wide slot of the chat manager and reduces the chat helper's flood verdict to
 * whether a line may pass.
 */
#include "data/ChatSysMgr.h"

#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "ui/chat/ChatHelper.h"

namespace {
CChatSysMgr* g_pChatSysMgr = nullptr;
}

CChatSysMgr::CChatSysMgr()
{
    g_pChatSysMgr = this;
}

CChatSysMgr::~CChatSysMgr()
{
    if (g_pChatSysMgr == this)
        g_pChatSysMgr = nullptr;
}

CChatSysMgr* CChatSysMgr::Get()
{
    return g_pChatSysMgr;
}

bool CChatSysMgr::FloodWarning(std::string_view text)
{
    CChatHelper* helper = CChatHelper::Get();
    // With no helper there is nothing to check against, so the text passes.
    if (!helper)
        return true;
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    const int verdict = helper->CheckFlood(text, clock ? clock->GetTime() : 0);
    if (verdict == 2)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_INFORMATION, ".\\data\\ChatSysMgr", 0, "CChatSysMgr::FloodWarning",
                       "the same line again within 3 s: held back");
    // Only verdict 0 passes. Verdict 2 is refused with a log line, any other value without one.
    return verdict == 0;
}
