#pragma once
// The family's daily check-in: today's date, the family's popularity, how many members have
// signed in today out of how many (and the percentage), and a paged list of either the members
// who have signed today or those who have not. An accepted sign-in stamps a seal on the dialog
// in a short animation and fetches the lists again. Split: CheckInDlg.cpp (creation, lists,
// summary, tabs), CheckInSeal.cpp (the sign-in, its answer and the seal).
#include <cstdint>
#include <vector>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class CCtlScrollBar;
class CEftBase;
} // namespace Ctl2D

struct CSignInRecord {
    char m_name[20] = {};
    int32_t m_level = 0;     // -1 none; 191..195 emblems; 196 on S levels; 65535 a plain number
    int32_t m_signValue = 0; // m_signTime as a time value
    char m_signTime[16] = {};
};

class CCheckInDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "CheckInDlg\\CheckInDlg.xml";
    static constexpr const char* kSource = ".\\dialog\\family\\CheckInDlg";
    static constexpr int kRowsPerPage = 5;
    static constexpr uint32_t kSealStayMs = 1200;
    static constexpr int kSealSound = 253;
    static constexpr int32_t kListMarker = 255;
    static constexpr uint32_t kLabelShadow = 0xFF6146C5u;
    static constexpr uint32_t kStarNameColour = 0xFFFF7600u;
    enum : uint16_t { kMsgFamilyDetails = 7545, kMsgMembers = 7553, kMsgSignIn = 7555 };

    CCheckInDlg() = default;
    ~CCheckInDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    void OnFamilyInfo(CMsg& msg);   // 7546
    void OnMemberList(CMsg& msg);   // 7554
    void OnSignInAnswer(CMsg& msg); // 7556

    void SplitMembers();
    void FillMemberList(int32_t tab);
    void FillMemberRow(int32_t level, int32_t row, int32_t column);
    void UpdateSummary();

    void OnSignInClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSignedTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUnsignedTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnSealArrived(Ctl2D::CEftBase* effect);
    void OnSealLeft(Ctl2D::CEftBase* effect);

    // What the tests read.
    const std::vector<CSignInRecord>& GetAllMembers() const { return m_allMembers; }
    const std::vector<CSignInRecord>& GetSignedMembers() const { return m_signedMembers; }
    const std::vector<CSignInRecord>& GetUnsignedMembers() const { return m_unsignedMembers; }
    int32_t GetToday() const { return m_today; }
    int32_t GetTab() const { return m_tab; }
    bool IsSealPending() const { return m_sealPending != 0; }

private:
    void ToFirstPage();
    void SendMemberRequest();
    void BindSealEnds(bool bind);

    std::vector<CSignInRecord> m_allMembers;
    std::vector<CSignInRecord> m_signedMembers;
    std::vector<CSignInRecord> m_unsignedMembers;
    int32_t m_today = 0;
    char m_todayText[16] = {};
    int32_t m_tab = 1;
    uint32_t m_signInTime = 0;
    int32_t m_sealPending = 0;
    // A list whose first part (the marker) has come and whose last has not.
    bool m_listOpen = false;
    bool m_sealEndsBound = false;
    Ctl2D::CCtlReportList* m_list = nullptr;
    Ctl2D::CCtlScrollBar* m_scroll = nullptr;
};
