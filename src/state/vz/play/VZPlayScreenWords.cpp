/*
 * Looks up controls and effects by names assembled from a word, a part and an optional number,
 * stores the pointers in the screen's reference structs, and then plays, hides or counts with what
 * was stored. The finders have to run first, because the functions that start, hide or count work
 * from the structs alone and look nothing up. Effects and digit labels may be null there, so each
 * one is tested before use. Starting a word or banner sets off only its scale-in; its other
 * effects are rewound and left for other code to start.
 */
#include "state/vz/play/VZPlayScreenWords.h"

#include <string>

#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/play/VZPlayJudgeTables.h"

namespace vzplay {

const char* const kWordNames[5] = {"Perfect", "Great", "Cool", "Bad", "Miss"};

namespace {

Ctl2D::CCtlBase* FindS(const std::string& name) { return gameplay::screen::Find(name.c_str()); }
Ctl2D::CEftBase* EffectS(const std::string& name) { return gameplay::screen::Effect(name.c_str()); }

} // namespace

void FindLocalWords(SJudgeWords& words)
{
    // Runs parallel to kWordNames, so both tables must keep one order. Great (g = 1) has two stars
    // and gives WinEftGreatStar0 and WinEftGreatStar1, while Cool (g = 2) has one and gives
    // WinEftCoolStar.
    static constexpr int kStars[5] = {3, 2, 1, 1, 1};
    for (int g = 0; g < 5; ++g) {
        SJudgeWord& w = words.word[g];
        const std::string n = kWordNames[g];
        w.window = FindS("WinEft" + n);
        w.scaleIn = EffectS("Scale" + n + "In");
        w.scaleOut = EffectS("Scale" + n + "Out");
        w.alphaOut = EffectS("Alpha" + n + "Out");
        w.stars = kStars[g];
        for (int k = 0; k < w.stars; ++k) {
            // Perfect and Great number their stars; the single stars carry no number.
            const std::string i = w.stars > 1 ? std::to_string(k) : "";
            w.starWindow[k] = FindS("WinEft" + n + "Star" + i);
            w.starIn[k] = EffectS("Alpha" + n + "StarIn" + i);
            w.starOut[k] = EffectS("Alpha" + n + "StarOut" + i);
            // Bad and Miss skip these three lookups, so their entries keep the null they were
            // initialised with and StartWord passes over them.
            if (g <= 2) {
                w.starPicture[k] = FindS(n + "Star" + i);
                w.circ[k] = EffectS("Circ" + n + "Star" + i);
                w.scaleStar[k] = EffectS("Scale" + n + "Star" + i);
            }
        }
    }
    words.combo = FindS("WinCombo");
    // The layout numbers the digits from 1 and the array from 0, so digits[0] is NumCombo1. A
    // control of another type becomes null through the cast, and ShowCombo then skips it.
    for (int i = 0; i < 3; ++i)
        words.digits[i] = dynamic_cast<Ctl2D::CCtlNumLabel*>(FindS("NumCombo" + std::to_string(i + 1)));
}

// The seat number ends each name, after any number the part has of its own: for seat 2 the Perfect
// window is WinEftPerfect2 and the first combo digit is NumCombo12.
void FindSeatWords(SJudgeWords& words, int seat)
{
    const std::string s = std::to_string(seat);
    for (int g = 0; g < 5; ++g) {
        SJudgeWord& w = words.word[g];
        const std::string n = kWordNames[g];
        w.window = FindS("WinEft" + n + s);
        w.scaleIn = EffectS("Scale" + n + "In" + s);
        w.scaleOut = EffectS("Scale" + n + "Out" + s);
        w.alphaOut = EffectS("Alpha" + n + "Out" + s);
        // One star keeps StartWord's loop on slot 0, the only star slot filled for a seat.
        w.stars = 1;
        w.starWindow[0] = FindS("WinEft" + n + "Star" + s);
        w.starIn[0] = EffectS("Alpha" + n + "StarIn" + s);
        w.starOut[0] = EffectS("Alpha" + n + "StarOut" + s);
    }
    words.combo = FindS("WinCombo" + s);
    for (int i = 0; i < 3; ++i)
        words.digits[i] = dynamic_cast<Ctl2D::CCtlNumLabel*>(FindS("NumCombo" + std::to_string(i + 1) + s));
}

// The name must not be null, since a std::string is built from it.
void FindBanner(SBanner& banner, const char* name)
{
    const std::string n = name;
    banner.window = FindS("WinEft" + n);
    banner.scaleIn = EffectS("Scale" + n + "In");
    for (int k = 0; k < 10; ++k)
        banner.trans[k] = EffectS("Trans" + n + std::to_string(k));
    banner.transOut = EffectS("Trans" + n + "Out");
    banner.scaleOut = EffectS("Scale" + n + "Out");
    banner.alphaOut = EffectS("Alpha" + n + "Out");
}

void FindCrazyChain(SCrazyRefs& c)
{
    c.winCrazyIn = FindS("WinCrazyIn");
    c.winMoveIn = FindS("WinMoveIn");
    c.crazy = FindS("crazy");
    c.move = FindS("move");
    c.crazy1 = FindS("crazy1");
    c.move1 = FindS("move1");
    static const char* const kLetters[5] = {"gauge_font_y2", "gauge_font_z2", "gauge_font_a2", "gauge_font_r2",
                                            "gauge_font_c2"};
    for (int i = 0; i < 5; ++i)
        c.letters[i] = FindS(kLetters[i]);
    c.crazyIn[0] = EffectS("ScaleCrazyIn");
    c.crazyIn[1] = EffectS("TransCrazyIn");
    c.crazyIn[2] = EffectS("AlphaCrazyIn1");
    c.moveIn[0] = EffectS("ScaleMoveIn");
    c.moveIn[1] = EffectS("TransMoveIn");
    c.moveIn[2] = EffectS("AlphaMoveIn1");
    // The moves are numbered from 0 and the small scales from 1: crazyMove[3] is TransCrazyMove3,
    // but scaleSmall[3] is ScaleSmall4.
    for (int k = 0; k < 10; ++k)
        c.crazyMove[k] = EffectS("TransCrazyMove" + std::to_string(k));
    for (int k = 0; k < 6; ++k)
        c.scaleSmall[k] = EffectS("ScaleSmall" + std::to_string(k + 1));
    c.transSmall[0] = EffectS("TransSmall1");
    c.transSmall[1] = EffectS("TransSmall2");
}

void StartWord(SJudgeWord& w)
{
    auto rewind = [](Ctl2D::CEftBase* e) {
        if (e)
            e->Reset();
    };
    rewind(w.scaleIn);
    rewind(w.alphaOut);
    rewind(w.scaleOut);
    // The second bound keeps the loop inside the arrays whatever the star count says.
    for (int k = 0; k < w.stars && k < SJudgeWord::kMaxStars; ++k)
        for (Ctl2D::CEftBase* e : {w.starIn[k], w.starOut[k], w.circ[k], w.scaleStar[k]})
            rewind(e);
    if (w.scaleIn)
        w.scaleIn->Start();
    gameplay::screen::Show(w.window, true);
}

void StartBanner(SBanner& b)
{
    for (Ctl2D::CEftBase* e : {b.scaleIn, b.transOut, b.scaleOut, b.alphaOut})
        if (e)
            e->Reset();
    for (Ctl2D::CEftBase* e : b.trans)
        if (e)
            e->Reset();
    if (b.scaleIn)
        b.scaleIn->Start();
    gameplay::screen::Show(b.window, true);
}

// Touches neither the effects nor the combo; StartWord rewinds the effects when the word is next
// shown.
void HideWords(SJudgeWords& words)
{
    for (SJudgeWord& w : words.word)
        gameplay::screen::Show(w.window, false);
}

void ShowCombo(SJudgeWords& words, uint8_t streak)
{
    // The combo window follows the streak even when setDigits is false; the early return then
    // leaves the three labels as they were.
    const SComboShow c = ComboShow(streak);
    gameplay::screen::Show(words.combo, c.visible);
    if (!c.setDigits)
        return;
    // A single figure uses digits[0] alone and a pair uses digits[1] and digits[2], so the three
    // are never shown together. A label being hidden keeps its old number.
    auto set = [](Ctl2D::CCtlNumLabel* digit, bool show, int32_t value) {
        if (!digit)
            return;
        if (show)
            digit->SetNumber(uint32_t(value));
        digit->SetVisible(show);
    };
    set(words.digits[0], c.single, c.first);
    set(words.digits[1], !c.single, c.tens);
    set(words.digits[2], !c.single, c.units);
}

} // namespace vzplay
