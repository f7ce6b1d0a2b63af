// The song selection dialog's rows and pages: filling a page, the random-band rows, the
// detail area of the shown song with its preview, row clicks, the wheel, tabs, paging, the page
// texts and the rows under an open drop list.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftCircumgyrate.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "dialog/songsel/MusicSelTables.h"
#include "dialog/songsel/MusicSelUi.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "sound/MusicHandle.h"
#include "system/files/Package.h"

using namespace Ctl2D;
using namespace musicsel;

namespace {
// Text longer than 63 characters is cut to fit the buffer. A format with one placeholder leaves b
// unused.
std::string Format(const char* format, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}
} // namespace

// Leaves each row disabled with no band written, so the fills that follow enable just the rows
// they write.
void CMusicSelDlg::ClearRows()
{
    for (int r = 0; r < kRows; ++r) {
        Text(m_rowCells[r], "");
        Text(m_rowLevels[r], "");
        Text(m_rowTimes[r], "");
        EnableCtl(m_rowCells[r], false);
        for (CCtlBase* mark : m_rowMarks[r])
            ShowCtl(mark, false);
        m_bandRowFilled[r] = false;
    }
}

// Redraws the page from nothing: OK is enabled and the rows emptied first, then the list's fill
// writes its rows and disables OK again when there is nothing to pick.
void CMusicSelDlg::FillPage(uint8_t difficulty, int32_t pageStart)
{
    EnableCtl(m_ok, true);
    ClearRows();
    // The column picks which level, length and note count of a song is read. Key styles 3 and 4
    // read column 0 whatever the difficulty is.
    int column = difficulty;
    if (m_keyStyle == 3) {
        ShowCtl(m_winMoveUp, true);
        ShowCtl(m_winNormal, false);
        Check(m_moveUpEasy, difficulty == 0);
        Check(m_moveUpNormal, difficulty != 0);
        column = 0;
    } else if (m_keyStyle == 4) {
        ShowCtl(m_winMoveUp, false);
        ShowCtl(m_winNormal, true);
        column = 0;
    } else {
        ShowCtl(m_winMoveUp, false);
        ShowCtl(m_winNormal, true);
        Check(m_easy, difficulty == 0);
        Check(m_normal, difficulty == 1);
        Check(m_hard, difficulty == 2);
    }
    if (m_tab == kRandomTab) {
        FillRandomRows(difficulty);
        return;
    }
    if (const std::vector<SSongRecord*>* list = TabList(m_tab))
        FillRows(*list, pageStart, column);
    else
        EnableCtl(m_ok, false);
}

// Lists run backwards: the last record stands in the top row. With 25 songs and pageStart 0, row 0
// holds index 24 and row 1 index 23.
void CMusicSelDlg::FillRows(const std::vector<SSongRecord*>& list, int32_t pageStart, int column)
{
    const int32_t n = int32_t(list.size());
    if (n == 0) {
        EnableCtl(m_ok, false);
        return;
    }
    // The bounds test in the loop ends a short last page at index 0, and the rows below stay as
    // ClearRows left them.
    int32_t i = n - pageStart - 1;
    for (int r = 0; r < kRows && i >= 0 && i < n; ++r, --i) {
        const SSongRecord& song = *list[size_t(i)];
        Text(m_rowCells[r], " " + Title(song));
        Text(m_rowLevels[r], Format("%02d", Level(song, column)));
        const uint32_t length = Length(song, column);
        Text(m_rowTimes[r], Format("%02d′%02d″", int(length / 60), int(length % 60)));
        EnableCtl(m_rowCells[r], true);
        // A row shows one mark at most: the first of the four that applies wins.
        for (int m = 0; m < 4; ++m)
            if (Mark(song, m)) {
                ShowCtl(m_rowMarks[r][m], true);
                break;
            }
    }
    // The selected row number is kept from page to page, so the details follow the song now in
    // that row. On a page too short to have that row, the earlier details stay.
    if (pageStart + m_row < n)
        ShowSong(n - m_row - pageStart - 1);
}

// Returns the songs a random pick can draw from for the key style, or null without a song list.
// The level argument is changed for key style 3 alone, which is tested at column 0.
const std::vector<SSongRecord*>* CMusicSelDlg::RandomBandList(int& level) const
{
    const CSongListMgr* songs = CSongListMgr::Get();
    const CRoomSession* room = CRoomSession::Get();
    // Index 0 is the keyboard and 1 the dance mat; without a room session the mat's list is used.
    const int device = room && room->keyboardPlay == 1 ? 0 : 1;
    if (!songs)
        return nullptr;
    switch (m_keyStyle) {
    case 3: level = 0; return &songs->m_available[CSongListMgr::MODE_MOVEUP];
    case 4: return &songs->m_available[CSongListMgr::MODE_DRUM];
    case 5: return &songs->m_sixKeyByKind[device];
    default: return &songs->m_availableByKind[device];
    }
}

// Band b goes into row b, so a band without songs leaves a gap instead of moving the later ones
// up. That lets SelectRow take the row number as the band.
void CMusicSelDlg::FillRandomRows(uint8_t difficulty)
{
    int level = difficulty;
    const std::vector<SSongRecord*>* list = RandomBandList(level);
    // A band is offered as soon as one song's level falls into it; without a list no band is.
    auto offered = [&](int band) {
        if (list)
            for (const SSongRecord* song : *list)
                if (LevelInBand(band, Level(*song, level)))
                    return true;
        return false;
    };
    // The flag set here is what ApplyDifficultyRules reads to tell offered rows from empty ones.
    auto write = [&](int row, int band, const char* text) {
        if (!offered(band))
            return;
        Text(m_rowCells[row], std::string(" ") + text);
        EnableCtl(m_rowCells[row], true);
        m_bandRowFilled[row] = true;
    };
    // Harder bands depend on the allowed difficulties: in the seven-band layout, bands 1 and 2
    // need difficulty 1, and bands 3 to 6 need difficulty 2.
    const bool normalAllowed = IsDifficultyAllowed(1), hardAllowed = IsDifficultyAllowed(2);
    const bool normalKeys = m_keyStyle != 3 && m_keyStyle != 4 && m_keyStyle != 5 && m_specialMode != 4;
    if (m_keyStyle == 3) {
        // Move-up knows bands 0 to 5, each row with its own text and test.
        for (int band = 0; band <= 5; ++band)
            write(band, band, kBandTexts[band]);
    } else if (normalKeys && (m_gameMode == 1 || m_gameMode == 7)) {
        write(0, 0, kPairBandTexts[0]);
        if (normalAllowed)
            write(1, 1, kPairBandTexts[1]);
        if (hardAllowed)
            write(2, 2, kPairBandTexts[2]);
    } else {
        write(0, 0, kBandTexts[0]);
        if (normalAllowed)
            for (int band : {1, 2})
                write(band, band, kBandTexts[band]);
        if (hardAllowed)
            for (int band : {3, 4, 5, 6})
                write(band, band, kBandTexts[band]);
    }
    Number(m_currentPage, 1);
    Number(m_totalPage, 1);
    Text(m_pageText, "1/1");
    ShowSong(m_randomBand);
}

void CMusicSelDlg::ShowPictures(const char* icon, const char* label)
{
    // Pictures are looked up in the current package, so it is switched for these two loads and
    // must be reset afterwards, or later loads would look in UI.bin too.
    SetCurrentPackage("Datas\\UI.bin");
    m_iconFrame = LoadPicture(icon);
    m_labelFrame = LoadPicture(label);
    ResetCurrentPackage();
    SetFrames(m_disk, {m_iconFrame});
    SetFrames(m_musicName, {m_labelFrame});
}

// The position is an index into the tab's list, not a row. The no-song state is tested first, so
// callers must clear m_noSong before they show a song.
void CMusicSelDlg::ShowSong(int32_t position)
{
    const SSongFolders folders = SongFolders();
    if (m_noSong) {
        Text(m_producer, "");
        Text(m_notes, "");
        Text(m_tempo, "");
        ShowPictures((std::string(folders.icons) + "none.png").c_str(), (std::string(folders.labels) + "none.png").c_str());
        ResetDisk();
        StopPreview();
        return;
    }
    if (m_tab == kRandomTab) {
        Text(m_producer, "随机");
        Text(m_tempo, "随机");
        Text(m_notes, "随机");
        // In the random tab this holds the position passed in, not a song id; OnOk sends
        // m_randomBand there instead.
        m_currentSong = position;
        ShowPictures("Music\\Icons\\random.png", "Music\\Labels\\random.png");
        ResetDisk();
        StopPreview();
        return;
    }
    const std::vector<SSongRecord*>* list = TabList(m_tab);
    // An index outside the list leaves the whole detail area as it was.
    if (!list || position < 0 || position >= int32_t(list->size()))
        return;
    const SSongRecord& song = *(*list)[size_t(position)];
    const int column = m_keyStyle == 3 || m_keyStyle == 4 ? 0 : m_difficulty;
    Text(m_producer, Producer(song));
    Number(m_tempo, int32_t(song.Tempo()));
    Text(m_notes, Format("%d", NoteCount(song, column)));
    // Nothing plays yet: the time and the path are only stored, and StartPreview later plays the
    // stored path.
    m_selectionTime = int32_t(Now());
    m_previewPath = folders.preview + SongName(song);
    m_currentSong = song.Id();
    ShowPictures((folders.icons + IconName(song)).c_str(), (folders.labels + LabelName(song)).c_str());
    ResetDisk();
}

void CMusicSelDlg::StopPreview()
{
    if (m_preview)
        m_preview->Stop();
}

void CMusicSelDlg::ResetDisk()
{
    if (!m_cirwin)
        return;
    // Starting puts the record at its start angle; stopping keeps it there.
    m_cirwin->Play();
    m_cirwin->Reset();
}

// Stops the old preview before anything else, so a path that is too long ends in silence while the
// disk still turns.
void CMusicSelDlg::StartPreview()
{
    StopPreview();
    // The limit counts GBK characters, not bytes, and a path of exactly kPreviewChars is already
    // too long.
    if (GbkCharCount(m_previewPath) >= kPreviewChars) {
        LogWarning("CMusicSelDlg::Update", "the preview path " + m_previewPath + " is too long; no preview");
    } else if (m_preview) {
        m_preview->PlayStream(m_previewPath.c_str());
    }
    if (m_cirwin) {
        m_cirwin->m_startAngle = 0.0f;
        m_cirwin->m_duration = kDiskTurnMs;
        m_cirwin->SetInterval(m_cirwin->GetInterval());
        m_cirwin->Play();
    }
}

int CMusicSelDlg::RowOf(ICtlInput* sender) const
{
    CCtlBase* control = CtlFromInput(sender);
    // The test for a null control matters: without it, a sender that is no control would match a
    // row whose control is missing.
    for (int r = 0; r < kRows; ++r)
        if (control && m_rowCells[r] == control)
            return r;
    return -1;
}

void CMusicSelDlg::CheckRow(int row)
{
    for (int r = 0; r < kRows; ++r)
        Check(m_rowCells[r], r == row);
}

void CMusicSelDlg::CheckTab(int tab)
{
    for (int t = 0; t < kTabs; ++t)
        Check(m_tabs[t], t == tab);
}

// Takes the first button that is both enabled and checked. If none is, m_difficulty keeps its
// value.
void CMusicSelDlg::DifficultyFromButtons()
{
    CCtlBase* buttons[3] = {m_easy, m_normal, m_hard};
    for (int d = 0; d < 3; ++d)
        if (IsEnabled(buttons[d]) && IsChecked(buttons[d])) {
            m_difficulty = uint8_t(d);
            return;
        }
}

int32_t CMusicSelDlg::ListSize(int32_t tab) const
{
    const std::vector<SSongRecord*>* list = TabList(tab);
    return list ? int32_t(list->size()) : 0;
}

// Shared by left and right clicks. A right click in the random tab passes setBand false, so it
// checks the row without changing the band that OnOk will use.
void CMusicSelDlg::SelectRow(int row, bool setBand)
{
    CheckRow(row);
    if (m_tab == kRandomTab) {
        if (setBand)
            m_randomBand = uint8_t(row);
    } else {
        m_row = row;
    }
    const std::vector<SSongRecord*>* list = m_tab == 0 || m_tab == kRandomTab ? AllList() : TabList(m_tab);
    const int32_t n = list ? int32_t(list->size()) : 0;
    // The same backward count as in FillRows: with 25 songs, pageStart 0 and row 2, the index is
    // 22.
    const int32_t p = n - row - m_pageStart - 1;
    if (m_tab == kRandomTab) {
        m_noSong = 0;
        ShowSong(p);
        return;
    }
    if (n > 0) {
        m_noSong = 0;
        // Clicking the song already shown does nothing, so its selection time does not start
        // again.
        if (p >= 0 && p < n && (*list)[size_t(p)]->Id() != m_currentSong)
            ShowSong(p);
    } else if (m_tab != 0) {
        // An empty tab other than the first switches the detail area to its no-song pictures.
        m_noSong = 1;
        ShowSong(p);
    }
}

void CMusicSelDlg::OnSongClick(int, ICtlInput* sender, int)
{
    const int row = RowOf(sender);
    if (row >= 0)
        SelectRow(row, true);
}

// Selects the row first, then opens the menu for the tab: adding in the song and search tabs,
// deleting in the favourites. Other tabs open no menu.
void CMusicSelDlg::OnSongRightClick(ICtlInput* sender, int)
{
    const int row = RowOf(sender);
    if (row < 0)
        return;
    SelectRow(row, false);
    CCtlBase* menu = nullptr;
    if (m_tab == 0 || (m_tab >= 3 && m_tab <= 6) || m_tab == kSearchTab)
        menu = FindDlgCtl("Pop_Add");
    else if (m_tab == kFavouritesTab)
        menu = FindDlgCtl("Pop_Del");
    if (!menu)
        return;
    menu->MoveToCursor();
    ShowCtl(menu, true);
    EnableCtl(menu, true);
}

// Positive steps move up. The move stays on the page and ends in a simulated click, so it has the
// same effects as one.
void CMusicSelDlg::OnWheel(ICtlInput*, int steps)
{
    int checked = -1;
    for (int r = 0; r < kRows && checked < 0; ++r)
        if (IsChecked(m_rowCells[r]))
            checked = r;
    if (checked < 0)
        return;
    int target = checked - steps;
    if (target < 0 || target >= kRows)
        return;
    // Disabled rows are skipped upwards only. With rows 0 to 4 filled and row 4 checked, one step
    // down aims at 5, falls back to 4 and ends, as 4 is already checked.
    while (target >= 0 && !IsEnabled(m_rowCells[target]))
        --target;
    if (target < 0 || IsChecked(m_rowCells[target]))
        return;
    OnSongClick(1, m_rowCells[target], 0);
}

void CMusicSelDlg::OnTab(int, ICtlInput* sender, int)
{
    CCtlBase* control = CtlFromInput(sender);
    int tab = -1;
    for (int t = 0; t < kTabs; ++t)
        if (control && m_tabs[t] == control)
            tab = t;
    if (tab < 0)
        return;
    CheckTab(tab);
    m_tab = tab;
    // Key style 3 uses the move-up buttons, so the three normal ones say nothing about its
    // difficulty.
    if (m_keyStyle != 3)
        DifficultyFromButtons();
    // Must come before the click, because SelectRow counts the song's index from m_pageStart. In
    // the random tab the click also sets the band to 0.
    m_pageStart = 0;
    if (m_rowCells[0])
        OnSongClick(1, m_rowCells[0], 0);
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg::OnPrevPage(int, ICtlInput*, int)
{
    const int32_t n = m_tab == kRandomTab ? 0 : ListSize(m_tab);
    m_pageStart -= kRows;
    // Paging back from the first page wraps to the last. Using n - 1 keeps a count that is an
    // exact multiple of kRows from opening an empty page.
    if (m_pageStart < 0)
        m_pageStart = n > 0 ? (n - 1) / kRows * kRows : 0;
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg::OnNextPage(int, ICtlInput*, int)
{
    const int32_t n = m_tab == kRandomTab ? 0 : ListSize(m_tab);
    // Wraps to the first page when no song follows. The random tab counts as 0 songs, so it stays
    // on its single page.
    m_pageStart = m_pageStart + kRows < n ? m_pageStart + kRows : 0;
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg::UpdatePageText()
{
    const int32_t page = m_pageStart / kRows + 1;
    Number(m_currentPage, page);
    if (m_tab == kSearchTab) {
        const int32_t n = int32_t(m_results.size());
        const int32_t total = n > 0 ? (n - 1) / kRows + 1 : 0;
        Number(m_totalPage, total);
        Text(m_pageText, Format("%d/%d", page, total));
        return;
    }
    if (m_tab == kRandomTab) {
        Number(m_currentPage, 1);
        Number(m_totalPage, 1);
        Text(m_pageText, "1/1");
        return;
    }
    const std::vector<SSongRecord*>* all = AllList();
    if (!all || all->empty()) {
        Number(m_currentPage, 0);
        Number(m_totalPage, 0);
        Text(m_pageText, "0/0");
        return;
    }
    // For an empty tab, -1 / kRows truncates to 0, so the text is 1/1; 0/0 appears only when the
    // full list is missing or empty.
    const int32_t total = (ListSize(m_tab) - 1) / kRows + 1;
    Number(m_totalPage, total);
    Text(m_pageText, Format("%d/%d", page, total));
}

void CMusicSelDlg::DisableRows()
{
    // A second list opened over the first keeps the first one's count.
    if (m_disabledRows > 0)
        return;
    // Song rows are filled from the top without gaps, so there a count of the leading enabled rows
    // is enough for EnableRows to restore them.
    for (int r = 0; r < kRows && IsEnabled(m_rowCells[r]); ++r) {
        EnableCtl(m_rowCells[r], false);
        ++m_disabledRows;
    }
}

void CMusicSelDlg::EnableRows()
{
    for (int r = 0; r < m_disabledRows && r < kRows; ++r)
        EnableCtl(m_rowCells[r], true);
    m_disabledRows = 0;
}

void CMusicSelDlg::ToggleDropList(CCtlBase* list)
{
    if (!list)
        return;
    if (!list->IsVisible()) {
        ShowCtl(list, true);
        DisableRows();
        return;
    }
    ShowCtl(list, false);
    AfterDropListHidden();
}

// The rows come back only when all three drop lists are hidden, since any one still open lies over
// them.
void CMusicSelDlg::AfterDropListHidden()
{
    if (!IsShown(m_playModeList) && !IsShown(m_formationList) && !IsShown(m_lookerList))
        EnableRows();
}
