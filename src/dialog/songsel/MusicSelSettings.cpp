// The song selection dialog's settings besides the song: play mode, difficulty and its rules,
// formation, onlookers, scene with the random scene, and the confirmation (OK) that sends them.
#include <climits>
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "dialog/songsel/MusicSelTables.h"
#include "dialog/songsel/MusicSelUi.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "system/base/RuntimeRand.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace musicsel;

namespace {
// Onlooker counts run from 0 to 10.
constexpr int kLookerCounts = 11;

const std::vector<int32_t>& NormalScenes()
{
    // The function returns a reference, so the empty result must outlive the call; a static vector
    // does.
    static const std::vector<int32_t> none;
    const CSongListMgr* songs = CSongListMgr::Get();
    return songs ? songs->GetSceneIds() : none;
}

const std::vector<int32_t>& SpecialScenes()
{
    static const std::vector<int32_t> none;
    const CSongListMgr* songs = CSongListMgr::Get();
    return songs ? songs->GetSpecialSceneIds() : none;
}

// Gives null for a null control or one of another class, so the callers' if skips a list that is
// missing from the layout.
CCtlComboButton* Group(CCtlBase* c)
{
    return dynamic_cast<CCtlComboButton*>(c);
}

std::string Printf(const char* format, int value)
{
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
} // namespace

// Writes the texts into the lists' existing buttons, limited by the button count as well as the
// table, so a layout with fewer rows still works.
void CMusicSelDlg::FillDropLists()
{
    if (CCtlComboButton* list = Group(m_playModeList)) {
        const int rows = list->GetCount() < kPlayModeRows ? list->GetCount() : kPlayModeRows;
        for (int r = 0; r < rows; ++r)
            if (CCtlButton* child = list->GetChild(r))
                child->SetText(kPlayModes[r].text);
        list->SetActiveCount(rows);
        // Moves the list up by one step for each row after the first: 3 rows move it 2 steps. The
        // move is relative, so a second call would shift the list again.
        if (rows > 1)
            list->m_y -= kListRowStep * float(rows - 1);
    }
    if (CCtlComboButton* list = Group(m_formationList))
        for (int r = 0; r < kFormations && r < list->GetCount(); ++r)
            if (CCtlButton* child = list->GetChild(r))
                child->SetText(kFormationNames[r]);
    if (CCtlComboButton* list = Group(m_lookerList))
        for (int r = 0; r < kLookerCounts && r < list->GetCount(); ++r)
            if (CCtlButton* child = list->GetChild(r))
                child->SetText(std::to_string(r));
}

// Special modes with a label of their own win over the play mode's frame. An empty result means
// there is no picture to show.
std::vector<STexRect> CMusicSelDlg::GetPlayModeFrame()
{
    const char* special = nullptr;
    switch (m_specialMode) {
    case 1: special = PlayStyle() == 0 ? "RoomDlg\\label_degree.an" : nullptr; break;
    case 2: special = "RoomDlg\\label_monster.an"; break;
    case 4: special = "RoomDlg\\label_newlean.an"; break;
    default: break;
    }
    if (special) {
        const std::vector<STexRect> frames = Frames(special);
        return frames.empty() ? frames : std::vector<STexRect>{frames[0]};
    }
    // The cast turns the stored 255 into -1, so it selects frame 0, index 0 selects frame 1 and
    // index 11 frame 12. Key style 3 uses frame 8 for any index.
    const size_t frame = m_keyStyle == 3 ? 8 : size_t(int8_t(m_playModeIndex) + 1);
    if (frame < m_playModeFrames.size())
        return {m_playModeFrames[frame]};
    return {};
}

// The index is adjusted and the frames loaded before the label is set, because GetPlayModeFrame
// reads both.
void CMusicSelDlg::SetUpSettingControls()
{
    m_playModeIndex = AdjustPlayModeIndex(m_playModeIndex, m_gameMode, m_keyStyle, m_showTime);
    m_playModeFrames = Frames("RoomDlg\\label_wyx.an");
    SetFrames(m_playModeLabel, GetPlayModeFrame());
    // These modes fix the play mode, so its button is disabled. Modes 2 and 4 also fix the
    // formation and the scene.
    const bool special = (m_specialMode == 1 && PlayStyle() == 0) || m_specialMode == 2 || m_specialMode == 4;
    if (special)
        EnableCtl(m_playModeButton, false);
    if (m_specialMode == 2 || m_specialMode == 4) {
        EnableCtl(m_formationButton, false);
        Text(m_formationLabel, "固定队形");
        EnableCtl(m_scenePrev, false);
        EnableCtl(m_sceneNext, false);
    }
    ShowSceneFromSession();
    ShowLookers();
}

// The count is made afresh on each call and is 0 without the own player's info. OnScene and
// ShowScene only ask whether it is above 0.
void CMusicSelDlg::CountItemScenes()
{
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    m_itemScenes = 0;
    if (!own)
        return;
    if (own->m_item100978 == kItemSceneAItem)
        ++m_itemScenes;
    if (own->m_item100977 == kItemSceneBItem)
        ++m_itemScenes;
}

// ---- play mode ------------------------------------------------------------------------------

void CMusicSelDlg::OnPlayMode(int, ICtlInput* sender, int)
{
    CCtlBase* control = CtlFromInput(sender);
    if (control && control == m_playModeButton) {
        ToggleDropList(m_playModeList);
        return;
    }
    if (control && control == m_playModePrev)
        m_playModeIndex = m_playModeIndex == 0 ? 11 : uint8_t(m_playModeIndex - 1);
    ApplyPlayMode();
}

// Takes the game mode, key style and time display from the table row, then sets the tabs and
// difficulty that go with them. Each branch ends in OnTab, which refills the page, so all other
// state must be set before that call.
void CMusicSelDlg::ApplyPlayMode()
{
    const SPlayModeRow mode = PlayModeOf(m_playModeIndex);
    m_gameMode = mode.gameMode;
    m_keyStyle = mode.keyStyle;
    m_showTime = mode.showTime;
    ShowCtl(m_winNormal, true);
    ShowCtl(m_winMoveUp, false);
    CRoomSession* room = CRoomSession::Get();
    // Stores the selection in the room session as it stands at the call, so the values depend on
    // where each branch calls it. Without a session nothing is stored.
    auto remember = [&](int32_t position, int tab) {
        if (!room)
            return;
        room->selectionValues[0] = position;
        room->selectionState = uint8_t(tab);
        room->selectionStateValues[1] = m_pageStart;
        room->difficulty = m_difficulty;
    };
    auto allTabs = [&](bool enable) {
        for (CCtlBase* tab : m_tabs)
            EnableCtl(tab, enable);
    };
    // The buttons must change together with m_difficulty: outside key style 3, OnTab reads the
    // difficulty back from them, and a button left checked would bring the old choice back.
    auto easyOnly = [&]() {
        m_difficulty = 0;
        Check(m_easy, true);
        Check(m_normal, false);
        Check(m_hard, false);
    };
    // Keeps the index inside m_tabs, falling back to the first tab.
    const int current = m_tab >= 0 && m_tab < kTabs ? m_tab : 0;
    // Game modes 1 and 7 pick by random band only, so every other tab is disabled. This test comes
    // first and wins over the key style.
    if (m_gameMode == 1 || m_gameMode == 7) {
        m_row = 0;
        m_pageStart = 0;
        remember(m_pageStart + m_row, kRandomTab);
        allTabs(false);
        EnableCtl(m_tabs[kRandomTab], true);
        Check(m_tabs[kRandomTab], true);
        OnTab(1, m_tabs[kRandomTab], 0);
    } else if (m_keyStyle == 3) {
        m_pageStart = 0;
        remember(m_row, m_tab);
        Check(m_tabs[0], true);
        easyOnly();
        allTabs(true);
        // Key style 3 swaps the three normal difficulty buttons for the move-up pair.
        ShowCtl(m_winNormal, false);
        ShowCtl(m_winMoveUp, true);
        Check(m_moveUpEasy, true);
        Check(m_moveUpNormal, false);
        m_row = 0;
        OnTab(1, m_tabs[current], 0);
    } else if (m_keyStyle == 4 || m_keyStyle == 5) {
        m_pageStart = 0;
        remember(m_row, m_tab);
        m_row = 0;
        easyOnly();
        allTabs(true);
        OnTab(1, m_tabs[current], 0);
    } else {
        // This branch remembers the absolute position, page start plus row, and must do so before
        // OnTab sets the page start back to 0.
        remember(m_pageStart + m_row, m_tab);
        easyOnly();
        allTabs(true);
        OnTab(1, m_tabs[0], 0);
    }
}

// Row 0 is stored as 255 and row r as r - 1, so row 5 gives index 4. GetPlayModeFrame adds the 1
// back, which is why the label can use the row itself as its frame.
void CMusicSelDlg::OnPlayModePick(ICtlInput*, int row)
{
    if (row < 0 || row >= kPlayModeRows) {
        LogWarning("CMusicSelDlg::OnPlayModePick", "row " + std::to_string(row) + " has no play mode");
        return;
    }
    m_playModeIndex = row == 0 ? 255 : uint8_t(row - 1);
    ApplyPlayMode();
    SetFrames(m_playModeLabel, size_t(row) < m_playModeFrames.size() ? std::vector<STexRect>{m_playModeFrames[size_t(row)]}
                                                                        : std::vector<STexRect>{});
    ShowCtl(m_playModeList, false);
    // The refill enabled the rows that hold songs.
    if (!IsShown(m_formationList) && !IsShown(m_lookerList))
        m_disabledRows = 0;
}

// ---- difficulty -------------------------------------------------------------------------------

void CMusicSelDlg::OnDifficulty(int, ICtlInput* sender, int)
{
    CCtlBase* control = CtlFromInput(sender);
    if (!control)
        return;
    CCtlBase* normalGroup[3] = {m_easy, m_normal, m_hard};
    CCtlBase* moveUpGroup[2] = {m_moveUpEasy, m_moveUpNormal};
    int value = -1;
    // The position in the set is the difficulty: 0 easy, 1 normal, 2 hard. The move-up set has
    // only 0 and 1.
    for (int d = 0; d < 3; ++d)
        if (control == normalGroup[d] || control == m_pliButtons[d]) {
            value = d;
            CCtlBase** group = control == normalGroup[d] ? normalGroup : m_pliButtons;
            for (int o = 0; o < 3; ++o)
                Check(group[o], o == d);
        }
    for (int d = 0; d < 2; ++d)
        if (control == moveUpGroup[d]) {
            value = d;
            for (int o = 0; o < 2; ++o)
                Check(moveUpGroup[o], o == d);
        }
    if (value < 0)
        return;
    m_difficulty = uint8_t(value);
    if (CRoomSession* room = CRoomSession::Get())
        room->difficulty = m_difficulty;
    if (m_keyStyle == 3 && m_playModeFrames.size() > 8)
        SetFrames(m_playModeLabel, {m_playModeFrames[8]});
    // The page is filled again from the same start, because the levels, times and random bands
    // depend on the difficulty.
    FillPage(m_difficulty, m_pageStart);
}

// Starts with the three normal buttons shown and enabled, then takes away what is not allowed, so
// the result does not depend on what an earlier call left disabled.
void CMusicSelDlg::ApplyDifficultyRules()
{
    ShowCtl(m_normal, true);
    ShowCtl(m_hard, true);
    for (CCtlBase* button : {m_easy, m_normal, m_hard})
        EnableCtl(button, true);
    // Key style 4 has a single difficulty, so the other two buttons are hidden as well and the
    // remaining rules are skipped.
    if (m_keyStyle == 4) {
        for (CCtlBase* button : {m_normal, m_hard}) {
            EnableCtl(button, false);
            ShowCtl(button, false);
        }
        return;
    }
    if (!IsDifficultyAllowed(2)) {
        if (m_keyStyle != 3)
            EnableCtl(m_hard, false);
        // The move-up normal button needs both difficulty 1 and 2; losing either one disables it.
        EnableCtl(m_moveUpNormal, false);
    }
    if (!IsDifficultyAllowed(1)) {
        if (m_keyStyle != 3)
            EnableCtl(m_normal, false);
        EnableCtl(m_moveUpNormal, false);
    }
    // The random tab offers only the bands its fill wrote (an open drop list may hold others
    // disabled; nothing is enabled here).
    if (m_tab == kRandomTab)
        for (int r = 0; r < kRows; ++r)
            if (!m_bandRowFilled[r])
                EnableCtl(m_rowCells[r], false);
}

// ---- formation and onlookers -----------------------------------------------------------------

void CMusicSelDlg::OnFormation(int, ICtlInput* sender, int)
{
    CCtlBase* control = CtlFromInput(sender);
    if (control && control == m_formationButton) {
        ToggleDropList(m_formationList);
        return;
    }
    if (control && control == m_formationPrev)
        m_formationChoice = m_formationChoice == 0 ? 3 : m_formationChoice - 1;
    ApplyFormationChoice();
}

// Choices 0 to 2 are fixed formations and 3 is random. The random one is drawn here, not at OK, so
// choosing it again draws anew.
void CMusicSelDlg::ApplyFormationChoice()
{
    if (m_formationChoice == 3) {
        m_randomFormation = 1;
        m_formation = RuntimeRand() % 3;
    } else {
        m_randomFormation = 0;
        m_formation = m_formationChoice;
    }
}

void CMusicSelDlg::OnFormationPick(ICtlInput*, int row)
{
    if (row < 0 || row >= kFormations)
        return;
    m_formationChoice = row;
    Text(m_formationLabel, kFormationNames[row]);
    ApplyFormationChoice();
    ShowCtl(m_formationList, false);
    AfterDropListHidden();
}

// Both directions wrap within 0 to 10: next from 10 gives 11 % 11 = 0, and previous from 0 gives
// 10.
void CMusicSelDlg::OnLookers(int, ICtlInput* sender, int)
{
    CCtlBase* control = CtlFromInput(sender);
    if (control && control == m_lookerButton) {
        ToggleDropList(m_lookerList);
        return;
    }
    if (control && control == m_lookerNext)
        m_lookers = (m_lookers + 1) % kLookerCounts;
    else if (control && control == m_lookerPrev)
        m_lookers = m_lookers <= 0 ? 10 : m_lookers - 1;
    ShowLookers();
}

void CMusicSelDlg::ShowLookers()
{
    Number(m_lookerNumber, m_lookers);
}

// The list row is the count itself, as FillDropLists labels row r with r.
void CMusicSelDlg::OnLookerPick(ICtlInput*, int row)
{
    if (row < 0 || row >= kLookerCounts)
        return;
    m_lookers = row;
    ShowLookers();
    ShowCtl(m_lookerList, false);
    AfterDropListHidden();
}

// ---- scene ------------------------------------------------------------------------------------

void CMusicSelDlg::OnScene(int, ICtlInput* sender, int)
{
    CCtlBase* control = CtlFromInput(sender);
    const int32_t n = int32_t(NormalScenes().size());
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const bool offerA = own && own->m_item100978 != INT_MAX;
    const bool offerB = own && own->m_item100977 != INT_MAX;
    int32_t& p = m_scenePosition;
    if (control && control == m_sceneNext) {
        ++p;
        // Without item scenes both their places are skipped: with n = 5, next runs 4, 7, 0.
        if (m_itemScenes == 0) {
            if (p == n)
                p = n + 2;
            if (p > n + 2)
                p = 0;
        } else {
            if (p > n + 2)
                p = 0;
            // The order of the two tests matters: skipping the first item scene can land on the
            // second, which is then tested too. With n = 5 and neither offered, 4 steps to 5, 6
            // and then 7.
            if (p == n && !offerA)
                p = n + 1;
            if (p == n + 1 && !offerB)
                p = n + 2;
        }
    } else if (control && control == m_scenePrev) {
        if (p <= 0) {
            p = n + 2;
        } else if (m_itemScenes == 0) {
            p = p == n + 2 ? n - 1 : p - 1;
        } else {
            --p;
            // Going back, the tests run in the opposite order, so a step from n + 2 can pass both
            // item scenes and reach n - 1.
            if (p == n + 1 && !offerB)
                p = n;
            if (p == n && !offerA)
                p = n - 1;
        }
        // With no normal scenes n - 1 is -1, so the position returns to the random scene.
        if (p < 0)
            p = n + 2;
    } else {
        return;
    }
    ShowScene();
}

// Turns the position into the scene id, the random flag, the picture and the name. Any position
// that matches no offered scene becomes the random one.
void CMusicSelDlg::ShowScene()
{
    const std::vector<int32_t>& normal = NormalScenes();
    const int32_t n = int32_t(normal.size());
    const int32_t p = m_scenePosition;
    if (p >= 0 && p < n) {
        m_sceneId = normal[size_t(p)];
        m_randomScene = 0;
        // Picture files count from 1: scene id 4 loads scene5.an.
        SetFrames(m_scenePicture, Frames(Printf("RoomDlg\\scene%d.an", m_sceneId + 1)));
        Text(m_sceneName, SceneName(m_sceneId));
    } else if ((p == n || p == n + 1) && m_itemScenes > 0) {
        m_sceneId = p == n ? kItemSceneA : kItemSceneB;
        m_randomScene = 0;
        SetFrames(m_scenePicture, Frames(p == n ? "RoomDlg\\scene_xingwu.an" : "RoomDlg\\scene_heibai.an"));
        Text(m_sceneName, SceneName(m_sceneId));
    } else {
        m_scenePosition = n + 2;
        SetFrames(m_scenePicture, Frames("RoomDlg\\randomscene.an"));
        Text(m_sceneName, "随机场景");
        m_randomScene = 1;
        // The picture and name say random, but a real scene id is drawn at once, and OnOk sends
        // that id together with the random flag.
        DrawRandomScene();
    }
}

// Rolls first between special and normal scenes, then picks one evenly from the list. The odds
// come from the room session's settings, not from choices in this dialog that are not yet sent.
void CMusicSelDlg::DrawRandomScene()
{
    const CRoomSession* room = CRoomSession::Get();
    const std::vector<int32_t>& normal = NormalScenes();
    const std::vector<int32_t>& special = SpecialScenes();
    int chance = 0;
    if (room) {
        if (room->gameMode == 1 || room->gameMode == 2)
            chance += 5;
        if (room->keyStyle == 1)
            chance += 5;
        chance += room->showTime == 1 ? 5 : room->showTime == 2 ? 10 : 0;
        // Example: game mode 2, key style 1, time display 2 and 4 seated players give 5 + 5 + 10 +
        // 8 = 28.
        chance += 2 * room->CountSeatedPlayers();
    }
    const int r = RuntimeRand() % 100;
    // The roll is 0 to 99 and the limit counts as a hit, so a chance of 28 covers 29 of the 100
    // values. An empty special list falls through to the normal scenes.
    if (r <= chance && !special.empty()) {
        m_sceneId = special[size_t(RuntimeRand()) % special.size()];
        m_scenePosition = int32_t(normal.size());
    } else if (!normal.empty()) {
        m_sceneId = normal[size_t(RuntimeRand()) % normal.size()];
        m_scenePosition = int32_t(normal.size()) + 2;
    } else {
        LogWarning("CMusicSelDlg::OnScene", "no normal scene to draw; the scene stays " + std::to_string(m_sceneId));
    }
}

// Shows the scene already set without drawing a new one, and finds the position OnScene will step
// from. The fixed scenes of special modes 2 and 4 are tested first, so they show even with the
// random flag set.
void CMusicSelDlg::ShowSceneFromSession()
{
    const std::vector<int32_t>& normal = NormalScenes();
    const int32_t n = int32_t(normal.size());
    const char* picture = nullptr;
    // Declared outside the branches because picture may point into its buffer until the frames are
    // loaded at the end.
    std::string pictureName;
    if (m_sceneId == kHuntScene || m_sceneId == kColorfulScene) {
        picture = m_sceneId == kHuntScene ? "RoomDlg\\scene_MonsterHunter.an" : "RoomDlg\\scene_NewLean.an";
        Text(m_sceneName, SceneName(m_sceneId));
        if (m_randomScene)
            m_scenePosition = n + 2;
    } else if (m_randomScene) {
        picture = "RoomDlg\\randomscene.an";
        Text(m_sceneName, "随机场景");
        m_scenePosition = n + 2;
    } else if (m_sceneId == kItemSceneA || m_sceneId == kItemSceneB) {
        picture = m_sceneId == kItemSceneA ? "RoomDlg\\scene_xingwu.an" : "RoomDlg\\scene_heibai.an";
        Text(m_sceneName, SceneName(m_sceneId));
        m_scenePosition = m_sceneId == kItemSceneA ? n : n + 1;
    } else {
        pictureName = Printf("RoomDlg\\Scene%d.an", m_sceneId + 1);
        picture = pictureName.c_str();
        Text(m_sceneName, SceneName(m_sceneId));
        // A scene id that is not in the list keeps position 0, so stepping starts from the first
        // scene.
        m_scenePosition = 0;
        for (int32_t i = 0; i < n; ++i)
            if (normal[size_t(i)] == m_sceneId)
                m_scenePosition = i;
    }
    SetFrames(m_scenePicture, Frames(picture));
}

// ---- confirmation -----------------------------------------------------------------------------

void CMusicSelDlg::PlayModeBytes(uint8_t& kind, uint8_t& mode) const
{
    const CRoomSession* room = CRoomSession::Get();
    const uint8_t special = room ? room->specialMode : 0;
    kind = special == 1 ? 1 : special == 2 ? 2 : special == 4 ? 3 : 0;
    mode = m_gameMode;
}

// Sends the settings one message at a time: formation, scene, mode, song, onlookers. The dialog
// closes only after the last, and without a room session nothing happens.
void CMusicSelDlg::OnOk(int, ICtlInput*, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // 1.
    room->roomLimit = m_playModeIndex;
    // 2. The dance mat plays neither the battle nor the move-up and drum modes.
    if (room->keyboardPlay == 0 && (m_gameMode == 5 || m_keyStyle == 3 || m_keyStyle == 4)) {
        // The refusal comes before the first message, so nothing is sent and the dialog stays open
        // for another choice.
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(1, 0, 0, 0);
            ui->SetNoticeText("该模式不支持跳舞毯");
        }
        return;
    }
    // 3.
    CMsg formation(kMsgFormation);
    // The lowest bit is the random flag and the rest the formation: random with formation 2 sends
    // 5, fixed formation 1 sends 2.
    formation.Write(int32_t(m_formation * 2 + m_randomFormation));
    Send(formation, 1);
    // 4.
    if (room->specialMode == 2) {
        // Special modes 2 and 4 write their fixed scene straight into the session and send no
        // scene message.
        room->sceneId = kHuntScene;
    } else if (room->specialMode == 4) {
        room->sceneId = kColorfulScene;
    } else {
        CMsg scene(kMsgScene);
        scene.Write(int32_t(m_sceneId)).Write(uint8_t(m_randomScene));
        Send(scene, 1);
    }
    // 5.
    const uint8_t special = room->specialMode;
    uint8_t modeKind = 0, modeByte = 0;
    PlayModeBytes(modeKind, modeByte);
    CMsg mode(kMsgMode);
    mode.Write(modeKind).Write(modeByte).Write(m_keyStyle).Write(m_showTime);
    Send(mode, 1);
    // 6.
    if (m_tab == kRandomTab) {
        // The band must be in the session before the pick is asked for. No song message is sent
        // from here in this case.
        room->levelBand = m_randomBand;
        room->selectionStateValues[0] = 1;
        room->PickRandomSongFor(m_gameMode, RandomPickKeyStyle(), m_showTime, m_difficulty);
    } else {
        const uint8_t style = PlayStyle();
        uint8_t songKind = style;
        // The song kind is normally the play style. Style 0 takes it from the special mode, and
        // special mode 4 gives 3 for any style: style 2 with mode 4 sends 3, style 1 with mode 2
        // sends 1.
        if (style == 0)
            songKind = special == 1 ? 1 : special == 2 ? 2 : special == 4 ? 3 : 0;
        else if (special == 4)
            songKind = 3;
        CMsg song(kMsgSongPick);
        // The offset is added as unsigned numbers, so a sum past the int32 range wraps instead of
        // being undefined.
        song.Write(songKind).Write(int32_t(uint32_t(m_currentSong) + uint32_t(kSongOffset))).Write(m_difficulty).Write(int32_t(255));
        Send(song, 1);
    }
    // 7.
    CMsg lookers(kMsgLookers);
    lookers.Write(int32_t(m_lookers));
    Send(lookers, 0);
    Close();
}
