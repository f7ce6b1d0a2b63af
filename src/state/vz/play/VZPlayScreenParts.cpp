/*
 * Looks up the song screen's controls by name, keeps them in SScreenRefs and gives them their
 * starting look. Load2DInterface calls the Find functions once the layout is loaded and its names
 * are checked, then hides the own judgement and makes the overlays over the seats, and in the
 * crazy modes sets up the gauge last. That order matters, because the player windows bring in
 * numbered names that can equal the screen's own, and the gauge shows again a window that the
 * hiding step has hidden. ShowGaugeLevel and RestartGaugeEffect then work on the kept references.
 */
#include "state/vz/play/VZPlayScreenParts.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/play/VZPlayJudgeTables.h"
#include "state/vz/play/VZPlayScreenNames.h"
#include "state/vz/play/VZPlayScreenWords.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace gameplay::screen;

namespace vzplayscreenparts {

constexpr uint32_t kShadowBlack = 0xFF000000u;

// A null control or one that is not a label is passed over, so the result of a lookup can be
// handed in unchecked.
void Shadow(CCtlBase* control, int mode, uint32_t colour)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(control)) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

} // namespace vzplayscreenparts

namespace vzplay {

// All controls are found before the song is looked up. An unknown song therefore leaves the
// references filled and the labels with the layout's own text.
void FindSongPanel(SScreenRefs& r, int32_t songId)
{
    r.start[0] = Effect("Start1");
    r.start[1] = Effect("Start2");
    r.songCard = Find("WinStartMusic");
    Show(r.songCard, false);
    r.songCardName = As<CCtlLabel>(Find("s_musicname"));
    r.songCardBpm = As<CCtlLabel>(Find("s_musicbpm"));
    vzplayscreenparts::Shadow(r.songCardName, 2, vzplayscreenparts::kShadowBlack);
    vzplayscreenparts::Shadow(r.songCardBpm, 2, vzplayscreenparts::kShadowBlack);
    r.songName = As<CCtlLabel>(Find("musicname"));
    // Despite its name, the musiclev control shows the tempo.
    r.songBpm = As<CCtlLabel>(Find("musiclev"));
    r.songTime = As<CCtlLabel>(Find("musictime"));
    const CSongListMgr* songs = CSongListMgr::Get();
    const SMatchSongRecord* song = songs ? CSongListMgr::FindEntryById(songId, songs->m_matchAvailable) : nullptr;
    if (!song)
        return;
    // The name is text, never a format.
    const std::string name = song->SongName();
    const float tempo = song->Tempo();
    // Rounds to the nearest whole number, so 127.5 gives 128 and 127.4 gives 127. NaN and infinity
    // become 0, since lround has no defined result for them.
    const int bpm = std::isfinite(tempo) ? int(std::lround(tempo)) : 0;
    for (CCtlLabel* label : {r.songCardName, r.songName})
        if (label)
            label->SetText(name);
    for (CCtlLabel* label : {r.songCardBpm, r.songBpm})
        if (label)
            label->SetTextInt(bpm);
}

void FindRankPanel(SScreenRefs& r)
{
    // Stays hidden until UpdateRanking shows it in the family mode.
    Show(Find("WinRank1"), false);
    for (int i = 0; i < 6; ++i) {
        // The rows are indexed by place, not by seat: UpdateRanking writes the leading dancer into
        // row 0.
        r.nick[i] = As<CCtlLabel>(FindF("nick%d", i));
        r.score[i] = As<CCtlLabel>(FindF("score%d", i));
    }
    for (int i = 0; i < 10; ++i)
        vzplayscreenparts::Shadow(r.looker[i] = As<CCtlLabel>(FindF("looker%d", i)), 1, vzplayscreenparts::kShadowBlack);
    r.lookerTitle = Find("lookerTitle");
}

// Goes through the mode's required names and picks by prefix, so a new control whose name starts
// with WinEft is hidden without a change here. This also takes in WinEftFinish and, in the crazy
// modes, WinEftCrazyMove.
void HideOwnJudgement(uint8_t mode)
{
    for (const std::string& n : RequiredScreenNames(mode).controls)
        if (n.rfind("WinEft", 0) == 0 || n.rfind("PerfectStar", 0) == 0 || n.rfind("GreatStar", 0) == 0 ||
            n == "CoolStar" || n == "WinCombo" || n.rfind("LabelFreeStyle", 0) == 0)
            Show(Find(n.c_str()), false);
    for (int i = 1; i <= 3; ++i)
        if (auto* digits = As<CCtlNumLabel>(FindF("NumCombo%d", i))) {
            digits->SetNumber(0);
            digits->SetVisible(false);
        }
}

// Must run before the state binds its end handler to r.endListened, because the effects of the
// player windows are added to that list here.
void MakeSeatOverlays(CQelUIMgr& ui, SScreenRefs& r, uint8_t mode)
{
    // Sixteen anchors are made, but only the first six get a name plate, an arrow and a player
    // window.
    for (int m = 0; m < 16; ++m)
        r.anchor[m] = NewHolder(ui, m, SRectI{-50, -50, 50, 0});
    for (int s = 0; s < 6; ++s) {
        r.namePlate[s] = NewLabel("empty.an", SRectI{-50, -50, 50, 0}, r.anchor[s]);
        MakeNamePlate(r.namePlate[s]);
    }
    {
        // The block keeps the folder scope to the arrow pictures, so it has ended before the
        // player windows are made.
        CPicFolderScope folder("Arrow\\");
        for (int s = 0; s < 6; ++s)
            if ((r.turnArrow[s] = NewLabel("arrow.an", SRectI{-10, -65, 10, -45}, r.anchor[s])))
                r.turnArrow[s]->SetVisible(false);
    }
    ResetCurrentPackage();
    SetCurrentPackage("Datas\\UI.bin");
    const SScreenNames window = PlayerWindowNames();
    for (int s = 0; s < 6; ++s) {
        char file[96];
        std::snprintf(file, sizeof file, PlayerWindowLayout(mode), s);
        if (r.anchor[s])
            ui.CreateWindowFromXml(r.anchor[s], file);
        // The lookups run even if the anchor is missing and no window was made, so the references
        // of such a seat may be null.
        SSeatWindow& w = r.seat[s];
        FindSeatWords(w.words, s);
        for (const SJudgeWord& word : w.words.word) {
            Show(word.window, false);
            Show(word.starWindow[0], false);
        }
        w.window = FindF("WinPlayer%d", s);
        w.combo = FindF("WinCombo%d", s);
        Show(w.combo, false);
        for (int i = 0; i < 3; ++i)
            if (auto* digits =
                    As<CCtlNumLabel>(w.comboDigits[i] = FindF(("NumCombo" + std::to_string(i + 1) + "%d").c_str(), s))) {
                digits->SetNumber(0);
                digits->SetVisible(false);
            }
        // The seat number completes each base name, so ScalePerfectIn of seat 3 is
        // ScalePerfectIn3. These effects go into the list without passing through BindsEffectEnd.
        for (const std::string& e : window.effects)
            if (CEftBase* effect = EffectF((e + "%d").c_str(), s))
                r.endListened.push_back(effect);
    }
}

void FindCrazyGauge(SScreenRefs& r)
{
    // HideOwnJudgement has hidden this window because of its WinEft prefix, so it is shown again
    // here.
    Show(Find("WinEftCrazyMove"), true);
    r.crazyMoveMain = Effect("AlphaCrazyMoveMain");
    for (const char* n : {"WinCrazyIn", "WinMoveIn", "move", "crazy", "move1", "crazy1"})
        Show(Find(n), false);
    r.crazyMain = Find("WinCrazyMoveMain");
    Show(r.crazyMain, false);
    for (const char* n : {"gauge_font_c2", "gauge_font_r2", "gauge_font_a2", "gauge_font_z2", "gauge_font_y2"})
        Show(Find(n), false);
    Show(r.fontCrazy = Find("gauge_font_crazy"), false);
    Show(r.fontCrazy3 = Find("gauge_font_crazy_3"), false);
    r.fontLevel = Find("gauge_font_level");
    for (int i = 0; i < 3; ++i)
        Show(r.levelPicture[i] = FindF("gauge_font_level_%d", i), false);
    // The gauge starts at level 0, so only the first of the three pictures is left visible.
    Show(r.levelPicture[0], true);
    for (int i = 0; i < 2; ++i) {
        Show(r.lightningBlue[i] = FindF("gauge_lightning_b%d", i), false);
        Show(r.lightningYellow[i] = FindF("gauge_lightning_y%d", i), false);
    }
    r.gaugeLine = As<CCtlProgressBar>(Find("gaugeline_y"));
    if ((r.bonusSmall = As<CCtlNumLabel>(Find("bonus_small"))))
        r.bonusSmall->SetRollEnabled(true);
    Show(r.bonusLarge = As<CCtlNumLabel>(Find("bonus_large")), false);
    Show(r.bonusLargeAdd = Find("bouns_large_add"), false);
    r.largeMove = Effect("TransLargeMove");
    Show(r.barLight = Find("gauge_bar_light"), false);
    r.scaleSmall1 = Effect("ScaleSmall1");
}

// Levels 1 and 2 show the picture of that number alone, and level 3 removes the level caption with
// all pictures. Level 0 changes no picture. The level is returned so that the caller need not work
// it out again.
int32_t ShowGaugeLevel(SScreenRefs& r, int32_t gauge)
{
    const int32_t level = GaugeLevel(gauge);
    if (level == 1 || level == 2) {
        for (int i = 0; i < 3; ++i)
            Show(r.levelPicture[i], i == level);
    } else if (level == 3) {
        Show(r.fontLevel, false);
        for (CCtlBase* p : r.levelPicture)
            Show(p, false);
    }
    // All five letters are set on each call, so a falling gauge also takes letters away. With two
    // letters, numbers 0 and 1 are shown and 2 to 4 hidden.
    const int letters = GaugeLetters(gauge);
    for (int i = 0; i < 5; ++i)
        Show(r.crazy.letters[i], i < letters);
    return level;
}

// Resets before starting, so that an effect that has already run plays from its beginning. A null
// effect is ignored.
void RestartGaugeEffect(CEftBase* e)
{
    if (e) {
        e->Reset();
        e->Start();
    }
}

} // namespace vzplay
