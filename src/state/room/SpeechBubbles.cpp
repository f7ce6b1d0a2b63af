/*
 * Creates a chat bubble under a parent control and sets its skin, line limit and colour before
 * Create runs; the caller gets it ready made or null.
 */
#include "state/room/SpeechBubbles.h"

#include "2DControl/bubbles/CtlChatBubble.h"

namespace roomseats {

Ctl2D::CCtlChatBubble* MakeSpeechBubble(Ctl2D::CCtlBase* parent, int which)
{
    if (!parent)
        return nullptr;
    static const Ctl2D::SRectI kArea{-20, -220, 151, -109};
    auto* bubble = new Ctl2D::CCtlChatBubble;
    bubble->SetSkin("Bubble2\\");
    bubble->m_maxBubbles = kBubbleLines;
    bubble->SetTextColor(which == 0 ? kFirstBubbleColour : kSecondBubbleColour);
    if (!bubble->Create(&kArea, parent, false)) {
        // Detached first, so the parent keeps no pointer to the deleted bubble.
        bubble->RemoveFromParent();
        delete bubble;
        return nullptr;
    }
    return bubble;
}

} // namespace roomseats
