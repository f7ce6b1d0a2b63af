/*
 * Turns the song screen's mode values into the layout path to load and the names of the controls
 * and effects that layout must hold. ScreenLayoutFile picks the path through an ordered chain of
 * tests where the first match wins. RequiredScreenNames starts from a common list, adds names by
 * life bar and key style, then passes the result to AppendPanelNames for the mode panels. Nothing
 * is kept between calls, so the same mode gives the same answer. Path and names are chosen by
 * separate tests, so a change to one choice has to be checked against the other.
 */
#include "state/gameplay/screen/GameplayScreenLayout.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace gameplay {

// The order of the tests is the priority, so moving one changes which layout a combined mode gets.
// With special 2 and keyStyle 4 the monster hunt path returns before the drum style is looked at.
const char* ScreenLayoutFile(const SScreenMode& m)
{
    if (m.special == 1 || m.special == 3)
        return "gameplay\\PlayAngle\\GamePlayAngle.xml";
    if (m.special == 4)
        return "gameplay\\PlayNewLean\\GamePlayNewLean.xml";
    if (m.special == 2)
        return "gameplay\\PlayMonsterHunter\\GamePlayMosterHunter.xml";
    // Styles without a case, such as 0 and 7, go on to the game mode tests. Style 2 returns the
    // normal layout at once, so keyStyle 2 with gameMode 5 does not reach the item battle layout.
    switch (m.keyStyle) {
    case 3:
        return "gameplay\\PlayMoveUp\\GamePlayMoveUp.xml";
    case 4:
        return "gameplay\\PlayDrum\\GamePlayDrum.xml";
    case 5:
        return "gameplay\\PlaySixKey\\GamePlaySixKey.xml";
    case 6:
        return "gameplay\\PlayPli\\GamePlayPli.xml";
    case 2:
        return "gameplay\\PlayNormal\\GamePlayNormal.xml";
    default:
        break;
    }
    // Stands before the show time test, so gameMode 5 with showTime 1 gets the item layout.
    if (m.gameMode == 5)
        return "gameplay\\PlayItem\\GamePlayItem.xml";
    if (m.showTime == 1)
        return "gameplay\\PlayShowTime\\GamePlayShowTime.xml";
    if (m.gameMode == 8)
        return "gameplay\\PlayBubble\\GamePlayBubble.xml";
    if (m.gameMode == 6)
        return "gameplay\\PlayPet\\GamePlayPet.xml";
    if (m.gameMode == 1)
        return "gameplay\\PlayPK\\GamePlayPK.xml";
    // Mode 7 in a family battle must fall through to the next test, which takes a family battle in
    // whatever game mode gets that far. With gameMode 2 and familyBattle 1 the family battle
    // layout wins over the love layout.
    if (m.gameMode == 7 && m.familyBattle == 0)
        return "gameplay\\PlayFamily\\GamePlayFamily.xml";
    if (m.familyBattle != 0)
        return "gameplay\\PlayFamilyBattle\\GamePlayFamilyBattle.xml";
    if (m.gameMode == 2)
        return "gameplay\\PlayLove\\GamePlayLove.xml";
    return "gameplay\\PlayNormal\\GamePlayNormal.xml";
}

// One excluded mode is enough to turn the bar off. Game mode 7 keeps the own bar although
// AppendPanelNames also asks for the left and right bars there.
bool OwnLifeBarApplies(const SScreenMode& m)
{
    return m.gameMode != 1 && m.showTime != 1 && m.keyStyle != 6 && m.special != 2;
}

// Names are appended in lookup order: the common ones, then those of the own bar and key style,
// then the mode panels. The groups are tested separately, so a combined mode collects the names of
// each group that applies.
SRequiredNames RequiredScreenNames(const SScreenMode& m)
{
    SRequiredNames r;
    auto& c = r.controls;
    c = {"s_musicname", "s_musiclevel", "s_musicbpm", "expression1", "chatmode", "friendchatmode",
         "Familychatmode", "AudiLabel", "win2", "normalgame", "PKgame"};
    // Row by row, not player by player: nick0 to nick5 come first, then score0 to score5.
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
    const bool angel = m.special == 1 || m.special == 3;
    const bool ownBar = OwnLifeBarApplies(m);
    if (ownBar)
        for (const char* n : {"myhp_progress", "HpEft_Progress", "MyCurRank", "PlayerCount", "WinMyHp", "WinRank"})
            c.push_back(n);
    // The angel modes keep the own bar but leave out these three names and ask for MyHpBack_degree
    // further down. So special 1 with gameMode 0 needs myhp_progress but not myscore.
    if (ownBar && !angel && m.special != 2)
        for (const char* n : {"MyFullHp", "MyHpBack", "myscore"})
            c.push_back(n);
    if (angel)
        c.push_back("MyHpBack_degree");
    // Item battle counts here only with special 0, since a special mode from 1 to 4 loads its own
    // layout ahead of the item one.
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
    AppendPanelNames(m, r);
    return r;
}

namespace {

// name%d for %d = first..last.
void Numbered(std::vector<std::string>& out, const char* format, int first, int last)
{
    // Both ends are included, so 1 to 6 gives six names, and a last below first gives none. The
    // buffer holds 47 characters plus the end mark, and snprintf would cut a longer name.
    for (int i = first; i <= last; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, format, i);
        out.emplace_back(name);
    }
}

} // namespace

// The tests are independent rather than a chain, so gameMode 1 with special 2 adds both the PK
// names and the hunt names. LoadModePanels and the other panel loaders look the controls up by
// these same strings, so a renamed control has to change in both places.
void AppendPanelNames(const SScreenMode& m, SRequiredNames& r)
{
    auto& c = r.controls;
    auto& e = r.effects;
    auto add = [](std::vector<std::string>& out, std::initializer_list<const char*> names) {
        out.insert(out.end(), names.begin(), names.end());
    };
    const int S = m.special, K = m.keyStyle, G = m.gameMode;
    if (K == 6 || m.plainRoom)
        Numbered(c, "plm_ring_%d", 1, 6);
    if (S == 1 || S == 3)
        add(c, {"musicName_degree", "musicLvTime_degree"});
    if (S == 2)
        add(c, {"musicName_Monster", "musicLvTime_Monster"});
    if (G == 1 || G == 7) {
        add(c, {"CurPlayer1Name", "CurPlayer2Name", "lefthp_progress", "righthp_progress"});
        Numbered(c, "PKscore1_team%d", 1, 3);
        Numbered(c, "PKscore2_team%d", 1, 3);
    }
    if (G == 1) {
        add(e, {"TransPunish1", "TransPunish2"});
        Numbered(c, "PKFlag%d", 1, 4);
    }
    if (G == 7 && m.familyBattle == 0)
        add(e, {"TransFamillywin1", "TransFamillywin2", "TransFamilly1", "TransFamilly2"});
    if (m.familyBattle)
        add(e, {"TransFamilyBattle1", "TransFamilyBattle2"});
    if (S == 2) {
        add(e, {"TransHunter1", "TransHunter2"});
        // The digit before %d is part of the name and tells the two sets apart: Transwinplayer00
        // to 05 here, Transwinplayer10 to 15 on the next line.
        Numbered(e, "Transwinplayer0%d", 0, 5);
        Numbered(e, "Transwinplayer1%d", 0, 5);
        add(c, {"WinMonsterHp", "MonsterMyhp_progress", "MonsterMyhpEft_Progress", "monster_progress1",
                "monster_progress2", "myscore_Moster", "win_catchball", "catchball", "catchball_amount", "Key_Ctrl"});
        Numbered(c, "playeravt%d", 0, 5);
    }
    if (m.showTime == 1) {
        add(c, {"WinMyEnergy", "ShowTimeScore", "space", "EnergyScore", "EnergyBonus", "WinMyEnergyLean", "Energylean",
                "light"});
        Numbered(c, "EnergyLevel%d", 1, 3);
        Numbered(c, "EnergyEft%d", 1, 3);
        Numbered(c, "EnergyProgress%d", 1, 3);
        Numbered(c, "X%d", 1, 3);
        Numbered(c, "EnergyLevel%dlean", 1, 3);
        add(e, {"TransShowTime1", "TransShowTime2", "Cirwin1", "Cirwin2", "CirShowTimeLean", "TransShowTimeLean1",
                "TransShowTimeLean2", "AlphaShowTimeLean"});
        Numbered(e, "CirShowTimeLean%d", 1, 3);
    }
    if (G == 5 || G == 11) {
        add(c, {"ItemBattle", "ItemBattle1", "ItemBattle2", "ItemBattle3", "winitemgame", "itemtimer_progress",
                "ItemTimer1", "ItemTimer2", "TimeBack1", "TimeBack2", "itemtimer_progress1", "winitem", "winItemshanbi",
                "winItemfantan", "shanbi", "fantan", "itemtimer", "itemavtar"});
        Numbered(c, "ItemStar%d", 1, 6);
        Numbered(c, "yaowan%d", 0, 2);
        add(e, {"TransItemBattle1", "TransItemBattle2", "AlphaItemshanbi", "AlphaItemfantan"});
        Numbered(e, "ScaleItem%d", 1, 4);
        Numbered(e, "CirItem%d", 1, 3);
        Numbered(e, "ScaleItemStar%d", 1, 6);
        // The literal 1 selects the second set and %d the star, so star 3 is ScaleItemStar13 here
        // and ScaleItemStar23 in the third set.
        Numbered(e, "ScaleItemStar1%d", 1, 6);
        Numbered(e, "ScaleItemStar2%d", 1, 6);
    }
    // Modes 5 and 11 share the item panels above, but the markers and item slots for the six
    // players belong to mode 5 alone, as in LoadModePanels.
    if (G == 5) {
        Numbered(c, "avttarget%d", 0, 5);
        Numbered(c, "avttarpet%d", 0, 5);
        Numbered(c, "item%d", 0, 5);
    }
    if (S == 1 || S == 3) {
        add(c, {"myscore_degree", "winAngelDA"});
        Numbered(c, "DAtest%d", 0, 2);
        Numbered(c, "DApass%d", 0, 2);
        Numbered(c, "DAContent%d", 1, 15);
        e.emplace_back("TransDegreeLogo");
        Numbered(e, "TransDegreeLogo%d", 1, 7);
    }
    if (G == 6) {
        add(c, {"PetCooky", "PetCookyNum1", "PetCookyNum2"});
        e.emplace_back("TransPetLogo");
        Numbered(e, "TransPetLogo%d", 1, 7);
        e.emplace_back("Cooky_EF");
    }
    // Outside the mode tests, so the pet show control is asked for in every mode.
    c.emplace_back("PetShow");
    if (S == 4) {
        c.emplace_back("Key_shift");
        add(e, {"TransNewLean1", "TransNewLean2", "NewLeanCirwin1", "NewLeanCirwin2"});
    }
    if (K == 6) {
        add(c, {"PLIgame", "PLIhp_progress", "PLIHpBack", "PLIFullHp", "myPLIscore"});
        add(e, {"TransPLIkey1", "TransPLIkey2"});
    }
    if (K == 3) {
        c.emplace_back("WinMoveUpLogo");
        add(e, {"MoveUpTransItemBattle1", "MoveUpCirItem2", "MoevUpCirItem3", "ScaleMoveUp", "AlphaMoveUpLogo2"});
    }
    if (G == 8) {
        c.emplace_back("WinBubbleMode");
        add(e, {"TransBubble1", "TransBubble2"});
    }
    if (m.partner)
        add(e, {"TransPartner1", "TransPartner2"});
    if (m.giftTheme >= 0 && m.giftTheme <= 3)
        add(e, {"TransHongbao1", "TransHongbao2"});
    // Themes 2 and 3 also passed the test above, so they can need four effects. With giftTheme 2,
    // plainRoom 1 and roomFamily 0, both Hongbao and both Love effects are listed. The room's own
    // bytes decide here, not the state's gameMode.
    if ((m.giftTheme == 2 || m.giftTheme == 3) && (m.roomGameMode == 2 || (m.plainRoom && m.roomFamily == 0)))
        add(e, {"TransLove1", "TransLove2"});
}

} // namespace gameplay
