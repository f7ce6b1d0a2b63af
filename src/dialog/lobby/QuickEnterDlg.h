#pragma once
// The quick-enter dialog: the player describes the room to join by a mode family and, for some
// families, a notes mode. It sends nothing; OK sets the OK flag and closes, and the owner then
// copies the chosen bytes and searches its room list.
#include <cstdint>

#include "dialog/lobby/LobbyRoomDlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CQuickEnterDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "StateCommunityHall\\QuickEnter.xml";
    static constexpr int kFamilies = 5, kNotesModes = 14;
    // Markers of the mode byte.
    static constexpr uint8_t kAnyMode = 255, kAnyNormalMode = 254, kSkyDanceRooms = 251, kHuntRooms = 250;

    // One row of the family list: its text, how many notes rows it offers, and the bytes it sets
    // (-1 leaves the byte as it was).
    struct SFamilyRow {
        const char* text;
        int notesRows;
        int category, mode, keyStyle, specialMode, notesIndex;
    };
    // One row of the notes list of the normal family: its text, mode and key style.
    struct SNotesRow {
        const char* text;
        uint8_t mode, keyStyle;
    };
    static const SFamilyRow kFamilyRows[kFamilies];
    static const SNotesRow kNotesRows[kNotesModes];

    CQuickEnterDlg();

    void Create() override;

    // Handlers.
    void OnModeDropDown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNotesDropDown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnModeChosen(Ctl2D::ICtlInput* list, int index);
    void OnNotesChosen(Ctl2D::ICtlInput* list, int index);
    void OnOK(int code, Ctl2D::ICtlInput* sender, int value);

    // What the owner reads after the dialog has closed.
    bool IsConfirmed() const { return m_ok != 0; }
    uint8_t GetCategory() const { return m_category; }
    uint8_t GetMode() const { return m_mode; }
    uint8_t GetKeyStyle() const { return m_keyStyle; }
    uint8_t GetExtra() const { return m_extra; }
    uint8_t GetSpecialMode() const { return m_specialMode; }
    int32_t GetNotesIndex() const { return m_notesIndex; }

private:
    void FillNotesList(int family);

    Ctl2D::CCtlBase* m_cancel = nullptr;
    Ctl2D::CCtlBase* m_okButton = nullptr;
    Ctl2D::CCtlBase* m_dropDown1 = nullptr;
    Ctl2D::CCtlBase* m_dropDown2 = nullptr;
    Ctl2D::CCtlBase* m_modeName = nullptr;
    Ctl2D::CCtlBase* m_notesName = nullptr;
    Ctl2D::CCtlBase* m_modeList = nullptr;
    Ctl2D::CCtlBase* m_notesList = nullptr;
    uint8_t m_category = 0;
    uint8_t m_mode = kAnyMode;
    uint8_t m_keyStyle = 0;
    uint8_t m_extra = 0;
    uint8_t m_specialMode = 0;
    uint8_t m_ok = 0;
    int32_t m_notesIndex = 0;
};
