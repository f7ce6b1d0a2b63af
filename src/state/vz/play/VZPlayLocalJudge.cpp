// What the play-mode engine reports of the local player: the big judgement word with its combo,
// sound and burst of 3D effects, the pet show's reaction, the crazy gauge of the crazy modes
// (its points, levels, letters and line, its release 4084 and its reset), the finishing-move
// banner, the companion's judgement in the pet modes, and the recorder's events of all of them.
#include <bit>

#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/math/Matrix.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/screen/PetShowParts.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/play/VZPlayJudgeTables.h"
#include "state/vz/play/VZPlayScreenParts.h"
#include "state/vz/play/VZPlayScreenWords.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/files/Package.h"

namespace vzplaylocaljudge {

// Turns what the play mode reports about the local player into screen effects, sounds and recorder
// events. A judgement enters through OnOwnJudge, is recorded, and passes to ShowLocalGrade, which
// runs the word, combo, sounds, pet show and 3D burst; in the crazy modes it may then feed the
// gauge. The gauge handlers share m_nSkillGauge, m_nSkillLevel and m_bSkillFull: AddCrazyGauge
// raises them, OnCrazyJudge sends the total to the server, and ResetCrazyGauge clears them
// together with their pictures. The handlers take untyped pointers, read through Arg, and record
// only while both a recorder and a mode exist.
constexpr int kBurstEffect = 64;
constexpr int kInterfacePass = 2;
constexpr int kSoundFinish = 226;
constexpr int kCrazyLevels[2] = {10, 11};

// Reads an event argument of a type the caller has to know. A null pointer yields T{}, so a
// missing grade, streak or flag reads as 0 or false and does not crash the handler.
template <class T>
T Arg(const void* p)
{
    return p ? *static_cast<const T*>(p) : T{};
}

void Sound(int number)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(number, 1, false);
}

// Accepts null, so lists of effects can be passed through it even when the layout has left some of
// them unset.
void Rewind(Ctl2D::CEftBase* e)
{
    if (e)
        e->Reset();
}

} // namespace vzplaylocaljudge

using namespace vzplaylocaljudge;
using gameplay::screen::Show;

// The final false marks the judgement as the player's own; only such a judgement can reach the pet
// show and the gauge further down.
void CStateGamePlay_VZ::OnLocalJudge(const void* grade, const void* streak, const void* packed)
{
    OnOwnJudge(grade, streak, packed, false);
}

void CStateGamePlay_VZ::OnPetJudge(const void* grade, const void* streak, const void* packed)
{
    OnOwnJudge(grade, streak, packed, true);
}

// The local player's judgement, or in the pet modes the companion's: recorded, then the word,
// combo, sounds and burst; the player's own judgement also moves the pet show and the gauge.
void CStateGamePlay_VZ::OnOwnJudge(const void* gradeArg, const void* streakArg, const void* packedArg, bool companion)
{
    // An onlooker has no judgement of its own, so nothing is recorded or shown, and the gauge
    // stays as it is.
    if (m_bWatchOnly)
        return;
    const int32_t grade = Arg<int32_t>(gradeArg);
    const uint8_t streak = Arg<uint8_t>(streakArg);
    const int32_t packed = Arg<int32_t>(packedArg);
    // Recording comes before the display and does not depend on it, so a grade that ShowLocalGrade
    // refuses is still written to the replay.
    if (m_pRecorder && m_pMode) {
        const uint32_t time = m_pMode->GetSmoothedPosition();
        // Two values share the packed argument: keys in bits 8 to 15, candidate in bits 0 to 7.
        // For 0x0305 keys is 3 and candidate is 5; ShowLocalGrade splits it the same way for the
        // burst.
        const uint8_t keys = uint8_t(packed >> 8), candidate = uint8_t(packed);
        if (companion)
            m_pRecorder->AddVZEvent2(LocalSeat(), time, grade, streak, keys, candidate);
        else
            m_pRecorder->AddEventKind30(LocalSeat(), time, grade, streak, keys, candidate);
    }
    // In the pet modes the flag is false for both judgements, so the pet show reacts only to the
    // player's own judgement in the other modes.
    ShowLocalGrade(grade, streak, packed, !companion && !vzplay::IsPetMode(m_nModeByte));
    // The gauge grows only at levels 10 and 11, and not once the finale comes next; outside these
    // conditions the judgement is still shown in full.
    if (!companion && vzplay::IsCrazyMode(m_nModeByte) && m_pMode && !m_pMode->IsFinaleNext() &&
        (m_pMode->GetLevel() == kCrazyLevels[0] || m_pMode->GetLevel() == kCrazyLevels[1]))
        AddCrazyGauge(grade);
}

void CStateGamePlay_VZ::ShowLocalGrade(int grade, uint8_t streak, int32_t packed, bool companionReaction)
{
    vzplay::SJudgeWords& words = m_ui.words;
    // The previous word and combo go first, so two judgements close together do not overlap on the
    // screen.
    vzplay::HideWords(words);
    // A grade outside the table shows nothing (the burst only stops).
    if (grade < vzplay::kGradePerfect || grade > vzplay::kGradeMiss) {
        PlayBurst(grade, 0, 0);
        return;
    }
    if (grade == vzplay::kGradeMiss && companionReaction)
        PetShowReaction(grade, streak);
    vzplay::StartWord(words.word[grade]);
    // The combo number belongs to perfect grades alone, and the pet show joins in from a streak of
    // 2.
    if (grade == vzplay::kGradePerfect) {
        vzplay::ShowCombo(words, streak);
        if (streak >= 2 && companionReaction)
            PetShowReaction(grade, streak);
    }
    for (int sound : vzplay::JudgeSounds(grade, streak))
        Sound(sound);
    PlayBurst(grade, (packed >> 8) & 0xFF, packed & 0xFF);
}

void CStateGamePlay_VZ::PlayBurst(int grade, int keys, int candidate, float baseY)
{
    // Every effect is stopped before the new places are known, so a grade without places still
    // ends the burst of the judgement before it.
    for (CEffectInstance& e : m_Effects)
        e.Stop();
    const std::vector<vzplay::SBurstPlace> places = vzplay::BurstPlaces(grade, keys, candidate, baseY);
    if (places.empty())
        return;
    plat::math::Matrix view, projection;
    // The eye looks from z = -1000 at the origin, so the effects at z = 0 lie 1000 units away,
    // inside the 100 to 10000 depth range. With the 800 by 600 orthographic view, x runs from -400
    // to 400 and y from -300 to 300 around the centre of the screen.
    const plat::math::Vector3 eye(0, 0, -1000), at(0, 0, 0), up(0, 1, 0);
    plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
    plat::math::MatrixOrthoLH(&projection, 800, 600, 100, 10000);
    // Places beyond the kEffects instances are dropped.
    for (size_t i = 0; i < places.size() && i < size_t(kEffects); ++i) {
        m_Effects[i].SetTransform({places[i].x, places[i].y, 0}, {0, 0, 0}, {60, 60, 60});
        m_Effects[i].Play(kBurstEffect, 2, kInterfacePass, 1, &view, &projection);
    }
}

void CStateGamePlay_VZ::PetShowReaction(int grade, uint8_t streak)
{
    Ctl2D::CCtlAvtShow* show = m_ui.petShow;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!show || !own)
        return;
    const bool perfect = grade == vzplay::kGradePerfect;
    const bool early = perfect && streak >= 2 && streak <= 5;
    const bool late = perfect && streak > 4;
    const bool miss = grade == vzplay::kGradeMiss;
    // SetHeldItem is called while the baby package is current, and the UI package is put back
    // before leaving, because the current package is shared state that later loads rely on. The
    // return keeps the pet's own motions from running as well.
    if (own->m_pBaby) {
        // The baby stands in the show in place of the pet.
        SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
        const int32_t item = int32_t(own->m_pBaby->m_value1);
        if (early)
            show->SetHeldItem(1, item, 1, 1);
        if (late)
            show->SetHeldItem(3, item, 1, 1);
        if (miss)
            show->SetHeldItem(4, item, 1, 0);
        SetCurrentPackage("Datas\\UI.bin");
        return;
    }
    const CPetInfo* pet = own->m_pCurrentPet;
    if (!pet)
        return;
    // A pet at stage 0 has motions for early and late streaks and for a miss. At any other stage
    // it reacts only to a perfect streak of 5 or more.
    if (pet->m_stage == 0) {
        if (early)
            show->SetItemMotion(6, pet->m_kind, 1, 1);
        if (late)
            show->SetItemMotion(5, pet->m_kind, 1, 1);
        if (miss)
            show->SetItemMotion(4, pet->m_kind, 1, 0);
    } else if (late) {
        show->SetItemMotionEx(14, pet->m_kind, 1, 0, pet->m_stage);
    }
}

void CStateGamePlay_VZ::AddCrazyGauge(int grade)
{
    vzplay::SScreenRefs& r = m_ui;
    Show(r.crazyMain, true);
    // Rewound: a fade-out under way would otherwise end in the gauge's reset.
    Rewind(r.crazyMoveMain);
    // While the total is still 0 the line is set up again: range 0 to 99, moving by steps of 1, or
    // standing still at 0 after a miss. This has to precede the addition below, which can end the
    // zero state.
    if (m_nSkillGauge == 0 && r.gaugeLine) {
        r.gaugeLine->SetRange(0, 99);
        if (grade == vzplay::kGradeMiss) {
            r.gaugeLine->SetStep(0);
            r.gaugeLine->m_target = 0;
        } else {
            r.gaugeLine->SetStep(1);
        }
    }
    // The points are added before the level, the line and the small number are updated, so all
    // three show the new total.
    m_nSkillGauge += vzplay::GaugePoints(grade);
    if (grade >= vzplay::kGradePerfect && grade <= vzplay::kGradeCool)
        if (auto* blue = dynamic_cast<Ctl2D::CCtlStatic*>(r.lightningBlue[1])) {
            vzplay::RestartGaugeEffect(blue->GetAnimation());
            blue->SetVisible(true);
        }
    const int32_t level = vzplay::ShowGaugeLevel(r, m_nSkillGauge);
    // A result below 1 leaves the stored level as it was; only ResetCrazyGauge takes it back to 0.
    if (level >= 1)
        m_nSkillLevel = level;
    if (level == 3)
        m_bSkillFull = 1;
    if (r.gaugeLine)
        r.gaugeLine->MoveTo(vzplay::GaugeLineTarget(m_nSkillGauge));
    if (r.bonusSmall)
        r.bonusSmall->RollTo(m_nSkillGauge);
}

void CStateGamePlay_VZ::ResetCrazyGauge()
{
    vzplay::SScreenRefs& r = m_ui;
    // The cast gives all the list's elements one pointer type, which a braced list in a
    // range-based for needs to compile.
    for (Ctl2D::CCtlBase* c : {static_cast<Ctl2D::CCtlBase*>(r.bonusLarge), r.bonusLargeAdd, r.barLight, r.crazyMain})
        Show(c, false);
    m_nSkillGauge = 0;
    // The level goes with the gauge, so that the level pictures and the gauge agree.
    m_nSkillLevel = 0;
    m_bSkillFull = 0;
    if (r.gaugeLine) {
        // The position is set directly and the step zeroed, so the line jumps to its minimum and
        // does not go on running toward an old target.
        r.gaugeLine->SetPos(r.gaugeLine->m_minimum);
        r.gaugeLine->SetStep(0);
    }
    if (r.bonusSmall)
        r.bonusSmall->SetSignedNumber(0);
    for (Ctl2D::CCtlBase* c : r.crazy.letters)
        Show(c, false);
    Show(r.fontLevel, true);
    Show(r.levelPicture[0], true);
    Show(r.fontCrazy, false);
    Show(r.fontCrazy3, false);
    for (Ctl2D::CCtlBase* c : {r.lightningBlue[0], r.lightningBlue[1], r.lightningYellow[0], r.lightningYellow[1]})
        Show(c, false);
    for (Ctl2D::CEftBase* e : r.crazy.crazyMove)
        Rewind(e);
}

// The grade arrives in the second argument. A miss throws the gauge away; any other grade releases
// it: the total goes to the server and the display plays its way down. The event is recorded
// before the two paths part, so the replay holds both outcomes.
void CStateGamePlay_VZ::OnCrazyJudge(const void*, const void* gradeArg, const void*)
{
    const int32_t grade = Arg<int32_t>(gradeArg);
    if (m_pRecorder && m_pMode)
        m_pRecorder->AddEventKind28(LocalSeat(), m_pMode->GetSmoothedPosition(), 5, uint8_t(grade));
    if (grade == vzplay::kGradeMiss) {
        ResetCrazyGauge();
        return;
    }
    CMsg release(kMsgCrazyRelease);
    // The message carries the total as it stands, so it has to be built before anything clears
    // m_nSkillGauge. This path leaves that member alone and runs only the pictures down.
    release.Write<int32_t>(m_nSkillGauge);
    StateNetSend(release, 0);
    vzplay::SScreenRefs& r = m_ui;
    Show(r.crazy.winCrazyIn, true);
    Show(r.crazy.crazy, true);
    for (Ctl2D::CEftBase* e : r.crazy.crazyIn)
        vzplay::RestartGaugeEffect(e);
    Show(r.crazy.winMoveIn, true);
    Show(r.crazy.move, true);
    for (Ctl2D::CEftBase* e : r.crazy.moveIn)
        vzplay::RestartGaugeEffect(e);
    Show(r.barLight, false);
    if (r.gaugeLine) {
        r.gaugeLine->SetStep(-4);
        r.gaugeLine->MoveTo(r.gaugeLine->m_minimum);
    }
    m_bSkillUsed = 1;
    if (r.bonusSmall)
        r.bonusSmall->RollTo(0);
    Sound(kSoundFinish);
}

void CStateGamePlay_VZ::OnCrazySkipped(const void* skip, const void*, const void*)
{
    if (m_pRecorder && m_pMode)
        m_pRecorder->AddEventKind28(LocalSeat(), m_pMode->GetSmoothedPosition(), 10, Arg<bool>(skip) ? 1 : 0);
    ResetCrazyGauge();
}

// The caller's sub-kind is recorded as it comes, beside the fixed ones of the other handlers: 1
// layout, 2 reverse, 3 finishing move, 4 free style, 5 crazy judgement, 10 skip. Both numbers are
// cut to one byte, so a value of 300 is stored as 44.
void CStateGamePlay_VZ::OnCrazyStage(int subKind, const void* value, const void*, const void*)
{
    if (m_pRecorder && m_pMode)
        m_pRecorder->AddEventKind28(LocalSeat(), m_pMode->GetSmoothedPosition(), uint8_t(subKind),
                                    uint8_t(Arg<int32_t>(value)));
}

void CStateGamePlay_VZ::OnLayoutChange(const void* state)
{
    if (m_pRecorder && m_pMode)
        m_pRecorder->AddEventKind28(LocalSeat(), m_pMode->GetSmoothedPosition(), 1, Arg<uint8_t>(state));
}

void CStateGamePlay_VZ::OnReverseChange(const void* state)
{
    if (m_pRecorder && m_pMode)
        m_pRecorder->AddEventKind28(LocalSeat(), m_pMode->GetSmoothedPosition(), 2, Arg<uint8_t>(state));
}

// The banner, the sound and the event come for either value of ready; only a true one also fixes
// the finish bar, and that needs a mode to ask.
void CStateGamePlay_VZ::OnFinishMove(const void* ready, const void*, const void*)
{
    vzplay::SBanner& b = m_ui.finish;
    Show(b.window, false);
    vzplay::StartBanner(b);
    Sound(kSoundFinish);
    if (m_pRecorder && m_pMode)
        m_pRecorder->AddEventKind28(LocalSeat(), m_pMode->GetSmoothedPosition(), 3, Arg<bool>(ready) ? 1 : 0);
    // The family rotation stops at the finishing move: its bar is the judgement's nearest one.
    if (m_pMode && Arg<bool>(ready)) {
        m_nFinishBar = m_pMode->GetNearestBar();
        m_bFinishBarKnown = true;
    }
}

void CStateGamePlay_VZ::OnFreeStyleResult(const void* chance, const void*, const void*)
{
    // The banner's labels are the layout's own pictures: nothing is loaded here.
    const uint8_t c = chance ? Arg<uint8_t>(chance) : 0;
    vzplay::SBanner& b = m_ui.freeStyle;
    Show(b.window, false);
    // Values 1 and 2 each pick one label and start the banner. Any other value only hides the
    // window, yet it is recorded too.
    if (c == 1 || c == 2) {
        Show(gameplay::screen::Find("LabelFreeStyle1"), c == 1);
        Show(gameplay::screen::Find("LabelFreeStyle2"), c == 2);
        vzplay::StartBanner(b);
    }
    if (m_pRecorder && m_pMode)
        m_pRecorder->AddEventKind28(LocalSeat(), m_pMode->GetSmoothedPosition(), 4, c);
}

void CStateGamePlay_VZ::OnLevelChange(const void* level, const void* flags, const void* gauge)
{
    if (!m_pRecorder || !m_pMode)
        return;
    const int32_t f = Arg<int32_t>(flags);
    // The flags split into two bytes, high one first: 0x0102 is recorded as 1, then 2. The gauge
    // keeps its exact float bits in an integer field, so 1.0f is stored as 1065353216 and a reader
    // has to cast the bits back, not convert the number.
    m_pRecorder->AddEventKind31(LocalSeat(), m_pMode->GetSmoothedPosition(), Arg<uint8_t>(level), uint8_t(f >> 8),
                                uint8_t(f), std::bit_cast<int32_t>(Arg<float>(gauge)));
}

void CStateGamePlay_VZ::OnPetEvent(const void* first, const void* second, const void*)
{
    if (m_pRecorder && m_pMode)
        m_pRecorder->AddEventKind32(LocalSeat(), m_pMode->GetSmoothedPosition(), Arg<uint8_t>(first),
                                    Arg<bool>(second) ? 1 : 0);
}

void CStateGamePlay_VZ::ApplyPetParts(Ctl2D::CCtlAvtShow* show, const CPetInfo* pet)
{
    gameplay::ApplyPetShowParts(show, m_ui.petShow, pet);
}
