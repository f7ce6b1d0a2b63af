// The plimo song selection: the normal dialog turned to the plimo songs, their favourites and
// the plimo difficulty buttons, with its one mode and the plimo mode byte in 4006.
#include "dialog/songsel/MusicSelDlgPli.h"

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

using namespace Ctl2D;
using namespace musicsel;

CMusicSelDlg_Pli::~CMusicSelDlg_Pli() = default;

const std::vector<SSongRecord*>* CMusicSelDlg_Pli::AllList() const
{
    const CSongListMgr* songs = CSongListMgr::Get();
    return songs ? &songs->m_available[CSongListMgr::MODE_PLIMO] : nullptr;
}

const std::vector<SSongRecord*>* CMusicSelDlg_Pli::TabList(int32_t tab) const
{
    const CSongListMgr* songs = CSongListMgr::Get();
    if (tab == kSearchTab)
        return &m_results;
    if (tab == kFavouritesTab)
        return &m_favourites[FAV_PLIMO];
    if (!songs || tab == kRandomTab || tab < 0 || tab >= kTabs)
        return nullptr;
    if (tab == 0)
        return AllList();
    return &songs->m_categories[CSongListMgr::MODE_PLIMO].flag[tab - 3];
}

const std::vector<SSongRecord*>* CMusicSelDlg_Pli::RandomBandList(int&) const
{
    return AllList();
}

void CMusicSelDlg_Pli::PlayModeBytes(uint8_t& kind, uint8_t& mode) const
{
    kind = 2;
    mode = m_plimoMode;
}

void CMusicSelDlg_Pli::Create()
{
    const CRoomSession* room = CRoomSession::Get();
    // The base places the current song in the "all" list, here the plimo list.
    if (room)
        m_currentSong = room->plimoSongId;
    CMusicSelDlg::Create();
    if (!m_bCreated)
        return;
    for (const char* shown : {"winPLI", "WinMusicSelPLI"})
        ShowCtl(FindDlgCtl(shown), true);
    for (const char* hidden : {"winVZ", "WinMusicSelWyx", "WinMusicSelVZ", "winnormal", "winmoveup"})
        ShowCtl(FindDlgCtl(hidden), false);
    // The plimo buttons stand in for easy, normal and hard everywhere: the difficulty handler,
    // the tab's reading of the difficulty and the per-frame rules.
    m_winNormal = FindDlgCtl("winPLI");
    m_winMoveUp = nullptr;
    m_easy = m_pliButtons[0];
    m_normal = m_pliButtons[1];
    m_hard = m_pliButtons[2];
    for (int d = 0; d < 3; ++d)
        Check(m_pliButtons[d], d == m_difficulty);
    if (auto* group = dynamic_cast<CCtlComboButton*>(m_playModeList)) {
        // The base raised it for its own rows: back to the layout's place, then down.
        const int baseRows = group->GetCount() < kPlayModeRows ? group->GetCount() : kPlayModeRows;
        if (baseRows > 1)
            group->m_y += kListRowStep * float(baseRows - 1);
        group->m_y += kModeListDrop;
        if (group->GetCount() > 0)
            if (CCtlButton* child = group->GetChild(0))
                child->SetText(kModeText);
        group->SetActiveCount(group->GetCount() < kModeRows ? group->GetCount() : kModeRows);
    }
    m_playModeFrames = Frames(kModeFrames);
    m_plimoMode = room && room->plimoMode < kModeLimit ? room->plimoMode : 0;
    ShowMode();
    for (int t = 2; t <= 6; ++t)
        EnableCtl(m_tabs[t], false);
    for (CCtlBase* hidden : {m_playModePrev, m_formationPrev, m_lookerPrev, m_lookerNext})
        ShowCtl(hidden, false);
    // The random tab opens on the room's plimo band (the base's row click took the remembered
    // row for it).
    if (m_tab == kRandomTab) {
        m_randomBand = room && room->levelBand != 255 && room->levelBand < kRows ? room->levelBand : 0;
        CheckRow(m_randomBand);
    }
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg_Pli::ShowMode()
{
    if (m_plimoMode < m_playModeFrames.size())
        SetFrames(m_playModeLabel, {m_playModeFrames[m_plimoMode]});
    else
        SetFrames(m_playModeLabel, {});
}

void CMusicSelDlg_Pli::OnPlayMode(int, ICtlInput* sender, int)
{
    // Back to tab 0 through the tab operation, so that the page and the tab buttons follow (a
    // random tab left standing would confirm the shown position as a song).
    if (m_tabs[0])
        CMusicSelDlg::OnTab(1, m_tabs[0], 0);
    CCtlBase* control = CtlFromInput(sender);
    if (control && control == m_playModeButton) {
        ToggleDropList(m_playModeList);
        return;
    }
    if (control && control == m_playModePrev && m_plimoMode > 0) {
        --m_plimoMode;
        ShowMode();
    }
}

void CMusicSelDlg_Pli::OnPlayModePick(ICtlInput*, int row)
{
    if (row < 0 || row >= kModeRows) {
        LogWarning("CMusicSelDlg_Pli::OnPlayModePick", "row " + std::to_string(row) + " has no mode");
        return;
    }
    if (m_tabs[0])
        CMusicSelDlg::OnTab(1, m_tabs[0], 0);
    m_plimoMode = uint8_t(row);
    ShowMode();
    ShowCtl(m_playModeList, false);
    // The refill enabled the rows that hold songs.
    if (!IsShown(m_formationList) && !IsShown(m_lookerList))
        m_disabledRows = 0;
}

void CMusicSelDlg_Pli::OnSongRightClick(ICtlInput* sender, int)
{
    const int row = RowOf(sender);
    if (row < 0)
        return;
    SelectRow(row, false);
    if (m_tab != 0 && m_tab != kSearchTab)
        return;
    CCtlBase* menu = FindDlgCtl("Pop_Add");
    if (!menu)
        return;
    menu->MoveToCursor();
    ShowCtl(menu, true);
    EnableCtl(menu, true);
}

void CMusicSelDlg_Pli::OnFavouriteList(CMsg* msg)
{
    int32_t count = 0;
    msg->Read(count);
    if (msg->HasError())
        return;
    for (std::vector<SSongRecord*>& list : m_favourites)
        list.clear();
    const int32_t held = int32_t(msg->GetRemaining() / 4);
    if (count < 0 || count > held) {
        LogWarning("CMusicSelDlg_Pli::OnFavouriteList",
                   "3020 announces " + std::to_string(count) + " songs and holds " + std::to_string(held));
        count = count < 0 ? 0 : held;
    }
    const std::vector<SSongRecord*>* plimo = AllList();
    for (int32_t i = 0; i < count && plimo; ++i) {
        int32_t id = 0;
        msg->Read(id);
        if (msg->HasError())
            break;
        const int32_t song = int32_t(uint32_t(id) - uint32_t(kSongOffset)) % 10000;
        if (SSongRecord* record = CSongListMgr::FindSongById(song, *plimo))
            m_favourites[FAV_PLIMO].push_back(record);
    }
    FillPage(m_difficulty, m_pageStart);
}

void CMusicSelDlg_Pli::OnSearchEnter(ICtlInput*, int)
{
    // Plimo rooms search in every game mode: the base's refusal of modes 1 and 7 does not apply.
    RunSearch();
}
