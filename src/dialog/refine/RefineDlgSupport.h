#pragma once
// Small helpers the refine dialog's sources share: numbered control names, the player's own
// record, the clock, sounds, notices with an answer, and the picture frame of a control.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D
class CPlayerInfo;
struct SRefineLine;

namespace refine {

// "<stem><n>" and the control of that name in the dialog layer.
std::string Name(const char* stem, int n);
Ctl2D::CCtlBase* Ctl(const char* stem, int n);
CPlayerInfo* OwnInfo();
uint32_t Now();
bool Elapsed(uint32_t* stamp, uint32_t ms);
void Sound(int effect);
// A notice box of the kind; `onClose` runs with any answer while `alive` holds.
void NoticeThen(int kind, const std::string& text, const std::weak_ptr<bool>& alive, std::function<void(int)> onClose);
// The frames of a frame list (".an" of the UI package, e.g. "RefineDlg\\empty2.an"); empty
// when the package has no such list.
std::vector<STexRect> FrameList(const std::string& name);
// Shows frame `frame` of a list on a picture (nothing when the list is shorter).
void SetFrame(Ctl2D::CCtlBase* picture, const std::vector<STexRect>& frames, int frame);
// A label's text and colours.
void SetLine(Ctl2D::CCtlBase* label, const SRefineLine& line);

} // namespace refine
