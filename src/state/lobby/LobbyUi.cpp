/*
 * Wraps the look-up and handling of the lobby's controls so that callers can name a control
 * without checking that it exists or has the right type. TakeScreenControls fills a map of the
 * screen's named controls, and the look-ups by name try this map before they ask the UI manager.
 * The map holds plain pointers it does not own, so ForgetScreenControls has to run before the
 * screen's controls are destroyed. Most setters cast to the type they need and do nothing when the
 * cast gives null.
 */
#include "state/lobby/LobbyUi.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/DressTable.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "sound/SoundMgr.h"
#include "state/StateServices.h"
#include "system/base/QelException.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace lobbyui {

namespace {
// The lobby's own controls by name, taken from its screen as it is loaded. A dialog with a control
// of the same name (the player card has an AvatarShow too) holds the UI manager's name while it
// is open, and what that name leads to after the dialog has gone is none of the lobby's: the
// lobby keeps reaching its own control.
std::unordered_map<std::string, CCtlBase*> g_screen;

// Goes along the siblings in a loop and down to the children by recursion, a parent before its
// children. emplace keeps an existing entry, so of two controls with the same name the first one
// met is the one found later.
void Collect(CCtlBase* c)
{
    for (; c; c = c->m_nextSibling) {
        if (!c->m_name.empty())
            g_screen.emplace(c->m_name, c);
        Collect(c->m_firstChild);
    }
}

// A control of the lobby's screen, else the UI manager's (the notice box and other layers).
CCtlBase* FindDlgCtl(const char* name)
{
    // A null name is replaced because a std::string cannot be built from null. The leading ::
    // picks the global function; without it this one would call itself.
    const auto it = g_screen.find(name ? name : "");
    return it != g_screen.end() ? it->second : ::FindDlgCtl(name);
}
} // namespace

void TakeScreenControls(CCtlBase* screen)
{
    // Cleared first, so a null screen leaves no old pointers behind. The walk starts at the first
    // child, so the root itself is not entered.
    g_screen.clear();
    if (screen)
        Collect(screen->m_firstChild);
}

void ForgetScreenControls()
{
    g_screen.clear();
}

CCtlBase* Find(const char* name)
{
    return FindDlgCtl(name);
}

CCtlBase* FindF(const char* format, int a, int b)
{
    char name[64];
    // A name longer than 63 characters is cut. A format with a single number simply ignores b.
    std::snprintf(name, sizeof(name), format, a, b);
    return FindDlgCtl(name);
}

CCtlBase* MustFind(const char* name, int line)
{
    // Callers pass their own line, so the error points at the look-up that failed rather than at
    // this helper.
    CCtlBase* c = FindDlgCtl(name);
    if (!c)
        ThrowQelException(kSource, line, "CStateLobby::Load2DInterface", "Can't find control: Name=%s", name);
    return c;
}

CCtlReportList* List(const char* name)
{
    // Null both for a missing control and for one of another type, so callers have to test the
    // result.
    return dynamic_cast<CCtlReportList*>(FindDlgCtl(name));
}

void Show(const char* name, bool visible)
{
    ShowCtl(FindDlgCtl(name), visible);
}

void Bind(CCtlBase* c, int event, Ctl2D::CDelegate* handler)
{
    // The handler must come from new and belong to nobody else, since it is deleted here when
    // there is no control.
    if (c)
        c->AddHandler(event, handler);
    else
        delete handler;
}

void Show(CCtlBase* c, bool visible)
{
    ShowCtl(c, visible);
}

void Enable(const char* name, bool enable)
{
    EnableCtl(FindDlgCtl(name), enable);
}

void Enable(CCtlBase* c, bool enable)
{
    EnableCtl(c, enable);
}

bool IsVisible(const char* name)
{
    CCtlBase* c = FindDlgCtl(name);
    return c && c->IsVisible();
}

bool IsChecked(CCtlBase* c)
{
    // The cast gives null for a null control as well, so a missing button reads as unchecked.
    auto* b = dynamic_cast<CCtl3StateButton*>(c);
    return b && b->GetCheck();
}

void Check(CCtlBase* c, bool on)
{
    if (auto* b = dynamic_cast<CCtl3StateButton*>(c))
        b->SetCheck(on);
}

void Check(const char* name, bool on)
{
    Check(FindDlgCtl(name), on);
}

void SetText(CCtlBase* c, const std::string& text)
{
    // A control that is neither a label nor an edit box is left as it is.
    if (auto* label = dynamic_cast<CCtlLabel*>(c))
        label->SetText(text);
    // The chat input is an edit box: a whisper prefix from a dialog goes into it.
    else if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(c))
        edit->SetText(text.c_str());
}

void SetText(const char* name, const std::string& text)
{
    SetText(FindDlgCtl(name), text);
}

void SetTextColour(CCtlBase* c, uint32_t argb)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(c))
        label->SetTextColor(argb);
}

void SetTextMode(CCtlBase* c, uint8_t mode)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(c))
        label->SetTextMode(mode);
}

void SetButtonSounds(CCtlBase* c, bool hover, bool click)
{
    if (auto* b = dynamic_cast<Ctl2D::CCtlButton*>(c)) {
        b->m_hoverSoundOn = hover ? 1 : 0;
        b->m_clickSoundOn = click ? 1 : 0;
    }
}

void SetTip(const char* name, const char* text)
{
    if (CCtlBase* c = FindDlgCtl(name))
        c->SetTipText(text);
}

void SetFrames(CCtlBase* c, const std::vector<STexRect>& frames)
{
    if (auto* s = dynamic_cast<CCtlStatic*>(c))
        s->SetFrameList(frames);
}

void RestartEffects(CCtlBase* c)
{
    if (!c)
        return;
    // An effect slot may give null, so each one is tested before it is restarted.
    for (size_t i = 0; i < c->GetEffectCount(); ++i)
        if (CEftBase* effect = c->GetEffect(i)) {
            effect->Reset();
            effect->Start();
        }
}

void Notice(int kind, const std::string& text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        // The box is shown first and its text set afterwards. A listener for its result is added
        // after this call, through OnNoticeResult.
        ui->ShowNotice(kind, 1, 0, 0);
        ui->SetNoticeText(text.c_str());
    }
}

void OnNoticeResult(std::function<void(int code)> listener)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Without a UI manager or a notice of this type the listener is dropped and never called, so
    // nothing essential should wait for it.
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui ? ui->GetNoticeDlg() : nullptr))
        notice->AddListener(std::move(listener));
}

void PlaySound(int id)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(id, 1, false);
}

void PlayStateEffect(int id)
{
    // An empty entry tests false, so sounds still play when no service has been installed.
    if (const auto& play = GetStateServices().playEffect)
        play(id, 1, 0);
    else
        PlaySound(id);
}

void ShowNumber(const char* name, int64_t value)
{
    CCtlBase* c = FindDlgCtl(name);
    // A number label takes 32 bits, so the value has to fit that range; the text path writes the
    // full 64-bit value. With no control, c is null and SetText does nothing.
    if (auto* number = dynamic_cast<CCtlNumLabel*>(c))
        number->SetSignedNumber(int32_t(value));
    else
        SetText(c, std::to_string(value));
}

std::vector<STexRect> Frames(const char* name)
{
    std::vector<STexRect> frames;
    // Without a picture manager the list stays empty.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(name, &frames);
    return frames;
}

std::vector<STexRect> MarkFrames(int32_t item)
{
    // An item without a show file gives an empty list, like an unknown one. Otherwise the file
    // name is appended to the folder, so a.an is looked up as Item2D_PackUse\a.an.
    const CDressEntry* entry = GetDressTable().Find(item);
    if (!entry || entry->m_strShowFile.empty())
        return {};
    return Frames(("Item2D_PackUse\\" + entry->m_strShowFile).c_str());
}

std::string Format(const char* format, ...)
{
    char buffer[600];
    va_list args;
    va_start(args, format);
    // The output is cut at 599 characters and always terminated, so longer texts lose their end.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

} // namespace lobbyui
