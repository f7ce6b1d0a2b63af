#pragma once
// The few controls the UI manager makes itself: layer roots, the Escape catcher under a screen,
// the dim backgrounds of the modal layers and the hidden spare edit box.
#include <cstdint>

namespace Ctl2D {
class CCtlBase;
class CDelegate;
} // namespace Ctl2D

namespace uictl {

// A layer root or sub-layer: an empty static at level 0.
Ctl2D::CCtlBase* NewLayerRoot();
// The same covering the screen (width x height), for the layers that are hit-tested as a whole.
Ctl2D::CCtlBase* NewScreenLayerRoot(int32_t width, int32_t height);
// A 1 x 1 static at (0, 0) under the parent whose key-up handlers hold `onKeyUp` (owned).
Ctl2D::CCtlBase* NewEscCatcher(Ctl2D::CCtlBase* parent, Ctl2D::CDelegate* onKeyUp);
// A full-screen (800 x 600) stretched static showing "bg.an" from the folder "LoginDlg\".
Ctl2D::CCtlBase* NewDimBackground();
// The hidden, disabled edit box at (0, 0, 50, 50), out of reach of Tab and clicks, taking 50
// bytes, that means "no visible edit box has the focus".
Ctl2D::CCtlBase* NewSpareEdit();

} // namespace uictl
