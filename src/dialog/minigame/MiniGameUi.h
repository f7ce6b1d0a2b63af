#pragma once
// Small control helpers the garden mini-games share.
namespace Ctl2D {
class CCtlBase;
class CEftBase;
} // namespace Ctl2D

namespace minigame {

// A difficulty box: its check mark and its pressed look together.
void SetChosen(Ctl2D::CCtlBase* box, bool chosen);
// Starts an effect over from its first step at once (running, no start delay, no pass made).
void Restart(Ctl2D::CEftBase* effect);
// A finished move raises its end again on every later frame; the games act on an end once, so
// the effect waits (paused) until it is started again.
void HoldAtEnd(Ctl2D::CEftBase* effect);
// The named effect of the open layouts; null (logged) when there is none.
Ctl2D::CEftBase* FindEffect(const char* name);
// The effect a control owns (its first one); null when it has none.
Ctl2D::CEftBase* OwnEffect(Ctl2D::CCtlBase* control);
void Log(const char* function, const char* text);

} // namespace minigame
