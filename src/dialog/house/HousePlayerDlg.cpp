/*
 * Shows the song lists of the house's music player in five tabs and plays one song at a time.
 * m_tab and the page state of each tab decide what FillPage draws; m_playing and m_playingIndex
 * decide which row offers stop instead of play. Four lists come from the song manager, while the
 * favourites arrive in a server message and are kept as ids. A song starts either from OnPlay,
 * straight from its file, or from OnSongKeyAck, with the key data of a message. Both pause the
 * background music, which resumes on a stop or when the dialog is destroyed.
 */
#include "dialog/house/HousePlayerDlg.h"

#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/BodyReader.h"
#include "dialog/DlgControls.h"
#include "dialog/songsel/MusicSelUi.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "platform/TextCodec.h"
#include "sound/MusicHandle.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace houseplayer {

constexpr const char* kPlayerSource = ".\\dialog\\house\\HousePlayerDlg";
const char* const kTabNames[CHousePlayerDlg::TAB_COUNT] = {"AllMusic", "RecentMusic", "FavoriteMusic", "HotMusic",
                                                           "RecommendMusic"};
const char* const kMarkNames[3] = {"new%d", "hot%d", "recommend%d"};

// Without a log manager the warning is dropped.
void LogWarning(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kPlayerSource, 0, function, text.c_str());
}

// Builds a control name from a pattern and a row number counted from 1, as "music%d" with 2 gives
// music2.
CCtlBase* RowCtl(const char* format, int row)
{
    char name[32];
    std::snprintf(name, sizeof name, format, row);
    return FindDlgCtl(name);
}

void CheckTab(CCtlBase* box, bool checked)
{
    if (auto* check = dynamic_cast<CCtl3StateButton*>(box))
        check->SetCheck(checked);
}

CCtlLabel* Label(CCtlBase* control) { return dynamic_cast<CCtlLabel*>(control); }

void SetNumber(CCtlBase* control, int32_t value)
{
    if (auto* number = dynamic_cast<CCtlNumLabel*>(control))
        number->SetSignedNumber(value);
}

void ShowAndEnable(CCtlBase* control, bool on)
{
    ShowCtl(control, on);
    EnableCtl(control, on);
}

// Finds the row by comparing pointers. The test of clicked is needed because a row whose control
// is missing holds null, and a null sender would otherwise match it.
int RowOf(CCtlBase* const (&buttons)[CHousePlayerDlg::kRows], CCtlBase* clicked)
{
    for (int r = 0; r < CHousePlayerDlg::kRows; ++r)
        if (clicked && buttons[r] == clicked)
            return r;
    return -1;
}

void PauseBackgroundMusic(bool pause)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PauseMusic(pause);
}

} // namespace houseplayer

using namespace houseplayer;

CHousePlayerDlg::CHousePlayerDlg() : m_music(std::make_unique<CMusicHandle>())
{
    SetEffects(1, 1, 1);
}

CHousePlayerDlg::~CHousePlayerDlg()
{
    // The background music resumes here too, since the dialog can go away while a song is still
    // playing.
    PauseBackgroundMusic(false);
    if (IsCreated())
        ReleaseOwnDialogLayer();
    m_music.reset();
    // The row textures belong to this object. They are released after the layer that shows them,
    // and only where a handle is held.
    for (STexRect& picture : m_rowPics)
        if (picture.handle)
            if (CTextureMgr* textures = CTextureMgr::Get())
                textures->ReleaseTexture(picture.handle);
}

// Rounds up: kRows songs make one page and kRows + 1 make two. For a count of 0 the division -1 /
// kRows truncates to 0 when kRows is above 1, so an empty list still has one page.
int32_t CHousePlayerDlg::PagesOf(int32_t count) { return (count - 1) / kRows + 1; }

int32_t CHousePlayerDlg::RowsShown(const SPageState& s)
{
    if (s.page < s.pages)
        return kRows;
    // Subtracting one before the remainder makes a full last page come out as kRows and not 0. A
    // list of kRows + 1 songs has one row on page 2, and an empty list has none.
    if (s.page == s.pages)
        return s.count <= 0 ? 0 : (s.count - 1) % kRows + 1;
    return 0;
}

// The favourites are counted from the dialog's own list, so that answer does not need the song
// manager. The other tabs give 0 without it.
int32_t CHousePlayerDlg::ListSize(int tab) const
{
    if (tab == TAB_FAVORITE)
        return int32_t(m_favorites.size());
    CSongListMgr* songs = CSongListMgr::Get();
    if (!songs)
        return 0;
    // The first index picks the mark: 0 recent, 1 hot, 2 recommended. SongAt must use the same
    // lists, because it relies on the sizes returned here.
    const auto& marks = songs->m_categories[CSongListMgr::MODE_NORMAL].flagByKind;
    switch (tab) {
    case TAB_ALL: return int32_t(songs->m_availableByKind[0].size());
    case TAB_RECENT: return int32_t(marks[0][0].size());
    case TAB_HOT: return int32_t(marks[1][0].size());
    case TAB_RECOMMEND: return int32_t(marks[2][0].size());
    default: return 0;
    }
}

const SSongRecord* CHousePlayerDlg::SongAt(int32_t index) const
{
    CSongListMgr* songs = CSongListMgr::Get();
    // This check against the current tab's size is what allows the unchecked indexing below.
    if (!songs || index < 0 || index >= ListSize(m_tab))
        return nullptr;
    const auto& marks = songs->m_categories[CSongListMgr::MODE_NORMAL].flagByKind;
    switch (m_tab) {
    case TAB_ALL: return songs->m_availableByKind[0][size_t(index)];
    case TAB_RECENT: return marks[0][0][size_t(index)];
    case TAB_HOT: return marks[1][0][size_t(index)];
    case TAB_RECOMMEND: return marks[2][0][size_t(index)];
    // Favourites are ids, so the record is searched for among the available songs; callers must be
    // ready for null.
    case TAB_FAVORITE: return CSongListMgr::FindSongById(m_favorites[size_t(index)], songs->m_availableByKind[0]);
    default: return nullptr;
    }
}

// Binds and caches the controls, sets up the page states and draws the first page. FillPage comes
// after both, because it uses the cached rows as well as the counts.
void CHousePlayerDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    m_close = BindClick("Close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    if (auto* button = dynamic_cast<CCtlButton*>(m_close))
        button->m_clickSoundOn = 0;
    m_pageUp = BindClick("PageUp", MakeDelegate(this, &CHousePlayerDlg::OnPageUp));
    m_pageDown = BindClick("PageDown", MakeDelegate(this, &CHousePlayerDlg::OnPageDown));
    m_currentPage = FindDlgCtl("CurrentPage");
    ShowCtl(m_currentPage, false);
    m_totalPage = FindDlgCtl("TotalPage");
    ShowCtl(m_totalPage, false);
    // The bound tab controls are kept so that OnTab can tell by pointer which one was clicked.
    for (int tab : {TAB_ALL, TAB_RECENT, TAB_HOT, TAB_RECOMMEND, TAB_FAVORITE}) {
        m_tabs[tab] = BindClick(kTabNames[tab], MakeDelegate(this, &CHousePlayerDlg::OnTab));
        CheckTab(m_tabs[tab], tab == TAB_ALL);
    }
    m_lblPage = Label(FindDlgCtl("lblPage"));
    for (int r = 0; r < kRows; ++r) {
        SRowCtls& row = m_rows[r];
        const int n = r + 1;
        row.frame = RowCtl("music%d", n);
        row.name = RowCtl("musicname%d", n);
        row.level = RowCtl("musiclevel%d", n);
        row.artist = RowCtl("artist%d", n);
        row.maker = RowCtl("maker%d", n);
        ShowCtl(row.maker, false);
        row.notes = RowCtl("notenum%d", n);
        row.speed = RowCtl("speed%d", n);
        row.picture = RowCtl("musicpic%d", n);
        ShowCtl(row.picture, false);
        char name[32];
        std::snprintf(name, sizeof name, "playmusic%d", n);
        row.play = BindClick(name, MakeDelegate(this, &CHousePlayerDlg::OnPlay));
        // Play and stop start hidden and disabled; Row turns on one of the two for each row that
        // holds a song.
        ShowAndEnable(row.play, false);
        std::snprintf(name, sizeof name, "stopmusic%d", n);
        row.stop = BindClick(name, MakeDelegate(this, &CHousePlayerDlg::OnStop));
        ShowAndEnable(row.stop, false);
        for (int m = 0; m < 3; ++m) {
            row.marks[m] = RowCtl(kMarkNames[m], n);
            ShowCtl(row.marks[m], false);
        }
    }
    // The favourites are left out because their list is not known yet; OnFavoritesAck fills in
    // that state when the answer comes.
    for (int tab : {TAB_ALL, TAB_RECENT, TAB_HOT, TAB_RECOMMEND}) {
        SPageState& s = m_pages[tab];
        s.count = ListSize(tab);
        s.start = 0;
        s.pages = PagesOf(s.count);
        s.page = 1;
    }
    m_pages[TAB_FAVORITE] = {};
    m_tab = TAB_ALL;
    m_shownPage = m_pages[TAB_ALL].page;
    m_shownTotal = m_pages[TAB_ALL].pages;
    SetNumber(m_currentPage, m_shownPage);
    SetNumber(m_totalPage, m_shownTotal);
    m_playing = 0;
    m_playingIndex = -1;
    WritePageText();
    if (m_lblPage) {
        m_lblPage->SetShadowMode(2);
        m_lblPage->SetShadowColor(kPageShadowColour);
    }
    StateNetSend(CMsg(kMsgAskFavorites), 1);
    FillPage();
    ResetCurrentPackage();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ReverseFade();
}

void CHousePlayerDlg::WritePageText()
{
    if (m_lblPage)
        SetLabelTextLongF(m_lblPage, "%d / %d", m_shownPage, m_shownTotal);
}

// Returns every row to its empty state, which Row depends on: it turns pictures, marks and buttons
// on but does not turn old ones off.
void CHousePlayerDlg::ClearRows()
{
    CTextureMgr* textures = CTextureMgr::Get();
    for (int r = 0; r < kRows; ++r) {
        SRowCtls& row = m_rows[r];
        for (CCtlBase* text : {row.name, row.level, row.artist, row.maker, row.notes, row.speed})
            if (CCtlLabel* label = Label(text))
                label->SetText("");
        ShowCtl(row.picture, false);
        // The old texture has to be released before its slot is cleared, as the handle is stored
        // nowhere else. Clearing the slot keeps the destructor from releasing it again.
        if (m_rowPics[r].handle && textures)
            textures->ReleaseTexture(m_rowPics[r].handle);
        m_rowPics[r] = {};
        ShowAndEnable(row.play, false);
        ShowAndEnable(row.stop, false);
        for (CCtlBase* mark : row.marks)
            ShowCtl(mark, false);
    }
}

// Fills one cleared row. r is the place on the page, while index is the place in the whole list,
// which is what m_playingIndex is compared with.
void CHousePlayerDlg::Row(int r, const SSongRecord& song, int32_t index)
{
    SRowCtls& row = m_rows[r];
    // The name is text, never a format: a "%" in it shows as it is.
    if (CCtlLabel* label = Label(row.name))
        SetLabelTextF(label, "%s", musicsel::Title(song).c_str());
    if (CCtlLabel* label = Label(row.level))
        SetLabelTextF(label, "%d/%d/%d", musicsel::Level(song, 0), musicsel::Level(song, 1), musicsel::Level(song, 2));
    if (CCtlLabel* label = Label(row.artist))
        label->SetText(musicsel::Producer(song));
    if (CCtlLabel* label = Label(row.maker))
        label->SetText(musicsel::Producer(song));
    if (CCtlLabel* label = Label(row.notes))
        SetLabelTextF(label, "%d/%d/%d", musicsel::NoteCount(song, 0), musicsel::NoteCount(song, 1),
                      musicsel::NoteCount(song, 2));
    // The length is in seconds and is split into minutes and seconds: 125 is written as 2 and 5.
    const uint32_t length = musicsel::Length(song, 0);
    if (CCtlLabel* label = Label(row.speed))
        SetLabelTextF(label, "%u分%u秒", length / 60, length % 60);
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        // The icon path is loaded from the current package, so FillPage selects the package before
        // it calls this method.
        const std::string icon = std::string(kIconFolder) + musicsel::IconName(song);
        m_rowPics[r] = textures->LoadTextureInfo(icon.c_str(), 1, true, false);
    }
    if (auto* picture = dynamic_cast<CCtlStatic*>(row.picture))
        picture->SetPicture(m_rowPics[r]);
    ShowCtl(row.picture, true);
    // One mark at most: new before hot before recommended.
    for (int m = 0; m < 3; ++m)
        if (musicsel::Mark(song, m)) {
            ShowCtl(row.marks[m], true);
            break;
        }
    // The index means something only within one tab. OnTab clears m_playingIndex, so a song in
    // another list at the same place is not taken for the playing one.
    const bool playingHere = m_playing && index == m_playingIndex;
    ShowAndEnable(playingHere ? row.stop : row.play, true);
}

// Redraws the current page from m_tab and its page state. Callers must update page and start
// first.
void CHousePlayerDlg::FillPage()
{
    ClearRows();
    SetCurrentPackage("Datas\\UI.bin");
    const SPageState& s = m_pages[m_tab];
    const int32_t shown = RowsShown(s);
    // A place whose song is not found stays blank; the rows after it do not move up.
    for (int32_t r = 0; r < shown && r < kRows; ++r)
        if (const SSongRecord* song = SongAt(s.start + r))
            Row(int(r), *song, s.start + r);
    ResetCurrentPackage();
}

// Switches the list, always starting from its first page, even when the current tab is clicked
// again.
void CHousePlayerDlg::OnTab(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = CtlFromInput(sender);
    int tab = -1;
    for (int t = 0; t < TAB_COUNT; ++t)
        if (clicked && m_tabs[t] == clicked)
            tab = t;
    // A sender that is none of the tabs changes nothing.
    if (tab < 0)
        return;
    m_tab = tab;
    m_pages[tab].start = 0;
    m_pages[tab].page = 1;
    for (int t = 0; t < TAB_COUNT; ++t)
        CheckTab(m_tabs[t], t == tab);
    m_shownPage = 1;
    m_shownTotal = m_pages[tab].pages;
    SetNumber(m_currentPage, m_shownPage);
    SetNumber(m_totalPage, m_shownTotal);
    // The song stops; the house's music stays paused until a stop or the dialog closes.
    if (m_music)
        m_music->Stop();
    // The playing state is cleared before FillPage, so that every row is drawn with its play
    // button.
    m_playing = 0;
    m_playingIndex = -1;
    FillPage();
    WritePageText();
}

// page and start move together, so that start remains (page - 1) * kRows. On the first page only
// the page text is written again.
void CHousePlayerDlg::OnPageUp(int, ICtlInput*, int)
{
    SPageState& s = m_pages[m_tab];
    if (s.page > 1) {
        --s.page;
        m_shownPage = s.page;
        SetNumber(m_currentPage, m_shownPage);
        s.start -= kRows;
        FillPage();
    }
    WritePageText();
}

void CHousePlayerDlg::OnPageDown(int, ICtlInput*, int)
{
    SPageState& s = m_pages[m_tab];
    // The last page is the limit, so start does not move past the end of the list.
    if (s.page < s.pages) {
        ++s.page;
        m_shownPage = s.page;
        SetNumber(m_currentPage, m_shownPage);
        s.start += kRows;
        FillPage();
    }
    WritePageText();
}

// Builds the path of the song in m_selectedSongId, which must be set beforehand. It returns an
// empty string when the song is unknown or its name is too long, and callers then play nothing.
std::string CHousePlayerDlg::SongPath()
{
    CSongListMgr* songs = CSongListMgr::Get();
    const SSongRecord* song = songs ? CSongListMgr::FindSongById(m_selectedSongId, songs->m_availableByKind[0]) : nullptr;
    // The name is cleared first, so a failed lookup does not leave the previous song's name
    // behind.
    m_name[0] = 0;
    if (!song)
        return {};
    const std::string file = song->FileName();
    // The last four characters are replaced whatever they are: "song1.abc" becomes "song1.ogg". A
    // name shorter than four characters gives just ".ogg".
    const std::string name = file.substr(0, file.size() >= 4 ? file.size() - 4 : 0) + ".ogg";
    // The length must stay below the buffer size, as the copy below also takes the closing zero.
    if (name.size() >= kNameBuffer) {
        LogWarning("CHousePlayerDlg::SongPath", "a song file name over 31 characters is not played");
        return {};
    }
    std::memcpy(m_name, name.c_str(), name.size() + 1);
    return std::string(kMusicFolder) + m_name;
}

// Plays the song of the clicked row from its file and moves the stop button to that row.
void CHousePlayerDlg::OnPlay(int, ICtlInput* sender, int)
{
    CCtlBase* buttons[kRows] = {};
    for (int r = 0; r < kRows; ++r)
        buttons[r] = m_rows[r].play;
    const int r = RowOf(buttons, CtlFromInput(sender));
    const SPageState& s = m_pages[m_tab];
    // r is tested first, because -1 added to start would point at a song of the page before.
    const SSongRecord* song = r >= 0 ? SongAt(s.start + r) : nullptr;
    if (!song)
        return;
    m_playingIndex = s.start + r;
    // Must come before SongPath, which finds the song by this id. For a favourite the id is taken
    // from the list itself, at the same index SongAt used.
    m_selectedSongId = m_tab == TAB_FAVORITE ? m_favorites[size_t(m_playingIndex)] : song->Id();
    // Gives the play button back to a row on this page that was playing before. Rows on other
    // pages need nothing, as they are drawn anew when they are shown.
    for (int i = 0; i < RowsShown(s) && i < kRows; ++i)
        if (m_rows[i].stop && m_rows[i].stop->IsVisible()) {
            ShowAndEnable(m_rows[i].play, true);
            ShowAndEnable(m_rows[i].stop, false);
        }
    ShowAndEnable(m_rows[r].play, false);
    ShowAndEnable(m_rows[r].stop, true);
    m_playedPath = SongPath();
    PauseBackgroundMusic(true);
    // The previous song is stopped before the next one starts on the same handle.
    m_music->Stop();
    // The path is converted from GBK to the wide characters the player takes.
    if (!m_playedPath.empty())
        m_music->PlayFile(plat::GbkToWide(m_playedPath).c_str(), 1, false, false);
    m_playing = 1;
}

// Ends the song and, unlike a change of tab, also lets the background music resume.
void CHousePlayerDlg::OnStop(int, ICtlInput* sender, int)
{
    CCtlBase* buttons[kRows] = {};
    for (int r = 0; r < kRows; ++r)
        buttons[r] = m_rows[r].stop;
    const int r = RowOf(buttons, CtlFromInput(sender));
    if (r < 0)
        return;
    // Only the clicked row's stop button has to be hidden, since no more than one row offers stop
    // at a time.
    for (int i = 0; i < RowsShown(m_pages[m_tab]) && i < kRows; ++i)
        ShowAndEnable(m_rows[i].play, true);
    ShowAndEnable(m_rows[r].stop, false);
    m_music->Stop();
    PauseBackgroundMusic(false);
    m_playing = 0;
    m_playingIndex = -1;
}

// Passes on the two messages the player understands and ignores the rest.
void CHousePlayerDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgSongKey: OnSongKeyAck(msg); break;
    case kMsgFavorites: OnFavoritesAck(msg); break;
    default: break;
    }
}

// Replaces the list of favourites with the ids the server sends, after checking that the body is
// long enough for the count it claims.
void CHousePlayerDlg::OnFavoritesAck(CMsg* msg)
{
    msg->Clear();
    CBodyReader r(*msg);
    const int32_t count = r.Get<int32_t>();
    // The check comes before the old list is cleared, so a malformed message leaves the favourites
    // as they were.
    if (!r.Ok() || !r.CanHold(count, 4)) {
        LogWarning("CHousePlayerDlg::OnFavoritesAck", "count " + std::to_string(count) + " does not fit the body");
        return;
    }
    m_favorites.clear();
    CSongListMgr* songs = CSongListMgr::Get();
    for (int32_t i = 0; i < count; ++i) {
        // The ids arrive with kFavoriteOffset added: offset + 57 becomes 57. The subtraction is
        // unsigned because it then wraps on odd input, where a signed overflow would be undefined.
        const int32_t id = int32_t(uint32_t(r.Get<int32_t>()) - uint32_t(kFavoriteOffset));
        // Ids that are not among the available songs are dropped, so the count and the pages cover
        // only songs that can be shown.
        if (songs && CSongListMgr::FindSongById(id, songs->m_availableByKind[0]))
            m_favorites.push_back(id);
    }
    // Only the page state is renewed and nothing is drawn; OnTab reads it when the tab is opened.
    SPageState& s = m_pages[TAB_FAVORITE];
    s.count = int32_t(m_favorites.size());
    s.pages = PagesOf(s.count);
    s.page = 1;
}

// Starts the selected song with the key data of the message. The message names no song, so the one
// last chosen in OnPlay is used.
void CHousePlayerDlg::OnSongKeyAck(CMsg* msg)
{
    msg->Clear();
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    // The count is read only after a result of 0; with any other result it stays 0 and no song is
    // started.
    const uint8_t count = r.Ok() && result == 0 ? r.Get<uint8_t>() : 0;
    uint8_t key[kKeyBytes] = {}, head[kHeadBytes] = {};
    // All pairs must fit in the body before the first is read, so the loop cannot run past its
    // end.
    const bool fits = r.Ok() && count > 0 && r.CanHold(count, kKeyBytes + kHeadBytes);
    if (result == 0 && !fits)
        LogWarning("CHousePlayerDlg::OnSongKeyAck", "count " + std::to_string(count) + " does not fit the body");
    if (result == 0 && fits) {
        // Only the last pair opens the song.
        for (uint8_t i = 0; i < count; ++i) {
            msg->ReadData(key, int(kKeyBytes));
            msg->ReadData(head, int(kHeadBytes));
        }
        m_playedPath = SongPath();
        PauseBackgroundMusic(true);
        m_music->Stop();
        if (!m_playedPath.empty()) {
            try {
                m_music->PlayFileFromMemory(plat::GbkToWide(m_playedPath).c_str(), key, head, 1, false, false);
            } catch (const CQelException&) {
                // A missing or short container (already logged): the song does not sound.
            }
        }
        m_playing = 1;
    }
    // The notice is closed whatever the result, so a refusal does not leave it on the screen.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
}
