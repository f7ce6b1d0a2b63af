#pragma once
// The loudspeaker and banner dialog in UI layer 4, owned by the UI manager. The Speaker tab
// repeats a line to the whole area with a small (2045) or large (2052) loudspeaker, optionally
// coloured by a pencil, one line per interval while sending; the Banner tab asks for the queue
// position (2159/2160) and sends a banner (2054/2161). The dialog hands itself to the chat system
// when it opens (`CChatSysMgr::AttachSpeakerDlg`): the chat passes the chat box text, picked
// expressions and every message it receives (2032, 2154, 2160, 2161 come only that way), and
// counts the dialog's repeats and items down when the server confirms an own line.
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"
#include "dialog/chat/ChatSpeakerLink.h"

namespace Ctl2D {
class CCtlListCtrl;
}

class CLoudSpeakerDlg : public CDlgBase, public IChatSpeakerDlg {
public:
    static constexpr const char* kLayout = "logindlg\\LoudSpeakerDlg.xml";
    static constexpr uint16_t kMsgAskData = 2153;
    static constexpr uint16_t kMsgData = 2154;
    static constexpr uint16_t kMsgSmallLine = 2045;
    static constexpr uint16_t kMsgLargeLine = 2052;
    static constexpr uint16_t kMsgAskFriends = 2031;
    static constexpr uint16_t kMsgFriends = 2032;
    static constexpr uint16_t kMsgAskQueue = 2159;
    static constexpr uint16_t kMsgQueue = 2160;
    static constexpr uint16_t kMsgBanner = 2054;
    static constexpr uint16_t kMsgBannerResult = 2161;
    static constexpr uint16_t kMsgOwnInfo = 2000;
    static constexpr size_t kContentLimit = 49;
    static constexpr size_t kEditLimit = 259;
    static constexpr uint32_t kFriendColour = 0xFF7B0B42;
    static constexpr int kPencilCount = 5;
    static constexpr int kBannerCount = 4;

    struct SPencil {
        const char* text;
        int32_t itemId;
        int32_t price;
        int32_t owned;
    };
    struct SBanner {
        const char* text;
        int32_t itemId;
        const char* description;
    };
    static const SBanner kBanners[kBannerCount];

    CLoudSpeakerDlg();
    ~CLoudSpeakerDlg() override; // releases layer 4 and the UI manager's hold

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;
    void Close() override;

    // ---- What the chat system calls while the dialog is attached ----
    // The chat box text (empty: the text kept from the last closing).
    void SetContent(const char* text) override;
    // Appends the expression's code to the shown tab's text box (at most 259 bytes).
    void InsertExpression(int expression) override;
    // Every message the chat received; the dialog's own answers are handled by OnNetMsg.
    void OnChatNetMsg(CMsg* msg) override { OnNetMsg(msg); }
    // The UI manager already runs the dialog's frame (Run, which also builds it); a second
    // run from the chat would check the send interval twice a frame.
    void UpdateFromChat() override {}
    // Repeats left, pencils owned of the chosen row (the row is the chat's counter index) and
    // the owned loudspeakers: a confirmed own line counts them down in the chat.
    SSpeakerDlgCounters& SpeakerCounters() override { return m_counters; }
    // The screen with the chat box is left.
    void CloseFromChat() override { Close(); }

    // Handlers bound to the layout.
    void OnSend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTabSpeaker(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTabBanner(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSmall(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLarge(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPencilDrop(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBannerDrop(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendDrop(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExpression(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPencilRow(Ctl2D::ICtlInput* list, int row);
    void OnBannerRow(Ctl2D::ICtlInput* list, int row);
    void OnFriendRow(Ctl2D::ICtlInput* list, int row);

    int GetSendingState() const { return m_sending; }
    int GetRepeatsLeft() const { return m_counters.remainingRepeats; }
    int GetMoney() const { return m_money; }
    int64_t GetTotalCost() const { return m_totalCost; }
    int32_t GetPencilId() const { return m_pencilId; }
    int32_t GetBannerId() const { return m_bannerId; }
    const SPencil& GetPencil(int row) const { return m_pencils[row]; }
    bool IsSmall() const { return m_small != 0; }
    const std::string& GetContent() const { return m_content; }
    // The text kept between two openings.
    static std::string& StoredContent();

private:
    void ReadSendFields();
    void SendLine();
    void SendBanner();
    void RequestData(uint32_t part);
    void OnData(CMsg* msg);
    void OnQueue(CMsg* msg);
    void OnBannerResult(CMsg* msg);
    void OnFriends();
    void ShowSpeakerCounts();
    void ChooseBanner(int row);
    bool IsSpeakerTab() const;
    int SpeakersOwned() const { return m_small ? m_counters.smallCount : m_counters.largeCount; }
    std::string FilterText(const std::string& text) const;

    // Repeats left, pencils owned, pencil row and owned loudspeakers, shared with the chat.
    SSpeakerDlgCounters m_counters;
    int m_interval = 0;
    int m_speakerPrice = 0;
    int m_pencilPrice = 0;
    int m_smallPrice = 0;
    int m_largePrice = 0;
    int m_money = 0;
    int64_t m_totalCost = 0;
    std::string m_content;
    uint32_t m_lastLine = 0;
    int32_t m_pencilId = 100069;
    int m_sending = 0;
    int32_t m_bannerId = 0;
    int m_bannerRow = -1;
    int32_t m_bannerPrices[kBannerCount] = {};
    int32_t m_bannersOwned[kBannerCount] = {};
    uint8_t m_small = 1;
    SPencil m_pencils[kPencilCount];
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    Ctl2D::CCtlBase* m_speakerWindow = nullptr;
    Ctl2D::CCtlBase* m_bannerWindow = nullptr;
    Ctl2D::CCtlBase* m_repeatsEdit = nullptr;
    Ctl2D::CCtlBase* m_intervalEdit = nullptr;
    Ctl2D::CCtlBase* m_contentEdit = nullptr;
    Ctl2D::CCtlBase* m_submit = nullptr;
    Ctl2D::CCtlBase* m_pause = nullptr;
    Ctl2D::CCtlBase* m_smallBox = nullptr;
    Ctl2D::CCtlBase* m_largeBox = nullptr;
    Ctl2D::CCtlBase* m_tabSpeaker = nullptr;
    Ctl2D::CCtlBase* m_tabBanner = nullptr;
    Ctl2D::CCtlBase* m_tabCall = nullptr;
    Ctl2D::CCtlListCtrl* m_pencilList = nullptr;
    Ctl2D::CCtlListCtrl* m_bannerList = nullptr;
    Ctl2D::CCtlListCtrl* m_friendList = nullptr;
    Ctl2D::CCtlBase* m_friendWindow = nullptr;
    Ctl2D::CCtlBase* m_playerName = nullptr;
    Ctl2D::CCtlBase* m_bannerContent = nullptr;
};
