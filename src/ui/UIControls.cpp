/*
 * Builds single controls in code, without a layout file. Each function allocates its control with
 * new and returns the raw pointer. Only NewEscCatcher can attach its control to a parent; the
 * others return it unattached, for the caller to place.
 */
#include "ui/UIControls.h"

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/Delegate.h"
#include "ui/PicFolder.h"

namespace uictl {

namespace {
constexpr int32_t kSpareEditMaxLength = 50;
}

// Create is not called here, so the control keeps the position and size its constructor gives it.
Ctl2D::CCtlBase* NewLayerRoot()
{
    return new Ctl2D::CCtlStatic();
}

Ctl2D::CCtlBase* NewScreenLayerRoot(int32_t width, int32_t height)
{
    auto* root = new Ctl2D::CCtlStatic();
    const Ctl2D::SRectI rect{0, 0, width, height};
    root->Create(nullptr, &rect, nullptr, -1);
    return root;
}

Ctl2D::CCtlBase* NewEscCatcher(Ctl2D::CCtlBase* parent, Ctl2D::CDelegate* onKeyUp)
{
    auto* catcher = new Ctl2D::CCtlStatic();
    const Ctl2D::SRectI rect{0, 0, 1, 1};
    catcher->Create(nullptr, &rect, nullptr, -1);
    catcher->AddHandler(Ctl2D::kOnKeyUp, onKeyUp);
    // Without a parent the catcher is returned unattached, with its handler already in place.
    if (parent)
        parent->AddChild(catcher);
    return catcher;
}

Ctl2D::CCtlBase* NewDimBackground()
{
    auto* bg = new Ctl2D::CCtlStatic();
    const Ctl2D::SRectI rect{0, 0, 800, 600};
    {
        // The dim picture lives with the log-in dialogs; the layout's folder comes back after.
        Ctl2D::CPicFolderScope folder("LoginDlg\\");
        if (!bg->Create("bg.an", &rect, nullptr, -1))
            bg->Create(nullptr, &rect, nullptr, -1); // without its picture it still covers the screen
    }
    // Set on both paths, with or without the picture.
    bg->m_stretch = 1;
    return bg;
}

Ctl2D::CCtlBase* NewSpareEdit()
{
    auto* edit = new Ctl2D::CCtlEdit();
    edit->m_options = Ctl2D::CEditText::kNotReachable;
    const Ctl2D::SRectI rect{0, 0, 50, 50};
    edit->Create(nullptr, &rect, nullptr);
    edit->SetEnable(false);
    edit->SetVisible(false);
    edit->SetMaxLength(kSpareEditMaxLength);
    return edit;
}

} // namespace uictl
