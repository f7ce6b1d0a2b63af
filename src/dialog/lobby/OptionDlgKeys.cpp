// The options dialog's key pages: the key pictures, choosing a lane and capturing its key.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/KeyPictures.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/lobby/OptionDlg.h"
#include "system/files/Package.h"

using namespace Ctl2D;

namespace {

// Entries 0 to 3 and 4 to 7 are two separate sets of four lanes, which OnFourKeyDown captures one
// after the other. The box, label and press-window tables share their index with m_keys4, so an
// entry moved in one table must move in all of them.
const char* const kFourBoxes[] = {"k4-1", "k4-2", "k4-3", "k4-4", "k42-1", "k42-2", "k42-3", "k42-4"};
const char* const kFourLabels[] = {"Label4-1",  "Label4-2",  "Label4-3",  "Label4-4",
                                   "Label42-1", "Label42-2", "Label42-3", "Label42-4"};
const char* const kFourPress[] = {"PressLabel4-1",  "PressLabel4-2",  "PressLabel4-3",  "PressLabel4-4",
                                  "PressLabel42-1", "PressLabel42-2", "PressLabel42-3", "PressLabel42-4"};
const char* const kSixBoxes[] = {"k6-1", "k6-2", "k6-3", "k6-4", "k6-5", "k6-6"};
const char* const kSixLabels[] = {"Label6-1", "Label6-2", "Label6-3", "Label6-4", "Label6-5", "Label6-6"};
const char* const kSixPress[] = {"PressLabel6-1", "PressLabel6-2", "PressLabel6-3",
                                 "PressLabel6-4", "PressLabel6-5", "PressLabel6-6"};
const char* const kDrumBoxes[] = {"Drumk-1", "Drumk-2"};
const char* const kDrumLabels[] = {"Labeldrum4-1", "Labeldrum4-2"};

// The cast gives null when the control is missing or is not a static picture control, and the
// label is then left alone.
void SetLabelPicture(const char* label, const STexRect& picture)
{
    if (auto* control = dynamic_cast<CCtlStatic*>(FindDlgCtl(label)))
        control->SetPicture(picture);
}

// Hides the press window of the first key of the layout equal to the released key.
void HidePressWindow(const uint8_t* keys, const char* const* windows, int count, uint32_t key)
{
    // The layouts store one byte per lane, so the released key is narrowed to a byte before it is
    // compared.
    for (int i = 0; i < count; ++i)
        if (keys[i] == uint8_t(key)) {
            ShowCtl(FindDlgCtl(windows[i]), false);
            return;
        }
}

} // namespace

// Loads the picture for a key code into m_keyPicture, which every call shares, so a caller must
// use it before asking for another key. False means only that the code has no picture name; in
// that case m_keyPicture is not touched.
bool COptionDlg::GetKeyPicture(uint8_t code)
{
    const char* name = KeyPictureName(code);
    if (!name)
        return false;
    // The package is current only around the load. The early return sits above this line so that
    // no path leaves the package selected.
    SetCurrentPackage("Datas\\UI.bin");
    const std::string file = std::string(kKeyPictureFolder) + name + ".png";
    if (CTextureMgr* textures = CTextureMgr::Get())
        m_keyPicture = textures->LoadTextureInfo(file.c_str(), 1, false, false);
    ResetCurrentPackage();
    // A picture file that fails to load is logged but does not refuse the key: the result is still
    // true, and the key can be bound with an empty label.
    if (!m_keyPicture.handle)
        lobbydlg::LogWarning("COptionDlg::GetKeyPicture", "picture " + file + " not found");
    return true;
}

// A stored key without a picture (a layout from the server) shows an empty label rather than the
// picture of the key loaded before it.
void COptionDlg::ShowKey(const char* label, uint8_t code)
{
    SetLabelPicture(label, GetKeyPicture(code) ? m_keyPicture : STexRect{});
}

// Redraws all sixteen labels (eight, two and six) from the stored keys. Each ShowKey call
// overwrites m_keyPicture, so afterwards it holds whatever the last labels loaded.
void COptionDlg::RefreshKeyLabels()
{
    for (int i = 0; i < 8; ++i)
        ShowKey(kFourLabels[i], m_keys4[i]);
    for (int i = 0; i < 2; ++i)
        ShowKey(kDrumLabels[i], m_drumKeys[i]);
    for (int i = 0; i < 6; ++i)
        ShowKey(kSixLabels[i], m_keys6[i]);
}

// Gives the lowest checked index, or -1 when no box in the range is checked. The index is relative
// to the pointer passed in, not to the whole table.
int COptionDlg::FirstChecked(const char* const* names, int count)
{
    for (int i = 0; i < count; ++i)
        if (lobbydlg::IsChecked(FindDlgCtl(names[i])))
            return i;
    return -1;
}

// Binds a key to the first checked lane and moves the check to the next lane, so a player can fill
// a layout by pressing keys in turn. The three arrays must run parallel for count entries. On
// false, no key, label or check has changed.
bool COptionDlg::CaptureKey(const char* const* boxes, const char* const* labels, int count, uint8_t* keys,
                            uint8_t code)
{
    const int lane = FirstChecked(boxes, count);
    // The lane is tested first, so a key pressed with no lane checked loads no picture. The
    // picture loaded here is the one drawn on the label below.
    if (lane < 0 || !GetKeyPicture(code))
        return false;
    keys[lane] = code;
    SetLabelPicture(labels[lane], m_keyPicture);
    lobbydlg::SetChecked(FindDlgCtl(boxes[lane]), false);
    // The check wraps round: with four lanes, lane 3 leads to (3 + 1) % 4 = 0.
    lobbydlg::SetChecked(FindDlgCtl(boxes[(lane + 1) % count]), true);
    return true;
}

void COptionDlg::OnFourLaneCheck(int, ICtlInput* sender, int) { CheckInGroup(sender, kFourBoxes, 8); }
void COptionDlg::OnSixLaneCheck(int, ICtlInput* sender, int) { CheckInGroup(sender, kSixBoxes, 6); }
void COptionDlg::OnDrumLaneCheck(int, ICtlInput* sender, int) { CheckInGroup(sender, kDrumBoxes, 2); }

void COptionDlg::OnFourKeyDown(uint32_t key, uint32_t, ICtlInput*)
{
    const uint8_t code = uint8_t(key);
    // A checked lane whose key has no picture refuses the key outright.
    if (FirstChecked(kFourBoxes, 4) >= 0 && !CaptureKey(kFourBoxes, kFourLabels, 4, m_keys4, code))
        return;
    // Reached when the first set took the key or had no checked lane, so one press can fill a lane
    // in both sets. The offset of 4 keeps the arrays parallel: with k42-2 checked, the lane is 1
    // here and the key lands in m_keys4[5].
    CaptureKey(kFourBoxes + 4, kFourLabels + 4, 4, m_keys4 + 4, code);
}

void COptionDlg::OnSixKeyDown(uint32_t key, uint32_t, ICtlInput*)
{
    CaptureKey(kSixBoxes, kSixLabels, 6, m_keys6, uint8_t(key));
}

void COptionDlg::OnDrumKeyDown(uint32_t key, uint32_t, ICtlInput*)
{
    const uint8_t code = uint8_t(key);
    // Follows the same steps as CaptureKey for two drums, where 1 - drum is the other one.
    for (int drum = 0; drum < 2; ++drum) {
        if (!lobbydlg::IsChecked(FindDlgCtl(kDrumBoxes[drum])) || !GetKeyPicture(code))
            continue;
        m_drumKeys[drum] = code;
        SetLabelPicture(kDrumLabels[drum], m_keyPicture);
        lobbydlg::SetChecked(FindDlgCtl(kDrumBoxes[drum]), false);
        lobbydlg::SetChecked(FindDlgCtl(kDrumBoxes[1 - drum]), true);
        // Leaving at once matters: the other drum's box has just been checked, and a further pass
        // would store the same key there too.
        return;
    }
}

void COptionDlg::OnFourKeyUp(uint32_t key, uint32_t, ICtlInput*) { HidePressWindow(m_keys4, kFourPress, 8, key); }
void COptionDlg::OnSixKeyUp(uint32_t key, uint32_t, ICtlInput*) { HidePressWindow(m_keys6, kSixPress, 6, key); }
