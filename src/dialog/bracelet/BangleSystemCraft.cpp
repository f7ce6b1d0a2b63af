// The bracelet dialog's engrave page, forge page (the step's effect, sound and timers on the
// local clock), reward window and help.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "data/ChatFilter.h"
#include "dialog/DlgControls.h"
#include "dialog/bracelet/BangleDlgUi.h"
#include "dialog/bracelet/BangleSystemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "system/effect/EffectInstance.h"


namespace bangledlg_craft {

// Kinds of notice and the answer code used with itembag::Notice. A confirm notice hands its answer
// to a callback, and the callbacks act only on kAnswerOk.
constexpr int kNoticeOk = 1, kNoticeConfirm = 3, kAnswerOk = 1;
constexpr uint8_t kInterfacePass = 2;
constexpr const char* kFinishedText = "该手镯已经打造完成";

// The engrave page's places by bracelet kind: LetterType0, LetterType1, LetterTypeTex0,
// LetterTypeTex1 (x, y each).
struct SEngravePlaces {
    // Matched against the bracelet's kind in SetEngravePicture. A kind without a row here leaves
    // the controls where they stand.
    int32_t kind;
    // The four pairs follow the order of kEngraveControls, since both are walked with the same
    // index.
    int places[4][2];
};
// Star differs from music and plain by the height of its two texts alone, 195 against 199. Heart
// has its pictures higher and its texts lower than the others.
const SEngravePlaces kEngravePlaces[] = {
    {bangle::kKindStar, {{252, 192}, {488, 192}, {298, 195}, {535, 195}}},
    {bangle::kKindMusic, {{252, 192}, {488, 192}, {298, 199}, {535, 199}}},
    {bangle::kKindPlain, {{252, 192}, {488, 192}, {298, 199}, {535, 199}}},
    {bangle::kKindHeart, {{265, 134}, {501, 132}, {297, 257}, {532, 257}}},
};
// The order must match the places in SEngravePlaces. Swapping two names here would put a picture
// at a text's position.
const char* const kEngraveControls[4] = {"LetterType0", "LetterType1", "LetterTypeTex0", "LetterTypeTex1"};

// The forge page's picture row by kind (-1: the kind keeps its places).
int ForgeRow(int32_t kind)
{
    if (kind == bangle::kKindStar || kind == bangle::kKindMusic || kind == bangle::kKindPlain)
        return 186;
    // Heart sits 60 pixels higher than the other three kinds. SetForgeStage tests the result for y
    // >= 0, so -1 moves nothing.
    return kind == bangle::kKindHeart ? 126 : -1;
}

// Clamps to the 0 to 100 range that BindControls gives the bar: 130 shows as 100 and -5 as 0. The
// cast yields null when the control is absent or is no progress bar, and then nothing happens.
void SetBar(int32_t position)
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(bangledlg::Ctl("experienceSmithing")))
        bar->SetPos(position < 0 ? 0 : position > 100 ? 100 : position);
}

} // namespace bangledlg_craft


// Engrave page.

void CBangleSystemDlg::ReadBangleInfo(CMsg& msg, int index, const char* next, const char* back, bool engrave)
{
    // Shared by the engrave and forge pages. The page buttons go off first and are set again from
    // the index and the counts, whether or not the reply could be read.
    bangledlg::Enable(next, false);
    bangledlg::Enable(back, false);
    int32_t result = -1;
    bangle::SBangleInfo info;
    const bool ok = bangle::ReadBangleInfo(msg, result, info);
    // The index is widened before the addition so that the largest int32_t cannot overflow. With
    // three bracelets, index 0 gives next on and back off, and index 2 gives next off and back on.
    bangledlg::Enable(next, int64_t(index) + 1 < m_counts.craft);
    bangledlg::Enable(back, index > 0);
    const char* pictures[2][2] = {{"LetterType0", "LetterType1"}, {"SmithingType0", "SmithingType1"}};
    // The pictures are emptied before the result is tested, so a failed reply does not leave the
    // previous bracelet on show.
    for (const char* name : pictures[engrave ? 0 : 1])
        ShowEmpty(bangledlg::Ctl(name));
    if (!engrave)
        bangledlg_craft::SetBar(0);
    if (!ok || result != 0)
        return;
    // OnRewardClick reads these three later to decide which draw buttons are visible and enabled.
    m_reward0 = info.reward0Drawn;
    m_reward1 = info.reward1Drawn;
    m_secondReward = info.secondReward;
    // The forge page has no engraving controls, so it takes the kind and progress and stops before
    // the text is handled.
    if (!engrave) {
        SetForgeStage(info.kind, info.progress);
        return;
    }
    // The received text passes through the same EngravingText call as a text the player picks, so
    // m_engraving has one form whatever its source.
    m_engraving = bangle::EngravingText(info.text);
    SetEngravePicture(info.kind, info.progress);
    for (const char* name : {"LetterTypeTex0", "LetterTypeTex1", "LetterEditTex"})
        bangledlg::SetText(bangledlg::Ctl(name), m_engraving);
}

void CBangleSystemDlg::OnEngraveBangleAck(CMsg& msg)
{
    // Cleared before the reply is read. Otherwise a failed reply would leave the last bracelet's
    // text in m_engraving, which OnEngraveConfirm sends.
    m_engraving.clear();
    for (const char* name : {"LetterTypeTex0", "LetterTypeTex1", "LetterEditTex"})
        bangledlg::SetText(bangledlg::Ctl(name), "");
    ReadBangleInfo(msg, m_engraveIndex, "LetterBtnNext", "LettersBtnBack", true);
}

void CBangleSystemDlg::SetEngravePicture(int32_t kind, int32_t progress)
{
    const bangle::SForgeStage* stage = bangle::ForgeStage(progress);
    // Places the two pictures and two texts for the kind. This runs before the stage check, so the
    // texts are placed even when the progress has no picture.
    for (const bangledlg_craft::SEngravePlaces& row : bangledlg_craft::kEngravePlaces) {
        if (row.kind != kind)
            continue;
        for (int i = 0; i < 4; ++i)
            bangledlg::Place(bangledlg::Ctl(bangledlg_craft::kEngraveControls[i]), row.places[i][0], row.places[i][1]);
    }
    // Without a stage there is no suffix to build a name from. The pictures then stay empty, as
    // ReadBangleInfo left them.
    if (!stage) {
        bangle::Log("CBangleSystemDlg::SetEngravePicture", "progress " + std::to_string(progress) + " has no picture");
        return;
    }
    const std::string picture = bangle::PictureName(kind, stage->suffix);
    ShowPicture(bangledlg::Ctl("LetterType0"), picture);
    ShowPicture(bangledlg::Ctl("LetterType1"), picture);
}

// Serves the four preset buttons and the edit button, telling them apart by control pointer. It
// changes the preview and m_engraving but sends nothing; sending waits for the OK button and its
// confirmation.
void CBangleSystemDlg::OnEngraveTextClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    if (!clicked)
        return;
    m_engraving.clear();
    bangledlg::SetText(bangledlg::Ctl("LetterTypeTex0"), "");
    bangledlg::SetText(bangledlg::Ctl("LetterTypeTex1"), "");
    // The order matches bangle::kPresetTexts, because the index of the clicked button picks the
    // text.
    const char* presets[4] = {"LetterBtnText01", "LetterBtnText02", "LetterBtnText03", "LetterBtnText04"};
    std::string text;
    bool found = false;
    for (int i = 0; i < 4; ++i)
        if (clicked == bangledlg::Ctl(presets[i])) {
            bangledlg::SetText(bangledlg::Ctl("LetterEditTex"), "");
            text = bangle::kPresetTexts[i];
            found = true;
        }
    // A text typed by the player goes through the chat filter before it is used. The presets skip
    // this step, as they are fixed texts.
    if (!found && clicked == bangledlg::Ctl("LettersBtnEdit")) {
        CChatFilter filter;
        std::string filtered;
        filter.FilterText(filtered, itembag::EditText(bangledlg::Ctl("LetterEditTex")).c_str());
        text = filtered;
        found = true;
    }
    if (!found)
        return;
    // The result is written back to the edit field too, so the player sees the text as it will be
    // sent, after filtering and EngravingText.
    m_engraving = bangle::EngravingText(text);
    for (const char* name : {"LetterTypeTex0", "LetterTypeTex1", "LetterEditTex"})
        bangledlg::SetText(bangledlg::Ctl(name), m_engraving);
}

// Steps the index and asks for that bracelet. The page itself changes when the reply reaches
// OnEngraveBangleAck, which also sets the buttons for the new index.
void CBangleSystemDlg::OnEngravePageClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    if (clicked && clicked == bangledlg::Ctl("LetterBtnNext"))
        ++m_engraveIndex;
    else if (clicked && clicked == bangledlg::Ctl("LettersBtnBack"))
        --m_engraveIndex;
    else
        return;
    bangle::SendInts(bangle::kMsgBangleInfo, {m_engraveIndex});
}

void CBangleSystemDlg::OnEngraveOkClick(int, Ctl2D::ICtlInput*, int)
{
    // The callback captures this, so it must not run once the dialog is gone. The destructor calls
    // CloseNotice for that reason.
    itembag::Notice(bangledlg_craft::kNoticeConfirm, bangle::kEngraveQuestion, [this](int answer) { OnEngraveConfirm(answer); });
}

void CBangleSystemDlg::OnEngraveConfirm(int answer)
{
    // The index and text are read when the player answers, not when the question opens.
    if (answer == bangledlg_craft::kAnswerOk)
        bangle::SendEngrave(m_engraveIndex, m_engraving);
}

void CBangleSystemDlg::OnEngraveAck(CMsg& msg)
{
    int32_t result = -1;
    // An unreadable reply produces no notice. For a readable one, ResultNotice shows a text if
    // there is one for this result.
    if (bangle::ReadResult(msg, result, "CBangleSystemDlg::OnEngraveAck"))
        ResultNotice(bangle::kMsgEngraveAck, result);
}

// Forge page.

void CBangleSystemDlg::OnForgeBangleAck(CMsg& msg)
{
    ReadBangleInfo(msg, m_forgeIndex, "SmithingBtnNext", "SmithingBtnBack", false);
}

// Applies one bracelet's progress to the forge page: prices, finished flag, reward button,
// pictures and bar. ReadBangleInfo calls it after emptying the pictures.
void CBangleSystemDlg::SetForgeStage(int32_t kind, int32_t progress)
{
    const bangle::SForgeStage* stage = bangle::ForgeStage(progress);
    // A progress without a stage keeps the prices and the finished flag from before and logs that.
    // The bar is still updated below.
    if (stage) {
        m_priceM = stage->priceM;
        m_priceG = stage->priceG;
        m_finished = stage->finished ? 1 : 0;
    } else {
        bangle::Log("CBangleSystemDlg::SetForgeStage", "progress " + std::to_string(progress) + " keeps the prices");
    }
    // The reward button is usable for a finished bracelet. OnRewardClick checks the same flag
    // again.
    bangledlg::Enable("SmithingTypeEnc", m_finished != 0);
    const int y = bangledlg_craft::ForgeRow(kind);
    if (y >= 0) {
        bangledlg::Place(bangledlg::Ctl("SmithingType0"), 251, y);
        bangledlg::Place(bangledlg::Ctl("SmithingType1"), 488, y);
    }
    if (stage) {
        const std::string picture = bangle::PictureName(kind, stage->suffix);
        ShowPicture(bangledlg::Ctl("SmithingType0"), picture);
        ShowPicture(bangledlg::Ctl("SmithingType1"), picture);
    }
    bangledlg_craft::SetBar(progress);
}

void CBangleSystemDlg::OnForgePageClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    if (clicked && clicked == bangledlg::Ctl("SmithingBtnNext"))
        ++m_forgeIndex;
    else if (clicked && clicked == bangledlg::Ctl("SmithingBtnBack"))
        --m_forgeIndex;
    else
        return;
    bangle::SendInts(bangle::kMsgBangleInfo, {m_forgeIndex});
}

void CBangleSystemDlg::OnForgeBuyClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    int32_t price = 0;
    const char* unit = nullptr;
    int payment = 0;
    // Price, wording and payment kind are chosen together by button, so the question shown and the
    // request sent later agree.
    if (clicked && clicked == bangledlg::Ctl("GBtnSmithing"))
        price = m_priceG, unit = "g币完打造该手镯", payment = bangle::kPayG;
    else if (clicked && clicked == bangledlg::Ctl("MBtnSmithing"))
        price = m_priceM, unit = "M币完打造该手镯", payment = bangle::kPayM;
    else if (clicked && clicked == bangledlg::Ctl("WBtnSmithing"))
        price = m_priceFinish, unit = "M币完打造该手镯", payment = bangle::kPayFinishAtOnce;
    else
        return;
    // Both prices at zero mean that no step is left to pay for, so the player is told so whichever
    // button was clicked. The sum is widened to avoid overflow.
    if (int64_t(m_priceG) + m_priceM == 0) {
        itembag::Notice(bangledlg_craft::kNoticeOk, bangledlg_craft::kFinishedText);
        return;
    }
    // Kept in a member because the request leaves much later, from Update, after the confirmation
    // and the effect.
    m_payment = payment;
    char text[128];
    // With m_priceG at 50, the G button asks "是否花费50g币完打造该手镯".
    std::snprintf(text, sizeof text, "是否花费%d%s", int(price), unit);
    itembag::Notice(bangledlg_craft::kNoticeConfirm, text, [this](int answer) { OnForgeConfirm(answer); });
}

// Confirming does not send the request. It starts the effect, and Update sends the request when
// the delay has passed.
void CBangleSystemDlg::OnForgeConfirm(int answer)
{
    if (answer == bangledlg_craft::kAnswerOk)
        StartForgeEffect();
}

void CBangleSystemDlg::StartForgeEffect()
{
    m_effect->Stop();
    m_effect->Play(kForgeEffect, kForgeEffectCategory, bangledlg_craft::kInterfacePass);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(kForgeSound, 0, false);
    // Must come from the same clock that Update reads. Confirming again while the timer runs moves
    // the start forward, so one request results, not two.
    m_forgeStart = popups::Now();
    m_forgeTimerOn = true;
}

void CBangleSystemDlg::Update()
{
    m_effect->SetTransform({2.0f, 50.5f, 0.0f}, {0, 0, 0}, {1, 1, 1});
    const uint32_t now = popups::Now();
    // Unsigned subtraction stays right when the clock wraps: a start of 4294967290 and a now of 10
    // give 16 elapsed.
    if (m_forgeTimerOn && now - m_forgeStart > kForgeDelayMs) {
        m_effect->Stop();
        // Switched off so that later updates do not send the same step again.
        m_forgeTimerOn = false;
        bangle::SendInts(bangle::kMsgForge, {m_forgeIndex, m_payment});
    }
    // A separate timer, started by OnForgeAck, that removes the outcome picture after
    // kResultShowMs.
    if (m_resultTimerOn && now - m_resultStart > kResultShowMs) {
        ShowEmpty(bangledlg::Ctl("Smithingresult"));
        m_resultTimerOn = false;
    }
}

void CBangleSystemDlg::OnForgeAck(CMsg& msg)
{
    int32_t result = -1;
    if (bangle::ReadResult(msg, result, "CBangleSystemDlg::OnForgeAck")) {
        // Result 0 means the request was accepted, not that the step succeeded. The outcome that
        // follows tells that: 0 shows the success picture and 1 the failure picture.
        if (result == 0) {
            int32_t outcome = -1;
            msg.Read(outcome);
            // Checked before the outcome is used, since a short message would leave it without a
            // received value.
            if (msg.HasError()) {
                bangle::Log("CBangleSystemDlg::OnForgeAck", "a forge result without its outcome");
            } else if (outcome == 0 || outcome == 1) {
                ShowPicture(bangledlg::Ctl("Smithingresult"), outcome == 0 ? bangle::kPicForgeOk : bangle::kPicForgeFailed);
                m_resultStart = popups::Now();
                m_resultTimerOn = true;
            }
        } else {
            ResultNotice(bangle::kMsgForgeAck, result);
        }
    }
    // Sent after success, failure and unreadable replies alike, so the prices, picture and bar are
    // brought up to date.
    bangle::SendInts(bangle::kMsgBangleInfo, {m_forgeIndex});
}

// Rewards and help.

void CBangleSystemDlg::OnRewardClick(int, Ctl2D::ICtlInput*, int)
{
    if (!m_finished) {
        bangledlg::Enable("SmithingTypeEnc", false);
        return;
    }
    bangledlg::Show("WinEncouragement", true);
    // With m_secondReward at 0 one draw button is shown, with 1 both. Another value leaves their
    // visibility as it was.
    if (m_secondReward == 0) {
        bangledlg::Show("EncouragementDraw0", true);
        bangledlg::Show("EncouragementDraw1", false);
    } else if (m_secondReward == 1) {
        bangledlg::Show("EncouragementDraw0", true);
        bangledlg::Show("EncouragementDraw1", true);
    }
    // A flag of 1 means the reward was already drawn. The flags come from ReadBangleInfo and are
    // updated by OnRewardAck.
    bangledlg::Enable("EncouragementDraw0", m_reward0 != 1);
    bangledlg::Enable("EncouragementDraw1", m_reward1 != 1);
}

// Remembers which reward was asked for, because OnRewardAck relies on m_whichReward to know which
// button to disable.
void CBangleSystemDlg::OnRewardDrawClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    if (clicked && clicked == bangledlg::Ctl("EncouragementDraw0"))
        m_whichReward = 0;
    else if (clicked && clicked == bangledlg::Ctl("EncouragementDraw1"))
        m_whichReward = 1;
    else
        return;
    bangle::SendInts(bangle::kMsgReward, {m_forgeIndex, m_whichReward});
}

void CBangleSystemDlg::OnRewardAck(CMsg& msg)
{
    int32_t result = -1;
    if (!bangle::ReadResult(msg, result, "CBangleSystemDlg::OnRewardAck"))
        return;
    ResultNotice(bangle::kMsgRewardAck, result);
    if (result != 0)
        return;
    // The flag is set along with the button, so the button stays disabled when the window is
    // closed and opened again.
    if (m_whichReward == 0) {
        bangledlg::Enable("EncouragementDraw0", false);
        m_reward0 = 1;
    } else {
        m_reward1 = 1;
        bangledlg::Enable("EncouragementDraw1", false);
    }
}

void CBangleSystemDlg::OnRewardCloseClick(int, Ctl2D::ICtlInput*, int) { bangledlg::Show("WinEncouragement", false); }

void CBangleSystemDlg::OnHelpClick(int, Ctl2D::ICtlInput*, int) { bangledlg::Show("WinHelp", true); }

void CBangleSystemDlg::OnHelpCloseClick(int, Ctl2D::ICtlInput*, int) { bangledlg::Show("WinHelp", false); }
