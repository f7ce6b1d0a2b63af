/*
 * Runs the options dialog on controls looked up by their layout names. The constructor copies keys
 * and display mode out of the shared CGameOption, Create loads the layout, binds the handlers and
 * shows the current values, and the handlers then change boxes, private copies or the options
 * themselves. OnSave gathers everything into the options and sends them, while Close writes the
 * remembered volumes back. Turning the password check off takes a longer way: the click only asks,
 * and the boxes follow when the answer arrives through OnNetMsg.
 */
#include "dialog/lobby/OptionDlg.h"

#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/password/SecurityPassword.h"
#include "net/Msg.h"
#include "system/WindowWnd.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"

using namespace Ctl2D;

namespace {

// Tabs and pages are matched by index: the tab at place i opens the page at place i, so both lists
// must keep the same order and length. The same holds for kKeyTabs and kKeyPages below.
const char* const kPageTabs[] = {"OptionKeyCheck", "OptionVolumeCheck", "OptionGameCheck", "OptionSPSwitch"};
const char* const kPages[] = {"OptionKeyWindow", "OptionVolumeWindow", "OptionGameWindow", "OptionSPSwitchWindow"};
const char* const kKeyTabs[] = {"FourKeyCheck", "SixKeyCheck", "DrumCheck"};
const char* const kKeyPages[] = {"Win4key", "Win6key", "Windrumkey"};

bool Checked(const char* name) { return lobbydlg::IsChecked(FindDlgCtl(name)); }
void Check(const char* name, bool checked) { lobbydlg::SetChecked(FindDlgCtl(name), checked); }

// A pair of boxes where exactly one is checked: the first when `first`.
void CheckPair(const char* first, const char* second, bool firstChecked)
{
    Check(first, firstChecked);
    Check(second, !firstChecked);
}

CGameOption* Options() { return CGameOption::Get(); }

} // namespace

// A click on a box of the group checks it and unchecks the others; a click on anything else
// changes nothing. Returns the index of the clicked box, -1 for none.
int COptionDlg::CheckInGroup(ICtlInput* sender, const char* const* names, int count)
{
    // The index is found before any box is touched, so that a foreign sender leaves the group as
    // it was. A click on SixKeyCheck in kKeyTabs gives 1, and the second loop then checks that box
    // and unchecks the ones at 0 and 2.
    CCtlBase* clicked = CtlFromInput(sender);
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (clicked && FindDlgCtl(names[i]) == clicked)
            index = i;
    if (index < 0)
        return -1;
    for (int i = 0; i < count; ++i)
        Check(names[i], i == index);
    return index;
}


COptionDlg::COptionDlg() : CLobbyRoomDlgBase(EEffects::Turning)
{
    // Without options the dialog still opens, with zeroed key copies and windowed mode chosen.
    CGameOption* options = Options();
    m_fullScreen = options && options->GetFullScreen() ? 1 : 0;
    if (options) {
        // The copy length is that of the member, so GetKeys8 has to supply 8 bytes, GetKeys6 6 and
        // GetDrumKeys 4.
        std::memcpy(m_keys4, options->GetKeys8(), sizeof m_keys4);
        std::memcpy(m_keys6, options->GetKeys6(), sizeof m_keys6);
        std::memcpy(m_drumKeys, options->GetDrumKeys(), sizeof m_drumKeys);
    }
}

void COptionDlg::Create()
{
    // The package is current only while the layout loads; the controls can be looked up by name
    // only after that, which is why the binding follows.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    BindControls();

    Check("OptionVolumeCheck", true);
    for (const char* tab : {"OptionKeyCheck", "OptionGameCheck", "OptionSPSwitch"})
        Check(tab, false);
    // The dialog opens on the volume page alone: every other page is hidden, whatever the
    // layout shows at first, so that two pages are never drawn over each other.
    for (const char* page : {"OptionKeyWindow", "OptionGameWindow", "OptionSPSwitchWindow"})
        ShowCtl(FindDlgCtl(page), false);
    ShowCtl(FindDlgCtl("OptionVolumeWindow"), true);
    CheckPair("FourKeyCheck", "SixKeyCheck", true);
    Check("DrumCheck", false);
    ShowCtl(FindDlgCtl("Win6key"), false);
    ShowCtl(FindDlgCtl("Windrumkey"), false);
    for (const char* name : {"close", "exit", "save"})
        if (auto* button = dynamic_cast<CCtlButton*>(FindDlgCtl(name)))
            button->m_clickSoundOn = 0;

    CGameOption* options = Options();
    CheckPair("fullscreen", "window", m_fullScreen != 0);
    if (options) {
        SetSlider("BGVolume", options->GetBgVolume());
        SetSlider("SEVolume", options->GetSeVolume());
        SetSlider("GameMusicVolume", options->GetGameMusicVolume());
        // The volumes for Close are taken from the options and not from the sliders, so a value
        // that SetSlider had to limit is still restored unchanged.
        m_bgVolume = options->GetBgVolume();
        m_seVolume = options->GetSeVolume();
        m_gameVolume = options->GetGameMusicVolume();
    }
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("Transparence")))
        bar->SetPageSize(10); // the slider snaps to its page size
    // Comes after the page size is set, because this call also places the Transparence slider.
    InitSwitches();
    // No lane box starts checked, so a key press changes no binding until the player picks a lane.
    for (const char* name : {"k4-1", "k4-2", "k4-3", "k4-4", "k42-1", "k42-2", "k42-3", "k42-4", "k6-1", "k6-2", "k6-3",
                             "k6-4", "k6-5", "k6-6", "Drumk-1", "Drumk-2"})
        Check(name, false);
    for (const char* prefix : {"PressLabel4-", "PressLabel42-"})
        for (int lane = 1; lane <= 4; ++lane)
            ShowCtl(FindDlgCtl((prefix + std::to_string(lane)).c_str()), false);
    for (int lane = 1; lane <= 6; ++lane)
        ShowCtl(FindDlgCtl(("PressLabel6-" + std::to_string(lane)).c_str()), false);
    RefreshKeyLabels();
    ShowPasswordSwitch(CSecurityPassword::Instance()->m_required != 0);
}

// Needs the loaded layout. Several controls share one handler, which tells them apart by the
// sender.
void COptionDlg::BindControls()
{
    for (const char* tab : kPageTabs)
        BindClick(tab, MakeDelegate(this, &COptionDlg::OnPageCheck));
    for (const char* tab : kKeyTabs)
        BindClick(tab, MakeDelegate(this, &COptionDlg::OnKeyPageCheck));
    BindClick("close", MakeDelegate(this, &COptionDlg::OnClose));
    BindClick("exit", MakeDelegate(this, &COptionDlg::OnClose));
    BindClick("save", MakeDelegate(this, &COptionDlg::OnSave));
    BindClick("defaultoption", MakeDelegate(this, &COptionDlg::OnDefault));
    for (const char* name : {"fullscreen", "window"})
        BindClick(name, MakeDelegate(this, &COptionDlg::OnDisplayModeCheck));
    for (const char* name : {"screenlight_open", "screenlight_close"})
        BindClick(name, MakeDelegate(this, &COptionDlg::OnScreenLightCheck));
    for (const char* name : {"notespadpos_left", "notespadpos_centert"})
        BindClick(name, MakeDelegate(this, &COptionDlg::OnNotePadPosCheck));
    BindClick("effect_player", MakeDelegate(this, &COptionDlg::OnPlayerEffectCheck));
    BindClick("effect_sence", MakeDelegate(this, &COptionDlg::OnSceneEffectCheck));
    for (const char* name : {"view_fixation", "view_default"})
        BindClick(name, MakeDelegate(this, &COptionDlg::OnViewCheck));
    for (const char* name : {"call_open", "call_close"})
        BindClick(name, MakeDelegate(this, &COptionDlg::OnCallCheck));
    // The handlers are kept as member pointers so that one loop can bind them; a slider missing
    // from the layout is skipped.
    const struct {
        const char* name;
        void (COptionDlg::*handler)(CCtlScrollBar*, int);
    } sliders[] = {{"BGVolume", &COptionDlg::OnBgVolume},
                   {"SEVolume", &COptionDlg::OnSeVolume},
                   {"GameMusicVolume", &COptionDlg::OnGameMusicVolume}};
    for (const auto& slider : sliders)
        if (auto* bar = dynamic_cast<CCtlScrollBar*>(FindDlgCtl(slider.name)))
            bar->m_scrollHandlers.Add(MakeDelegate(this, slider.handler));
    // Both rows of four lanes, k4 and k42, go to one handler; together they match the 8 entries of
    // m_keys4.
    for (const char* name : {"k4-1", "k4-2", "k4-3", "k4-4", "k42-1", "k42-2", "k42-3", "k42-4"})
        BindClick(name, MakeDelegate(this, &COptionDlg::OnFourLaneCheck));
    for (const char* name : {"k6-1", "k6-2", "k6-3", "k6-4", "k6-5", "k6-6"})
        BindClick(name, MakeDelegate(this, &COptionDlg::OnSixLaneCheck));
    for (const char* name : {"Drumk-1", "Drumk-2"})
        BindClick(name, MakeDelegate(this, &COptionDlg::OnDrumLaneCheck));
    // Keys reach the first label of each layout while its page is shown.
    if (CCtlBase* label = FindDlgCtl("Label4-1")) {
        label->AddHandler(kOnKeyDown, MakeDelegate(this, &COptionDlg::OnFourKeyDown));
        label->AddHandler(kOnKeyUp, MakeDelegate(this, &COptionDlg::OnFourKeyUp));
    }
    if (CCtlBase* label = FindDlgCtl("Label6-1")) {
        label->AddHandler(kOnKeyDown, MakeDelegate(this, &COptionDlg::OnSixKeyDown));
        label->AddHandler(kOnKeyUp, MakeDelegate(this, &COptionDlg::OnSixKeyUp));
    }
    if (CCtlBase* label = FindDlgCtl("Labeldrum4-1"))
        label->AddHandler(kOnKeyDown, MakeDelegate(this, &COptionDlg::OnDrumKeyDown));
    for (const char* name : {"SPon", "SPoff"})
        BindClick(name, MakeDelegate(this, &COptionDlg::OnPasswordSwitch));
}

// The switches that Create and Default both set from the options (the display pair apart).
void COptionDlg::InitSwitches()
{
    // Without options the boxes keep the state they already have.
    CGameOption* options = Options();
    if (!options)
        return;
    CheckPair("screenlight_open", "screenlight_close", options->GetGlow());
    // Position 0 checks the left box, and every other value checks the centre one.
    CheckPair("notespadpos_left", "notespadpos_centert", options->GetNotePadPos() == 0);
    Check("effect_player", options->GetPlayerEffect());
    Check("effect_sence", options->GetSceneEffect());
    CheckPair("view_fixation", "view_default", options->GetFixedView());
    CheckPair("call_open", "call_close", options->GetCallOpen());
    SetSlider("Transparence", options->GetTransparence());
}

// Limits the position to the slider's own range before setting it: with a range of 0 to 100, 120
// becomes 100 and -5 becomes 0.
void COptionDlg::SetSlider(const char* name, int position)
{
    auto* bar = dynamic_cast<CCtlScrollBar*>(FindDlgCtl(name));
    if (!bar)
        return;
    if (position < bar->GetMin())
        position = bar->GetMin();
    if (position > bar->GetMax())
        position = bar->GetMax();
    bar->SetPos(position);
}

// A result of 0 can also mean that the layout has no such slider.
int COptionDlg::SliderPos(const char* name) const
{
    auto* bar = dynamic_cast<CCtlScrollBar*>(FindDlgCtl(name));
    return bar ? bar->GetPos() : 0;
}

// Only the password check's answer matters here; a null message and other ids are ignored.
void COptionDlg::OnNetMsg(CMsg* msg)
{
    if (msg && msg->GetID() == CSecurityPassword::kMsgCheckAck)
        OnSwitchAnswer(msg);
}

void COptionDlg::OnPageCheck(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = CtlFromInput(sender);
    CSecurityPassword* password = CSecurityPassword::Instance();
    // Without a security password there is nothing to switch, so the tab loses its check again,
    // the hint to create one is shown, and the page that was open stays open.
    if (clicked && clicked == FindDlgCtl("OptionSPSwitch") && !password->m_hasPassword) {
        Check("OptionSPSwitch", false);
        password->ShowCreateHint();
        return;
    }
    // Unlike CheckInGroup this has no early return: a sender that is none of the tabs would hide
    // all four pages, so the handler belongs on the tabs alone.
    for (int i = 0; i < 4; ++i) {
        const bool chosen = clicked && FindDlgCtl(kPageTabs[i]) == clicked;
        Check(kPageTabs[i], chosen);
        ShowCtl(FindDlgCtl(kPages[i]), chosen);
    }
}

void COptionDlg::OnKeyPageCheck(int, ICtlInput* sender, int)
{
    // The index returned for the tab also picks the page: DrumCheck gives 2 and shows Windrumkey.
    const int page = CheckInGroup(sender, kKeyTabs, 3);
    if (page < 0)
        return;
    for (int i = 0; i < 3; ++i)
        ShowCtl(FindDlgCtl(kKeyPages[i]), i == page);
}

// Only remembers the choice; the window changes its mode in OnSave, so closing without saving
// leaves the display alone.
void COptionDlg::OnDisplayModeCheck(int, ICtlInput* sender, int)
{
    static const char* const pair[] = {"fullscreen", "window"};
    const int index = CheckInGroup(sender, pair, 2);
    if (index >= 0)
        m_fullScreen = index == 0 ? 1 : 0;
}

// This pair, like the note position, view and call pairs below, changes nothing but its boxes. The
// boxes themselves hold the unsaved choice, and OnSave reads it from them.
void COptionDlg::OnScreenLightCheck(int, ICtlInput* sender, int)
{
    static const char* const pair[] = {"screenlight_open", "screenlight_close"};
    CheckInGroup(sender, pair, 2);
}

void COptionDlg::OnNotePadPosCheck(int, ICtlInput* sender, int)
{
    static const char* const pair[] = {"notespadpos_left", "notespadpos_centert"};
    CheckInGroup(sender, pair, 2);
}

void COptionDlg::OnViewCheck(int, ICtlInput* sender, int)
{
    static const char* const pair[] = {"view_fixation", "view_default"};
    CheckInGroup(sender, pair, 2);
}

void COptionDlg::OnCallCheck(int, ICtlInput* sender, int)
{
    static const char* const pair[] = {"call_open", "call_close"};
    CheckInGroup(sender, pair, 2);
}

// Stores the box's state at once, on as well as off. Close does not take it back, since it
// restores only the volumes.
void COptionDlg::OnPlayerEffectCheck(int, ICtlInput*, int)
{
    if (CGameOption* options = Options())
        options->SetPlayerEffect(Checked("effect_player"));
}

void COptionDlg::OnSceneEffectCheck(int, ICtlInput*, int)
{
    if (CGameOption* options = Options())
        options->SetSceneEffect(Checked("effect_sence"));
}

// Volumes are heard while the slider moves; Close takes them back unless Save kept them. A slider
// reports a move on the frame after it (a click on the bar in the frame of the closing Escape):
// once closing, such a report changes nothing.
void COptionDlg::OnBgVolume(CCtlScrollBar*, int position)
{
    CGameOption* options = Options();
    // The slider position is narrowed to a byte here and in the two handlers below, so the slider
    // ranges have to stay within 0 to 255.
    if (options && !m_closing)
        options->SetBgVolume(uint8_t(position));
}

void COptionDlg::OnSeVolume(CCtlScrollBar*, int position)
{
    CGameOption* options = Options();
    if (options && !m_closing)
        options->SetSeVolume(uint8_t(position));
}

void COptionDlg::OnGameMusicVolume(CCtlScrollBar*, int position)
{
    CGameOption* options = Options();
    if (options && !m_closing)
        options->SetGameMusicVolume(uint8_t(position));
}

// Stores everything and leaves the dialog open, so it can run several times before Close.
void COptionDlg::OnSave(int, ICtlInput*, int)
{
    CGameOption* options = Options();
    if (!options)
        return;
    options->ApplyKeys(m_keys4);
    options->SetKeys6(m_keys6);
    options->SetDrumKeys(m_drumKeys);
    // The remembered volumes move along with the saved ones, because Close writes them back.
    // Opened at 60 and slid to 80, the music returns to 60 on a plain Close; after a Save the
    // remembered value is 80 and Close keeps it.
    m_bgVolume = uint32_t(SliderPos("BGVolume"));
    m_seVolume = uint32_t(SliderPos("SEVolume"));
    m_gameVolume = uint32_t(SliderPos("GameMusicVolume"));
    options->SetBgVolume(uint8_t(m_bgVolume));
    options->SetSeVolume(uint8_t(m_seVolume));
    options->SetGameMusicVolume(uint8_t(m_gameVolume));
    // Each pair is tested on both sides, so that an option keeps its value when neither box is
    // checked, for example because the layout lacks them.
    if (Checked("screenlight_open"))
        options->SetGlow(true);
    else if (Checked("screenlight_close"))
        options->SetGlow(false);
    if (Checked("notespadpos_left"))
        options->SetNotePadPos(0);
    else if (Checked("notespadpos_centert"))
        options->SetNotePadPos(1);
    // An unchecked effect box was stored by its click.
    if (Checked("effect_player"))
        options->SetPlayerEffect(true);
    if (Checked("effect_sence"))
        options->SetSceneEffect(true);
    if (Checked("view_fixation"))
        options->SetFixedView(true);
    else if (Checked("view_default"))
        options->SetFixedView(false);
    if (Checked("call_open"))
        options->SetCallOpen(true);
    else if (Checked("call_close"))
        options->SetCallOpen(false);
    options->SetTransparence(uint8_t(SliderPos("Transparence")));
    // The mode is switched only when the choice differs from the current option, so an ordinary
    // Save does not touch the window. The flag is raised even without a window and stays up until
    // its reader clears it.
    if ((m_fullScreen != 0) != options->GetFullScreen()) {
        if (CWindowWnd* window = CWindowWnd::Get())
            window->SetFullScreen(m_fullScreen != 0);
        m_displayChanged = 1;
    }
    // Comes last, so that the record sent holds every value set above.
    options->SaveToServer();
}

void COptionDlg::OnDefault(int, ICtlInput*, int)
{
    CGameOption* options = Options();
    if (!options)
        return;
    // The reset acts on the shared options at once. The key copies are then read again, since a
    // later Save would otherwise write the old bindings over the defaults. The remembered volumes
    // are left alone, so Close without a Save still brings those back.
    options->ResetToDefaults();
    std::memcpy(m_keys4, options->GetKeys8(), sizeof m_keys4);
    std::memcpy(m_keys6, options->GetKeys6(), sizeof m_keys6);
    std::memcpy(m_drumKeys, options->GetDrumKeys(), sizeof m_drumKeys);
    RefreshKeyLabels();
    // The sliders show the defaults; the sound keeps playing at its volumes until Save.
    SetSlider("BGVolume", options->GetBgVolume());
    SetSlider("SEVolume", options->GetSeVolume());
    SetSlider("GameMusicVolume", options->GetGameMusicVolume());
    options->SetGlow(options->GetGlow());
    InitSwitches();
}

// Writes back the volumes remembered in Create or by the last Save; without options it does
// nothing.
void COptionDlg::RestoreVolumes()
{
    if (CGameOption* options = Options()) {
        options->SetBgVolume(uint8_t(m_bgVolume));
        options->SetSeVolume(uint8_t(m_seVolume));
        options->SetGameMusicVolume(uint8_t(m_gameVolume));
    }
}

void COptionDlg::Close()
{
    // Set before the volumes are restored, so that a slider's late report cannot overwrite them.
    m_closing = 1;
    RestoreVolumes();
    CDlgBase::Close();
}

void COptionDlg::OnClose(int, ICtlInput*, int)
{
    Close();
}

void COptionDlg::ShowPasswordSwitch(bool required)
{
    CheckPair("SPon", "SPoff", required);
}

// Switching on takes effect at once, while switching off waits for the server's answer.
void COptionDlg::OnPasswordSwitch(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = CtlFromInput(sender);
    CSecurityPassword* password = CSecurityPassword::Instance();
    if (clicked && clicked == FindDlgCtl("SPon")) {
        CheckPair("SPon", "SPoff", true);
        // SendSwitch gets no argument, so the new state is put into m_required before the call.
        password->m_required = 1;
        password->SendSwitch();
    } else if (clicked && clicked == FindDlgCtl("SPoff")) {
        // Switching the check off takes the password: SPon stays until the answer.
        Check("SPoff", false);
        // Nothing is changed yet: m_required stays as it is until OnSwitchAnswer handles the
        // reply.
        password->ConfirmSwitchOff();
    }
}

void COptionDlg::OnSwitchAnswer(CMsg* msg)
{
    CSecurityPassword* password = CSecurityPassword::Instance();
    // The answer is applied first, and the boxes are then set from m_required and not from the
    // click, so they show SPon again if the check is still required.
    password->ApplySwitchOff(msg);
    password->SendSwitch();
    ShowPasswordSwitch(password->m_required != 0);
}
