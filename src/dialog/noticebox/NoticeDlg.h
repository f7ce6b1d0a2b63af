#pragma once
// The one notice box of the client: error answers, waiting texts, questions and awards. The UI
// manager owns at most one (showing a new one deletes the old) and runs it every frame; a caller
// that needs the answer appends a listener, which is called with the result code of the button
// that closed the box. The kind chooses the buttons or the special award window shown.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/DlgKeys.h"

namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class ICtlInput;
} // namespace Ctl2D

class CNoticeDlg : public IUINoticeDlg {
public:
    static constexpr const char* kLayout = "logindlg\\NoticeDlg.xml";
    static constexpr const char* kRepairText = "装修中!";
    static constexpr int kRepairCommand = 15;
    static constexpr uint16_t kMsgExpandStorage = 7008;
    static constexpr uint16_t kMsgOwnInfo = 2000;

    using Listener = std::function<void(int code)>;

    CNoticeDlg(int kind, bool windowVisible, bool silent, int badgeIndex = 0);
    ~CNoticeDlg() override;

    // IUIDialog over the dialog base inside.
    void Run() override { m_base.Run(); }
    bool IsClosed() const override { return m_base.IsClosed(); }
    void Close() override { m_base.Close(); }
    void OnEscape() override {}
    void OnNetMsg(CMsg*) override {}
    bool IsInHandler() const override { return m_inHandler > 0; }

    // IUINoticeDlg.
    void SetNoticeText(const char* text) override;
    void ShowItemNotice(int32_t itemId, const char* text) override;
    void ShowObtainedNotice(int32_t itemId, const char* name, int16_t plainFlag, int16_t count) override;
    void ShowDressNotice(int32_t itemId, const char* text) override;
    void ShowCheckWhereNotice(int32_t itemId) override;
    void ShowAwardNotice(int32_t itemId, const char* name, uint8_t longFlag, uint8_t category) override;
    void ShowMailNotice(int32_t itemId, const char* name, int16_t plainFlag) override;
    void ShowDiscountCoupon(uint16_t value) override;
    void ShowCouponRules(int32_t value) override;
    void ShowDiscountRate(float rate);

    // Listeners are called in order with the result code once a button has closed the box.
    void AddListener(Listener listener) { m_resultListeners.push_back(std::move(listener)); }

    // Handlers bound to the layout's controls.
    void OnButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnButtonKey(uint32_t key, uint32_t param, Ctl2D::ICtlInput* sender);
    void OnExpandWardrobe(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExpandItemBag(int code, Ctl2D::ICtlInput* sender, int value);

    int GetKind() const { return m_kind; }
    bool IsInactive() const { return m_inactive != 0; }
    const std::string& GetText() const { return m_text; }
    int GetSoundId() const { return m_base.GetSoundId(); }
    bool IsSilent() const;

    // The coupon text with a rate in tenths (95: 9.5).
    static std::string CouponText(int rateTenths);

private:
    // The dialog base's hooks, forwarded to this box.
    class CBase : public CDlgBase {
    public:
        explicit CBase(CNoticeDlg& owner) : m_owner(owner) {}
        void Create() override { m_owner.Create(); }
        void Update() override { m_owner.Update(); }
        void ShowContents() override { m_owner.ShowGamingAvatar(true); }
        void HideContents() override { m_owner.ShowGamingAvatar(false); }
        void Setup(bool silent, bool altSound);
        void MarkOpen() { m_bClosed = 0; }
        void SetClosedNow() { m_bClosed = 1; }

    private:
        CNoticeDlg& m_owner;
    };

    void Create();
    void Update();
    void ApplyKind();
    void ShowGamingAvatar(bool show);
    void SendExpand(uint32_t amount);
    // A click on the named dialog button while it is shown and enabled.
    void PressButton(const char* name);
    void SetLabel(const char* name, const std::string& text);
    Ctl2D::CCtlLabel* Label(const char* name) const;

    CBase m_base;
    int m_kind = 0;
    int m_badgeIndex = 0;
    int m_inactive = 0;
    std::string m_text;
    uint8_t m_textPending = 0;
    uint8_t m_windowVisible = 0;
    int m_inHandler = 0;
    std::vector<Listener> m_resultListeners;
    CDlgKeys m_keys;
};
