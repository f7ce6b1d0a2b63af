/*
 * Keeps the free-mode controls in step with the shared room session, which holds the players, the
 * host and the chosen difficulty. Init fills the bonus table, which is all zeros until then, and
 * Create finds the controls that the later calls act on. Refresh decides what is visible and leads
 * into ShowBonusRow and ShowDifficulty, while the arrow buttons change the session first and then
 * redraw through ShowDifficulty. Whether the window and the information box are open is kept in
 * the free-mode globals, outside the panel.
 */
#include "state/room/FreeModePanel.h"

#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/room/FreeModeGlobals.h"
#include "data/room/RoomNameTables.h"
#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/render/UIPicMgr.h"

// The first two values grow with every added player; the last three stay zero until row 3, which
// is four players.
const int32_t kFreeModeBonusTable[kFreeModeBonusRows][kFreeModeBonusValues] = {
    {0, 0, 0, 0, 0}, {3, 5, 0, 0, 0}, {10, 15, 0, 0, 0}, {15, 20, 1, 4, 7}, {20, 25, 2, 5, 8}, {30, 30, 3, 6, 9},
};

namespace freemodepanel {

// The line number is taken inside this helper, so it is the same for every entry and the text has
// to tell which check spoke.
void PanelLog(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, "CFreeModePanel", text.c_str());
}

// The caller gives the delegate away: with no control to take it, it is deleted here, so a missing
// button does not leak it.
void Bind(Ctl2D::CCtlBase* c, Ctl2D::CDelegate* d)
{
    if (c)
        c->AddHandler(Ctl2D::kOnClick, d);
    else
        delete d;
}

// Null past the end of the names lets the caller tell an unknown difficulty from a named one.
const char* DifficultyName(uint8_t difficulty)
{
    return difficulty < kDifficultyNameCount ? kDifficultyNames[difficulty] : nullptr;
}

} // namespace freemodepanel

void CFreeModePanel::Init(CStateRoom* owner)
{
    m_owner = owner;
    for (int r = 0; r < kFreeModeBonusRows; ++r)
        for (int v = 0; v < kFreeModeBonusValues; ++v)
            m_table[r][v] = kFreeModeBonusTable[r][v];
}

bool CFreeModePanel::Create()
{
    using lobbyui::Find;
    m_window = Find("FreeModePanel");
    m_infoHide = Find("FMinfoHide");
    m_infoShow = Find("FMinfoShow");
    m_info = Find("FMinfo");
    for (int v = 0; v < kFreeModeBonusValues; ++v)
        m_profit[v] = lobbyui::FindF("FMprofit_%d", v + 1);
    m_percent[0] = Find("FMpercent_1");
    m_percent[1] = Find("FMpercent_2");
    m_levelArea = Find("FMGameLevel");
    m_levelLeft = Find("FMLvlSelL");
    m_levelRight = Find("FMLvlSelR");
    m_levelName = Find("FMLvlChoose");
    // Both information buttons share one handler, which flips the state and does not ask which of
    // them was pressed.
    freemodepanel::Bind(m_infoHide, Ctl2D::MakeDelegate(this, &CFreeModePanel::OnInfoToggle));
    freemodepanel::Bind(m_infoShow, Ctl2D::MakeDelegate(this, &CFreeModePanel::OnInfoToggle));
    freemodepanel::Bind(m_levelLeft, Ctl2D::MakeDelegate(this, &CFreeModePanel::OnLevelLeft));
    freemodepanel::Bind(m_levelRight, Ctl2D::MakeDelegate(this, &CFreeModePanel::OnLevelRight));
    lobbyui::Show(m_infoShow, false);
    return true;
}

const int32_t* CFreeModePanel::BonusRow(int row) const
{
    // Any row outside the table falls back to row 0, so the pointer always has a full row of
    // values behind it.
    return m_table[row >= 0 && row < kFreeModeBonusRows ? row : 0];
}

void CFreeModePanel::ShowBonusRow(int row)
{
    const int32_t* values = BonusRow(row);
    // A control that is missing or is not a number label gives null from the cast and is skipped;
    // the other values are still shown.
    for (int v = 0; v < kFreeModeBonusValues; ++v)
        if (auto* label = dynamic_cast<Ctl2D::CCtlNumLabel*>(m_profit[v]))
            label->SetSignedNumber(values[v]);
}

void CFreeModePanel::Refresh()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || !room->freeMode.active) {
        m_shown = 0;
        lobbyui::Show(m_window, false);
        lobbyui::Show(m_levelArea, false);
        return;
    }
    // This marks free mode as active, not the window as visible: it stays 1 while the player has
    // the window hidden.
    m_shown = 1;
    // The window follows the panel flag that the interface switch leaves (shown unless the
    // player hid the room's interface).
    lobbyui::Show(m_window, FreeModeGlobals().panelShown != 0);
    const int seated = room->CountSeatedPlayers();
    if (seated > kFreeModeBonusRows)
        freemodepanel::PanelLog("seated count " + std::to_string(seated) + " past the bonus rows");
    // Row r belongs to r + 1 players, so three seated players show row 2, which begins 10, 15. An
    // empty room uses row 0 and a count past the table uses the last row.
    ShowBonusRow(seated <= 0 ? 0 : seated > kFreeModeBonusRows ? kFreeModeBonusRows - 1 : seated - 1);
    // The host and anyone outside the playing seats get no difficulty choice.
    const bool chooses = room->localSeat < CStateRoom::kPlayingSeats && room->localSeat != room->hostSeat;
    lobbyui::Show(m_levelArea, chooses);
    if (chooses)
        ShowDifficulty();
}

void CFreeModePanel::ShowDifficulty()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    const char* name = freemodepanel::DifficultyName(room->difficulty);
    if (!name)
        freemodepanel::PanelLog("difficulty " + std::to_string(room->difficulty) + " names nothing");
    // With a level band set, or a difficulty without a name, the song's level and picture are left
    // as they were.
    if (room->levelBand == kNoLevelBand && name) {
        // The room's song: its chart level at the chosen difficulty and the difficulty's picture.
        const CSongListMgr* songs = CSongListMgr::Get();
        const SSongRecord* song = songs ? CSongListMgr::FindSongById(room->songId, songs->m_availableByKind[0]) : nullptr;
        if (song) {
            lobbyui::SetText(lobbyui::Find("songid"), std::to_string(int(song->LevelRating(room->difficulty))));
            std::vector<STexRect> pictures;
            if (CUIPicMgr* pics = CUIPicMgr::Get())
                pics->GetPic("Room\\Difficult.an", &pictures);
            // The difficulty is the index into the picture list, which stays empty when there is
            // no picture manager, so it is checked before use.
            if (room->difficulty < pictures.size())
                lobbyui::SetFrames(lobbyui::Find("songDifficulty"), {pictures[room->difficulty]});
        }
    }
    // The name is written on every path that has a room; an unknown difficulty blanks it so that
    // no old name remains.
    lobbyui::SetText(m_levelName, name ? name : "");
}

void CFreeModePanel::StepDifficulty(int step)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // The step must not be negative, because the remainder would then be negative too and wrap in
    // the byte. The sum is made as an int, so even a stray large value lands in 0 to 2.
    room->difficulty = uint8_t((room->difficulty + step) % 3);
    // The free-mode copy has to follow the room's difficulty, and both are set before
    // ShowDifficulty reads the room again.
    room->freeMode.difficulty = room->difficulty;
    ShowDifficulty();
}

void CFreeModePanel::OnLevelLeft(int, Ctl2D::ICtlInput*, int)
{
    // Two forward is one back in a cycle of three: 0 goes to 2, and 2 goes to 1.
    StepDifficulty(2);
}

void CFreeModePanel::OnLevelRight(int, Ctl2D::ICtlInput*, int)
{
    // Four is one full cycle and one more: 1 goes to 2, and 2 goes to 0.
    StepDifficulty(4);
}

void CFreeModePanel::OnInfoToggle(int, Ctl2D::ICtlInput*, int)
{
    SFreeModeGlobals& globals = FreeModeGlobals();
    globals.infoBoxShown = globals.infoBoxShown ? 0 : 1;
    lobbyui::Show(m_info, globals.infoBoxShown != 0);
    lobbyui::Show(m_infoHide, globals.infoBoxShown != 0);
    lobbyui::Show(m_infoShow, globals.infoBoxShown == 0);
}

void CFreeModePanel::OnRoomUiToggle()
{
    // Outside free mode the flag is left alone, so the player's last choice still holds when
    // Refresh next shows the panel.
    if (!m_shown)
        return;
    SFreeModeGlobals& globals = FreeModeGlobals();
    globals.panelShown = globals.panelShown ? 0 : 1;
    lobbyui::Show(m_window, globals.panelShown != 0);
}
