#pragma once
// The interaction-motion dialog of the room: the twenty motions (those the worn cards do not
// unlock in grey), the partners the room offers (the other free dancers) or a typed name, the
// selected motion's description, and the invitation (2128) after the room's rules are checked.
// The shared house opens it for one fixed partner (SetInvite, house mode).
#include <cstdint>
#include <string>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CInterMotionDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "InterMotion\\intermotion.xml";
    static constexpr uint16_t kMsgInvite = 2128;
    static constexpr int kRows = 20;
    static constexpr int kSeats = 16;
    static constexpr uint32_t kGrey = 0xffa4a4a4u;

    CInterMotionDlg(const uint32_t* busy, int count, const char* defaultName);
    ~CInterMotionDlg() override;

    void SetInvite(const char* ownName, const char* partnerName, uint8_t partnerSex, int partnerSeat);
    void SetHouseMode(bool on) { m_houseMode = on ? 1 : 0; }
    // Builds the window (Create is the base's name of it).
    void Create() override { Load(); }
    void Load();
    void OnInvite(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMotionSelected(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlayerSelected(Ctl2D::ICtlInput* sender, int index);
    void OnDropDownClick(int code, Ctl2D::ICtlInput* sender, int value);

    // The description of a row for a player's sex (1 male); "" outside 0..19.
    static const char* Description(int row, uint8_t sex);
    // The invite check on what the dialog holds: the refusal text, or null when 2128 went out.
    const char* Invite(const std::string& partnerName, int row);

    bool IsAvailable(int row) const { return row >= 0 && row < kRows && m_available[row] != 0; }
    int GetCandidateCount() const { return m_candidates; }
    Ctl2D::CCtlBase* Ctl(const char* name) const;

private:
    int SelectedRow() const;
    int32_t m_available[kRows] = {};
    uint32_t m_busy[kSeats] = {};
    std::string m_defaultName;
    int32_t m_fixedPartner = 0;
    std::string m_ownName, m_partnerName;
    uint8_t m_partnerSex = 0;
    int32_t m_partnerSeat = -1;
    int32_t m_houseMode = 0;
    int32_t m_loaded = 0;
    int m_candidates = 0;
    Ctl2D::CCtlBase* m_motions = nullptr;
    Ctl2D::CCtlBase* m_players = nullptr;
    Ctl2D::CCtlBase* m_playerName = nullptr;
    Ctl2D::CCtlBase* m_invite = nullptr;
    Ctl2D::CCtlBase* m_explain = nullptr;
};
