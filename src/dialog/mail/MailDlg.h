#pragma once
// The mailbox window: the list of the mails in the mail box, a read pane (sender, title, text,
// stationery background, gift preview), deleting one or all mails. The current state passes it
// every server message after the state has read the mail list into the store.
#include <cstdint>
#include <memory>

#include "dialog/DlgBase.h"
#include "net/Msg.h"
#include "system/render/TextureMgr.h"

struct CMailHeader;
namespace Ctl2D {
class CCtlReportList;
class CCtlAvtShow;
} // namespace Ctl2D

class CMailDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "MailDlg\\MailDlg.xml";
    static constexpr uint16_t kMsgList = 6000, kMsgListAck = 6001, kMsgRead = 6002, kMsgReadAck = 6003;
    static constexpr uint16_t kMsgDelete = 6006, kMsgDeleteAck = 6007, kMsgDeleteAll = 6008, kMsgDeleteAllAck = 6009;
    static constexpr int kStationeryBackgrounds = 19; // MailBG0 .. MailBG18
    static constexpr int kRowMarkers = 6; // MailMap1 .. MailMap6

    CMailDlg();
    ~CMailDlg() override;

    void ShowContents() override; // OnShow
    void HideContents() override; // OnHide
    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    // OnClose: the write form closes first, then the dialog.
    void Close() override;
    void SetRecipient(const char* name);

    void FillMailList();
    void OnMailSelected(int code, Ctl2D::ICtlInput* sender, int value);
    void OnReadMail(CMsg* msg);
    void OnDelMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelMailConfirm(int answer);
    void OnDeleteResult(CMsg* msg);
    void OnDelAllMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelAllConfirm(int answer);
    void OnDeleteAllResult(CMsg* msg);
    void OnScrollAreaEvent(int code, Ctl2D::ICtlInput* sender, int value);

    int32_t GetSelectedMailId() const { return m_selectedMailId; }

private:
    void OnMailList(CMsg* msg);
    void ClearReadPane();
    void ClearPreview();
    void HideAnswerButtons();
    void EnableDeleteButtons(bool enable);
    void SetRowIcon(int32_t row, bool read);
    void Ask(const char* text, void (CMailDlg::*onAnswer)(int));
    static void SendMsg(const CMsg& msg);

    int32_t m_selectedMailId = -1;
    int32_t m_pendingBillAction = 0;
    char m_presetRecipient[17] = {};
    CMsg m_heldMsg;
    STexRect m_readIcon;
    STexRect m_unreadIcon;
    std::shared_ptr<bool> m_aliveToken = std::make_shared<bool>(true);

    Ctl2D::CCtlBase* m_pScrollArea = nullptr;
    Ctl2D::CCtlReportList* m_pList = nullptr;
    Ctl2D::CCtlBase* m_pDelAll = nullptr;
    Ctl2D::CCtlBase* m_pDel = nullptr;
    Ctl2D::CCtlBase* m_pSender = nullptr;
    Ctl2D::CCtlBase* m_pTitle = nullptr;
    Ctl2D::CCtlBase* m_pText = nullptr;
    Ctl2D::CCtlBase* m_pBackgrounds[kStationeryBackgrounds] = {};
    Ctl2D::CCtlAvtShow* m_pAttach = nullptr;
    Ctl2D::CCtlBase* m_pSetRcv = nullptr;
    Ctl2D::CCtlBase* m_pAttachName = nullptr;
    Ctl2D::CCtlBase* m_pAttachLevel = nullptr;
    Ctl2D::CCtlBase* m_pRowMarkers[kRowMarkers] = {};
    Ctl2D::CCtlBase* m_pReply = nullptr;
    Ctl2D::CCtlBase* m_pSave = nullptr;
    Ctl2D::CCtlBase* m_pAccept = nullptr;
    Ctl2D::CCtlBase* m_pRefuse = nullptr;
    Ctl2D::CCtlBase* m_pWriteForm = nullptr;
    Ctl2D::CCtlBase* m_pEditAddress = nullptr;
};
