// The second play style's song selection: tempo bands in place of difficulties, the play
// style's records and modes, the tempo rows of the random tab, and the confirmation that sends
// the mode (4006) and the song (4000) of the play style.
#include "dialog/songsel/MusicSelDlgVZ.h"

#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/songsel/MusicSelTables.h"
#include "dialog/songsel/MusicSelUi.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace musicsel;

namespace {

// A text field of the record, read inside its bytes.
std::string VZField(const SMatchSongRecord& r, size_t at)
{
    // The read stops at the field's 400 bytes, so a text that fills its field with no terminator
    // does not run on into the next one.
    const char* text = reinterpret_cast<const char*>(r.bytes + at);
    return std::string(text, strnlen(text, CMusicSelDlg_VZ::kTextBytes));
}

uint32_t VZLength(const SMatchSongRecord& r)
{
    // Copying the four bytes out avoids reading an integer through a pointer into a raw byte
    // array, where alignment is not guaranteed.
    uint32_t seconds = 0;
    std::memcpy(&seconds, r.bytes + CMusicSelDlg_VZ::kLengthAt, sizeof seconds);
    return seconds;
}

std::string VZFormat(const char* format, int a, int b = 0)
{
    // snprintf cuts anything past 63 characters and still terminates the text, so a long result is
    // shortened rather than overrunning the buffer.
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Tempo as a whole number (a tempo outside the int range shows 0).
int VZTempo(float bpm)
{
    // The range test comes before the cast because converting a float that does not fit an int is
    // undefined; NaN fails both comparisons and also gives 0. The fraction is dropped, so 139.9
    // shows as 139.
    return bpm > -2.0e9f && bpm < 2.0e9f ? int(bpm) : 0;
}
} // namespace

uint8_t CMusicSelDlg_VZ::TempoBand(float bpm)
{
    // Both edges belong to the middle band: 109.9 gives 0, 110 and 140 give 1, 140.5 gives 2. The
    // result indexes the three per-band song lists, so it must stay within 0 to 2.
    if (bpm < 110.0f)
        return 0;
    return bpm <= 140.0f ? 1 : 2;
}

int CMusicSelDlg_VZ::ModeRow(uint8_t mode)
{
    // Bytes 3 and 4 share one row. From there on row and byte differ by one: byte 5 is row 4 and
    // byte 9 is row 8.
    if (mode == 4)
        mode = 3;
    for (int r = 0; r < kModeRows; ++r)
        if (kModes[r].mode == mode)
            return r;
    return -1;
}

CMusicSelDlg_VZ::CMusicSelDlg_VZ()
{
    const CRoomSession* room = CRoomSession::Get();
    const CSongListMgr* songs = CSongListMgr::Get();
    m_currentSong = -1;
    m_difficulty = 0;
    m_row = 0;
    m_pageStart = 0;
    m_tab = 0;
    if (!room)
        return;
    // 255 means that the room has no tempo band chosen, so the dialog opens on the room's song
    // instead; any other value opens the random tab.
    if (room->vzTempoBand != 255) {
        m_tab = kRandomTab;
        return;
    }
    const SMatchSongRecord* song = songs ? CSongListMgr::FindEntryById(room->vzSongId, songs->m_matchAvailable) : nullptr;
    if (!song)
        return;
    // The song is looked up in the list of its own band, because the page and row below count
    // positions in that list. If it is not found there, the defaults set above stay.
    const uint8_t band = TempoBand(song->Tempo());
    const std::vector<SMatchSongRecord*>& list = songs->m_matchByTempo[band];
    const int32_t p = CSongListMgr::IndexOfSong(song, list);
    if (p < 0)
        return;
    // Pages show the list from its end, so the position is counted backwards. An entry with 2 *
    // kRows + 3 songs behind it lands in row 3 of the page that starts at 2 * kRows.
    const int32_t back = int32_t(list.size()) - p - 1;
    m_difficulty = band;
    m_row = back % kRows;
    m_pageStart = back / kRows * kRows;
}

CMusicSelDlg_VZ::~CMusicSelDlg_VZ() = default;

void CMusicSelDlg_VZ::Create()
{
    const CRoomSession* room = CRoomSession::Get();
    // The base builds the layout; what it decides from the normal style's settings is put back.
    const uint8_t band = m_difficulty;
    const int32_t tab = m_tab, row = m_row, pageStart = m_pageStart;
    CMusicSelDlg::Create();
    if (!m_bCreated)
        return;
    CCtlBase* list = m_playModeList;
    m_difficulty = band;
    m_tab = tab;
    m_row = row;
    m_pageStart = pageStart;
    // No song counts as shown until ShowSong sets an id. On the random tab or with an empty list
    // this stays -1, which OnOk checks before it asks for a song.
    m_currentSong = -1;
    for (const char* shown : {"winVZ", "WinMusicSelVZ"})
        ShowCtl(FindDlgCtl(shown), true);
    for (const char* hidden : {"WinMusicSelWyx", "winPLI", "winnormal", "winmoveup"})
        ShowCtl(FindDlgCtl(hidden), false);
    const char* bandNames[3] = {"VZeasy", "VZnormal", "VZhard"};
    for (int b = 0; b < 3; ++b) {
        // The delegate names the base method, but OnDifficulty is virtual and overridden here, so
        // a click ends up in OnBand.
        m_bands[b] = BindClick(bandNames[b], MakeDelegate(static_cast<CMusicSelDlg*>(this), &CMusicSelDlg::OnDifficulty));
        Check(m_bands[b], b == m_difficulty);
    }
    // The mode list: nine rows, raised from where the layout put it.
    if (auto* group = dynamic_cast<CCtlComboButton*>(list)) {
        // The base raised it for its own rows: back to the layout's place first.
        const int baseRows = group->GetCount() < kPlayModeRows ? group->GetCount() : kPlayModeRows;
        // With four base rows the list had been lifted by three row steps, which are added back
        // here. Without this, the base's rise and kModeListRise would add up and the list would
        // sit too high.
        if (baseRows > 1)
            group->m_y += kListRowStep * float(baseRows - 1);
        group->m_y -= kModeListRise;
        const int rows = group->GetCount() < kModeRows ? group->GetCount() : kModeRows;
        for (int r = 0; r < rows; ++r)
            if (CCtlButton* child = group->GetChild(r))
                child->SetText(kModes[r].text);
        group->SetActiveCount(rows);
    }
    // The frames must be loaded before ShowMode runs below, since GetPlayModeFrame picks its
    // picture out of this vector.
    m_playModeFrames = Frames(kModeFrames);
    ShowCtl(FindDlgCtl("lblNotes"), false);
    ShowCtl(FindDlgCtl("lblMusicTime"), true);
    // Tab 2 has no list in VZList, so it cannot be chosen.
    for (int t = 0; t < kTabs; ++t)
        EnableCtl(m_tabs[t], t != 2 && t != 6);
    ShowCtl(m_tabs[6], false);
    CheckTab(m_tab >= 0 && m_tab < kTabs ? m_tab : -1);
    // m_randomBand is later used as a row index, so a missing room, 255 or a value beyond the rows
    // falls back to row 0.
    m_randomBand = room && room->vzTempoBand != 255 && room->vzTempoBand < kRandomRows ? room->vzTempoBand : 0;
    m_vzMode = 0;
    // Inside the dialog the shared row is held as 3, never as 4; OnOk turns it back into 4 when
    // sending. A byte that no row holds leaves mode 0.
    if (room && room->vzMode < 10 && ModeRow(room->vzMode) >= 0)
        m_vzMode = room->vzMode == 4 ? 3 : room->vzMode;
    ShowMode();
    // No special-mode pictures here: the mode button and the formation stay as they are.
    EnableCtl(m_playModeButton, true);
    // FillPage comes first because it sets m_listSize, from which UpdatePageText works out the
    // page count.
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg_VZ::Update()
{
    if (IsScreenReplaced()) {
        LogWarning("CMusicSelDlg_VZ::Update", "another screen took the dialog layer; the song selection closes");
        m_bClosed = 1;
        return;
    }
    // -1 means that no preview is waiting. ShowSong stores the time of each selection, so moving
    // quickly through songs keeps restarting the delay. The unsigned subtraction still gives the
    // elapsed time when the clock wraps around.
    if (m_selectionTime != -1 && Now() - uint32_t(m_selectionTime) > kPreviewDelayMs) {
        m_selectionTime = -1;
        StartPreview();
    }
}

void CMusicSelDlg_VZ::OnNetMsg(CMsg* msg)
{
    if (!msg || IsScreenReplaced())
        return;
    if (msg->GetID() == kMsgFavourites)
        Refresh();
}

void CMusicSelDlg_VZ::Refresh()
{
    // The page and row are kept, but refilling selects the row again, which also restarts the
    // preview delay through ShowSong.
    FillPage(m_difficulty, m_pageStart);
}

const std::vector<SMatchSongRecord*>* CMusicSelDlg_VZ::VZList(int32_t tab) const
{
    const CSongListMgr* songs = CSongListMgr::Get();
    const int band = m_difficulty < 3 ? m_difficulty : 0;
    // The results belong to the dialog and not to the song manager, so this tab is answered before
    // the manager is needed, and the band plays no part in it.
    if (tab == kSearchTab)
        return &m_vzResults;
    if (!songs)
        return nullptr;
    switch (tab) {
    case 0: return &songs->m_matchByTempo[band];
    case 3:
    case 4:
    case 5: return &songs->m_matchTempoFlag[band][tab - 3];
    default: return nullptr;
    }
}

// ---- rows and pages ---------------------------------------------------------------------------

void CMusicSelDlg_VZ::FillPage(uint8_t, int32_t pageStart)
{
    // OK is enabled first because an earlier empty list may have disabled it; ShowSong disables it
    // again if the new list turns out empty too.
    EnableCtl(m_ok, true);
    // The fill functions write just the rows that have an entry, so the old contents must go first
    // or a short last page would keep songs of the previous one.
    ClearRows();
    if (m_tab == kRandomTab) {
        FillRandomTempoRows();
        return;
    }
    const std::vector<SMatchSongRecord*>* list = VZList(m_tab);
    if (!list) {
        m_listSize = 0;
        EnableCtl(m_ok, false);
        return;
    }
    FillVZRows(*list, pageStart);
}

void CMusicSelDlg_VZ::FillVZRows(const std::vector<SMatchSongRecord*>& list, int32_t pageStart)
{
    const int32_t n = int32_t(list.size());
    // The last entry of the list goes into the top row: with 25 songs and pageStart 0, row 0 shows
    // entry 24 and row 1 entry 23. OnSongClick uses the same formula to get back from row to
    // entry, so the two must change together.
    int32_t i = n - pageStart - 1;
    for (int r = 0; r < kRows && i >= 0 && i < n; ++r, --i) {
        const SMatchSongRecord* song = list[size_t(i)];
        // A null entry leaves its row blank instead of closing the gap, which keeps rows and list
        // positions in step.
        if (!song)
            continue;
        Text(m_rowCells[r], " " + VZField(*song, kTitleAt));
        Text(m_rowLevels[r], std::to_string(VZTempo(song->Tempo())));
        const uint32_t length = VZLength(*song);
        // 125 seconds give 02′05″. The remainder keeps a huge length from a bad record within a
        // few digits.
        Text(m_rowTimes[r], VZFormat("%02d′%02d″", int(length / 60 % 100000), int(length % 60)));
        EnableCtl(m_rowCells[r], true);
        // A row shows one mark at most: the first flag that is set wins.
        for (int m = 0; m < 3; ++m)
            if (song->Flag(m)) {
                ShowCtl(m_rowMarks[r][m], true);
                break;
            }
    }
    m_listSize = n;
    // Turning the page keeps the selected row number, so the song now in that row becomes the
    // current one.
    if (m_row >= 0 && m_row < kRows && m_rowCells[m_row])
        OnSongClick(1, m_rowCells[m_row], 0);
}

void CMusicSelDlg_VZ::FillRandomTempoRows()
{
    const CSongListMgr* songs = CSongListMgr::Get();
    for (int r = 0; r < kRandomRows && songs; ++r) {
        // Rows 0 to 4 each need a non-empty tempo list, and row 5, "all", needs any available
        // song. A row with nothing to draw from stays blank and is not marked as filled.
        const bool offered = r < 5 ? !songs->m_matchBands[r].empty() : !songs->m_matchAvailable.empty();
        if (!offered)
            continue;
        Text(m_rowCells[r], std::string(" ") + kRandomTexts[r]);
        EnableCtl(m_rowCells[r], true);
        m_bandRowFilled[r] = true;
    }
    m_listSize = 0;
    if (m_randomBand < kRandomRows && m_rowCells[m_randomBand])
        OnSongClick(1, m_rowCells[m_randomBand], 0);
}

void CMusicSelDlg_VZ::OnSongClick(int, ICtlInput* sender, int)
{
    const int row = RowOf(sender);
    if (row < 0)
        return;
    CheckRow(row);
    // On this tab the click picks a band and leaves m_row alone, so the row of the song lists is
    // still there when the player switches back.
    if (m_tab == kRandomTab) {
        // Only the rows that hold a tempo list are bands.
        if (row < kRandomRows && m_bandRowFilled[row])
            m_randomBand = uint8_t(row);
        return;
    }
    m_row = row;
    const std::vector<SMatchSongRecord*>* list = VZList(m_tab);
    const int32_t n = list ? int32_t(list->size()) : 0;
    // A row past the end of the list falls back to entry 0. With an empty list the call is still
    // needed, because ShowSong is what disables OK.
    if (m_pageStart + row < n)
        ShowSong(n - row - m_pageStart - 1);
    else
        ShowSong(0);
}

void CMusicSelDlg_VZ::ShowSong(int32_t position)
{
    if (m_tab == kRandomTab)
        return;
    const std::vector<SMatchSongRecord*>* list = VZList(m_tab);
    if (!list || list->empty()) {
        EnableCtl(m_ok, false);
        return;
    }
    // A position outside the list or a null entry leaves the previous song on show and
    // m_currentSong unchanged.
    if (position < 0 || position >= int32_t(list->size()) || !(*list)[size_t(position)])
        return;
    const SMatchSongRecord& song = *(*list)[size_t(position)];
    Text(m_producer, VZField(song, kArtistAt));
    Text(m_tempo, std::to_string(VZTempo(song.Tempo())));
    const uint32_t length = VZLength(song);
    char text[64];
    std::snprintf(text, sizeof text, "%02d %s%02d %s", int(length / 60 % 100000), "分", int(length % 60), "秒");
    Text(m_notes, text);
    m_currentSong = song.Id();
    // This only arms the preview; Update starts it from m_previewPath once the delay has passed.
    m_selectionTime = int32_t(Now());
    const std::string file = VZField(song, kFileAt);
    m_previewPath = "VZMusic\\Expr\\" + file + ".ogg";
    ShowPictures(("VZMusic\\Icons\\" + file + ".png").c_str(), ("VZMusic\\Labels\\" + file + ".png").c_str());
    ShowCtl(m_musicName, true);
    ResetDisk();
}

void CMusicSelDlg_VZ::OnTab(int, ICtlInput* sender, int)
{
    CCtlBase* control = CtlFromInput(sender);
    int tab = -1;
    for (int t = 0; t < kTabs; ++t)
        if (control && m_tabs[t] == control)
            tab = t;
    if (tab < 0)
        return;
    // Clicking the open tab sets its check again and keeps the page, instead of jumping back to
    // the first one.
    if (tab == m_tab) {
        Check(m_tabs[tab], true);
        return;
    }
    CheckTab(tab);
    m_tab = tab;
    m_pageStart = 0;
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg_VZ::OnBand(int, ICtlInput* sender, int)
{
    CCtlBase* control = CtlFromInput(sender);
    int band = -1;
    for (int b = 0; b < 3; ++b)
        if (control && m_bands[b] == control)
            band = b;
    if (band < 0)
        return;
    // The band on show keeps its check and its page (a search shows no band: any click counts).
    if (band == m_difficulty && m_tab != kSearchTab) {
        Check(m_bands[band], true);
        return;
    }
    for (int b = 0; b < 3; ++b)
        Check(m_bands[b], b == band);
    m_difficulty = uint8_t(band);
    // Picking a band ends a search: the results span all bands, so the view returns to tab 0,
    // which lists by band. On any other tab the tab stays and shows the new band.
    if (m_tab == kSearchTab) {
        m_tab = 0;
        CheckTab(0);
    }
    m_row = 0;
    m_pageStart = 0;
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg_VZ::OnPrevPage(int, ICtlInput*, int)
{
    const int32_t n = m_listSize;
    m_pageStart -= kRows;
    // Stepping back from the first page wraps to the last. Using n - 1 matters when the songs fill
    // whole pages: 2 * kRows songs give a start of kRows, not an empty third page.
    if (m_pageStart < 0)
        m_pageStart = n > 0 ? (n - 1) / kRows * kRows : 0;
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg_VZ::OnNextPage(int, ICtlInput*, int)
{
    // Past the last page this wraps to the first. On the random tab m_listSize is 0, so the start
    // stays 0.
    m_pageStart = m_pageStart + kRows < m_listSize ? m_pageStart + kRows : 0;
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg_VZ::UpdatePageText()
{
    if (m_tab == kRandomTab) {
        Number(m_currentPage, 1);
        Number(m_totalPage, 1);
        Text(m_pageText, "1/1");
        return;
    }
    if (m_listSize <= 0) {
        Number(m_currentPage, 0);
        Number(m_totalPage, 0);
        Text(m_pageText, "0/0");
        return;
    }
    // kRows songs make one page and kRows + 1 make two.
    const int32_t page = m_pageStart / kRows + 1, total = (m_listSize - 1) / kRows + 1;
    Number(m_currentPage, page);
    Number(m_totalPage, total);
    Text(m_pageText, VZFormat("%d/%d", page, total));
}

// ---- mode -------------------------------------------------------------------------------------

std::vector<STexRect> CMusicSelDlg_VZ::GetPlayModeFrame()
{
    // The frame follows the mode's row (mode 9 is row 8).
    const int row = ModeRow(m_vzMode);
    // If the frame file gave fewer pictures than there are rows, an empty list is returned rather
    // than reading past the end.
    if (row >= 0 && size_t(row) < m_playModeFrames.size())
        return {m_playModeFrames[size_t(row)]};
    return {};
}

void CMusicSelDlg_VZ::ShowMode()
{
    SetFrames(m_playModeLabel, GetPlayModeFrame());
}

void CMusicSelDlg_VZ::LeaveSearchTab()
{
    if (m_tab != kSearchTab)
        return;
    for (int b = 0; b < 3; ++b)
        Check(m_bands[b], b == 0);
    m_difficulty = 0;
    m_tab = 0;
    m_pageStart = 0;
    CheckTab(0);
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg_VZ::OnVZMode(int, ICtlInput* sender, int)
{
    // Either mode control ends a search first, which also puts the dialog back on band 0 and the
    // first page.
    LeaveSearchTab();
    CCtlBase* control = CtlFromInput(sender);
    if (control && control == m_playModeButton) {
        ToggleDropList(m_playModeList);
        return;
    }
    if (control && control == m_playModePrev) {
        // Steps back one mode and wraps from 0 to 9. The byte 4 has no row of its own, so going
        // back from 5 lands on 3.
        m_vzMode = m_vzMode == 0 ? 9 : uint8_t(m_vzMode - 1);
        if (m_vzMode == 4)
            m_vzMode = 3;
        ShowMode();
    }
}

void CMusicSelDlg_VZ::OnVZModePick(ICtlInput* sender, int row)
{
    LeaveSearchTab();
    (void)sender;
    if (row < 0 || row >= kModeRows) {
        LogWarning("CMusicSelDlg_VZ::OnVZModePick", "row " + std::to_string(row) + " has no mode");
        return;
    }
    m_vzMode = kModes[row].mode;
    ShowMode();
    ShowCtl(m_playModeList, false);
    AfterDropListHidden();
}

// ---- search -----------------------------------------------------------------------------------

std::vector<SMatchSongRecord*> CMusicSelDlg_VZ::SearchVZ(const std::string& keyword, const std::vector<SMatchSongRecord*>& list)
{
    std::vector<SMatchSongRecord*> found;
    const std::string key = FoldKeyword(keyword);
    // The field size is passed as the title limit too, so the whole title is searched. An empty
    // key matches every title, so an empty search lists all songs. The order of the list is kept,
    // and the pointers still refer to the caller's records.
    for (SMatchSongRecord* song : list)
        if (song && TitleHolds(reinterpret_cast<const char*>(song->bytes + kTitleAt), kTextBytes, kTextBytes, key))
            found.push_back(song);
    return found;
}

void CMusicSelDlg_VZ::OnSearchEnter(ICtlInput*, int)
{
    for (CCtlBase* band : m_bands)
        Check(band, false);
    // Cleared up front so that a missing song manager leaves an empty result instead of the last
    // search's songs.
    m_vzResults.clear();
    auto* edit = dynamic_cast<CCtlEdit*>(m_searchBox);
    m_vzKeyword = edit ? edit->GetText() : std::string();
    if (const CSongListMgr* songs = CSongListMgr::Get())
        m_vzResults = SearchVZ(m_vzKeyword, songs->m_matchAvailable);
    m_tab = kSearchTab;
    m_row = 0;
    m_pageStart = 0;
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

// ---- confirmation -----------------------------------------------------------------------------

void CMusicSelDlg_VZ::OnOk(int, ICtlInput*, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // The play style is refused when keyboardPlay is 0: the player gets a notice, nothing is sent
    // and the dialog stays open.
    if (room->keyboardPlay == 0) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(1, 0, 0, 0);
            ui->SetNoticeText("该模式不支持跳舞毯");
        }
        return;
    }
    // With special mode 2 the scene is fixed in the room session and no scene message goes out;
    // otherwise the scene chosen in the dialog is sent.
    if (room->specialMode == 2) {
        room->sceneId = kHuntScene;
    } else {
        CMsg scene(kMsgScene);
        scene.Write(int32_t(m_sceneId)).Write(uint8_t(m_randomScene));
        Send(scene, 1);
    }
    // The reverse of the mapping in Create: the dialog's 3 goes out as 4, and every other mode
    // goes out unchanged.
    const uint8_t mode = m_vzMode == 3 ? 4 : m_vzMode;
    CMsg modeMsg(kMsgMode);
    modeMsg.Write(uint8_t(1)).Write(mode).Write(m_keyStyle).Write(m_showTime);
    Send(modeMsg, 1);
    CMsg lookers(kMsgLookers);
    lookers.Write(int32_t(m_lookers));
    Send(lookers, 0);
    // On the random tab the room session picks the song from the chosen band, so no song message
    // is built here.
    if (m_tab == kRandomTab) {
        room->PickRandomSong(m_randomBand);
    } else if (m_currentSong == -1) {
        // Nothing was shown (an empty list): no song is asked for rather than an unusable id.
        LogWarning("CMusicSelDlg_VZ::OnOk", "no song is shown; no song request is sent");
    } else {
        CMsg song(kMsgSongPick);
        song.Write(uint8_t(1)).Write(int32_t(m_currentSong)).Write(uint8_t(0)).Write(uint8_t(255));
        Send(song, 1);
    }
    Close();
}
