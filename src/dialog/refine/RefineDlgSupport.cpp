/*
 * Looks up numbered controls, the player record, the clock, sounds, notice boxes and frame lists
 * on behalf of the refine dialogs. Managers are fetched anew on each call and tested for null, so
 * a missing one turns the call into a no-op, a false or an empty result. NoticeThen is the one
 * helper whose effect comes later, through a listener on the notice box.
 */
#include "dialog/refine/RefineDlgSupport.h"

#include <cstdio>
#include <cstdlib>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineBook.h"
#include "platform/clock/LocalTime.h"
#include "state/StateServices.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace refine {

std::string Name(const char* stem, int n)
{
    char name[64];
    std::snprintf(name, sizeof(name), "%s%d", stem, n);
    return name;
}

Ctl2D::CCtlBase* Ctl(const char* stem, int n)
{
    return FindDlgCtl(Name(stem, n).c_str());
}

CPlayerInfo* OwnInfo()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

uint32_t Now()
{
    return popups::Now();
}

// Without a clock the answer is false, so a caller waiting on a stamp keeps waiting.
bool Elapsed(uint32_t* stamp, uint32_t ms)
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock && clock->IsElapsed(stamp, ms, false);
}

void Sound(int effect)
{
    CStateServices& services = GetStateServices();
    if (services.playEffect)
        services.playEffect(effect, 0, 0);
}

void NoticeThen(int kind, const std::string& text, const std::weak_ptr<bool>& alive, std::function<void(int)> onClose)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(kind, 1, 0, 0);
    ui->SetNoticeText(text.c_str());
    // The callback usually holds a raw pointer to its dialog; the weak token expires with that
    // dialog, so a late answer is dropped instead of reaching freed memory.
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
        notice->AddListener([alive, onClose = std::move(onClose)](int code) {
            if (!alive.expired() && onClose)
                onClose(code);
        });
}

std::vector<STexRect> FrameList(const std::string& name)
{
    std::vector<STexRect> frames;
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return frames;
    // Frame lists are files of the UI package, read whatever package the thread was on.
    SetCurrentPackage("Datas\\UI.bin");
    pics->GetAnimPic(name.c_str(), &frames);
    ResetCurrentPackage();
    return frames;
}

void SetFrame(Ctl2D::CCtlBase* picture, const std::vector<STexRect>& frames, int frame)
{
    auto* s = dynamic_cast<Ctl2D::CCtlStatic*>(picture);
    // With three frames, 0 to 2 are drawn; -1 or 3 leaves the picture as it was.
    if (s && frame >= 0 && frame < static_cast<int>(frames.size()))
        s->SetPicture(frames[frame]);
}

void SetLine(Ctl2D::CCtlBase* label, const SRefineLine& line)
{
    popups::SetText(label, line.text);
    popups::SetTextColour(label, line.color);
    if (!line.keepShadow)
        popups::SetShadow(label, 2, line.shadow);
}

} // namespace refine
