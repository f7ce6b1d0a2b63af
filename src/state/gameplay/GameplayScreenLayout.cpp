/*
 * Turns the settings of a play mode into the path of its screen layout and into the control and
 * effect names expected on that screen. The functions keep no state, so the same settings give the
 * same answers. RequiredScreenNames starts from names common to all modes and adds more by mode,
 * asking OwnLifeBarApplies about the local life bar. The layout choice and the name list test the
 * settings separately, so a new or changed mode has to be handled in both.
 */
#include "state/gameplay/GameplayScreenLayout.h"

#include <string>

namespace gameplay {

// The first matching rule wins: special mode, then key style, then game mode. Special mode 2 with
// key style 4 therefore gets the monster hunt layout, not the drum one. An unmatched combination
// falls back to the normal layout, so the result is never null.
const char* ScreenLayoutFile(const SScreenMode& m)
{
    if (m.special == 1 || m.special == 3)
        return "gameplay\\PlayAngle\\GamePlayAngle.xml";
    if (m.special == 4)
        return "gameplay\\PlayNewLean\\GamePlayNewLean.xml";
    if (m.special == 2)
        return "gameplay\\PlayMonsterHunter\\GamePlayMosterHunter.xml";
    switch (m.keyStyle) {
    case 3:
        return "gameplay\\PlayMoveUp\\GamePlayMoveUp.xml";
    case 4:
        return "gameplay\\PlayDrum\\GamePlayDrum.xml";
    case 5:
        return "gameplay\\PlaySixKey\\GamePlaySixKey.xml";
    case 6:
        return "gameplay\\PlayPli\\GamePlayPli.xml";
    // Returning here keeps key style 2 on the normal layout even in a game mode that has its own,
    // such as 5.
    case 2:
        return "gameplay\\PlayNormal\\GamePlayNormal.xml";
    default:
        break;
    }
    if (m.gameMode == 5)
        return "gameplay\\PlayItem\\GamePlayItem.xml";
    // Stands after game mode 5, so an item game with show time keeps the item layout.
    if (m.showTime == 1)
        return "gameplay\\PlayShowTime\\GamePlayShowTime.xml";
    if (m.gameMode == 8)
        return "gameplay\\PlayBubble\\GamePlayBubble.xml";
    if (m.gameMode == 6)
        return "gameplay\\PlayPet\\GamePlayPet.xml";
    if (m.gameMode == 1)
        return "gameplay\\PlayPK\\GamePlayPK.xml";
    // A family battle in mode 7 passes on to the next rule, while one in mode 1 has already taken
    // the PK layout.
    if (m.gameMode == 7 && m.familyBattle == 0)
        return "gameplay\\PlayFamily\\GamePlayFamily.xml";
    if (m.familyBattle != 0)
        return "gameplay\\PlayFamilyBattle\\GamePlayFamilyBattle.xml";
    if (m.gameMode == 2)
        return "gameplay\\PlayLove\\GamePlayLove.xml";
    return "gameplay\\PlayNormal\\GamePlayNormal.xml";
}

// StartPlay tests the same four exclusions before it fills myhp_progress and HpEft_Progress, so
// the two must stay in step.
bool OwnLifeBarApplies(const SScreenMode& m)
{
    return m.gameMode != 1 && m.showTime != 1 && m.keyStyle != 6 && m.special != 2;
}

SRequiredNames RequiredScreenNames(const SScreenMode& m)
{
    SRequiredNames r;
    auto& c = r.controls;
    c = {"s_musicname", "s_musiclevel", "s_musicbpm", "expression1", "chatmode", "friendchatmode",
         "Familychatmode", "AudiLabel", "win2", "normalgame", "PKgame"};
    for (const char* row : {"nick", "score"})
        for (int i = 0; i < 6; ++i)
            c.push_back(row + std::to_string(i));
    for (int i = 0; i < 6; ++i)
        c.push_back("hp" + std::to_string(i) + "_progress");
    c.push_back("Playersandlookers");
    for (int i = 0; i < 10; ++i)
        c.push_back("looker" + std::to_string(i));
    for (const char* n : {"lookerTitle", "MusicAttr", "musicname", "musiclev", "winchat2", "ChatSendButton",
                          "ChatEdit", "ChatList", "magic_progress", "musictime", "winchat", "winmusicname",
                          "ShortCutWin"})
        c.push_back(n);
    r.effects = {"Start1", "Start2"};
    // Both special modes share one layout file and so one set of extra names.
    const bool angel = m.special == 1 || m.special == 3;
    const bool ownBar = OwnLifeBarApplies(m);
    if (ownBar)
        for (const char* n : {"myhp_progress", "HpEft_Progress", "MyCurRank", "PlayerCount", "WinMyHp", "WinRank"})
            c.push_back(n);
    if (ownBar && !angel && m.special != 2)
        for (const char* n : {"MyFullHp", "MyHpBack", "myscore"})
            c.push_back(n);
    if (angel)
        c.push_back("MyHpBack_degree");
    // An item game with a special mode uses that mode's layout, hence the test for 0.
    if (m.keyStyle == 3 || m.keyStyle == 4 || (m.gameMode == 5 && m.special == 0))
        c.push_back("WinHpNormal");
    if (m.keyStyle == 3)
        c.push_back("MoveUpSpace");
    if (m.keyStyle == 4) {
        c.push_back("DrumSpace");
        r.effects.insert(r.effects.end(), {"TransDrum1", "TransDrum2"});
    }
    if (m.keyStyle == 5)
        r.effects.insert(r.effects.end(), {"TransSixkey1", "TransSixkey2"});
    return r;
}

} // namespace gameplay
