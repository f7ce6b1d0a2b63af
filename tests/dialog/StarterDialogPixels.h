#pragma once
// A dialog from the starter set drawn by the UI manager on OpenGL and read back: the starter data
// written to a temporary folder, an instance manager on a fake local clock, the picture folder the
// dialog needs, an own player record, the UI manager. `prepare` sets the player information up
// before the dialog is made; `feed` gets the built dialog (messages, checks) before the frame is
// drawn; `look` gets the 800 x 600 pixels. QEL_DUMP writes them to `dump`. Without a display the
// test is marked as having none (QEL_NO_DISPLAY).
#include <cstdint>
#include <functional>
#include <vector>

class CDlgBase;
class CPlayerInfoMgr;
class INetHandler;

namespace testsupport {

using ScreenPixels = std::vector<uint32_t>;

void DrawStarterDialog(const char* pictureFolder, const std::function<void(CPlayerInfoMgr&)>& prepare,
                       const std::function<CDlgBase*()>& make, const std::function<void(CDlgBase&)>& feed,
                       const std::function<void(const ScreenPixels&)>& look, const char* dump);

// The network client the next drawing's instance manager takes (and deletes; null: none), for
// tests that check what a dialog sends.
void SetStarterDialogNet(INetHandler* net);

inline uint32_t PixelAt(const ScreenPixels& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }

} // namespace testsupport
