/*
 * Keeps the most recently constructed holder reachable through a static pointer.
 */
#include "system/services/PendingWindowRequest.h"

namespace {
CPendingWindowRequest* g_pPendingWindowRequest = nullptr;
}

CPendingWindowRequest::CPendingWindowRequest()
{
    g_pPendingWindowRequest = this;
}

CPendingWindowRequest::~CPendingWindowRequest()
{
    // A holder destroyed after a newer one was built leaves the newer one's slot alone.
    if (g_pPendingWindowRequest == this)
        g_pPendingWindowRequest = nullptr;
}

CPendingWindowRequest* CPendingWindowRequest::Get()
{
    return g_pPendingWindowRequest;
}
