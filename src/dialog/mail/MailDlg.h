#pragma once
// The mailbox window: the list of the mails in the mail box, a read pane (sender, title, text,
// stationery background, gift preview), deleting one or all mails, the write form, saving a gift
// (a pet named first) and answering bills and requests. The current state passes it every server
// message after the state has read the mail list into the store.
#include <cstddef>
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
    static constexpr uint16_t kMsgSend = 6004, kMsgSendAck = 6005, kMsgFamilySend = 7520, kMsgFamilySendAck = 7521;
    static constexpr uint16_t kMsgSave = 6012, kMsgSaveAck = 6013, kMsgBill = 5018, kMsgBillAck = 5019;
    static constexpr uint16_t kMsgLoversAnswer = 6504, kMsgRingAnswer = 6510, kMsgSpaceBoughtAck = 7009;
    static constexpr uint16_t kMsgOwnInfo = 2000, kMsgBagList = 7017, kMsgRecentNames = 2032;
    static constexpr int kStationeries = 17; // NewMailBG0 .. NewMailBG16
    static constexpr size_t kPresetRecipientSize = 17;

    CMailDlg();
    ~CMailDlg() override;

    void ShowContents() override; // OnShow
    void HideContents() override; // OnHide
    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    // OnClose: the write form closes first, then the dialog.
    void Close() override;
    void Update() override;
    // The name the opener chose to write to: kept (cut to 16 bytes on a character boundary)
    // until the first frame, which opens the write form with it; an empty name is ignored.
    void SetRecipient(const char* name);
    // The stationery the own player wears (slot-14 item), 1 to 16; 0 with an empty bag list or
    // none worn.
    static uint8_t WornStationery();
    // The stationery of an item id (0 for an item that is none).
    static uint8_t StationeryOfItem(int32_t itemId);
    // Checks a written mail before it goes: nullptr when it may be sent (the filtered body in
    // `text`), else the notice to show.
    static const char* CheckWrittenMail(const std::string& recipient, const std::string& title,
                                        const std::string& body, std::string* text);
    // The notice for the server's send result (nullptr for a code it has none for).
    static const char* SendResultNotice(int32_t result);

    void FillMailList();
    void OnMailSelected(int code, Ctl2D::ICtlInput* sender, int value);
    // The lists' row events (source, row): a click on a row of the mail list or the names.
    void OnMailRowClick(Ctl2D::ICtlInput* sender, int row);
    void OnFriendRowClick(Ctl2D::ICtlInput* sender, int row);
    void OnReadMail(CMsg* msg);
    void OnDelMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelMailConfirm(int answer);
    void OnDeleteResult(CMsg* msg);
    void OnDelAllMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelAllConfirm(int answer);
    void OnDeleteAllResult(CMsg* msg);
    void OnScrollAreaEvent(Ctl2D::ICtlInput* sender);

    // Writing (MailDlgWrite.cpp).
    void OnNewMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnReply(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMultiSend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendSelected(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSendMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseSend(int code, Ctl2D::ICtlInput* sender, int value);
    void FillNameList();
    void OnSendResult(CMsg* msg);
    void CloseWriteForm();

    // Gifts (MailDlgGift.cpp).
    void OnSaveAttachment(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPetNameOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPetNameCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSaveResult(CMsg* msg);
    void OnSpaceBought(CMsg* msg);

    // Bills and requests (MailDlgAnswer.cpp).
    void OnAccept(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRefuse(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAnswerConfirm(int answer);
    void OnBillResult(CMsg* msg);

    int32_t GetSelectedMailId() const { return m_selectedMailId; }
    int32_t GetPendingBillAction() const { return m_pendingBillAction; }
    uint8_t GetWriteMode() const { return m_writeMode; }
    uint8_t GetStationery() const { return m_stationery; }
    const CMsg& GetHeldMsg() const { return m_heldMsg; }

private:
    void OnMailList(CMsg* msg);
    void ClearReadPane();
    void ClearPreview();
    void HideAnswerButtons();
    void EnableDeleteButtons(bool enable);
    void SetRowIcon(int32_t row, bool read);
    void Ask(const char* text, void (CMailDlg::*onAnswer)(int));
    void ShowGift(const CMailHeader& header);
    void CreateWriteForm();
    void CreatePetForm();
    static void SetStationeryAnimation(const char* control, const char* animation, int index, int part);
    // Opens the write form (every opening): the form on, the list page off.
    void OpenWriteForm();
    void ShowStationery(int index);
    void ResetFriendButton();
    void HideFriendList();
    void SendPetGift(const char* petName);
    CMailHeader* SelectedHeader();
    static void SendMsg(const CMsg& msg, int flag = 1);
    static void Tell(const char* text);

    int32_t m_selectedMailId = -1;
    int32_t m_pendingBillAction = 0;
    uint8_t m_writeMode = 0;
    uint8_t m_stationery = 0;
    char m_presetRecipient[kPresetRecipientSize] = {};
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
    Ctl2D::CCtlBase* m_pListPage = nullptr;
    Ctl2D::CCtlBase* m_pWriteForm = nullptr;
    Ctl2D::CCtlBase* m_pEditAddress = nullptr;
    Ctl2D::CCtlBase* m_pEditTitle = nullptr;
    Ctl2D::CCtlBase* m_pEditText = nullptr;
    Ctl2D::CCtlBase* m_pFriend = nullptr;
    Ctl2D::CCtlBase* m_pFriendMap = nullptr;
    Ctl2D::CCtlReportList* m_pFriendList = nullptr;
    Ctl2D::CCtlBase* m_pNewBackgrounds[kStationeries] = {};
    Ctl2D::CCtlBase* m_pPetForm = nullptr;
    Ctl2D::CCtlBase* m_pPetName = nullptr;
};
