#pragma once
// Dialogs and controls for the dialog-base tests: a dialog that logs its operations and its
// sounds, and a plain control that can stand as a dialog's main window or a locked button.
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "dialog/DlgBase.h"
#include "system/input/InputEvent.h"

namespace dlgtest {

class CPlainCtl : public Ctl2D::CCtlBase {
public:
    explicit CPlainCtl(const char* name = "") { m_name = name; }
    bool OnInput(const SInputEvent&) override { return false; }
    void UpdateInput() override {}
    void Hook1(uintptr_t, uintptr_t, uintptr_t) override {}
    void Hook2(uintptr_t, uintptr_t, uintptr_t) override {}
    void OnChildNotify(int32_t, Ctl2D::ICtlInput*, int32_t) override {}
    void OnHoverNotify(Ctl2D::ICtlInput*, int32_t) override {}
};

class CLogDlg : public CDlgBase {
public:
    explicit CLogDlg(std::string* log = nullptr) : m_log(log) {}
    ~CLogDlg() override { Note("deleted"); }

    void ShowContents() override { Note("ShowContents"); }
    void HideContents() override { Note("HideContents"); }
    void Create() override { Note("Create"); if (onCreate) onCreate(this); }
    void Update() override { Note("Update"); }
    void OnEscape() override { Note("Escape"); if (escapeCloses) Close(); else CDlgBase::OnEscape(); }

    // Effect choices and flags as a dialog's constructor sets them.
    void Choose(uint8_t fade, uint8_t rotate, uint8_t scale) { m_bFade = fade; m_bRotate = rotate; m_bScale = scale; }
    void SetMute(bool mute) { m_bMute = mute; }
    void SetAltSound(bool alt) { m_bAltSound = alt; }
    void SetDefaultCtl(Ctl2D::CCtlBase* ctl) { m_pDefaultCtl = ctl; }

    std::vector<int> sounds;
    bool escapeCloses = false;
    void (*onCreate)(CLogDlg*) = nullptr;

protected:
    void PlayDlgSound(int id) override { sounds.push_back(id); }

private:
    void Note(const char* what) { if (m_log) *m_log += std::string(what) + ";"; }
    std::string* m_log;
};

} // namespace dlgtest
