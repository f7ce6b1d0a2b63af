/*
 * Hands the queued messages to the listeners in order and counts them.
 */
#include "support/FakeNetHandler.h"

int CFakeNetHandler::ProcessMessages()
{
    int count = 0;
    while (!m_incoming.empty()) {
        // Copied because pop_front destroys the original; messages queued during delivery are
        // handled in this same loop.
        CMsg msg = m_incoming.front();
        m_incoming.pop_front();
        Deliver(msg);
        ++count;
    }
    return count;
}
