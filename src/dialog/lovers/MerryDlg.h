#pragma once
// The lovers dialog of the hall's wedding building: a player applies to become another player's
// lover with a pair of lovers' rings, breaks up, or changes the couple's ring. Seven screens
// (main, three of information, apply, break up, change ring), the hall bar, the partner-name
// chooser and the music banner of the wedding dialogs, and a fox beside it. Split: MerryDlg.cpp
// (creation, screens, rings), MerryDlgSend.cpp (the requests, their confirmations and answers).
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"
#include "dialog/lovers/WeddingHallParts.h"
#include "net/Msg.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CMerryDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "MerryDlg\\MerryDlg.xml";
    static constexpr const char* kFoxSkeleton = "dance0001_fox.hrc";
    static constexpr const char* kFoxMesh = "dance0001_fox.msh";
    static constexpr int32_t kFoxMotion = 26;
    static constexpr int kScreens = 7;
    static constexpr int kScreenButtons = 6;
    static constexpr int kRings = 15;
    static constexpr size_t kConfirmBytes = 259;
    enum EScreen { SCREEN_MAIN = 0, SCREEN_APPLY = 4, SCREEN_BREAK_UP = 5, SCREEN_CHANGE_RING = 6 };

    // The two item ids of each lovers' ring (rings 1 to 15) and the names of rings 1 to 10.
    struct SRingItems {
        int32_t items[2];
        const char* name;
    };
    static const SRingItems kLoverRingItemTable[kRings];
    // The ring number of a lovers' ring item; 0 for another item.
    static uint8_t RingOfItem(int32_t itemId);

    // A question's text with a name, cut to 259 bytes on a whole character.
    static std::string QuestionText(const char* format, const std::string& name);

    CMerryDlg();
    ~CMerryDlg() override;

    void ShowContents() override;
    void HideContents() override;
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;
    // Leaves for the hall's exit (code 13).
    void Close() override;

    void OnApplyAck(CMsg& msg);      // 6501
    void OnBreakUpAck(CMsg& msg);    // 6503
    void OnChangeRingAck(CMsg& msg); // 6507
    void OnLoversNotice(CMsg& msg);  // 6513

    void OnScreenButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBack(int code, Ctl2D::ICtlInput* sender, int value);
    void OnQuit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRingBtn(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNewRingBtn(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRingListSelect(Ctl2D::ICtlInput* list, int index);
    void OnNewRingListSelect(Ctl2D::ICtlInput* list, int index);
    void OnConfirmSend(int answer);
    void OnConfirmChangeRing(int answer);

    // What the tests read.
    int GetPendingScreen() const { return m_pendingScreen; }
    uint8_t GetChosenRing() const { return m_chosenRing; }
    int GetRingEntryCount() const { return m_ringEntries; }
    const std::string& GetRingEntryName(int i) const { return m_ringEntryNames[i]; }
    const CMsg& GetHeldRequest() const { return m_held; }
    CWeddingHallParts& Parts() { return m_parts; }

private:
    void ShowScreen(int screen);
    void FillRingEntries();
    void ChooseRing(int index, const char* label, const char* list);
    void ShowCurrentRingName();
    // A kind-3 question whose OK runs `onOk`.
    void Confirm(const std::string& text, void (CMerryDlg::*onOk)(int));
    uint8_t OwnLoverRing() const;

    CWeddingHallParts m_parts{this};
    int m_pendingScreen = 0;
    uint8_t m_screenChanged = 0;
    uint8_t m_chosenRing = 0;
    int m_ringEntries = 0;
    uint8_t m_ringEntryRings[kRings] = {};
    std::string m_ringEntryNames[kRings];
    std::string m_ringNames[kRings];
    CMsg m_held;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
