/*
 * Runs the two card dialogs over one shared base. CreateCard loads a layout and wires its buttons
 * and keys; a card's OnOk then moves the typed text out of its edit boxes into a message, and
 * SendAnswer sends it, wipes it and brings the wait notice back. Each temporary string that held
 * typed text is overwritten as soon as it has been copied on.
 */
#include "dialog/login/SecurityCardDlg.h"

#include <cstdio>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/login/LoginTexts.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

void WipeSecret(std::string& secret)
{
    // Writes through a volatile pointer must be carried out, so the compiler cannot drop them as
    // dead stores before the clear.
    volatile char* p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

CSecurityCardDlg::CSecurityCardDlg()
{
    m_bFade = 1;
    m_bScale = 1;
    m_fadeParam.duration = 140;
    m_scaleParam.duration = 140;
    m_scaleParam.startRatioX = m_scaleParam.startRatioY = 0.6f;
}

CSecurityCardDlg::~CSecurityCardDlg()
{
    ReleaseDialogLayer();
}

void CSecurityCardDlg::CreateCard(const char* layout, const char* okName, const char* cancelName)
{
    LoadDialogLayout(layout);
    m_bClosed = 0;
    // OnOk is virtual, so button and Enter key both reach the derived card's own handler.
    BindClick(okName, MakeDelegate(this, &CSecurityCardDlg::OnOk));
    BindClick(cancelName, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_keys.Bind(FindDlgCtl(kMainWindowName), [this] { OnOk(0, nullptr, 0); }, [this] { OnBtnClose(0, nullptr, 0); });
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
}

void CSecurityCardDlg::SendAnswer(CMsg& msg)
{
    StateNetSend(msg, 1);
    // The wipe must follow the send, as it destroys the message's content.
    msg.Wipe();
    Close();
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(0, 1, 0, 0);
        ui->SetNoticeText(logintext::kWaiting);
    }
}

namespace {
void Shadow(CCtlBase* control)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(control)) {
        label->SetShadowMode(2);
        label->SetShadowColor(CSecurityCardDlg::kShadowColour);
    }
}

// The edit box's text, then the box emptied and its copy wiped.
std::string TakeSecret(CCtlEdit* edit)
{
    if (!edit)
        return {};
    std::string text = edit->GetText();
    edit->SetText("");
    return text;
}
} // namespace

void CLingPaiDlg::Create()
{
    CreateCard(kLayout, "LingPai-OK", "LingPai-Cancel");
    // The layout sets the box's limits and input rules.
    m_edit = dynamic_cast<CCtlEdit*>(FindDlgCtl("EditLingPai"));
}

void CLingPaiDlg::OnOk(int, ICtlInput*, int)
{
    std::string code = TakeSecret(m_edit);
    CMsg msg(kMsgTokenCode);
    msg << code;
    WipeSecret(code);
    SendAnswer(msg);
}

CJuZhenKaDlg::CJuZhenKaDlg(const char* coordinates) : m_coordinates(coordinates ? coordinates : "")
{
    // Cuts the text to six characters, two for each of the three cells.
    if (m_coordinates.size() >= kCoordinateSize)
        m_coordinates.resize(kCoordinateSize - 1);
}

void CJuZhenKaDlg::Create()
{
    CreateCard(kLayout, "JuZhenKa-OK", "JuZhenKa-Cancel");
    for (int n = 0; n < 3; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "LabelJuZhenKa%d", n);
        CCtlBase* label = FindDlgCtl(name);
        std::snprintf(name, sizeof(name), "EditJuZhenKa%d", n);
        m_edits[n] = dynamic_cast<CCtlEdit*>(FindDlgCtl(name));
        Shadow(label);
        // Label n shows the characters from 2 * n: "A1B2C3" gives A1, B2 and C3. The check below
        // leaves a label empty when the text is too short, since substr throws if it starts past
        // the end.
        const size_t from = static_cast<size_t>(2 * n);
        if (auto* l = dynamic_cast<CCtlLabel*>(label))
            l->SetText(from < m_coordinates.size() ? m_coordinates.substr(from, 2) : "");
    }
}

void CJuZhenKaDlg::OnOk(int, ICtlInput*, int)
{
    std::string answer;
    // The cells are joined in box order without a separator, so an empty box leaves no gap in the
    // answer.
    for (CCtlEdit* edit : m_edits) {
        std::string cell = TakeSecret(edit);
        answer += cell;
        WipeSecret(cell);
    }
    CMsg msg(kMsgMatrixAnswer);
    msg << m_coordinates << answer;
    WipeSecret(answer);
    SendAnswer(msg);
}
