#include "ui/UIControls.h"

#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "system/InputEvent.h"
#include "system/TextureMgr.h"
#include "system/UIPicMgr.h"

namespace uictl {

namespace {
// A static without input of its own beyond the keyboard: key events reaching it raise its
// key-down and key-up lists; it never takes the hover.
class CPlainStatic final : public Ctl2D::CCtlBase {
public:
    bool OnInput(const SInputEvent& event) override
    {
        const uintptr_t key = event.nParam & 0xFF;
        const uintptr_t self = reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(this));
        if (event.nType == INPUT_KEY_DOWN)
            Raise(Ctl2D::kOnKeyDown, key, event.nData, self);
        else if (event.nType == INPUT_KEY_UP)
            Raise(Ctl2D::kOnKeyUp, key, event.nData, self);
        return false;
    }
    void UpdateInput() override {}
    void Hook1(uintptr_t, uintptr_t, uintptr_t) override {}
    void Hook2(uintptr_t, uintptr_t, uintptr_t) override {}
    void OnChildNotify(int32_t, Ctl2D::ICtlInput*, int32_t) override {}
    void OnHoverNotify(Ctl2D::ICtlInput*, int32_t) override {}
};
} // namespace

Ctl2D::CCtlBase* NewLayerRoot()
{
    return new CPlainStatic();
}

Ctl2D::CCtlBase* NewScreenLayerRoot(int32_t width, int32_t height)
{
    CPlainStatic* root = new CPlainStatic();
    const Ctl2D::SRectI rect{0, 0, width, height};
    root->Create(&rect);
    return root;
}

Ctl2D::CCtlBase* NewEscCatcher(Ctl2D::CCtlBase* parent, Ctl2D::CDelegate* onKeyUp)
{
    CPlainStatic* catcher = new CPlainStatic();
    const Ctl2D::SRectI rect{0, 0, 1, 1};
    catcher->Create(&rect);
    catcher->AddHandler(Ctl2D::kOnKeyUp, onKeyUp);
    if (parent)
        parent->AddChild(catcher);
    return catcher;
}

Ctl2D::CCtlBase* NewDimBackground()
{
    CPlainStatic* bg = new CPlainStatic();
    const Ctl2D::SRectI rect{0, 0, 800, 600};
    bg->Create(&rect);
    bg->m_stretch = 1;
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        std::vector<STexRect> frames;
        const STexRect first = pics->GetAnimPic("LoginDlg\\bg.an", &frames);
        if (first.handle) {
            const Ctl2D::SRectI source{first.left, first.top, first.right, first.bottom};
            bg->SetPic(first.handle, first.rectFlag ? &source : nullptr);
        }
    }
    return bg;
}

Ctl2D::CCtlBase* NewSpareEdit()
{
    CPlainStatic* edit = new CPlainStatic();
    const Ctl2D::SRectI rect{0, 0, 50, 50};
    edit->Create(&rect);
    edit->SetEnable(false);
    edit->SetVisible(false);
    return edit;
}

} // namespace uictl
