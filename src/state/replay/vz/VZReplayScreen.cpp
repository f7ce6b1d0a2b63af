// The replay's screen, built on its loading thread once the file is read: the recorded mode's
// layout with the song screen's panels, an exit button in place of the chat (which stays hidden),
// the logo and the judgement, finish and free-style banners hidden until the recorded events
// show them, the scores of the mode, the seats' windows over the dancers and the crazy gauge.
// The song screen's own layout check is not made: a layout that lacks a control builds without
// it (the friend and family chat lists are often absent).
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlTextList.h"
#include "2DControl/CtlEdit.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/play/VZPlayScreenParts.h"
#include "state/vz/play/VZPlayScreenWords.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace gameplay::screen;

namespace vzreplayscreen {

constexpr char kLogSource[] = ".\\state\\StateReplay_VZ";
constexpr uint32_t kPicState = 19;
// Additive pictures: the finish and free-style labels, and the gauge bar.
constexpr uint32_t kLabelBlend[2] = {4, 1};
constexpr uint32_t kBarBlend[2] = {3, 1};

void Blend(CCtlBase* c, const uint32_t (&pair)[2])
{
    if (c) {
        c->m_blendSrc = pair[0];
        c->m_blendDst = pair[1];
    }
}

// The effects of a banner in the order of its chain.
void BannerEffects(const vzplay::SBanner& b, std::vector<CEftBase*>& out)
{
    out.push_back(b.scaleIn);
    out.insert(out.end(), std::begin(b.trans), std::end(b.trans));
    out.insert(out.end(), {b.transOut, b.scaleOut, b.alphaOut});
}

} // namespace vzreplayscreen

void CStateReplay_VZ::Load2DInterface(uint8_t mode)
{
    LoadModePics();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : {"arrow\\", "PlayingExp\\"})
            pics->LoadPics(folder, vzreplayscreen::kPicState);
    CQelUIMgr* ui = CQelUIMgr::Get();
    vzplay::SScreenRefs& r = m_ui;
    r = vzplay::SScreenRefs{};
    m_replayUi = vzreplay::SReplayScreen{};
    if (!ui)
        return;
    if (mode >= vzplay::kModes) {
        // The file reader refuses such files; nothing is built for them.
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, vzreplayscreen::kLogSource, 0, "CStateReplay_VZ::Load2DInterface",
                       ("mode " + std::to_string(mode) + " has no screen").c_str());
        return;
    }
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(vzplay::ScreenLayout(mode));
    // The own words, banners and gauge chain before any seat window can hide their numbered names.
    vzplay::FindLocalWords(r.words);
    vzplay::FindBanner(r.finish, "Finish");
    if (mode == 0 || mode == 1)
        vzplay::FindBanner(r.freeStyle, "FreeStyle");
    if (vzplay::IsCrazyMode(mode))
        vzplay::FindCrazyChain(r.crazy);

    // The exit button and the camera key; no audience label, no rank board.
    Show(r.audience = Find("AudiLabel"), false);
    if ((m_replayUi.replayExit = Find("ReplayExit")))
        m_replayUi.replayExit->AddHandler(kOnClick, MakeDelegate(this, &CStateReplay_VZ::OnReplayExit));
    Show(Find("WinRank"), false);
    if ((r.shortCut = Find("ShortCutWin")))
        r.shortCut->AddHandler(kOnKeyDown, MakeDelegate(static_cast<CStateGamePlay_VZ*>(this),
                                                         &CStateGamePlay_VZ::OnShortCutKey));
    vzplay::FindSongPanel(r, int32_t(RoomWord(24)));
    // The rank board is never filled in a replay.
    vzplay::FindRankPanel(r);
    FillLookers();

    // The chat stays hidden and answers nothing.
    Show(r.winChat = As<CCtlStatic>(Find("winchat")), false);
    r.chatSend = Find("ChatSendButton");
    r.chatEdit = As<CCtlEdit>(Find("ChatEdit"));
    r.chatList = As<CCtlTextList>(Find("ChatList"));
    r.friendChatList = As<CCtlTextList>(Find("FriendChatList"));
    r.familyChatList = As<CCtlTextList>(Find("FamilyChatList"));
    for (CCtlTextList* list : {r.chatList, r.friendChatList, r.familyChatList}) {
        if (!list)
            continue;
        list->SetVisible(false);
        if (list != r.chatList)
            list->SetEnable(false);
    }
    r.expression = Find("expression1");
    r.chatMode[0] = Find("chatmode");
    r.chatMode[1] = Find("friendchatmode");
    r.chatMode[2] = Find("Familychatmode");

    // The logo comes with the recorded song start.
    Show(r.winLogo = Find("WinLogo"), false);
    if (mode != 4)
        Show(r.modeLogo = Find(vzplay::LogoName(mode)), false);
    r.logoIn = ui->FindEffect("ScaleLogoIn");
    r.logoOut = ui->FindEffect("ScaleLogoOut");
    r.logoAlphaOut = ui->FindEffect("AlphaLogoOut");
    std::vector<CEftBase*> ends = {r.logoOut};

    // The own judgement and combo, the finish and free-style banners.
    vzplay::HideOwnJudgement(mode);
    for (const vzplay::SJudgeWord& w : r.words.word) {
        ends.insert(ends.end(), {w.scaleIn, w.scaleOut, w.alphaOut});
        for (int k = 0; k < w.stars && k < vzplay::SJudgeWord::kMaxStars; ++k)
            ends.insert(ends.end(), {w.starIn[k], w.starOut[k]});
    }
    vzreplayscreen::BannerEffects(r.finish, ends);
    if (IsPetMode(mode)) {
        m_replayUi.finishLabel[0] = Find("LabelFinishPet1");
        m_replayUi.finishLabel[1] = Find("LabelFinishPet2");
        Show(m_replayUi.finishLabel[0], true);
        Show(m_replayUi.finishLabel[1], true);
    } else {
        m_replayUi.finishLabel[0] = Find("LabelFinish");
    }
    for (CCtlBase* label : m_replayUi.finishLabel)
        vzreplayscreen::Blend(label, vzreplayscreen::kLabelBlend);
    if (mode == 0 || mode == 1) {
        for (int i = 0; i < 2; ++i) {
            Show(m_replayUi.freeStyleLabel[i] = FindF("LabelFreeStyle%d", i + 1), false);
            vzreplayscreen::Blend(m_replayUi.freeStyleLabel[i], vzreplayscreen::kLabelBlend);
        }
        vzreplayscreen::BannerEffects(r.freeStyle, ends);
    }

    // Scores.
    if ((r.myScore = As<CCtlNumLabel>(Find("myscore"))))
        r.myScore->SetRollEnabled(true);
    if (mode == kFamilyMode) {
        for (int team = 0; team < 2; ++team)
            for (int i = 0; i < 3; ++i) {
                const std::string name = "PKscore" + std::to_string(team + 1) + "_team" + std::to_string(i + 1);
                Show(m_replayUi.teamScore[team][i] = As<CCtlNumLabel>(Find(name.c_str())), false);
            }
        Show(r.myScore, false);
    }
    if (IsPetMode(mode)) {
        if ((r.myPetScore = As<CCtlNumLabel>(Find("mypetscore")))) {
            r.myPetScore->SetRollEnabled(true);
            r.myPetScore->SetVisible(true);
        }
        Show(m_replayUi.petMark = Find("petmark"), true);
    }

    // Over each dancer: the holders, the seats' windows, name plates and arrows.
    vzplay::MakeSeatOverlays(*ui, r, mode);
    ends.insert(ends.end(), r.endListened.begin(), r.endListened.end());

    // The crazy gauge.
    std::vector<CEftBase*> turns;
    if (vzplay::IsCrazyMode(mode)) {
        vzplay::FindCrazyGauge(r);
        vzreplayscreen::Blend(r.gaugeLine, vzreplayscreen::kBarBlend);
        const vzplay::SCrazyRefs& c = r.crazy;
        turns = {r.crazyMoveMain, r.largeMove, r.scaleSmall1};
        ends.insert(ends.end(), turns.begin(), turns.end());
        ends.insert(ends.end(), {c.crazyIn[0], c.moveIn[0], c.crazyIn[2], c.crazyIn[1], c.moveIn[1], c.moveIn[2]});
        ends.insert(ends.end(), std::begin(c.crazyMove), std::end(c.crazyMove));
        ends.insert(ends.end(), {c.scaleSmall[1], c.transSmall[0], c.scaleSmall[2], c.scaleSmall[3], c.transSmall[1],
                                 c.scaleSmall[4], c.scaleSmall[5]});
    }
    r.endListened.clear();
    for (CEftBase* e : ends)
        if (e) {
            e->EndList().Add(MakeDelegate(static_cast<CStateGamePlay_VZ*>(this), &CStateGamePlay_VZ::OnUIEffectEnd));
            r.endListened.push_back(e);
        }
    for (CEftBase* e : turns)
        if (e)
            e->LoopList().Add(MakeDelegate(this, &CStateReplay_VZ::OnUIEffectTurn));
    ResetCurrentPackage();
}
