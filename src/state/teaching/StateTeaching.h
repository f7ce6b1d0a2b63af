#pragma once
// Game state 9: one guided lesson for a beginner. A tutor greets the player, the lesson's song
// plays with its chart in the note panel while the tutor dances the lesson's dance, the
// player's judgements decide pass or fail, a first pass is reported to the server (1013, answered
// by 1014), the tutor reacts, and the state returns to server selection.
//
// StateTeaching.cpp: construction, picture folders, screen, start, the dance-loading thread,
// messages, leaving and release. StateTeachingBuild.cpp: the lesson's world (tutor, billboard,
// song, chart, beat length). StateTeachingPlay.cpp: the per-frame stages, judgements, the
// tutor's segments and the pass test.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "state/StateBase.h"
#include "system/render/TextureMgr.h"

class CAvatarModel;
class CBillboardSet;
class CCamera;
class CDanceSeq;
class CDancer;
class CLightNode;
class CMsg;
class CNoteTrack;
namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CStateTeaching : public IState {
public:
    static constexpr int kStateNumber = 9;
    static constexpr int kNextState = 2;
    static constexpr uint16_t kMsgLessonPassed = 1013;
    static constexpr uint16_t kMsgLessonPassedAck = 1014;
    // The loading picture stays at least this long after construction, and play starts this long
    // after the world was built (the greeting runs in between).
    static constexpr uint32_t kLoadingShowMs = 10000;
    static constexpr uint32_t kPlayDelayMs = 10000;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr uint32_t kLoadingPollMs = 100;
    static constexpr int kPlayFrame = 13;
    static constexpr int kTrackGreeting = 100; // + 3 x lesson; passed + 1, failed + 2
    static constexpr float kTutorFrameStep = 0.03f;

    enum EStage {
        STAGE_LOADING = 0,
        STAGE_WAIT_GREETING = 3,
        STAGE_GREETING = 4,
        STAGE_WAIT_PLAY = 5,
        STAGE_PLAY_READY = 6,
        STAGE_PLAYING = 7,
        STAGE_REACTION = 8,
        STAGE_REACTING = 9,
        STAGE_LEAVING = 10,
    };
    // The four judgement counters: class 4, class 3, class 2, classes 0 and 1.
    enum ECounter { COUNT_PERFECT = 0, COUNT_GREAT = 1, COUNT_GOOD = 2, COUNT_MISS = 3 };

    CStateTeaching();
    ~CStateTeaching() override;

    void LoadPicFolders() override;
    void Load2DInterface() override;
    void Initialize() override;
    void UnloadPicFolders() override { UnloadPics(); }
    void MainStep() override { Update(); }
    void OnNetMsg(CMsg* msg) override;
    void Render() override;
    void RenderOverlay() override {}
    void OnLoadingPoll() override { DrawLoading(); }

    // The per-frame step by stage (StateTeachingPlay.cpp).
    void Update();
    void UnloadPics();
    void DrawLoading();
    // The leave button and the end of the tutor's reaction: music off, a 1000 ms fade, state 2.
    void OnQuit(int code = 0, Ctl2D::ICtlInput* sender = nullptr, int value = 0);
    void OnJudge(int* judgement);
    void OnSongStart();
    // Once, when the song is over.
    void CheckPass();
    // 0 when the dance-loading thread has ended (or none runs), 1 while it runs.
    int WaitLoading();
    void BuildLesson();

    // The lesson's billboard frames of `Teaching\Black.an`.
    static int GreetingFrame(int lesson) { return lesson == 0 ? 0 : 3 * lesson + 1; }
    static int PassedFrame(int lesson) { return 2 + 3 * lesson; }
    static int FailedFrame(int lesson) { return 3 + 3 * lesson; }
    // 80 % of the judged notes hit with class 3 or 4, in integers; nothing judged fails.
    static bool IsPass(uint32_t hits, uint32_t total) { return total != 0 && uint64_t(hits) * 5 >= uint64_t(total) * 4; }

    // ---- what tests and the drawing read ------------------------------------------------------
    int GetStage() const { return m_nStage; }
    int GetNextState() const { return m_nNextState; }
    int GetLesson() const { return m_nLesson; }
    const std::string& GetLessonName() const { return m_lessonName; }
    uint32_t GetCounter(int which) const { return which >= 0 && which < 4 ? m_nCount[which] : 0; }
    bool IsPassed() const { return m_bPassed != 0; }
    bool IsReportPending() const { return m_bReportPending; }
    int GetShownFrame() const { return m_nShownFrame; }
    int GetLastTrack() const { return m_nLastTrack; }
    int32_t GetMsPerBeat() const { return m_nMsPerBeat; }
    uint32_t GetSegmentIndex() const { return m_nSegment; }
    uint32_t GetSegmentTime() const { return m_nSegmentTime; }
    float GetKeptRatio() const { return m_fKeptRatio; }
    float GetLastTimeValue() const { return m_fLastTimeValue; }
    CDanceSeq* GetDanceSeq() const { return m_pDanceSeq.get(); }
    CDancer* GetDancer() const { return m_pDancer.get(); }
    CAvatarModel* GetTutor() const { return m_pTutor; }
    CBillboardSet* GetBillboard() const { return m_pBillboard; }
    CNoteTrack* GetNoteTrack() const { return m_pNoteTrack.get(); }
    CCamera* GetCamera() const { return m_pCamera.get(); }
    size_t GetFrameCount() const { return m_frames.size(); }
    bool IsSongStarted() const { return m_bSongStarted; }
    bool IsSongOver() const { return m_bSongOver; }
    bool IsReturnRequested() const { return m_bChangeRequested; }

protected:
    uint32_t Now() const;
    bool Elapsed(uint32_t since, uint32_t interval) const;
    void LoadDanceThread();
    void CreateTutor();
    void ShowFrame(int frame);
    void PlayTrack(int kind);
    // The tutor plays a clip of a category once (greeting, passed, failed).
    void PlayTutorOnce(uint32_t category, uint32_t position);
    void PlayTutorIdle();
    bool TutorClipEnded() const;
    void StepSegments();
    void ShowMusicTime();
    void LeaveWhenFaded();
    // Everything built for the lesson (the picture folder stays).
    void ReleaseLesson();
    void Warn(int line, const char* function, const std::string& text) const;

    std::string m_lessonName;
    int m_nLesson = 0;
    bool m_bBadLesson = false;
    std::thread m_danceThread;
    std::atomic<bool> m_danceEnded{false};
    bool m_danceOpen = false;
    std::string m_danceError;

    int32_t m_nStage = STAGE_LOADING;
    // The last once-only tutor clip was missing: its wait is over at once, even though the
    // dancer's idle starts the tutor's controller again in the same frame.
    bool m_bTutorClipMissing = false;
    int32_t m_nNextState = -1;
    uint32_t m_dwConstructTime = 0;
    uint32_t m_dwBuiltTime = 0;
    uint32_t m_dwSegmentTime = 0;
    uint32_t m_dwPlayStart = 0;
    uint32_t m_nCount[4] = {};
    int32_t m_bPassed = 0;
    bool m_bSongStarted = false;
    bool m_bSongOver = false;
    bool m_bReportPending = false;
    bool m_bChangeRequested = false;
    bool m_bPicsUnloaded = false;

    std::unique_ptr<CDanceSeq> m_pDanceSeq;
    uint32_t m_nSegment = 0;
    int32_t m_nMsPerBeat = 0;
    uint32_t m_nSegmentTime = 0;
    float m_fKeptRatio = 1.0f;
    float m_fLastTimeValue = 0.0f;
    uint32_t m_nSongSeconds = 0;

    std::vector<STexRect> m_frames;
    int m_nShownFrame = -1;
    int m_nLastTrack = -1;
    CAvatarModel* m_pTutor = nullptr;   // owned by the dancer
    CBillboardSet* m_pBillboard = nullptr;
    CLightNode* m_pLight = nullptr;
    std::unique_ptr<CDancer> m_pDancer;
    std::unique_ptr<CNoteTrack> m_pNoteTrack;
    std::unique_ptr<CCamera> m_pCamera;

    Ctl2D::CCtlBase* m_pLeft = nullptr;
    Ctl2D::CCtlBase* m_pMusicName = nullptr;
    Ctl2D::CCtlBase* m_pMusicLev = nullptr;
    Ctl2D::CCtlBase* m_pMusicTime = nullptr;
};
