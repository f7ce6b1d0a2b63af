/*
 * Opens and closes the layout screens of the upper layers and runs the dialog objects the manager
 * owns. An opener loads a layout into its layer and sets the layer's depth; the modal ones can
 * also disable lower layers, and their closers delete the layer's children and enable those layers
 * again. The creators replace a held dialog with one built by a maker callback, and the notice
 * setters forward to the held notice. RunOwnedDialogs, called from Update while no state is
 * loading, steps the held dialogs, takes down those that report closed and deletes the ones whose
 * deletion was put off.
 */
#include <cstdarg>
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "ui/QelUIMgr.h"
#include "ui/UIControls.h"

// The slot only borrows the control, which lives in the layer's child list. Code that deletes
// those children must null the slot too, or the next open takes the backdrop for still present and
// adds none.
void CQelUIMgr::AddDimBackground(int layer, Ctl2D::CCtlBase** slot, const char* name)
{
    Ctl2D::CCtlBase* bg = uictl::NewDimBackground();
    if (!bg)
        return;
    if (name)
        bg->m_name = name;
    *slot = bg;
    // As the newest child it is drawn first, behind the screen.
    m_layers[layer]->AddChild(bg);
}

// Shared by the layers that need no backdrop. It disables nothing below; a caller that wants that
// does it itself, as OpenPasswordScreen does with layer 0.
void CQelUIMgr::OpenLayerScreen(int layer, const char* path, int32_t depth)
{
    HideTips();
    CreateScreenFromXml(layer, path);
    if (m_layers[layer])
        m_layers[layer]->SetDepth(depth);
}

void CQelUIMgr::OpenDialogScreen(const char* path, bool disableScreen)
{
    HideTips();
    CreateScreenFromXml(6, path);
    if (disableScreen && m_layers[3])
        m_layers[3]->SetEnable(false);
    if (!m_layers[6])
        return;
    m_layers[6]->SetDepth(6000);
    // A set slot keeps a second open from stacking another backdrop, which would darken the screen
    // twice.
    if (path && !m_dialogBg)
        AddDimBackground(6, &m_dialogBg, nullptr);
}

void CQelUIMgr::CloseDialogScreen()
{
    DeleteLayerChildren(6);
    ++m_dialogScreenGen;
    // While a notice still fills layer 7 the state's screen stays disabled; CloseNotice enables it
    // later if layer 6 is empty by then. The enabling does not ask whether this dialog had
    // disabled the screen.
    if (!(m_layers[7] && m_layers[7]->m_firstChild) && m_layers[3])
        m_layers[3]->SetEnable(true);
    m_dialogBg = nullptr;
}

void CQelUIMgr::OpenNoticeScreen(const char* path, bool disableScreens)
{
    // ShowNotice advances the serial as well, so showing one notice may move it by more than one.
    // Compare for equality with a value read after the notice is up.
    ++m_noticeSerial;
    HideTips();
    CreateScreenFromXml(7, path);
    if (disableScreens) {
        if (m_layers[6])
            m_layers[6]->SetEnable(false);
        if (m_layers[3])
            m_layers[3]->SetEnable(false);
    }
    if (!m_layers[7])
        return;
    m_layers[7]->SetDepth(7000);
    // One backdrop is enough: over a dialog that already has its own, the notice adds none.
    if (path && !m_dialogBg && !m_noticeBg)
        AddDimBackground(7, &m_noticeBg, "Notice_BG");
}

void CQelUIMgr::CloseNotice()
{
    DeleteLayerChildren(7);
    // Input returns from the top down: the dialog layer at once, the state's screen only when no
    // dialog is left in layer 6. A dialog below the notice therefore keeps the screen disabled.
    if (m_layers[6]) {
        m_layers[6]->SetEnable(true);
        if (!m_layers[6]->m_firstChild && m_layers[3])
            m_layers[3]->SetEnable(true);
    }
    m_noticeBg = nullptr;
    ++m_noticeSerial;
    // The field is emptied before the drop, so code reached from the deletion finds no notice.
    // With none held, DropDialog gets null and returns.
    IUIDialog* notice = m_noticeDlg;
    m_noticeDlg = nullptr;
    DropDialog(notice);
}

void CQelUIMgr::OpenIdleCheckScreen(const char* path)
{
    OpenLayerScreen(13, path, 13000);
}

void CQelUIMgr::CloseIdleCheckScreen()
{
    DeleteLayerChildren(13);
}

void CQelUIMgr::OpenSuperCallScreen(const char* path)
{
    OpenLayerScreen(12, path, 12000);
}

void CQelUIMgr::CloseSuperCallScreen()
{
    DeleteLayerChildren(12);
}

void CQelUIMgr::OpenPlayTimeScreen(const char* path)
{
    OpenLayerScreen(11, path, 11000);
}

void CQelUIMgr::ClosePlayTimeScreen()
{
    DeleteLayerChildren(11);
}

void CQelUIMgr::OpenSpeakerScreen(const char* path)
{
    OpenLayerScreen(4, path, 4000);
}

void CQelUIMgr::CloseSpeakerScreen()
{
    m_speakerDlg = nullptr;
    DeleteLayerChildren(4);
}

void CQelUIMgr::OpenRankRewardScreen(const char* path)
{
    OpenLayerScreen(5, path, 5000);
}

void CQelUIMgr::CloseRankRewardScreen()
{
    DeleteLayerChildren(5);
}

void CQelUIMgr::OpenPasswordScreen(const char* path)
{
    OpenLayerScreen(14, path, 14000);
    if (m_layers[0])
        m_layers[0]->SetEnable(false);
}

void CQelUIMgr::ClosePasswordScreen()
{
    DeleteLayerChildren(14);
    if (m_layers[0])
        m_layers[0]->SetEnable(true);
}

// ---- Owned dialogs

void CQelUIMgr::DropDialog(IUIDialog* dialog)
{
    if (!dialog)
        return;
    // A dialog that closes itself from inside its own frame is deleted when the frame is over.
    if (dialog == m_runningDialog || dialog->IsInHandler()) {
        // The list is not checked for duplicates, so a dialog must be dropped once. Callers ensure
        // this by clearing the field that held it.
        m_deferredDrops.push_back(dialog);
        return;
    }
    delete dialog;
}

// The old dialog is dropped before the maker runs, so the two overlap only if the old one is
// inside its own frame or handler. Without a maker the field stays null. The other creators follow
// the same steps.
void CQelUIMgr::ShowPlayTimeNotice(const char* text)
{
    IUIDialog* old = m_playTimeDlg;
    m_playTimeDlg = nullptr;
    DropDialog(old);
    if (m_makers.playTime)
        m_playTimeDlg = m_makers.playTime(text ? text : "");
}

void CQelUIMgr::ShowSpeakerDlg()
{
    IUIDialog* old = m_speakerDlg;
    m_speakerDlg = nullptr;
    DropDialog(old);
    if (m_makers.speaker)
        m_speakerDlg = m_makers.speaker();
}

void CQelUIMgr::ShowRankRewardDlg()
{
    IUIDialog* old = m_rankRewardDlg;
    m_rankRewardDlg = nullptr;
    DropDialog(old);
    if (m_makers.rankReward)
        m_rankRewardDlg = m_makers.rankReward();
}

void CQelUIMgr::ShowPasswordDlg()
{
    IUIDialog* old = m_passwordDlg;
    m_passwordDlg = nullptr;
    DropDialog(old);
    if (m_makers.password)
        m_passwordDlg = m_makers.password();
}

// The field is still null while the maker runs, so a text or picture set through the manager from
// inside it is lost; set it after this call returns.
void CQelUIMgr::ShowNotice(int kind, int flag1, int flag2, int flag3)
{
    IUIDialog* old = m_noticeDlg;
    m_noticeDlg = nullptr;
    ++m_noticeSerial;
    DropDialog(old);
    if (m_makers.notice)
        m_noticeDlg = m_makers.notice(kind, flag1, flag2, flag3);
}

// Shares the field with ShowNotice, so either form replaces a notice opened by the other.
void CQelUIMgr::ShowNoticeEx(int kind, int value, uint8_t flag1, uint8_t flag2, uint8_t flag3)
{
    IUIDialog* old = m_noticeDlg;
    m_noticeDlg = nullptr;
    ++m_noticeSerial;
    DropDialog(old);
    if (m_makers.noticeEx)
        m_noticeDlg = m_makers.noticeEx(kind, value, flag1, flag2, flag3);
}

// A null text goes on as an empty string, as in the other forwards that carry a text or name.
void CQelUIMgr::ShowItemNotice(int32_t itemId, const char* text)
{
    if (m_noticeDlg)
        m_noticeDlg->ShowItemNotice(itemId, text ? text : "");
}

void CQelUIMgr::ShowObtainedNotice(int32_t itemId, const char* name, int16_t plainFlag, int16_t count)
{
    if (m_noticeDlg)
        m_noticeDlg->ShowObtainedNotice(itemId, name ? name : "", plainFlag, count);
}

void CQelUIMgr::ShowDressNotice(int32_t itemId, const char* text)
{
    if (m_noticeDlg)
        m_noticeDlg->ShowDressNotice(itemId, text ? text : "");
}

void CQelUIMgr::ShowCheckWhereNotice(int32_t itemId)
{
    if (m_noticeDlg)
        m_noticeDlg->ShowCheckWhereNotice(itemId);
}

void CQelUIMgr::ShowAwardNotice(int32_t itemId, const char* name, uint8_t longFlag, uint8_t category)
{
    if (m_noticeDlg)
        m_noticeDlg->ShowAwardNotice(itemId, name ? name : "", longFlag, category);
}

void CQelUIMgr::ShowMailNotice(int32_t itemId, const char* name, int16_t plainFlag)
{
    if (m_noticeDlg)
        m_noticeDlg->ShowMailNotice(itemId, name ? name : "", plainFlag);
}

void CQelUIMgr::SetNoticePicture(int32_t value)
{
    if (m_noticeDlg)
        m_noticeDlg->SetPicture(value);
}

void CQelUIMgr::SetNoticeBadge(uint8_t number)
{
    if (m_noticeDlg)
        m_noticeDlg->SetBadge(number);
}

void CQelUIMgr::ShowDiscountCoupon(uint16_t value)
{
    if (m_noticeDlg)
        m_noticeDlg->ShowDiscountCoupon(value);
}

void CQelUIMgr::ShowCouponRules(int32_t value)
{
    if (m_noticeDlg)
        m_noticeDlg->ShowCouponRules(value);
}

void CQelUIMgr::SetNoticeTextF(const char* format, ...)
{
    if (!m_noticeDlg || !format)
        return;
    char text[kNoticeTextLimit + 1];
    va_list args;
    va_start(args, format);
    // The result is the full length, not the kept one: a 600-character text returns 600 and its
    // first 511 characters are shown. A negative result means formatting failed, and the notice
    // keeps its old text.
    const int n = vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (n >= 0)
        m_noticeDlg->SetNoticeText(text);
}

void CQelUIMgr::SetNoticeText(const char* text)
{
    if (m_noticeDlg)
        m_noticeDlg->SetNoticeText(text ? text : "");
}

void CQelUIMgr::RunOwnedDialogs()
{
    // Runs one owned dialog's frame; true when it reports itself closed afterwards.
    auto run = [this](IUIDialog* dialog) {
        if (!dialog)
            return false;
        // Marks the dialog so that DropDialog defers its deletion; otherwise a dialog closing
        // itself in Run would be gone before IsClosed is read.
        m_runningDialog = dialog;
        dialog->Run();
        m_runningDialog = nullptr;
        return dialog->IsClosed();
    };
    auto flush = [this]() {
        for (IUIDialog* dialog : m_deferredDrops)
            delete dialog;
        m_deferredDrops.clear();
    };

    // The second test catches a frame that replaced its own dialog. If notice A calls ShowNotice
    // while running, A is deferred and B takes the field; A may report closed, but it no longer
    // matches, so B stays and the flush deletes A.
    if (IUIDialog* notice = m_noticeDlg; run(notice) && notice == m_noticeDlg)
        CloseNotice();
    flush();
    if (IUIDialog* playTime = m_playTimeDlg; run(playTime) && playTime == m_playTimeDlg) {
        ClosePlayTimeScreen();
        m_playTimeDlg = nullptr;
        DropDialog(playTime);
    }
    flush();
    if (IUIDialog* speaker = m_speakerDlg; run(speaker) && speaker == m_speakerDlg) {
        // This clears m_speakerDlg without deleting the dialog, so the local pointer is what
        // remains for detaching and dropping.
        CloseSpeakerScreen();
        if (m_makers.detachSpeaker)
            m_makers.detachSpeaker(speaker);
        DropDialog(speaker);
    }
    flush();
    if (IUIDialog* reward = m_rankRewardDlg; run(reward) && reward == m_rankRewardDlg) {
        CloseRankRewardScreen();
        m_rankRewardDlg = nullptr;
        DropDialog(reward);
    }
    flush();
    if (IUIDialog* password = m_passwordDlg; run(password) && password == m_passwordDlg) {
        ClosePasswordScreen();
        m_passwordDlg = nullptr;
        DropDialog(password);
    }
    flush();
}

void CQelUIMgr::ShowTextDialog(const char* text)
{
    // Must come first: SetNoticeText writes to the held notice, which this call has just replaced.
    ShowNotice(1, 1, 0, 0);
    SetNoticeText(text ? text : "");
}
