#pragma once
// The lesson chooser of server selection: four tutors in a row, one per lesson. Lessons passed
// carry a mark, locked lessons a dark cover; hovering over an open lesson makes its tutor dance;
// choosing a lesson leads, once the tutor stands still, to the key page, whose "next" binds the
// lessons' keys and closes with result 0 (the owner then starts the lesson). Quit, Close and the
// close operation give result 4 (no lesson). The dialog writes the chosen lesson into the options
// and reads the unlocked count from them.
#include <cstdint>

#include "dialog/DlgBase.h"

class CAvatarModel;
class CMotion;
class IResource;
namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CTeachingDlg : public CDlgBase {
public:
    static constexpr int kLessons = 4;
    static constexpr uint8_t kResultStarted = 0;
    static constexpr uint8_t kResultNoLesson = 4;
    static constexpr const char* kLayout = "TeachingDlg\\TeachingDlg.xml";
    // The lessons' keys: A, S, W, D and the four arrows, bound in that order to the four lanes.
    static const uint8_t kLessonKeys[8];
    // The tutors' dance clips of `Datas\Motion.bin`, by lesson.
    static const char* const kTutorClips[kLessons];

    CTeachingDlg();
    ~CTeachingDlg() override;

    void ShowContents() override;
    void HideContents() override;
    void Create() override;
    void Update() override;
    // The close operation: no lesson.
    void Close() override;
    // Escape leaves the offer as Quit does: no lesson.
    void OnEscape() override { Close(); }

    // Hover over a tutor: code 0 entering, 1 leaving.
    void OnHoverLesson(Ctl2D::ICtlInput* sender, int code);
    void OnBtnLesson(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnQuit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnPrev(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnNext(int code, Ctl2D::ICtlInput* sender, int value);

    uint8_t GetResult() const { return m_result; }
    bool IsLessonChosen() const { return m_bLessonChosen; }
    CAvatarModel* GetTutor(int lesson) const { return lesson >= 0 && lesson < kLessons ? m_pTutor[lesson] : nullptr; }
    Ctl2D::CCtlAvtShow* GetTutorShow(int lesson) const
    {
        return lesson >= 0 && lesson < kLessons ? m_pAvt[lesson] : nullptr;
    }
    // True while the tutor's clip runs.
    bool IsTutorDancing(int lesson) const;

private:
    // The lesson of a sender among the four controls (kLessons when it is none of them).
    int LessonOf(Ctl2D::ICtlInput* sender, Ctl2D::CCtlBase* const (&controls)[kLessons]) const;
    uint8_t Unlocked() const;
    void EnableLessonButtons();
    void BuildTutors();
    // The tutor's clip from its first frame, looping or standing still on that frame.
    void PlayTutorClip(int lesson, bool loop);

    uint8_t m_result = kResultNoLesson;
    bool m_bLessonChosen = false;
    int m_nChosen = 0;
    Ctl2D::CCtlBase* m_pWinModeSelect = nullptr;
    Ctl2D::CCtlBase* m_pWinKeySelect = nullptr;
    Ctl2D::CCtlAvtShow* m_pAvt[kLessons] = {};
    Ctl2D::CCtlBase* m_pPass[kLessons] = {};
    Ctl2D::CCtlBase* m_pBlack[kLessons] = {};
    Ctl2D::CCtlBase* m_pHover[kLessons] = {};
    Ctl2D::CCtlBase* m_pButton[kLessons] = {};
    CAvatarModel* m_pTutor[kLessons] = {}; // owned by the avatar shows
    IResource* m_pClip[kLessons] = {};      // one reference each, given back by the destructor
};
