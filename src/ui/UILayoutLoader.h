#pragma once
// What builds control trees from layout files for the UI manager: a screen into a layer root
// (root element "Screen") and a window under a parent (root element "Window"). The layout parser
// implements it; tests install loaders that build trees in code. The UI manager has set the
// current picture folder to the layout's folder before each call.
namespace Ctl2D {
class CCtlBase;
}

class IUILayoutLoader {
public:
    virtual ~IUILayoutLoader() = default;
    // False when the file cannot be read or built (the UI manager then raises its fatal error).
    virtual bool LoadScreen(Ctl2D::CCtlBase* root, const char* path) = 0;
    virtual bool LoadWindow(Ctl2D::CCtlBase* parent, const char* path) = 0;
};
