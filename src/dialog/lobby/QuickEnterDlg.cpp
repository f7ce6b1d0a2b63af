/*
 * Lets the player pick a mode family and a notes mode from two drop-down lists and turns the picks
 * into a few bytes for the owner to read. Two constant tables drive it: a row's position is also
 * the index of its button in the list, and the row holds the values to store. Create loads the
 * layout, binds the handlers and fills both lists; choosing a family refills the notes list and
 * sets its bytes. A notes choice changes the mode and key style only while the category is 0. OK
 * marks the result as confirmed before closing, while the cancel button just closes.
 */
#include "dialog/lobby/QuickEnterDlg.h"

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "system/files/Package.h"

using namespace Ctl2D;

// text, notes rows, category, mode, key style, special mode, notes index (-1 unchanged).
const CQuickEnterDlg::SFamilyRow CQuickEnterDlg::kFamilyRows[kFamilies] = {
    {"任意模式", 1, 5, kAnyMode, -1, -1, 0},
    {"时尚Quorin", 14, 0, kAnyNormalMode, 0, -1, 0},
    {"天舞模式", 2, 3, kSkyDanceRooms, 0, 1, 0},
    {"怪物狩猎", 2, 4, kHuntRooms, -1, 2, 0},
    {"炫彩模式", 2, 5, -1, -1, 4, -1},
};

// The row order is part of the result, because the chosen position is stored as m_notesIndex. Rows
// that carry a key style other than 0 have mode 0.
const CQuickEnterDlg::SNotesRow CQuickEnterDlg::kNotesRows[kNotesModes] = {
    {"任意模式", 254, 0},   {"普通模式", 0, 0},     {"PK模式", 1, 0},       {"情侣模式", 2, 0},
    {"反键模式", 0, 2},     {"SHOW TIME 模式", 4, 0}, {"激战模式", 5, 0},   {"宠舞模式", 6, 0},
    {"星舞模式", 0, 3},     {"激鼓模式", 0, 4},     {"六键模式", 0, 5},     {"家族徽章战", 7, 0},
    {"宝石对战模式", 8, 0}, {"自由模式", 11, 0},
};

namespace {
// Negative table values mean "leave as it was". The tables hold plain ints, so the marker 255 is
// stored as a byte and is not confused with -1.
void SetByte(uint8_t& field, int value)
{
    if (value >= 0)
        field = uint8_t(value);
}

// Shows the first `active` buttons of a combo list and names them. The texts array must hold at
// least that many entries; a control of another type is left alone.
void SetButtonTexts(CCtlBase* control, int active, const char* const* texts)
{
    auto* group = dynamic_cast<CCtlComboButton*>(control);
    if (!group)
        return;
    group->SetActiveCount(active);
    for (int i = 0; i < active; ++i)
        if (CCtlButton* child = group->GetChild(i))
            child->SetText(texts[i]);
}
} // namespace

CQuickEnterDlg::CQuickEnterDlg() : CLobbyRoomDlgBase(EEffects::Turning)
{
}

void CQuickEnterDlg::Create()
{
    // The layout must be loaded before any control is looked up or bound by name.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    // 1.
    m_cancel = BindClick("btn_cancel", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    // 2. The first drop-down opens the notes list, the second the family list.
    m_dropDown1 = BindClick("dragdown_1", MakeDelegate(this, &CQuickEnterDlg::OnNotesDropDown));
    m_dropDown2 = BindClick("dragdown_2", MakeDelegate(this, &CQuickEnterDlg::OnModeDropDown));
    m_modeName = FindDlgCtl("GameModeName");
    m_notesName = FindDlgCtl("NotesModeName");
    // 3.
    m_modeList = FindDlgCtl("gamemode_list");
    if (m_modeList)
        m_modeList->AddHandler(kOnChildClick, MakeDelegate(this, &CQuickEnterDlg::OnModeChosen));
    ShowCtl(m_modeList, false);
    const char* familyTexts[kFamilies];
    for (int i = 0; i < kFamilies; ++i)
        familyTexts[i] = kFamilyRows[i].text;
    SetButtonTexts(m_modeList, kFamilies, familyTexts);
    // 4.
    m_notesList = FindDlgCtl("notesmode_list");
    if (m_notesList)
        m_notesList->AddHandler(kOnChildClick, MakeDelegate(this, &CQuickEnterDlg::OnNotesChosen));
    ShowCtl(m_notesList, false);
    // Family 0 matches the starting state: its single notes row is the "any" text.
    FillNotesList(0);
    // 5.
    m_okButton = BindClick("btn_OK", MakeDelegate(this, &CQuickEnterDlg::OnOK));
    for (CCtlBase* button : {m_cancel, m_okButton})
        if (auto* b = dynamic_cast<CCtlButton*>(button))
            b->m_clickSoundOn = 0;
}

// Expects a family index from 0 to 4, which its callers guarantee. Family 1 offers the full notes
// table; the others offer "any" and, if they have two rows, their own name.
void CQuickEnterDlg::FillNotesList(int family)
{
    if (family == 1) {
        const char* texts[kNotesModes];
        for (int i = 0; i < kNotesModes; ++i)
            texts[i] = kNotesRows[i].text;
        SetButtonTexts(m_notesList, kNotesModes, texts);
        return;
    }
    const char* texts[2] = {"任意模式", kFamilyRows[family].text};
    // The texts array has two entries, so notesRows of every family handled here must stay at 1 or
    // 2.
    SetButtonTexts(m_notesList, kFamilyRows[family].notesRows, texts);
}

// Opening one list closes the other. While the family list is open, OK is disabled;
// OnNotesDropDown does the same to the cancel button for the notes list. Visibility is read after
// the toggle, so it is the new state.
void CQuickEnterDlg::OnModeDropDown(int, ICtlInput*, int)
{
    ToggleCtl(m_modeList);
    ShowCtl(m_notesList, false);
    EnableCtl(m_cancel, true);
    EnableCtl(m_okButton, !(m_modeList && m_modeList->IsVisible()));
}

void CQuickEnterDlg::OnNotesDropDown(int, ICtlInput*, int)
{
    ToggleCtl(m_notesList);
    ShowCtl(m_modeList, false);
    EnableCtl(m_okButton, true);
    EnableCtl(m_cancel, !(m_notesList && m_notesList->IsVisible()));
}

void CQuickEnterDlg::OnModeChosen(ICtlInput*, int index)
{
    if (index < 0 || index >= kFamilies)
        return;
    const SFamilyRow& row = kFamilyRows[index];
    ShowCtl(m_modeList, false);
    popups::SetText(m_modeName, row.text);
    EnableCtl(m_okButton, true);
    // The earlier notes choice belongs to the old family's list, so its text goes back to "any"
    // before the list is refilled.
    popups::SetText(m_notesName, "任意模式");
    FillNotesList(index);
    // Copies the row's bytes, skipping the -1 entries. Index 2 gives category 3, mode 251, key
    // style 0, special mode 1 and notes index 0; index 4 changes only the category to 5 and the
    // special mode to 4.
    SetByte(m_category, row.category);
    SetByte(m_mode, row.mode);
    SetByte(m_keyStyle, row.keyStyle);
    SetByte(m_specialMode, row.specialMode);
    if (row.notesIndex >= 0)
        m_notesIndex = row.notesIndex;
    if (index >= 1)
        ShowCtl(m_dropDown1, true);
}

void CQuickEnterDlg::OnNotesChosen(ICtlInput*, int index)
{
    auto* group = dynamic_cast<CCtlComboButton*>(m_notesList);
    CCtlButton* child = group ? group->GetChild(index) : nullptr;
    if (index < 0 || index >= kNotesModes || !child || child->IsDisabled())
        return;
    ShowCtl(m_notesList, false);
    popups::SetText(m_notesName, child->GetText());
    EnableCtl(m_cancel, true);
    m_notesIndex = index;
    // Only category 0 takes its mode from the notes table: row 4 gives mode 0 with key style 2,
    // row 5 gives mode 4 with key style 0. In the other categories the family's mode stays and
    // only the notes index records the choice.
    if (m_category == 0) {
        m_mode = kNotesRows[index].mode;
        m_keyStyle = kNotesRows[index].keyStyle;
        m_extra = 0;
    }
}

void CQuickEnterDlg::OnOK(int, ICtlInput*, int)
{
    // The flag is set before Close, so that IsConfirmed already holds when the owner reads the
    // closed dialog.
    m_ok = 1;
    Close();
}
