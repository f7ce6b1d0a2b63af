/*
 * Turns a mode byte into the control and effect names against which the song screen is checked.
 * The lists have several readers: the screen stops at the first name it can't find,
 * HideOwnJudgement picks controls by prefix, and the binding of effect ends passes the effects
 * through BindsEffectEnd. A name added to the required lists thus becomes mandatory in that mode's
 * layout, and its spelling decides whether it is also hidden at the start or has its end bound.
 * The player window's names are stored bare, and the seat number is added where they are looked
 * up.
 */
#include "state/vz/play/VZPlayScreenNames.h"

#include <algorithm>
#include <cstdio>

#include "state/vz/play/VZPlayTables.h"

namespace vzplay {

namespace {

// Both ends are included: "nick%d" from 0 to 5 adds nick0 to nick5. The format must hold exactly
// one integer field, and a name longer than 47 characters would be cut by the buffer.
void AddNumbered(std::vector<std::string>& out, const char* format, int from, int to)
{
    for (int i = from; i <= to; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, format, i);
        out.emplace_back(name);
    }
}

void Add(std::vector<std::string>& out, std::initializer_list<const char*> names)
{
    out.insert(out.end(), names.begin(), names.end());
}

} // namespace

// The names common to all modes are mixed with those of single modes, and the order matters only
// for which missing name is reported first. Each condition on the mode has to agree with the one
// under which the screen looks the names up, or a control would be used unchecked.
SScreenNames RequiredScreenNames(uint8_t modeByte)
{
    const uint8_t mode = EffectiveMode(modeByte);
    SScreenNames n;
    auto& c = n.controls;
    auto& e = n.effects;
    Add(c, {"ReplayExit", "ShortCutWin"});
    Add(e, {"Start1", "Start2"});
    Add(c, {"WinStartMusic", "s_musicname", "s_musicbpm", "WinGameMain", "musicname", "musiclev", "musictime"});
    Add(c, {"WinRank", "WinRank1", "MyCurRank", "PlayerCount", "MyCurRank1", "PlayerCount1", "Playersandlookers"});
    // These ranges match the loops of FindRankPanel, six rows and ten onlookers, and must change
    // together with them.
    AddNumbered(c, "nick%d", 0, 5);
    AddNumbered(c, "score%d", 0, 5);
    AddNumbered(c, "looker%d", 0, 9);
    Add(c, {"lookerTitle", "winchat", "ChatSendButton", "ChatEdit", "ChatList", "expression1", "chatmode",
            "friendchatmode", "Familychatmode", "AudiLabel", "WinLogo", LogoName(mode)});
    Add(e, {"ScaleLogoIn", "ScaleLogoOut", "AlphaLogoOut"});
    // The own judgement: Perfect with three stars, Great two, Cool, Bad and Miss one.
    c.emplace_back("WinEftPerfect");
    AddNumbered(c, "WinEftPerfectStar%d", 0, 2);
    c.emplace_back("WinEftGreat");
    AddNumbered(c, "WinEftGreatStar%d", 0, 1);
    Add(c, {"WinEftCool", "WinEftCoolStar", "WinEftBad", "WinEftBadStar", "WinEftMiss", "WinEftMissStar"});
    // These are controls apart from the WinEftPerfectStar and WinEftGreatStar windows above, so
    // HideOwnJudgement tests for their prefixes separately.
    AddNumbered(c, "PerfectStar%d", 0, 2);
    AddNumbered(c, "GreatStar%d", 0, 1);
    // Each of the four formats is expanded for stars 0 to 2, which makes twelve effects. The Great
    // stars below make eight.
    for (const char* f : {"AlphaPerfectStarIn%d", "AlphaPerfectStarOut%d", "CircPerfectStar%d", "ScalePerfectStar%d"})
        AddNumbered(e, f, 0, 2);
    for (const char* f : {"AlphaGreatStarIn%d", "AlphaGreatStarOut%d", "CircGreatStar%d", "ScaleGreatStar%d"})
        AddNumbered(e, f, 0, 1);
    Add(e, {"ScalePerfectIn", "ScalePerfectOut", "AlphaPerfectOut", "ScaleGreatIn", "ScaleGreatOut", "AlphaGreatOut",
            "ScaleCoolIn", "ScaleCoolOut", "AlphaCoolOut", "AlphaCoolStarIn", "AlphaCoolStarOut", "CircCoolStar",
            "ScaleCoolStar"});
    c.emplace_back("CoolStar");
    Add(e, {"ScaleBadIn", "ScaleBadOut", "AlphaBadOut", "AlphaBadStarIn", "AlphaBadStarOut", "ScaleMissIn",
            "ScaleMissOut", "AlphaMissOut", "AlphaMissStarIn", "AlphaMissStarOut"});
    Add(c, {"WinCombo", "NumCombo1", "NumCombo2", "NumCombo3", "WinEftFinish"});
    e.emplace_back("ScaleFinishIn");
    AddNumbered(e, "TransFinish%d", 0, 9);
    Add(e, {"TransFinishOut", "ScaleFinishOut", "AlphaFinishOut"});
    if (IsPetMode(mode))
        Add(c, {"LabelFinishPet1", "LabelFinishPet2"});
    else
        c.emplace_back("LabelFinish");
    // Load2DInterface looks for the free-style banner under the same three modes.
    if (mode == 0 || mode == 1 || mode == 9) {
        Add(c, {"WinEftFreeStyle", "LabelFreeStyle1", "LabelFreeStyle2"});
        e.emplace_back("ScaleFreeStyleIn");
        AddNumbered(e, "TransFreeStyle%d", 0, 9);
        Add(e, {"TransFreeStyleOut", "ScaleFreeStyleOut", "AlphaFreeStyleOut"});
    }
    if (mode == 9) {
        AddNumbered(c, "PKscore1_team%d", 1, 3);
        AddNumbered(c, "PKscore2_team%d", 1, 3);
        Add(e, {"TransFamillywin1", "TransFamillywin2"});
    } else {
        // Load2DInterface looks up myscore only outside mode 9, which has the team scores instead.
        c.emplace_back("myscore");
    }
    if (IsPetMode(mode))
        c.emplace_back("mypetscore");
    if (IsCrazyMode(mode)) {
        Add(c, {"WinEftCrazyMove", "WinCrazyIn", "WinMoveIn"});
        Add(e, {"AlphaCrazyMoveMain", "ScaleCrazyIn", "ScaleMoveIn", "AlphaCrazyIn1", "TransCrazyIn", "TransMoveIn",
                "AlphaMoveIn1"});
        AddNumbered(e, "TransCrazyMove%d", 0, 9);
        Add(c, {"move", "crazy", "move1", "crazy1", "WinCrazyMoveMain", "gauge_font_c2", "gauge_font_r2",
                "gauge_font_a2", "gauge_font_z2", "gauge_font_y2", "gauge_font_crazy", "gauge_font_crazy_3",
                "gauge_font_level"});
        AddNumbered(c, "gauge_font_level_%d", 0, 2);
        AddNumbered(c, "gauge_lightning_b%d", 0, 1);
        AddNumbered(c, "gauge_lightning_y%d", 0, 1);
        // The spelling "bouns_large_add" is the one FindCrazyGauge looks up, so it can't be
        // changed here alone.
        Add(c, {"gaugeline_y", "bonus_small", "bonus_large", "bouns_large_add", "gauge_bar_light"});
        Add(e, {"TransLargeMove", "ScaleSmall1", "ScaleSmall2", "ScaleSmall3", "ScaleSmall4", "ScaleSmall5",
                "ScaleSmall6", "TransSmall1", "TransSmall2"});
    }
    c.emplace_back("PetShow");
    return n;
}

const std::vector<std::string>& OptionalScreenControls()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> names = {"FriendChatList", "FamilyChatList"};
    return names;
}

// Unlike the own judgement, each word has a single star here, without a star number. With the seat
// added, AlphaPerfectStarIn becomes AlphaPerfectStarIn0 for seat 0, the same name as the own
// judgement's first star effect. That is why the screen collects its own effects before it makes
// these windows.
SScreenNames PlayerWindowNames()
{
    SScreenNames n;
    Add(n.controls, {"WinPlayer", "WinEftPerfect", "WinEftPerfectStar", "WinEftGreat", "WinEftGreatStar", "WinEftCool",
                     "WinEftCoolStar", "WinEftBad", "WinEftBadStar", "WinEftMiss", "WinEftMissStar", "WinCombo",
                     "NumCombo1", "NumCombo2", "NumCombo3"});
    Add(n.effects, {"ScalePerfectIn", "ScalePerfectOut", "AlphaPerfectOut", "AlphaPerfectStarIn", "AlphaPerfectStarOut",
                    "ScaleGreatIn", "ScaleGreatOut", "AlphaGreatOut", "AlphaGreatStarIn", "AlphaGreatStarOut",
                    "ScaleCoolIn", "ScaleCoolOut", "AlphaCoolOut", "AlphaCoolStarIn", "AlphaCoolStarOut", "ScaleBadIn",
                    "ScaleBadOut", "AlphaBadOut", "AlphaBadStarIn", "AlphaBadStarOut", "ScaleMissIn", "ScaleMissOut",
                    "AlphaMissOut", "AlphaMissStarIn", "AlphaMissStarOut"});
    return n;
}

// Any name not ruled out is bound, so a new effect reports its end unless it is added here.
// AlphaPerfectStarIn0 and ScaleLogoOut are bound, while CircPerfectStar2 is not.
bool BindsEffectEnd(const std::string& effect)
{
    // These must match in full, so a numbered variant of one of them would not be caught.
    static const char* const kUnbound[] = {"Start1", "Start2", "ScaleLogoIn", "AlphaLogoOut", "CircCoolStar",
                                           "ScaleCoolStar", "TransFamillywin1", "TransFamillywin2", "TransHongbao1",
                                           "TransHongbao2", "TransLover1", "TransLover2"};
    for (const char* u : kUnbound)
        if (effect == u)
            return false;
    // A hit at position 0 means the name starts with the prefix, which covers every star number.
    for (const char* prefix : {"CircPerfectStar", "ScalePerfectStar", "CircGreatStar", "ScaleGreatStar"})
        if (effect.rfind(prefix, 0) == 0)
            return false;
    return true;
}

} // namespace vzplay
