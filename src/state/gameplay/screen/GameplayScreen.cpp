// The song screen: the mode's layout, the controls every layout carries with their starting
// look, the key-style shifts, the chat's place for the tilted and lowered note views, and the
// holders, name labels and pointers over the dancers. It runs on the state's interface thread
// before the loading thread starts.
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/room/RoomSession.h"
#include "note/chart/SongRecord.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/screen/GameplayScreenLayout.h"
#include "state/gameplay/StateGameplay.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace gameplay::screen;

namespace gameplay {
// The hook table is a function-local static, built on the first call and returned by reference. An
// entry replaced through that reference is therefore seen by the handlers at the end of this file,
// which read the table each time an event arrives. The initialiser sets only the shortcut-key
// entry, to RouteCommandKey; the chat entries keep the defaults of SScreenHooks.
SScreenHooks& ScreenHooks()
{
    static SScreenHooks hooks = [] {
        SScreenHooks h;
        h.shortcutKey = &RouteCommandKey;
        return h;
    }();
    return hooks;
}
} // namespace gameplay

namespace {

constexpr const char* kGameplayScreenSource = ".\\state\\gameplay\\GameplayScreen";
constexpr uint32_t kShadowBlack = 0xFF000000u;
constexpr uint32_t kAngelText = 0xFFEDCDE9u;

// Accepts null, so a label the layout does not carry can be passed straight from a lookup.
void Shadow(CCtlLabel* label, int mode, uint32_t colour)
{
    if (label) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

// Every control and effect the chosen layout must hold, checked before any is used: a layout
// without one is broken data and stops the screen with the name it lacks.
void CheckRequired(CQelUIMgr& ui, const gameplay::SScreenMode& mode)
{
    // The names depend on the mode, so they are worked out afresh for each load. Controls are
    // checked before effects, and the first missing name ends the check by throwing, so one run
    // reports one name.
    const gameplay::SRequiredNames names = gameplay::RequiredScreenNames(mode);
    for (const std::string& n : names.controls)
        if (!ui.FindRegisteredCtl(n.c_str()))
            ThrowQelException(kGameplayScreenSource, __LINE__, "CStateGameplay::Load2DInterface", "Can't find control: Name=%s",
                              n.c_str());
    for (const std::string& n : names.effects)
        if (!ui.FindEffect(n.c_str()))
            ThrowQelException(kGameplayScreenSource, __LINE__, "CStateGameplay::Load2DInterface", "Can't find control: Name=%s",
                              n.c_str());
}

} // namespace

// Builds the whole screen in a fixed order: gather the mode values, clear the references, load and
// check the layout, look the controls up, then shift them. The shifts are offsets that add up
// across the numbered steps, so a control's final place is the sum of every step that applies to
// the mode.
void CStateGameplay::Load2DInterface()
{
    // Cleared before the early return, so the flag is also down when there is no UI manager or no
    // room.
    m_bEffectsStarted = 0;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui || !m_room)
        return;
    // Without an options object both the note view and the pad position count as 0.
    const CGameOption* options = CGameOption::Get();
    const int view = options ? options->GetNoteView() : 0;
    const int pad = options ? options->GetNotePadPos() : 0;
    const bool plimoRoom = GameplayRoomValues().plimoFlag == 2;
    gameplay::SScreenMode mode;
    mode.special = m_room->specialMode;
    mode.keyStyle = m_nKeyStyle;
    mode.gameMode = m_nGameMode;
    mode.showTime = m_bShowTime;
    mode.familyBattle = m_bFamilyBattle;
    mode.plainRoom = gameplay::IsPlainNormalRoom(*m_room);
    // The room's own game mode is passed beside the state's m_nGameMode. The two are separate
    // values: `pkRoom` below tests the room's, while `G` is the state's.
    mode.roomGameMode = m_room->gameMode;
    mode.roomFamily = m_room->familyFlag;
    mode.partner = m_bPartnerGame;
    mode.giftTheme = GameplayRoomValues().eventValue;
    const int S = mode.special, K = mode.keyStyle, G = mode.gameMode, T = mode.showTime;
    const bool angel = S == 1 || S == 3;
    const bool ownBar = gameplay::OwnLifeBarApplies(mode);
    const bool pkRoom = m_room->gameMode == 1 || m_room->gameMode == 7;
    gameplay::SScreenRefs& r = m_ui;
    // Drops every reference of an earlier load. A control that this mode's layout lacks must read
    // as null, not point into the previous tree.
    r = gameplay::SScreenRefs{};

    // 1-2. The mode's layout in the screen layer, checked whole before anything is touched.
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(gameplay::ScreenLayoutFile(mode));
    // Past this call the required names are known to exist. The other lookups may still give null,
    // which is why many uses below are guarded.
    CheckRequired(*ui, mode);
    LoadCoupleAndRingPanels();

    // 3. Song labels, filled from the room's song record.
    ShowSpecialSongPanels();
    r.start[0] = ui->FindEffect("Start1");
    r.start[1] = ui->FindEffect("Start2");
    r.songName = As<CCtlLabel>(Find("s_musicname"));
    r.songLevel = As<CCtlLabel>(Find("s_musiclevel"));
    r.songBpm = As<CCtlLabel>(Find("s_musicbpm"));
    // The labels start hidden and are filled while hidden. They must be stored in m_ui before
    // ShowScreenSongInfo runs, because the text is written through those references.
    for (CCtlLabel* label : {r.songName, r.songLevel, r.songBpm}) {
        Show(label, false);
        Shadow(label, 2, kShadowBlack);
    }
    ShowScreenSongInfo();

    // 4. Common controls.
    r.expression = Find("expression1");
    r.chatMode = Find("chatmode");
    r.friendChatMode = Find("friendchatmode");
    r.familyChatMode = Find("Familychatmode");
    // Shown when the local seat number lies past the player slots. kNoSeat is tested separately,
    // since it must not count as such a seat.
    Show(Find("AudiLabel"), m_room->localSeat >= kSlots && m_room->localSeat != kNoSeat);
    r.win2 = Find("win2");
    Show(r.win2, false);
    r.normalGame = Find("normalgame");
    r.pkGame = Find("PKgame");
    // Modes 1 and 7 hide the normal panel, and the listed modes hide the PK panel. A mode in
    // neither list, such as 3, hides neither.
    if (G == 1 || G == 7)
        Show(r.normalGame, false);
    else if (G == 0 || G == 2 || G == 5 || G == 6 || G == 8 || G == 9 || G == 11)
        Show(r.pkGame, false);
    for (int i = 0; i < kSlots; ++i) {
        r.nick[i] = As<CCtlLabel>(FindF("nick%d", i));
        r.score[i] = FindF("score%d", i);
        r.hp[i] = As<CCtlProgressBar>(FindF("hp%d_progress", i));
    }
    r.playersAndLookers = Find("Playersandlookers");
    for (int i = 0; i < 10; ++i) {
        r.looker[i] = As<CCtlLabel>(FindF("looker%d", i));
        Shadow(r.looker[i], 1, kShadowBlack);
    }
    r.lookerTitle = Find("lookerTitle");
    RefreshOnlookers();
    r.musicAttr = Find("MusicAttr");
    r.musicName = As<CCtlLabel>(Find("musicname"));
    r.musicLevel = As<CCtlLabel>(Find("musiclev"));
    if (angel)
        for (CCtlLabel* label : {r.musicName, r.musicLevel})
            if (label)
                label->SetTextColor(kAngelText);
    r.winChat2 = Find("winchat2");
    r.chatSend = Find("ChatSendButton");
    r.chatEdit = As<CCtlEdit>(Find("ChatEdit"));
    if (r.chatEdit)
        r.chatEdit->EnterHandlers().Add(MakeDelegate(this, &CStateGameplay::OnChatEnter));
    r.chatList = Find("ChatList");
    r.friendChatList = Find("FriendChatList");
    r.familyChatList = Find("FamilyChatList");
    // Expressions are switched on for whichever of the three are text lists. Name picking is left
    // off the family list, and the friend and family lists start both hidden and disabled, leaving
    // the main list as the one in use.
    for (CCtlBase* list : {r.chatList, r.friendChatList, r.familyChatList}) {
        if (!list)
            continue;
        if (auto* text = As<CCtlTextList>(list))
            text->EnableExpressions(true);
        if (list != r.familyChatList)
            if (auto* rows = As<CCtlListCtrl>(list))
                rows->m_clickHandlers.Add(MakeDelegate(this, &CStateGameplay::OnChatNamePicked));
        if (list != r.chatList) {
            list->SetVisible(false);
            list->SetEnable(false);
        }
    }
    r.magic = Find("magic_progress");
    LoadPkPanels();

    // 5. The own life bar.
    if (ownBar) {
        r.myHp = As<CCtlProgressBar>(Find("myhp_progress"));
        r.hpEffect = As<CCtlProgressBar>(Find("HpEft_Progress"));
        if (r.myHp)
            HiddenBar(r.myHp);
        if (r.hpEffect)
            HiddenBar(r.hpEffect);
        // These two pieces are hidden only outside special modes 1, 2 and 3. Modes 1 and 3 use
        // `MyHpBack_degree` instead, which is hidden below even when the own life bar does not
        // apply.
        if (!angel && S != 2) {
            Show(Find("MyFullHp"), false);
            Show(Find("MyHpBack"), false);
        }
    }
    if (angel)
        Show(Find("MyHpBack_degree"), false);
    if (angel && ownBar)
        SetProgressBarPicture(r.myHp, "degreeHP.an");
    r.musicTime = As<CCtlLabel>(Find("musictime"));
    if (angel && r.musicTime)
        r.musicTime->SetTextColor(kAngelText);
    if (ownBar && r.myHp) {
        // Key style 3 uses the bar as a counter from 0 to 3 that starts empty. Other styles start
        // at position 1000 and leave the range alone here.
        if (K == 3) {
            r.myHp->SetRange(0, 3);
            r.myHp->SetPos(0);
        } else {
            r.myHp->SetPos(1000);
        }
    }
    if (ownBar && !angel && r.hpEffect)
        r.hpEffect->SetPos(1000);

    LoadModePanels();

    // 6. Score and rank.
    CCtlBase* winMyHp = nullptr;
    // Both windows stay null when the own life bar does not apply. The shift of `winMyHp` in step
    // 7 does not test for that, so Move has to accept null.
    CCtlBase* winRank = nullptr;
    if (ownBar && !angel && S != 2) {
        r.myScore = As<CCtlNumLabel>(Find("myscore"));
        if (r.myScore)
            r.myScore->SetRollEnabled(true);
    }
    if (ownBar) {
        r.myCurRank = Find("MyCurRank");
        r.playerCount = Find("PlayerCount");
        winMyHp = Find("WinMyHp");
        winRank = Find("WinRank");
    }
    r.winChat = Find("winchat");
    CCtlBase* winMusicName = Find("winmusicname");

    // 7. Key-style shifts.
    if (K == 3) {
        Show(Find("WinHpNormal"), false);
        r.moveUpSpace = Find("MoveUpSpace");
        Show(r.moveUpSpace, false);
        Move(r.winChat, 13, 0);
        Move(r.winChat2, 13, 0);
        Move(winMusicName, 0, -30);
        Move(r.musicAttr, -192, 0);
    }
    if (G == 5 && S == 0)
        Show(Find("WinHpNormal"), false);
    if (K == 4) {
        Show(Find("WinHpNormal"), false);
        r.drumSpace = Find("DrumSpace");
        Show(r.drumSpace, false);
        Move(r.winChat, -485, -560);
        Move(r.winChat2, -485, -560);
        Move(r.chatList, 0, 240);
        r.transDrum[0] = ui->FindEffect("TransDrum1");
        r.transDrum[1] = ui->FindEffect("TransDrum2");
    }
    if (K == 5) {
        r.transSixKey[0] = ui->FindEffect("TransSixkey1");
        r.transSixKey[1] = ui->FindEffect("TransSixkey2");
    }
    // Pad position 1 moves the own life window aside by 243, but only in views 0 and 2, and not in
    // game modes 1, 5 and 7, special mode 2, show time or a room whose plimoFlag is 2.
    if (pad == 1 && G != 1 && G != 5 && G != 7 && S != 2 && T != 1 && !plimoRoom && (view == 0 || view == 2))
        Move(winMyHp, 243, 0);

    // 8. The window that takes the shortcut keys.
    r.shortCutWin = Find("ShortCutWin");
    if (r.shortCutWin) {
        // Key down and key up end in the same hook, told apart by its last argument.
        r.shortCutWin->AddHandler(kOnKeyDown, MakeDelegate(this, &CStateGameplay::OnShortcutKey));
        r.shortCutWin->AddHandler(kOnKeyUp, MakeDelegate(this, &CStateGameplay::OnShortcutKeyUp));
    }

    // 9. Holders, name labels and pointers over the dancers.
    CreateSeatOverlays();

    // 10. The chat moves out of the way of the tilted view, and of the lowered view with the pad
    // in the centre.
    if (view == 1 || (view == 2 && pad == 1 && !plimoRoom && S != 2)) {
        // The short distance of 40 applies to special mode 1 in the lowered view. The same mode in
        // the tilted view still moves by 560.
        const float d = S == 1 && view == 2 ? 40.0f : 560.0f;
        // Special mode 2 reaches this block only through the tilted view. Its chat-mode buttons
        // stay put, while the chat window, send button and expression button below still move.
        if (S != 2)
            for (CCtlBase* c : {r.chatMode, r.friendChatMode, r.familyChatMode})
                Move(c, 0, -d);
        Move(r.musicAttr, 420, 0);
        Move(r.playersAndLookers, -550, 0);
        if (S == 4) {
            Move(r.lookerTitle, -107, 0);
            for (CCtlLabel* label : r.looker)
                Move(label, -107, 0);
        }
        if (ownBar)
            Move(winRank, -550, 0);
        for (CCtlBase* c : {r.winChat2, r.chatSend, r.expression})
            Move(c, 0, -d);
        // In special mode 2 the friend and family lists move by 220 instead of 320; the main list
        // uses 320 in every mode.
        for (CCtlBase* c : {r.friendChatList, r.familyChatList})
            Move(c, 5, S == 2 ? -220.0f : -320.0f);
        Move(r.chatList, 5, -320);
        Move(r.chatEdit, 0, -d);
        if (pkRoom) {
            for (CCtlBase* c : {r.chatSend, r.expression, static_cast<CCtlBase*>(r.chatEdit), r.chatMode,
                                r.friendChatMode, r.familyChatMode, r.winChat2})
                Move(c, -491, 0);
            for (CCtlBase* c : {r.chatList, r.friendChatList, r.familyChatList})
                if (c) {
                    // The 40 is added to the shift already made, but x is set outright and
                    // overrides the earlier 5. The main list thus ends at x 40, with -320 + 40 =
                    // -280 as this block's total change in y.
                    c->m_y += 40;
                    c->m_x = 40;
                }
            // Takes back the -550 given above, so in PK rooms this panel ends where it was.
            Move(r.playersAndLookers, 550, 0);
        }
    }

    // 11. Monster hunt with the lowered view.
    if (S == 2 && view == 2) {
        Move(winMusicName, 300, 0);
        Move(r.musicAttr, 300, 0);
        Move(r.winChat2, 0, -40);
        Move(r.winChat, 0, -40);
    }

    // 12. The free-item mark shows only in game mode 11; elsewhere the per-score counter starts.
    r.freeItem = Find("freeItem");
    // The counter branch is reached in game mode 11, or in any mode when the layout has no
    // `freeItem`. Where the mark exists in another mode it is just hidden, and `addPerScore` stays
    // null.
    if (r.freeItem && G != 11) {
        r.freeItem->SetVisible(false);
    } else if ((r.addPerScore = As<CCtlNumLabel>(Find("AddPerScore")))) {
        r.addPerScore->SetRollEnabled(true);
        r.addPerScore->SetVisible(false);
        if (pad == 1)
            r.addPerScore->m_x = -42;
    }
    LoadDisplayPictures();
    FinishScreenPanels();
    // Must stay last: the loaders above have to finish filling `endListened` first, as an effect
    // added after this loop would not report its end to OnUiEffectDone.
    for (Ctl2D::CEftBase* e : m_ui.endListened)
        e->EndList().Add(Ctl2D::MakeDelegate(this, &CStateGameplay::OnUiEffectDone));
}

// A song missing from the list is logged and not treated as an error. The labels and m_nSongLevel
// then keep what they had.
void CStateGameplay::ShowScreenSongInfo()
{
    const SSongRecord* record = FindSongRecord();
    if (!record) {
        GameplayLogWarning("CStateGameplay::Load2DInterface",
                           "song " + std::to_string(m_room ? m_room->songId : 0) + " is not in its list; no song labels");
        return;
    }
    ShowSongInfoOf(record);
}

// Needs the song labels already stored in m_ui. m_nSongLevel is updated even when the labels are
// null, so the rating does not depend on the layout.
void CStateGameplay::ShowSongInfoOf(const SSongRecord* record)
{
    gameplay::SScreenRefs& r = m_ui;
    if (!record || !m_room)
        return;
    // Level index 0..2; move-up songs have one level.
    int level = m_nKeyStyle == 3 ? 0 : m_room->difficulty;
    // A difficulty past the last index falls back to the first level with a warning: 3 is read as
    // 0.
    if (level > 2) {
        GameplayLogWarning("CStateGameplay::Load2DInterface",
                           "level index " + std::to_string(level) + " is outside the record's three levels");
        level = 0;
    }
    m_nSongLevel = record->LevelRating(level);
    char text[32];
    if (r.songName)
        r.songName->SetText(record->Title());
    std::snprintf(text, sizeof text, "%d", m_nSongLevel);
    if (r.songLevel)
        r.songLevel->SetText(text);
    // The cast drops any fraction, so a tempo of 128.9 would show as 128.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(record->Tempo()));
    if (r.songBpm)
        r.songBpm->SetText(text);
}

// The hook is looked up when Enter is pressed, so one installed after the screen was loaded still
// takes effect. With no hook the key press is ignored.
void CStateGameplay::OnChatEnter(CCtlEdit* edit, uintptr_t)
{
    auto& hook = gameplay::ScreenHooks().chatEnter;
    if (hook && edit)
        hook(*this, *edit);
}

// Serves both the main and the friend chat list. The hook receives only the row, so its arguments
// do not tell which list was clicked.
void CStateGameplay::OnChatNamePicked(uintptr_t, intptr_t row)
{
    auto& hook = gameplay::ScreenHooks().chatNamePicked;
    if (hook)
        hook(*this, static_cast<int>(row));
}

// The modifiers are cut to 32 bits for the hook, and the final `true` marks a press.
void CStateGameplay::OnShortcutKey(uint32_t key, uintptr_t modifiers, uintptr_t)
{
    auto& hook = gameplay::ScreenHooks().shortcutKey;
    if (hook)
        hook(*this, key, uint32_t(modifiers), true);
}

// Passes releases to the same hook with `false`, so a replacement hook must check that flag or it
// will act twice for each key stroke.
void CStateGameplay::OnShortcutKeyUp(uint32_t key, uintptr_t modifiers, uintptr_t)
{
    auto& hook = gameplay::ScreenHooks().shortcutKey;
    if (hook)
        hook(*this, key, uint32_t(modifiers), false);
}
