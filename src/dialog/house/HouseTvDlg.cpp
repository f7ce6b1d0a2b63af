/*
 * Shows saved replays and screenshots as two tabs of one paged list, from which an entry can be
 * played, recorded to video, viewed or deleted. Each tab has its own file list and selected index,
 * with -1 for no selection, while the page number, page count and list control are shared. Tab
 * clicks, page turns and deletions refill the rows through FillRecordList, which then runs
 * OnListSelect so that the buttons or the picture match the selected entry. Playing does not start
 * a replay here: it sets a flag, and after the dialog has closed TakeReplayName hands the file
 * name over once.
 */
#include "dialog/house/HouseTvDlg.h"

#include <algorithm>
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "note/chart/SongListMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using housefiles::SReplayHeader;

namespace housetv {

constexpr const char* kTvSource = ".\\dialog\\house\\HouseTvDlg";
// The play style in a header counts only when its tag lies in this range, both ends included. With
// tag 4 or 14 the video button stays enabled whatever the style field holds.
constexpr int kFirstStyleTag = 5, kLastStyleTag = 13;

void SetCheck(CCtlBase* box, bool checked)
{
    if (auto* check = dynamic_cast<CCtl3StateButton*>(box))
        check->SetCheck(checked);
}

// A missing button, or one of another type, reads as unchecked. If both tab buttons are absent,
// neither tab is active and the handlers that ask for the tab do nothing.
bool IsChecked(CCtlBase* box)
{
    auto* check = dynamic_cast<CCtl3StateButton*>(box);
    return check && check->GetCheck();
}

// Rounds up, and gives an empty list one page so that the counter reads 1 / 1. With 10 rows to a
// page, 10 entries make (10 - 1) / 10 + 1 = 1 page and 11 make 2. The zero case has to come first,
// because count - 1 would wrap around in size_t.
int32_t PagesOf(size_t count, int rows)
{
    return count == 0 ? 1 : int32_t((count - 1) / size_t(rows)) + 1;
}

// The format must take six integers in the order year, month, day, hour, minute, second. Text
// longer than the buffer is cut off, not written past its end.
std::string DateText(const char* format, const TvFileEntry& e)
{
    char text[96];
    std::snprintf(text, sizeof text, format, e.year, e.month, e.day, e.hour, e.minute, e.second);
    return text;
}

} // namespace housetv

using namespace housetv;

CHouseTvDlg::CHouseTvDlg()
{
    SetEffects(1, 1, 1);
}

CHouseTvDlg::~CHouseTvDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
    ReleasePhoto();
}

// Puts the century in front of a two-digit year, so a stored 9 shows as 2009. PhotoDateText prints
// the year as it is stored.
std::string CHouseTvDlg::ReplayDateText(const TvFileEntry& entry)
{
    return DateText("20%02d年%02d月%02d日 %d:%d:%d", entry);
}

std::string CHouseTvDlg::PhotoDateText(const TvFileEntry& entry)
{
    return DateText("%02d年%02d月%02d日 %d:%d:%d", entry);
}

void CHouseTvDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    m_close = BindClick("CloseDlg", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    if (auto* button = dynamic_cast<CCtlButton*>(m_close))
        button->m_clickSoundOn = 0;
    m_list = dynamic_cast<CCtlReportList*>(FindDlgCtl("TvList"));
    if (m_list)
        m_list->m_clickHandlers.Add(MakeDelegate(this, &CHouseTvDlg::OnListSelect));
    m_delete = BindClick("Delete", MakeDelegate(this, &CHouseTvDlg::OnDelete));
    m_movie = BindClick("Movie", MakeDelegate(this, &CHouseTvDlg::FillRecordList));
    SetCheck(m_movie, true);
    m_play = BindClick("Play", MakeDelegate(this, &CHouseTvDlg::OnPlay));
    // The list has to be loaded before the play button is set, since the button is enabled only
    // when there is a replay to play.
    LoadReplayList();
    EnableCtl(m_play, !m_replays.empty());
    m_avi = BindClick("Avi", MakeDelegate(this, &CHouseTvDlg::OnRecordVideo));
    ShowCtl(m_avi, true);
    m_winPhoto = FindDlgCtl("WinPhoto");
    ShowCtl(m_winPhoto, false);
    m_photo = BindClick("Photo", MakeDelegate(this, &CHouseTvDlg::FillRecordList));
    SetCheck(m_photo, false);
    m_labelPhoto = FindDlgCtl("LabelPhoto");
    if (m_labelPhoto)
        m_labelPhoto->m_stretch = 1;
    LoadPhotoList();

    // Drops any earlier choice, so that TakeReplayName reports nothing until OnPlay or
    // OnRecordVideo chooses again.
    m_replayChosen = 0;
    m_replaySel = m_replays.empty() ? -1 : 0;
    m_photoSel = m_photos.empty() ? -1 : 0;
    // Every replay is listed at first, not only the first page's.
    for (const TvFileEntry& entry : m_replays)
        InsertRow(ReplayDateText(entry));
    if (m_replaySel != -1) {
        if (m_list)
            m_list->SelectItem(0);
        EnableCtl(m_avi, true);
        // Makes the same check as OnListSelect for the first replay, so that the video button is
        // right before the player has clicked a row.
        SReplayHeader header;
        if (housefiles::ReadTaggedHeader(housefiles::PathIn(housefiles::kReplayFolder, m_replays[0].fileName), &header) &&
            header.tag >= kFirstStyleTag && header.tag <= kLastStyleTag && header.playStyle == 1)
            EnableCtl(m_avi, false);
    }
    m_pageLeft = BindClick("PageLeft", MakeDelegate(this, &CHouseTvDlg::OnPage));
    m_pageRight = BindClick("PageRight", MakeDelegate(this, &CHouseTvDlg::OnPage));
    m_lblPage = dynamic_cast<CCtlLabel*>(FindDlgCtl("lblPage"));
    if (m_lblPage) {
        m_lblPage->SetShadowMode(2);
        m_lblPage->SetShadowColor(kPageShadowColour);
    }
    m_curPage = 1;
    m_pageCount = PagesOf(m_replays.size(), kPageRows);
    WritePageCounter();
    ResetCurrentPackage();
}

void CHouseTvDlg::LoadReplayList() { m_replays = housefiles::LoadReplays(); }

void CHouseTvDlg::LoadPhotoList() { m_photos = housefiles::LoadPhotos(); }

bool CHouseTvDlg::ReplayTab() const { return IsChecked(m_movie); }

bool CHouseTvDlg::PhotoTab() const { return IsChecked(m_photo); }

void CHouseTvDlg::WritePageCounter()
{
    if (m_lblPage)
        SetLabelTextLongF(m_lblPage, "%d / %d", m_curPage, m_pageCount);
}

// The text goes into column 1 and column 0 stays empty. A list with fewer than two columns still
// gets the blank row, so row numbers keep matching the entries.
void CHouseTvDlg::InsertRow(const std::string& text)
{
    if (!m_list)
        return;
    const int32_t row = m_list->InsertItem("", 0);
    if (row < 0 || m_list->GetColumnCount() < 2)
        return;
    m_list->SetItemText(row, 1, text.c_str());
    m_list->SetItemColor(row, 1, kDateColour);
}

void CHouseTvDlg::ShowPage(const std::vector<TvFileEntry>& list, bool replays)
{
    // Clamped at zero before the cast, because a negative int would become a huge size_t. With 10
    // rows to a page, page 3 starts at entry 20 and ends at 29 or at the end of the list.
    const size_t first = size_t(std::max(0, (m_curPage - 1) * kPageRows));
    for (size_t i = first; i < list.size() && i < first + size_t(kPageRows); ++i)
        InsertRow(replays ? ReplayDateText(list[i]) : PhotoDateText(list[i]));
}

// Serves both as the click handler of the two tabs and as the refresh that OnPage and OnDelete
// call with a null sender. A sender decides the tab by itself; without one the code does, because
// both check marks are cleared before the tab is worked out.
void CHouseTvDlg::FillRecordList(int code, ICtlInput* sender, int)
{
    CCtlBase* from = CtlFromInput(sender);
    SetCheck(m_movie, false);
    SetCheck(m_photo, false);
    if (m_list) {
        m_list->DeleteAllItems();
        m_list->UpdateScrollRange();
    }
    const bool replays = from ? from == m_movie : code == kCodeReplayPage;
    const bool photos = from ? from == m_photo : code == kCodePhotoPage;
    if (!replays && !photos)
        return;
    const std::vector<TvFileEntry>& list = replays ? m_replays : m_photos;
    const int32_t selection = replays ? m_replaySel : m_photoSel;
    // The tab must be checked again before OnListSelect runs below, since that method asks the
    // check marks which list the row belongs to.
    SetCheck(replays ? m_movie : m_photo, true);
    // A tab click opens the page that holds the tab's remembered selection: with 10 rows to a
    // page, index 23 gives page 3 and row 3. The refresh codes skip this, as their callers have
    // already set the page and the counter.
    if (code != (replays ? kCodeReplayPage : kCodePhotoPage)) {
        m_curPage = selection < 0 ? 1 : selection / kPageRows + 1;
        m_pageCount = PagesOf(list.size(), kPageRows);
        WritePageCounter();
    }
    ShowPage(list, replays);
    if (selection != -1 && m_list) {
        m_list->SelectItem(selection % kPageRows);
        OnListSelect(m_list, selection % kPageRows);
    }
    if (replays) {
        if (!m_replays.empty())
            EnableCtl(m_play, true);
        ShowCtl(m_play, true);
        ShowCtl(m_winPhoto, false);
        return;
    }
    // OnDelete hides the picture when the last screenshot goes, so it is shown again here once
    // there is something selected.
    if (selection != -1)
        ShowCtl(m_labelPhoto, true);
    EnableCtl(m_play, false);
    ShowCtl(m_play, true);
    ShowCtl(m_winPhoto, true);
    EnableCtl(m_avi, false);
}

// Ignores its arguments and reads the row from the list control, so a caller must select the row
// first. The row counts from the top of the current page, and the page offset turns it into an
// index into the whole list.
void CHouseTvDlg::OnListSelect(ICtlInput*, int)
{
    const int32_t row = m_list ? m_list->GetCurSel() : -1;
    if (row < 0)
        return;
    const int32_t index = row + (m_curPage - 1) * kPageRows;
    if (ReplayTab()) {
        if (index >= int32_t(m_replays.size()))
            return;
        m_replaySel = index;
        // Enabled first and taken back only when the header says so; a replay whose header cannot
        // be read therefore keeps the button enabled.
        EnableCtl(m_avi, true);
        SReplayHeader header;
        if (!housefiles::ReadTaggedHeader(housefiles::PathIn(housefiles::kReplayFolder, m_replays[size_t(index)].fileName),
                                          &header))
            return;
        // A VZ replay cannot be recorded to video.
        if (header.tag >= kFirstStyleTag && header.tag <= kLastStyleTag && header.playStyle == 1)
            EnableCtl(m_avi, false);
        return;
    }
    if (!PhotoTab() || index >= int32_t(m_photos.size()))
        return;
    m_photoSel = index;
    ShowPhoto(m_photos[size_t(index)]);
}

// The old texture is released before the new one is loaded, so at most one screenshot is held. The
// control is given the new picture even when it is empty, so that it is not left with the released
// one.
void CHouseTvDlg::ShowPhoto(const TvFileEntry& entry)
{
    ResetCurrentPackage();
    ReleasePhoto();
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        const std::string path = std::string(housefiles::kPhotoFolder) + "\\" + entry.fileName;
        m_photoPic = textures->LoadTextureInfo(path.c_str(), 1, true, false);
    }
    if (auto* picture = dynamic_cast<CCtlStatic*>(m_labelPhoto))
        picture->SetPicture(m_photoPic);
}

void CHouseTvDlg::ReleasePhoto()
{
    if (m_photoPic.handle)
        if (CTextureMgr* textures = CTextureMgr::Get())
            textures->ReleaseTexture(m_photoPic.handle);
    m_photoPic = {};
}

// Looks the song up in the list that belongs to the play style. Without a song manager, or with a
// style other than 0, 1 or 2, the song counts as offered and the replay is let through.
bool CHouseTvDlg::SongOffered(uint32_t songId, uint8_t playStyle)
{
    CSongListMgr* songs = CSongListMgr::Get();
    if (!songs)
        return true;
    const int id = int(songId);
    switch (playStyle) {
    case 0: return CSongListMgr::FindSongById(id, songs->m_available[CSongListMgr::MODE_NORMAL]) != nullptr;
    case 1: return CSongListMgr::FindEntryById(id, songs->m_matchAvailable) != nullptr;
    case 2: return CSongListMgr::FindSongById(id, songs->m_available[CSongListMgr::MODE_PLIMO]) != nullptr;
    default: return true;
    }
}

void CHouseTvDlg::Notice(const char* text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(text);
    }
}

void CHouseTvDlg::OnPlay(int, ICtlInput*, int)
{
    if (!ReplayTab() || m_replaySel < 0 || m_replaySel >= int32_t(m_replays.size()))
        return;
    const std::string& name = m_replays[size_t(m_replaySel)].fileName;
    if (CGameOption* options = CGameOption::Get())
        options->SetReplayFileName(name.c_str());
    // Set before the header is read, so that an unreadable file is still handed over by
    // TakeReplayName. The refusals below clear it again.
    m_replayChosen = 1;
    SReplayHeader header;
    if (!housefiles::ReadTaggedHeader(housefiles::PathIn(housefiles::kReplayFolder, name), &header)) {
        // The replay state reports a file it cannot read.
        Close();
        return;
    }
    // PK and family games of the note game, free, synchronised 8 and pet games of VZ.
    if (header.mode == 1 || header.mode == 3 || header.mode == 7) {
        Notice(kModeRefused);
        m_replayChosen = 0;
        return;
    }
    // Unlike a refused mode, which leaves the dialog open for another choice, this closes it, with
    // the flag cleared so that no replay is handed over.
    if (!SongOffered(header.songId, header.playStyle)) {
        m_replayChosen = 0;
        Notice(kSongWithdrawn);
    }
    Close();
}

void CHouseTvDlg::OnRecordVideo(int, ICtlInput*, int)
{
    if (!ReplayTab() || m_replaySel < 0 || m_replaySel >= int32_t(m_replays.size()))
        return;
    const std::string& name = m_replays[size_t(m_replaySel)].fileName;
    CGameOption* options = CGameOption::Get();
    if (options)
        options->SetReplayFileName(name.c_str());
    SReplayHeader header;
    CSongListMgr* songs = CSongListMgr::Get();
    // Only a readable header whose song is absent from the normal list refuses the recording. The
    // order of the tests matters: the song id is used only after the header was read and the
    // manager is known to exist.
    const bool found = !housefiles::ReadTaggedHeader(housefiles::PathIn(housefiles::kReplayFolder, name), &header) ||
                       !songs ||
                       CSongListMgr::FindSongById(int(header.songId), songs->m_available[CSongListMgr::MODE_NORMAL]);
    if (!found) {
        Notice(kSongWithdrawn);
        return;
    }
    m_replayChosen = 1;
    Close();
    if (options)
        options->SetRecordVideo(true);
}

void CHouseTvDlg::OnDelete(int, ICtlInput*, int)
{
    const int32_t row = m_list ? m_list->GetCurSel() : -1;
    if (row < 0)
        return;
    const bool replays = ReplayTab();
    if (!replays && !PhotoTab())
        return;
    std::vector<TvFileEntry>& list = replays ? m_replays : m_photos;
    // A reference, so the correction further down changes the selection of the tab itself.
    int32_t& selection = replays ? m_replaySel : m_photoSel;
    if (selection < 0 || selection >= int32_t(list.size()))
        return;
    const char* folder = replays ? housefiles::kReplayFolder : housefiles::kPhotoFolder;
    // A failed deletion is only logged, and the entry leaves the list either way. The erase comes
    // afterwards because the name passed here is read from that entry.
    if (!housefiles::DeleteListed(folder, list, list[size_t(selection)].fileName))
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kTvSource, __LINE__, "CHouseTvDlg::OnDelete", "the file could not be deleted");
    list.erase(list.begin() + selection);
    if (m_list) {
        m_list->DeleteRow(row);
        m_list->UpdateScrollRange();
    }
    m_pageCount = PagesOf(list.size(), kPageRows);
    // Deleting the only entry of the last page moves back a page: with 10 rows to a page, going
    // from 11 entries to 10 turns page 2 of 2 into page 1 of 1.
    if (m_curPage > m_pageCount)
        m_curPage = m_pageCount;
    WritePageCounter();
    // Deleting the last entry selects the one before it, and emptying the list gives 0 - 1 = -1,
    // the mark for no selection.
    if (selection > int32_t(list.size()) - 1)
        selection = int32_t(list.size()) - 1;
    if (!replays && list.empty()) {
        // The picture of the deleted screenshot goes with it.
        ReleasePhoto();
        if (auto* picture = dynamic_cast<CCtlStatic*>(m_labelPhoto))
            picture->SetPicture(m_photoPic);
        ShowCtl(m_labelPhoto, false);
        return;
    }
    if (selection != -1)
        FillRecordList(replays ? kCodeReplayPage : kCodePhotoPage, nullptr, 0);
}

// At the first or last page the number stays put, but the selection still moves to the top row. It
// has to be set before the refill, which selects and opens that entry.
void CHouseTvDlg::OnPage(int, ICtlInput* sender, int)
{
    CCtlBase* from = CtlFromInput(sender);
    if (from == m_pageRight && m_curPage < m_pageCount)
        ++m_curPage;
    else if (from == m_pageLeft && m_curPage > 1)
        --m_curPage;
    WritePageCounter();
    const int32_t first = (m_curPage - 1) * kPageRows;
    if (ReplayTab()) {
        m_replaySel = m_replays.empty() ? -1 : first;
        FillRecordList(kCodeReplayPage, nullptr, 0);
    } else if (PhotoTab()) {
        m_photoSel = m_photos.empty() ? -1 : first;
        FillRecordList(kCodePhotoPage, nullptr, 0);
    }
}

// Succeeds once for each choice, and only after the dialog has closed, as the flag is cleared on
// the way out. A null fileName still uses up the choice.
bool CHouseTvDlg::TakeReplayName(std::string* fileName)
{
    if (!m_replayChosen || !IsClosed() || m_replaySel < 0 || m_replaySel >= int32_t(m_replays.size()))
        return false;
    m_replayChosen = 0;
    if (fileName)
        *fileName = m_replays[size_t(m_replaySel)].fileName;
    return true;
}
