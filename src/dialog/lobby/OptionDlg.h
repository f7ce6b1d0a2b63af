#pragma once
// The options dialog: key bindings of the four-key, six-key and drum layouts, the three
// volumes, the display and effect switches, and the security password's check for this log-in.
// Keys are edited in private copies and written back with everything else by Save, which sends
// the whole option record (2039); volumes and the two effect boxes act at once, and Close puts
// back the volumes remembered at opening or at the last Save.
#include <cstdint>

#include "dialog/lobby/LobbyRoomDlgBase.h"
#include "system/render/TextureMgr.h"

class CMsg;

namespace Ctl2D {
class CCtlBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class COptionDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "OptionDlg\\OptionDlg.xml";

    COptionDlg();

    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    void Close() override;
    // Escape closes as the close button does: the volumes as they were, unsaved edits dropped.
    void OnEscape() override { Close(); }

    // Loads the key's picture as the current key picture; false (and the current one kept) for a
    // key that has none.
    bool GetKeyPicture(uint8_t code);

    // Handlers.
    void OnPageCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnKeyPageCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSave(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDefault(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDisplayModeCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnScreenLightCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNotePadPosCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlayerEffectCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSceneEffectCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnViewCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCallCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBgVolume(Ctl2D::CCtlScrollBar* bar, int position);
    void OnSeVolume(Ctl2D::CCtlScrollBar* bar, int position);
    void OnGameMusicVolume(Ctl2D::CCtlScrollBar* bar, int position);
    void OnFourLaneCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSixLaneCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDrumLaneCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFourKeyDown(uint32_t key, uint32_t data, Ctl2D::ICtlInput* sender);
    void OnFourKeyUp(uint32_t key, uint32_t data, Ctl2D::ICtlInput* sender);
    void OnSixKeyDown(uint32_t key, uint32_t data, Ctl2D::ICtlInput* sender);
    void OnSixKeyUp(uint32_t key, uint32_t data, Ctl2D::ICtlInput* sender);
    void OnDrumKeyDown(uint32_t key, uint32_t data, Ctl2D::ICtlInput* sender);
    void OnPasswordSwitch(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSwitchAnswer(CMsg* msg);

    // What the owning states and the tests read.
    const uint8_t* GetFourKeys() const { return m_keys4; }
    const uint8_t* GetSixKeys() const { return m_keys6; }
    const uint8_t* GetDrumKeys() const { return m_drumKeys; }
    const STexRect& GetCurrentKeyPicture() const { return m_keyPicture; }
    bool GetFullScreenChoice() const { return m_fullScreen != 0; }
    // Set by a Save that switched the display mode; the rooms rebuild what depends on the
    // display once and clear it.
    bool IsDisplayChanged() const { return m_displayChanged != 0; }
    void ClearDisplayChanged() { m_displayChanged = 0; }

private:
    void BindControls();
    void InitSwitches();
    void RefreshKeyLabels();
    void ShowKey(const char* label, uint8_t code);
    // A click on a box of the group checks it and unchecks the others; a click on anything else
    // changes nothing. Returns the index of the clicked box, -1 for none.
    static int CheckInGroup(Ctl2D::ICtlInput* sender, const char* const* names, int count);
    // The first checked box of the group's names, -1 for none.
    static int FirstChecked(const char* const* names, int count);
    // Stores the key in the lane of the first checked box of a group and moves the check to the
    // next box; false when no box is checked or the key has no picture.
    bool CaptureKey(const char* const* boxes, const char* const* labels, int count, uint8_t* keys, uint8_t code);
    void RestoreVolumes();
    void SetSlider(const char* name, int position);
    int SliderPos(const char* name) const;
    void ShowPasswordSwitch(bool required);

    STexRect m_keyPicture{};
    uint32_t m_bgVolume = 0;
    uint32_t m_seVolume = 0;
    uint32_t m_gameVolume = 0;
    uint8_t m_keys4[8] = {};
    uint8_t m_keys6[6] = {};
    uint8_t m_drumKeys[4] = {};
    uint8_t m_fullScreen = 0;
    uint8_t m_displayChanged = 0;
    uint8_t m_closing = 0; // set by Close: the sliders' late reports are not heard
};
