#pragma once
// The lover registration certificate of the player being viewed: its number, a themed
// background chosen by the certificate item, the couple's name and vow, the lovers' ring and
// both partners with their avatars. A woman viewing her own certificate may rewrite the name
// and the vow. Split: CertificateDlg.cpp (creation, showing, editing, answers),
// CertificateTables.cpp (the ring items and the themes).
#include <cstdint>
#include <string>

#include "dialog/DlgBase.h"

class CBodyReader;
class CMsg;
namespace Ctl2D {
class ICtlInput;
} // namespace Ctl2D

class CCertificateDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "CertificateDlg\\CertificateDlg.xml";
    static constexpr const char* kPicFolder = "CertificateDlg\\";
    static constexpr int kRings = 15;
    static constexpr size_t kCoupleNameField = 20; // terminator included
    static constexpr size_t kVowField = 300;
    static constexpr size_t kPartnerNameField = 33;
    static constexpr uint32_t kTextColour = 0xFF800080u;
    static constexpr uint32_t kReadOnlyColour = 0xFFFFFFFFu;
    static constexpr uint32_t kEditColour = 0xFFFFDED0u;

    // A background: a single picture, or `frames` pictures "<prefix><i>.an" played every
    // `period` ms, placed at (x, y).
    struct STheme {
        int32_t item;
        const char* picture; // the picture, or the frame prefix
        int frames;          // 0: a single picture
        uint32_t period;
        int x, y;
    };
    static constexpr int kThemes = 20;
    static const STheme kCertificateTheme[kThemes];
    // The theme of a certificate item; unlisted items get the default theme.
    static const STheme& ThemeOf(int32_t item);
    // The item id of lovers' ring 1 to 15 shown on the certificate; 0 outside.
    static int32_t RingItemOf(int ring);

    CCertificateDlg();
    ~CCertificateDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnCertificateAck(CMsg& msg); // 6519
    void OnEditAck(CMsg& msg);        // 6521
    void OnTextChanged(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAccept(int code, Ctl2D::ICtlInput* sender, int value);
    void OnModify(int code, Ctl2D::ICtlInput* sender, int value);
    void OnQuit(int code, Ctl2D::ICtlInput* sender, int value);

    // What the tests read.
    bool IsAnimatedTheme() const { return m_animatedTheme != 0; }
    const int32_t* RingItems() const { return m_ringItems; }

private:
    void FillRingItemIds();
    void SelectTheme(int32_t item);
    bool ShowPartner(CBodyReader& r, const char* avatar, const char* label);
    void EnterReadOnly();
    void BindHandlers();

    int32_t m_animatedTheme = 0;
    int32_t m_ringItems[kRings + 1] = {};
    bool m_bound = false;
};
