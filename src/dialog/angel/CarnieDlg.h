#pragma once
// The carnival hub: a strip of seven entries shown four at a time (scrolled two at a time by
// "emblem_scroll"), the fixed buttons and the way to the star agency. Each entry names the dialog
// its host opens next (through CDlgNav) and closes the hub; the rainbow entry closes it and asks
// for the rainbow task, whose answer (63301) the host state handles.
#include <cstdint>
#include <functional>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlScrollBar;
}

class CCarnieDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "angel\\carnie.xml";
    // Next-dialog codes.
    static constexpr int32_t kNextNone = 0;
    static constexpr int32_t kNextCheckIn = 1;
    static constexpr int32_t kNextPieces = 7;
    static constexpr int32_t kNextRefine = 8;
    static constexpr int kEntries = 7;
    static constexpr int kEntryButtons = 4;
    static constexpr int kLastPage = 2;
    static constexpr int kStarAgencyState = 27;
    static constexpr const char* kReadyText = "准备状态下无法进入经纪公司，请先取消准备！";

    // What the host answers before the star agency is entered.
    enum class EStarAgencyGate { kGo, kSilent, kReadyNotice };
    using StarAgencyGate = std::function<EStarAgencyGate()>;
    // The host's check (the room's) and its way out to the star agency (leave request, next
    // state 27, the fade); without them the hub goes on and leaves nothing.
    void SetStarAgencyGate(StarAgencyGate gate) { m_gate = std::move(gate); }
    void SetStarAgencyLeave(std::function<void()> leave) { m_leave = std::move(leave); }

    ~CCarnieDlg() override;
    void Create() override;

    void OnCancel(int code, Ctl2D::ICtlInput* sender, int value);     // "carnieCancel", "carnieClose"
    void OnCheckIn(int code, Ctl2D::ICtlInput* sender, int value);    // "carnieCheck"
    void OnPieces(int code, Ctl2D::ICtlInput* sender, int value);     // "PiecesCheck"
    void OnRefine(int code, Ctl2D::ICtlInput* sender, int value);     // "RefineCheck"
    void OnSuperStar(int code, Ctl2D::ICtlInput* sender, int value);  // "SuperStarCheck"
    void OnEntry(int code, Ctl2D::ICtlInput* sender, int value);      // "carnieCheck0".."carnieCheck3"
    void OnScroll(Ctl2D::CCtlScrollBar* bar, int position);           // "emblem_scroll"

    int GetPage() const { return m_page; }

private:
    // The request is in place before the closing starts, so the owner sees it once closed.
    void CloseWith(int32_t next);
    void ShowPage();

    int m_page = 0;
    StarAgencyGate m_gate;
    std::function<void()> m_leave;
};
