// The lesson's world, built once the dance has loaded: the billboard's frames, the light, the
// tutor with its billboard, the song (paused), the note panel with the lesson's chart, and the
// length of a beat that paces the tutor's segments.
#include <cstdio>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/teaching/StateTeaching.h"
#include "state/teaching/TeachingTutors.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/LightNode.h"
#include "system/scene/SceneMgr.h"

namespace stateteachingbuild {
constexpr const char* kFrameList = "Teaching\\Black.an";
constexpr float kBoardSize = 48.0f;
constexpr uint32_t kBoardQueue = 2;
constexpr uint32_t kBlendSrcAlpha = 4;
constexpr uint32_t kBlendInvSrcAlpha = 5;
constexpr uint32_t kIdleCategory = 0;
constexpr int kScrollLevel = 1; // 1.5
} // namespace stateteachingbuild

void CStateTeaching::BuildLesson()
{
    using namespace stateteachingbuild;
    // 1. The billboard's frames.
    SetCurrentPackage("Datas\\UI.bin");
    m_frames.clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(kFrameList, &m_frames);
    if (m_frames.empty())
        Warn(__LINE__, "CStateTeaching::BuildLesson", std::string(kFrameList) + " has no frames: the billboard stays empty");
    // 2. The light.
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    m_pLight = new CLightNode;
    m_pLight->SetDirection(-1, -1, 1);
    m_pLight->diffuse = {0.7f, 0.7f, 0.7f, 1.0f};
    if (root)
        root->AddChild(m_pLight);
    // 3. The tutor.
    CreateTutor();
    // 4. The song, paused until the note engine's start.
    char music[64];
    std::snprintf(music, sizeof music, "%swyxm%d%s", "music\\", m_nLesson, ".ogg");
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->LoadGameMusic(music);
    // 5. The note panel and the chart.
    m_pNoteTrack = std::make_unique<CNoteTrack>();
    m_pNoteTrack->CreateNote();
    CNewNote* note = m_pNoteTrack->GetNote();
    note->SetScrollSpeed(kScrollLevel);
    const std::string chart = "Music\\" + m_lessonName + ".gn";
    bool loaded = false;
    try {
        loaded = note->LoadTeachingNote(chart.c_str());
    } catch (const CQelException& e) {
        Warn(__LINE__, "CStateTeaching::BuildLesson", "the chart " + chart + ": " + e.GetMessage());
    }
    if (!loaded)
        Warn(__LINE__, "CStateTeaching::BuildLesson", "the chart " + chart + " did not load");
    // 6. The beat length. A chart without measures or a dance without beats leaves it 0: the
    // tutor then idles through the song instead of dividing by zero.
    const uint32_t seconds = note->GetSongTime();
    const uint32_t measures = note->GetMeasureCount();
    const uint32_t beats = m_pDanceSeq ? m_pDanceSeq->GetHeaderValue() : 0;
    m_nSongSeconds = seconds;
    if (measures == 0 || beats == 0 || !m_pDanceSeq || m_pDanceSeq->GetSegmentCount() == 0) {
        m_nMsPerBeat = 0;
        Warn(__LINE__, "CStateTeaching::BuildLesson",
             "the lesson has " + std::to_string(measures) + " measures of " + std::to_string(beats) +
                 " beats and " + std::to_string(m_pDanceSeq ? m_pDanceSeq->GetSegmentCount() : 0) +
                 " dance segments: the tutor idles");
    } else {
        m_nMsPerBeat = int32_t(double(seconds) * 1000.0 / (double(measures) * double(beats)));
    }
    // 7. The tutor on the stage.
    if (root && m_pTutor)
        root->AddChild(m_pTutor);
    ResetCurrentPackage();
}

void CStateTeaching::CreateTutor()
{
    using namespace stateteachingbuild;
    SetCurrentPackage("Datas\\Avatar.bin");
    std::unique_ptr<CPlayerInfo> record = teaching::MakeTutorRecord(m_nLesson);
    if (!record)
        return;
    const uint8_t sex = record->m_gender;
    m_pTutor = CreatePlayerAvatar(*record, false, true, false);
    if (m_pTutor) {
        if (CMotionLib* motions = CMotionLib::Get())
            m_pTutor->PlayMotion(motions->GetRandomMotion(kIdleCategory, sex), 1, true, 0, 0, -1, -1);
        // The billboard over the tutor's head: the play frame, then the lesson's greeting.
        m_pBillboard = CBillboardSet::Create();
        if (m_pBillboard) {
            m_pBillboard->CreateBillboard(plat::math::Vector3(), kBoardSize, kBoardSize);
            ShowFrame(kPlayFrame);
            ShowFrame(GreetingFrame(m_nLesson));
            m_pBillboard->m_queue = kBoardQueue;
            m_pBillboard->m_srcBlend = kBlendSrcAlpha;
            m_pBillboard->m_destBlend = kBlendInvSrcAlpha;
            m_pBillboard->localPosition = plat::math::Vector3(20, 75, 30);
            m_pBillboard->dirty = 1;
            m_pTutor->AddChild(m_pBillboard);
        }
    }
    // The dancer owns the model from here on.
    m_pDancer = std::make_unique<CDancer>(sex, m_pTutor);
    m_pDancer->BindBodyBones();
    m_pDancer->m_nStepState = 1;
}

void CStateTeaching::ShowFrame(int frame)
{
    m_nShownFrame = frame;
    // Without the frame list (logged when it was read) the billboard stays as it is.
    if (!m_pBillboard || m_frames.empty())
        return;
    if (frame < 0 || size_t(frame) >= m_frames.size()) {
        Warn(__LINE__, "CStateTeaching::ShowFrame",
             "frame " + std::to_string(frame) + " of " + std::to_string(m_frames.size()) + " does not exist");
        return;
    }
    m_pBillboard->ShowFrame(m_frames[size_t(frame)]);
}
