// The shared house's frame step in its order: the item packs asked for, the task marker's
// animation, the activity dialog's requests, the photo booth, the chat, the pet's and the baby's
// reports, the music and its name, the scene, the leave after the fade and the feature dialogs.
#include <string>

#include "2DControl/effects/EftBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "net/Msg.h"
#include "state/HouseReplayFile.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/MusicTitle.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/myhouse/HouseInterface.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace cohabitframe {

// The activity dialog's request rows as the shared house serves them.
constexpr int kRequestWardrobe = 3, kRequestItemBag = 4, kRequestPet = 5, kRequestLeave = 6;

bool Take(uint8_t& flag)
{
    if (!flag)
        return false;
    flag = 0;
    return true;
}

ILocalTime* Clock()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    return instance ? instance->GetLocalTime() : nullptr;
}

void LogReplay(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, "CStateCohabitHouse::StartReplay", text.c_str());
}

} // namespace cohabitframe

namespace chf = cohabitframe;

void CStateCohabitHouse::StepItemPackRequest()
{
    if (!m_packRequest)
        return;
    // Once at once, then at most once a second until the first pack comes (not every frame).
    const uint32_t now = houseui::LocalNow();
    if (m_packRequestSent && now - m_packRequestTime < kItemPackRetryMs)
        return;
    StateNetSend(CMsg(kMsgItemPackRequest), 1);
    m_packRequestSent = 1;
    m_packRequestTime = now;
}

void CStateCohabitHouse::StepMarker()
{
    ILocalTime* clock = chf::Clock();
    if (!clock || !clock->IsElapsed(&m_markerStart, kMarkerFrameMs, true))
        return;
    const int frame = m_markerFrame;
    m_markerFrame = (m_markerFrame + 1) % 3;
    const std::vector<STexRect>* frames = m_markerState == kMarkerFailed ? &m_taskFrames
                                          : m_markerState == kMarkerOpen ? &m_taskingFrames
                                          : m_markerState == kMarkerDone ? &m_taskedFrames
                                                                         : nullptr;
    // Without a marker (state 2, or the set gone) the frame still advances.
    if (!frames || !m_marker || size_t(frame) >= frames->size())
        return;
    m_marker->ShowFrame((*frames)[size_t(frame)]);
}

void CStateCohabitHouse::ServeActivityRequests()
{
    CStateMgr* mgr = CStateMgr::Get();
    auto* activity = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr;
    if (!activity)
        return;
    uint8_t* flags = activity->m_requests;
    if (chf::Take(flags[chf::kRequestWardrobe])) {
        OpenWardrobe();
        activity->MarkClosed();
    }
    bool served = true;
    if (chf::Take(flags[chf::kRequestItemBag]))
        OpenItemBag();
    else if (chf::Take(flags[chf::kRequestPet]))
        OpenPetInfo();
    else if (chf::Take(flags[chf::kRequestLeave]))
        RequestLeave(kLeaveHouse);
    else if (chf::Take(activity->m_goShopping))
        RequestLeave(kLeaveSpot21);
    else if (chf::Take(activity->m_matchReq))
        OpenEventInquiries();
    else
        served = false;
    if (served)
        activity->MarkClosed();
    // The state manager runs the activity dialog itself each frame; a closed one goes here.
    if (activity->IsClosed())
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
}

void CStateCohabitHouse::StepReports()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // The pet's status each minute of the real clock, while the player has a pet.
    plat::clock::ITimeSource* source = GetStateServices().realTime;
    const uint32_t real = source ? source->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
    if (players && own && own->m_pCurrentPet && real - players->m_createTime > kReportMs) {
        StateNetSend(CMsg(kMsgPetReport), 1);
        players->m_createTime = real;
    }
    // The baby's each minute of the local clock.
    ILocalTime* clock = chf::Clock();
    if (clock && clock->IsElapsed(&m_babyReportTime, kReportMs, true) && own && own->m_pBaby)
        StateNetSendEmpty(kMsgBabyReport);
}

void CStateCohabitHouse::StepMusicName()
{
    CSysMusic* music = CSysMusic::Get();
    const bool announcing = music && music->GetBackgroundTrack().bAnnounce;
    UpdateMusicTitle(m_shownTrack, houseui::LocalNow());
    // The fade is played as the name shows.
    if (announcing && !music->GetBackgroundTrack().bAnnounce && m_musicFade)
        m_musicFade->Start();
}

void CStateCohabitHouse::StepLeaving()
{
    if (!m_leaving)
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui && ui->IsFading() && !ui->IsFadeDone())
        return;
    DeleteLeavingSlots();
    if (m_changeBackground && GetStateServices().changeScene)
        GetStateServices().changeScene(m_nextState);
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->ChangeState(m_nextState);
}

int CStateCohabitHouse::ReplayStateOfFile(const std::string& path)
{
    // Each house knows its own tags: the shared house plays REPLAY000005 to REPLAY000010 in their
    // style, every other file in the first replay state.
    std::string problem;
    const int state = housereplay::StateOfFile(path, kReplayLastTag, &problem);
    if (!problem.empty())
        chf::LogReplay(problem);
    return state;
}

void CStateCohabitHouse::StartReplay(const std::string& fileName)
{
    if (m_leaving)
        return;
    const int next = ReplayStateOfFile(std::string(kReplayFolder) + fileName);
    if (!CStateFactory::CanCreate(next)) {
        chf::LogReplay("state " + std::to_string(next) + ": no state to go to, the house stays");
        return;
    }
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(0, 0, 0, 0);
        ui->StartFadeOut(kFadeMs);
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PauseMusic(true);
    m_nextState = next;
    m_changeBackground = 1;
    m_leaving = 1;
}

void CStateCohabitHouse::MainStep()
{
    StepItemPackRequest();
    StepMarker();
    RunSlot(DLG_EVENT_INQUIRIES);
    ServeActivityRequests();
    StepPhotoReset();
    // The photo booth took the chat line for itself: closed, the house's own controls come back.
    if (RunSlot(DLG_PHOTO_BOOTH))
        OnPhotoBoothClosed();
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->Update();
    RunSlot(DLG_INTER_MOTION, false);
    StepOwnPet();
    StepReports();
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    StepMusicName();
    if (m_stage)
        m_stage->Update();
    StepLeaving();
    UpdateOwnWalk();
    UpdateResidents();
    if (m_nextState < 0)
        for (int i = 0; i < kResidents; ++i)
            PlayResidentIdle(i);
    UpdatePlayerPopMenu();
    RunSlots();
    UpdateResidentPlates();
}
