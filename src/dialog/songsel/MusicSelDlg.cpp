// The song selection dialog: construction from the room session, the build of the layout
// (Create), the frame, the messages, closing. Rows and pages are in MusicSelPages.cpp, the
// search and the favourites in MusicSelFavourites.cpp, the settings and OK in
// MusicSelSettings.cpp.
#include "dialog/songsel/MusicSelDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftCircumgyrate.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/songsel/MusicSelTables.h"
#include "dialog/songsel/MusicSelUi.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "sound/MusicHandle.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"
#include "ui/UIControls.h"

using namespace Ctl2D;
using namespace musicsel;

// Takes the starting choices over from the room session and brings the row, page start, difficulty
// and formation into range before Create uses them. Without a session the members keep their
// defaults.
CMusicSelDlg::CMusicSelDlg() : m_preview(std::make_unique<CMusicHandle>())
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    m_currentSong = room->songId;
    // The remembered row is kept with its page start added; a page start is a multiple of 12.
    const int32_t remembered = room->selectionValues[0];
    // Takes the page start off again: 27 is page start 24 plus row 3.
    m_row = remembered < 0 ? 0 : remembered % kRows;
    m_difficulty = room->difficulty <= 2 ? room->difficulty : 0;
    m_roomKind = room->lineKind;
    m_sceneId = room->sceneId;
    m_randomScene = room->sceneByte;
    m_formation = room->stageLayout <= 2 ? int32_t(room->stageLayout) : 0;
    m_randomFormation = room->stageLayoutRandom;
    m_playModeIndex = room->roomLimit;
    m_gameMode = room->gameMode;
    m_keyStyle = room->keyStyle;
    m_showTime = room->showTime;
    m_specialMode = room->specialMode;
    const int32_t start = room->selectionStateValues[1];
    // Rounded down to a page start: 30 becomes 24, and a negative value becomes 0.
    m_pageStart = start < 0 ? 0 : start - start % kRows;
    // 255 means the room has no level band; with a band the dialog opens on the random tab.
    if (room->levelBand != 255)
        m_tab = kRandomTab;
    // Needs the game mode, key style and show time set above; the room's limit goes in as the last
    // argument and is replaced by the result.
    m_playModeIndex = PlayModeIndexOf(m_gameMode, m_keyStyle, m_showTime, m_playModeIndex);
    int32_t closed = 0;
    for (int seat = kPlayingSeats; seat < kRoomSeats; ++seat)
        if (room->seatStates[seat] == SEAT_CLOSED)
            ++closed;
    // Ten onlookers less one for each closed seat past the playing seats: three closed seats give
    // 7.
    m_lookers = 10 - closed;
}

CMusicSelDlg::~CMusicSelDlg()
{
    // The favourites menus outlive the dialog in the pop-menu layer: hidden, nothing reaches
    // their buttons, whose handlers name this dialog.
    if (m_bCreated) {
        ShowCtl(FindDlgCtl("Pop_Add"), false);
        ShowCtl(FindDlgCtl("Pop_Del"), false);
    }
    // After the menus, because Release clears the flag the test above reads.
    Release();
    m_preview.reset();
}

// Gives the dialog layer back only when this dialog's layout was loaded and no other screen has
// replaced it. Clearing the flag makes a second call release nothing.
void CMusicSelDlg::Release()
{
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
    m_bCreated = 0;
}

// Builds the dialog in an order that matters: the controls are found first, the tab, page and row
// are settled next, and the page is filled near the end, when those choices are made. The room
// session may be null, so the steps here that use it check for that.
void CMusicSelDlg::Create()
{
    CRoomSession* room = CRoomSession::Get();
    // 1. The layout and its controls.
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    // Set once the layout is in, so Release and the destructor know there is a layer to give back.
    m_bCreated = 1;
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    // The screen under the dialog is disabled, and with it the state's Escape: the dialog's
    // window takes Escape to the same place.
    if (CQelUIMgr* ui = CQelUIMgr::Get(); ui && m_pMainWnd)
        uictl::NewEscCatcher(m_pMainWnd, MakeDelegate(ui, &CQelUIMgr::OnEscapeKey));
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        m_cirwin = dynamic_cast<CEftCircumgyrate*>(ui->FindEffect("Cirwin"));
    BindClick("buttondisk", MakeDelegate(this, &CMusicSelDlg::OnDiskClick));
    m_ok = BindClick("ok", MakeDelegate(this, &CMusicSelDlg::OnOk));
    BindClick("close", MakeDelegate(this, &CMusicSelDlg::OnClose));
    BindClick("cancel", MakeDelegate(this, &CMusicSelDlg::OnClose));
    BindClick("btleft", MakeDelegate(this, &CMusicSelDlg::OnPrevPage));
    BindClick("btright", MakeDelegate(this, &CMusicSelDlg::OnNextPage));
    // One handler serves all three sets of difficulty buttons, so it has to go by the sender.
    m_easy = BindClick("easy", MakeDelegate(this, &CMusicSelDlg::OnDifficulty));
    m_normal = BindClick("normal", MakeDelegate(this, &CMusicSelDlg::OnDifficulty));
    m_hard = BindClick("hard", MakeDelegate(this, &CMusicSelDlg::OnDifficulty));
    m_winNormal = FindDlgCtl("winnormal");
    m_winMoveUp = FindDlgCtl("winmoveup");
    m_moveUpEasy = BindClick("moveupeasy", MakeDelegate(this, &CMusicSelDlg::OnDifficulty));
    m_moveUpNormal = BindClick("moveupnormal", MakeDelegate(this, &CMusicSelDlg::OnDifficulty));
    for (const char* panel : {"winVZ", "WinMusicSelVZ", "WinMusicSelPLI", "winPLI"})
        ShowCtl(FindDlgCtl(panel), false);
    ShowCtl(FindDlgCtl("WinMusicSelWyx"), true);
    const char* pliNames[3] = {"PLIeasy", "PLInormal", "PLIhard"};
    for (int i = 0; i < 3; ++i)
        m_pliButtons[i] = BindClick(pliNames[i], MakeDelegate(this, &CMusicSelDlg::OnDifficulty));
    FindDlgCtl("music_caption");
    m_producer = FindDlgCtl("music_producer");
    m_notes = FindDlgCtl("music_note");
    if (m_notes)
        m_notes->m_x -= 13.0f;
    m_tempo = FindDlgCtl("music_time");
    m_totalPage = FindDlgCtl("MusicTotalPage");
    m_currentPage = FindDlgCtl("MusicCurrentPage");
    ShowCtl(m_totalPage, false);
    ShowCtl(m_currentPage, false);
    m_pageText = FindDlgCtl("music_curpage");
    m_playModeLabel = FindDlgCtl("lblTeamMode");
    m_formationLabel = FindDlgCtl("lblFormation");
    m_playModeButton = BindClick("btnTeamMode", MakeDelegate(this, &CMusicSelDlg::OnPlayMode));
    m_formationButton = BindClick("btnFormation", MakeDelegate(this, &CMusicSelDlg::OnFormation));
    m_lookerButton = BindClick("btnLooker", MakeDelegate(this, &CMusicSelDlg::OnLookers));
    m_playModeList = FindDlgCtl("TeamModeList");
    m_formationList = FindDlgCtl("FormationList");
    m_lookerList = FindDlgCtl("LookerList");
    if (m_playModeList)
        m_playModeList->AddHandler(kOnChildClick, MakeDelegate(this, &CMusicSelDlg::OnPlayModePick));
    if (m_formationList)
        m_formationList->AddHandler(kOnChildClick, MakeDelegate(this, &CMusicSelDlg::OnFormationPick));
    if (m_lookerList)
        m_lookerList->AddHandler(kOnChildClick, MakeDelegate(this, &CMusicSelDlg::OnLookerPick));
    for (CCtlBase* list : {m_playModeList, m_formationList, m_lookerList})
        ShowCtl(list, false);
    ShowCtl(FindDlgCtl("lblMusicTime"), false);
    ShowCtl(FindDlgCtl("lblNotes"), true);
    m_disk = FindDlgCtl("disk");
    m_musicName = FindDlgCtl("musicname");
    ShowCtl(m_musicName, false);
    if (CCtlBase* wheel = FindDlgCtl("winmusicwhell")) {
        if (auto* area = dynamic_cast<CCtlStatic*>(wheel))
            area->SetNeedScrollWheel(1);
        wheel->AddHandler(kOnWheel, MakeDelegate(this, &CMusicSelDlg::OnWheel));
    }
    m_playModePrev = BindClick("teammodepre", MakeDelegate(this, &CMusicSelDlg::OnPlayMode));
    ShowCtl(m_playModePrev, false);
    for (const char* window : {"WinModeWyx", "WinModeVZ", "WinModePLI"})
        ShowCtl(FindDlgCtl(window), false);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        if (CCtlBase* optional = ui->FindRegisteredCtl("teammode8_hard"))
            ShowCtl(optional, false);
    m_formationPrev = BindClick("dancemodepre", MakeDelegate(this, &CMusicSelDlg::OnFormation));
    ShowCtl(m_formationPrev, false);
    m_scenePicture = FindDlgCtl("scenebigpic");
    m_sceneName = FindDlgCtl("scenename");
    m_scenePrev = BindClick("scenepre", MakeDelegate(this, &CMusicSelDlg::OnScene));
    m_sceneNext = BindClick("scenenext", MakeDelegate(this, &CMusicSelDlg::OnScene));
    m_lookerNumber = FindDlgCtl("lookernum");
    m_lookerPrev = BindClick("lookernumpre", MakeDelegate(this, &CMusicSelDlg::OnLookers));
    m_lookerNext = BindClick("lookernumnext", MakeDelegate(this, &CMusicSelDlg::OnLookers));
    ShowCtl(m_lookerPrev, false);
    ShowCtl(m_lookerNext, false);
    m_searchBox = FindDlgCtl("SearchBox");
    // The constructor limits a room's difficulty to 0 to 2, so one button in each set of three
    // gets checked.
    Check(m_easy, m_difficulty == 0);
    Check(m_normal, m_difficulty == 1);
    Check(m_hard, m_difficulty == 2);
    for (int i = 0; i < 3; ++i)
        Check(m_pliButtons[i], m_difficulty == i);
    Check(m_moveUpEasy, true);
    Check(m_moveUpNormal, false);
    // Key style 3 has its own panel with two difficulty buttons; the other styles share the normal
    // one.
    ShowCtl(m_winMoveUp, m_keyStyle == 3);
    ShowCtl(m_winNormal, m_keyStyle != 3);
    // 2. The drop lists and the formation's name.
    FillDropLists();
    Text(m_formationLabel, kFormationNames[m_formationChoice]);
    // 3. The tabs.
    for (int i = 0; i < kTabs; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "musictype_%d", i);
        m_tabs[i] = BindClick(name, MakeDelegate(this, &CMusicSelDlg::OnTab));
    }
    if (m_specialMode == 4) {
        // Tabs 3 and 6 are the new and the classical songs, by the mark numbers in TabList.
        EnableCtl(m_tabs[3], false);
        EnableCtl(m_tabs[6], false);
    }
    CheckTab(m_tab >= 0 && m_tab < kTabs ? m_tab : 0);
    // 4. The rows.
    for (int r = 0; r < kRows; ++r) {
        char name[24];
        std::snprintf(name, sizeof name, "musicSel_%d", r + 1);
        m_rowCells[r] = BindClick(name, MakeDelegate(this, &CMusicSelDlg::OnSongClick));
        if (m_rowCells[r])
            m_rowCells[r]->AddHandler(kOnRightPress, MakeDelegate(this, &CMusicSelDlg::OnSongRightClick));
        std::snprintf(name, sizeof name, "musiclev_%d", r + 1);
        m_rowLevels[r] = FindDlgCtl(name);
        std::snprintf(name, sizeof name, "musictime_%d", r + 1);
        m_rowTimes[r] = FindDlgCtl(name);
        const char* marks[4] = {"new%d", "hot%d", "recommend%d", "classical%d"};
        for (int m = 0; m < 4; ++m) {
            // The marks are the format strings themselves, so row 0 looks up new1, hot1,
            // recommend1 and classical1.
            std::snprintf(name, sizeof name, marks[m], r + 1);
            m_rowMarks[r][m] = FindDlgCtl(name);
        }
        for (CCtlBase* cell : {m_rowCells[r], m_rowLevels[r], m_rowTimes[r]})
            if (auto* label = dynamic_cast<CCtlLabel*>(cell))
                label->SetTextColor(kRowColour);
    }
    ClearRows();
    // 5. On tab 0 the page and row of the current song.
    if (m_tab == 0) {
        const std::vector<SSongRecord*>* all = AllList();
        const int32_t song = m_specialMode == 4 && room ? room->colorfulSongId : m_currentSong;
        // Only the last four digits of the id are looked up: 20123 is searched as 123.
        const SSongRecord* record = all ? CSongListMgr::FindSongById(song % 10000, *all) : nullptr;
        const int32_t p = record ? CSongListMgr::IndexOfSong(record, *all) : -1;
        if (p >= 0) {
            // Positions count back from the end of the list, so its last song comes first. With 30
            // songs and p = 4, back is 25, which gives row 1 on the page starting at 24.
            const int32_t back = int32_t(all->size()) - p - 1;
            m_row = back % kRows;
            m_pageStart = back / kRows * kRows;
        } else {
            // A song missing from the list opens the first page, in place of the remembered one.
            m_row = 0;
            m_pageStart = 0;
        }
        if (m_specialMode == 4)
            EnableCtl(m_tabs[kRandomTab], false);
    }
    // 6. On the random tab the room's band.
    if (m_tab == kRandomTab && room)
        m_randomBand = room->levelBand == 255 ? 0 : room->levelBand;
    // 7.
    if (room && !IsDifficultyAllowed(room->difficulty))
        room->difficulty = 0;
    // 8. The favourites' pop menu.
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CreatePopMenu(kPopLayout);
    // The package was switched only for the pop menu; it is reset so later loads do not read from
    // it.
    ResetCurrentPackage();
    // The menus are looked up when used: the pop-menu layer is shared, another menu may take it.
    ShowCtl(FindDlgCtl("Pop_Add"), false);
    ShowCtl(FindDlgCtl("Pop_Del"), false);
    BindClick("Pop_AddButton", MakeDelegate(this, &CMusicSelDlg::OnAddFavourite));
    BindClick("Pop_DelButton", MakeDelegate(this, &CMusicSelDlg::OnDeleteFavourite));
    // 9.
    Send(CMsg(kMsgFavouritesAsk), 1);
    // 10. Play mode, special modes, formation, scene and onlookers.
    SetUpSettingControls();
    // 11.
    if (m_gameMode == 1 || m_gameMode == 7) {
        // Game modes 1 and 7 leave the random tab as the only choice: everything is turned off,
        // that tab is turned back on, and its handler is called directly as if it had been
        // clicked.
        for (CCtlBase* tab : m_tabs)
            EnableCtl(tab, false);
        EnableCtl(m_tabs[kRandomTab], true);
        Check(m_tabs[kRandomTab], true);
        OnTab(1, m_tabs[kRandomTab], 0);
    } else if (m_keyStyle == 3) {
        for (CCtlBase* tab : m_tabs)
            EnableCtl(tab, true);
        CheckTab(m_tab >= 0 && m_tab < kTabs ? m_tab : 0);
    }
    // 12. The search box with its hint.
    if (auto* edit = dynamic_cast<CCtlEdit*>(m_searchBox)) {
        // The hint is put in as the box's text, so until it is replaced a read of the box returns
        // the hint.
        edit->SetText(kSearchHint);
        edit->SetTextColor(kHintColour);
        edit->EnterHandlers().Add(MakeDelegate(this, &CMusicSelDlg::OnSearchEnter));
        edit->AddHandler(kOnClick, MakeDelegate(this, &CMusicSelDlg::OnSearchBoxClick));
    }
    // 13.
    if (m_keyStyle != 3)
        DifficultyFromButtons();
    // 14. The remembered row, then the page.
    if (m_row >= 0 && m_row < kRows && m_rowCells[m_row])
        OnSongClick(1, m_rowCells[m_row], 0);
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
    // 15.
    CountItemScenes();
}

// Closes the dialog when its screen is gone, starts the delayed preview, and reapplies the
// difficulty rules on every pass that gets this far.
void CMusicSelDlg::Update()
{
    // Another screen took the dialog layer: the controls are gone with it.
    if (IsScreenReplaced()) {
        LogWarning("CMusicSelDlg::Update", "another screen took the dialog layer; the song selection closes");
        // The flag is set directly and the rest skipped, because the steps below work on controls
        // that no longer exist.
        m_bClosed = 1;
        return;
    }
    // The preview once the shown song has stayed a second.
    if (m_selectionTime != -1 && Now() - uint32_t(m_selectionTime) > kPreviewDelayMs && !IsChecked(m_tabs[kRandomTab]) &&
        !m_noSong) {
        // -1 means no preview is pending, so the preview starts once for each time that is set.
        // While the random tab is checked or there is no song, the time is left untouched and the
        // preview waits.
        m_selectionTime = -1;
        StartPreview();
    }
    ApplyDifficultyRules();
}

// Answers that arrive after the screen was replaced are dropped, since the dialog's controls are
// gone by then. The favourites list asked for in Create comes in here.
void CMusicSelDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || IsScreenReplaced())
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgFavouriteAddAck: OnAddFavouriteAck(msg); break;
    case kMsgFavouriteDelAck: OnDeleteFavouriteAck(msg); break;
    case kMsgFavourites: OnFavouriteList(msg); break;
    default: break;
    }
}

// Goes the same way as the close and cancel buttons, so all three end alike.
void CMusicSelDlg::Cancel()
{
    OnClose(1, nullptr, 0);
}

void CMusicSelDlg::OnDiskClick(int, ICtlInput*, int)
{
}

void CMusicSelDlg::OnClose(int, ICtlInput*, int)
{
    Close();
}

// Looks the server's switch up with four slots for each room kind, of which the first three are
// read here: kind 2 with difficulty 1 is slot 9. A missing song manager, a difficulty outside 0 to
// 2 or a slot past the table counts as allowed.
bool CMusicSelDlg::IsDifficultyAllowed(int difficulty) const
{
    const CSongListMgr* songs = CSongListMgr::Get();
    const int at = int(m_roomKind) * 4 + difficulty;
    // Kinds past the server's table (the match servers' 5 to 7) limit nothing.
    if (!songs || difficulty < 0 || difficulty > 2 || at >= CSongListMgr::kSwitchCount)
        return true;
    return songs->m_switches[at];
}

// Picks the whole song list by key style, special mode and input device. The pointer refers to a
// list held by the song manager, so callers must not free it or keep it longer than the manager,
// and must expect null when there is none.
const std::vector<SSongRecord*>* CMusicSelDlg::AllList() const
{
    const CSongListMgr* songs = CSongListMgr::Get();
    const CRoomSession* room = CRoomSession::Get();
    if (!songs)
        return nullptr;
    const int device = room && room->keyboardPlay == 1 ? 0 : 1;
    switch (m_keyStyle) {
    case 3: return &songs->m_available[CSongListMgr::MODE_MOVEUP];
    case 4: return &songs->m_available[CSongListMgr::MODE_DRUM];
    case 5: return &songs->m_sixKeyByKind[device];
    default:
        return m_specialMode == 4 ? &songs->m_available[CSongListMgr::MODE_NEWLEAN] : &songs->m_availableByKind[device];
    }
}

// Gives the songs behind a tab, or null for the random tab and for numbers outside the tabs. The
// list belongs to the dialog for searches and favourites and to the song manager otherwise.
const std::vector<SSongRecord*>* CMusicSelDlg::TabList(int32_t tab) const
{
    const CSongListMgr* songs = CSongListMgr::Get();
    const CRoomSession* room = CRoomSession::Get();
    // Tested before the song manager, since the results are the dialog's own and need none.
    if (tab == kSearchTab)
        return &m_results;
    if (!songs || tab == kRandomTab || tab < 0 || tab >= kTabs)
        return nullptr;
    if (tab == 0)
        return AllList();
    const int device = room && room->keyboardPlay == 1 ? 0 : 1;
    if (tab == kFavouritesTab) {
        switch (m_keyStyle) {
        case 3: return &m_favourites[FAV_MOVEUP];
        case 4: return &m_favourites[FAV_DRUM];
        case 5: return &m_favourites[FAV_SIXKEY];
        default: return &m_favourites[m_specialMode == 4 ? FAV_NEWLEAN : FAV_NORMAL];
        }
    }
    // Tabs 3..6: the marks new, hot, recommended, classical; the new songs by input device.
    const int mark = tab - 3;
    const CSongListMgr::SCategoryLists* lists = nullptr;
    // Starts out true for the new songs and is cleared for modes that keep one list for both
    // devices: key style 5 on tab 3 with a keyboard gives flagByKind[0][0], key style 3 gives
    // flag[0].
    bool byDevice = mark == 0;
    switch (m_keyStyle) {
    case 3: lists = &songs->m_categories[CSongListMgr::MODE_MOVEUP]; byDevice = false; break;
    case 4: lists = &songs->m_categories[CSongListMgr::MODE_DRUM]; byDevice = false; break;
    case 5: lists = &songs->m_categories[CSongListMgr::MODE_SIXKEY]; break;
    default:
        if (m_specialMode == 4) {
            lists = &songs->m_categories[CSongListMgr::MODE_NEWLEAN];
            byDevice = false;
        } else {
            lists = &songs->m_categories[CSongListMgr::MODE_NORMAL];
        }
        break;
    }
    return byDevice ? &lists->flagByKind[mark][device] : &lists->flag[mark];
}
