/*
 * Runs a two-page lesson chooser. Create finds the controls and builds the tutors, a lesson click
 * records the choice, and Update switches to the key page once that tutor's clip has stopped. The
 * unlocked count, read afresh from the game options, decides what is open: lesson i is passed when
 * i is below it and open when i is at most equal to it. The result starts as "no lesson", and the
 * "next" button alone changes it to "started".
 */
#include "dialog/teaching/TeachingDlg.h"

#include <cstdio>
#include <memory>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "state/teaching/TeachingTutors.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/options/GameOption.h"

using namespace Ctl2D;

namespace teachingdlg {
constexpr const char* kSource = ".\\dialog\\TeachingDlg";

// Where each tutor stands in its avatar show, and its size.
struct SPlace {
    float x, y, z, scale;
};
// Indexed by lesson. The extent is fixed by kLessons, so a lesson added without a row here would
// compile and get scale 0.
constexpr SPlace kPlaces[CTeachingDlg::kLessons] = {
    {-4, 4, 0, 2.6f}, {-12, 4, 0, 2.6f}, {0, 4, 0, 2.6f}, {-25, -3, 0, 2.3f}};

// The format must hold exactly one %d, and the finished name is cut at 31 characters.
// FindNumbered("Avt%d", 2) looks up "Avt2".
CCtlBase* FindNumbered(const char* format, int i)
{
    char name[32];
    std::snprintf(name, sizeof name, format, i);
    return FindDlgCtl(name);
}

// Null is passed along at each step, so a lesson without a tutor, or a tutor without a skeleton,
// simply has no controller.
CAnimController* ControllerOf(CAvatarModel* model)
{
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    return skeleton ? skeleton->GetAnimController() : nullptr;
}

void Warn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, 0, function, text);
}
} // namespace teachingdlg

const uint8_t CTeachingDlg::kLessonKeys[8] = {0x1E, 0x1F, 0x11, 0x20, 0xCB, 0xD0, 0xC8, 0xCD};
const char* const CTeachingDlg::kTutorClips[kLessons] = {"teach_mdance9001.mot", "teach_wdance9003.mot",
                                                         "teach_mdance9000.mot", "teach_wdance9002.mot"};

CTeachingDlg::CTeachingDlg()
{
    SetEffects(1, 1, 1);
}

CTeachingDlg::~CTeachingDlg()
{
    // The loop variable is a reference to the pointer, so the null assigned below lands in the
    // array. An entry is null already when Create never ran or the clip did not load.
    for (IResource*& clip : m_pClip) {
        if (clip)
            clip->Release();
        clip = nullptr;
    }
    // A dialog that never ran opened no layer: the layer may hold another dialog's window.
    if (IsCreated())
        ReleaseDialogLayer();
}

void CTeachingDlg::ShowContents()
{
    for (CCtlAvtShow* show : m_pAvt)
        ShowCtl(show, true);
}

void CTeachingDlg::HideContents()
{
    for (CCtlAvtShow* show : m_pAvt)
        ShowCtl(show, false);
}

uint8_t CTeachingDlg::Unlocked() const
{
    // Without options the count is 0, which leaves lesson 0 alone open.
    const CGameOption* options = CGameOption::Get();
    return options ? options->GetLessonsDone() : 0;
}

void CTeachingDlg::Create()
{
    // The layout comes first because the lookups below search the controls it brings in.
    LoadDialogLayout(kLayout);
    m_bClosed = 0;
    m_pWinModeSelect = FindDlgCtl("WinModeSelect");
    m_pWinKeySelect = FindDlgCtl("WinKeySelect");
    ShowCtl(m_pWinKeySelect, false);
    const int unlocked = Unlocked();
    for (int i = 0; i < kLessons; ++i) {
        // The cast gives null when the control is missing or of another type; BuildTutors then
        // skips that lesson and the rest of the row still works.
        m_pAvt[i] = dynamic_cast<CCtlAvtShow*>(teachingdlg::FindNumbered("Avt%d", i));
        // The mark stays on the lessons passed, the cover on the locked ones.
        m_pPass[i] = teachingdlg::FindNumbered("pass%d", i);
        // With 2 unlocked, the marks stay on lessons 0 and 1, and the cover stays on lesson 3.
        // Lesson 2 has neither: it is open but not yet passed.
        if (i >= unlocked)
            ShowCtl(m_pPass[i], false);
        m_pBlack[i] = teachingdlg::FindNumbered("black%d", i);
        if (i <= unlocked)
            ShowCtl(m_pBlack[i], false);
        m_pHover[i] = teachingdlg::FindNumbered("Hover%d", i);
        if (m_pHover[i])
            m_pHover[i]->AddHandler(kOnHover, MakeDelegate(this, &CTeachingDlg::OnHoverLesson));
        if (m_pAvt[i]) {
            const teachingdlg::SPlace& p = teachingdlg::kPlaces[i];
            m_pAvt[i]->m_vFramePos[0] = p.x;
            m_pAvt[i]->m_vFramePos[1] = p.y;
            m_pAvt[i]->m_vFramePos[2] = p.z;
            m_pAvt[i]->m_fFrameScale = p.scale;
        }
    }
    for (int i = 0; i < kLessons; ++i) {
        m_pButton[i] = teachingdlg::FindNumbered("Button%d", i);
        if (m_pButton[i])
            m_pButton[i]->AddHandler(kOnClick, MakeDelegate(this, &CTeachingDlg::OnBtnLesson));
    }
    // Needs m_pButton filled by the loop above.
    EnableLessonButtons();
    BindClick("Quit", MakeDelegate(this, &CTeachingDlg::OnBtnQuit));
    BindClick("Close", MakeDelegate(this, &CTeachingDlg::OnBtnQuit));
    BindClick("prev", MakeDelegate(this, &CTeachingDlg::OnBtnPrev));
    BindClick("next", MakeDelegate(this, &CTeachingDlg::OnBtnNext));
    BuildTutors();
}

// Works in two passes because the avatars and the clips lie in different packages. The tutors come
// first, since PlayTutorClip does nothing for a lesson whose tutor is not there yet.
void CTeachingDlg::BuildTutors()
{
    SetCurrentPackage("Datas\\Avatar.bin");
    for (int i = 0; i < kLessons; ++i) {
        std::unique_ptr<CPlayerInfo> record = teaching::MakeTutorRecord(i);
        // A skipped lesson keeps a null tutor, which PlayTutorClip and IsTutorDancing both accept.
        if (!record || !m_pAvt[i])
            continue;
        m_pTutor[i] = CreatePlayerAvatar(*record, false, true, false);
        m_pAvt[i]->SetAvatar(m_pTutor[i], record->m_gender);
    }
    SetCurrentPackage("Datas\\Motion.bin");
    CResourceMgr* resources = CResourceMgr::Get();
    for (int i = 0; i < kLessons; ++i) {
        // Each clip is kept as one reference for the dialog's whole life, so hovering replays it
        // without loading it again.
        m_pClip[i] = resources ? resources->LoadMotion(kTutorClips[i]) : nullptr;
        if (!m_pClip[i])
            teachingdlg::Warn("CTeachingDlg::Create", kTutorClips[i]);
        // Every tutor stands still on the first frame of its dance.
        PlayTutorClip(i, false);
    }
    ResetCurrentPackage();
}

void CTeachingDlg::PlayTutorClip(int lesson, bool loop)
{
    CAvatarModel* tutor = m_pTutor[lesson];
    if (!tutor)
        return;
    tutor->PlayMotion(dynamic_cast<const CMotion*>(m_pClip[lesson]), loop ? 1 : 0, false, 0, 0, -1, -1);
    // Standing still is done by starting the clip and stopping its controller at once, which
    // leaves the tutor on the starting frame.
    if (!loop)
        if (CAnimController* controller = teachingdlg::ControllerOf(tutor))
            controller->Stop();
}

bool CTeachingDlg::IsTutorDancing(int lesson) const
{
    const CAnimController* controller = teachingdlg::ControllerOf(GetTutor(lesson));
    return controller && controller->IsPlaying();
}

// The array is taken by reference to keep its extent in the type, so just four-entry arrays such
// as m_pHover and m_pButton fit. The result kLessons means "none", and callers must test it before
// indexing.
int CTeachingDlg::LessonOf(ICtlInput* sender, CCtlBase* const (&controls)[kLessons]) const
{
    CCtlBase* control = CtlFromInput(sender);
    // The null test on the control matters: a control missing from the layout is null in the array
    // and would otherwise match a sender without a control.
    for (int i = 0; i < kLessons; ++i)
        if (control && controls[i] == control)
            return i;
    return kLessons;
}

void CTeachingDlg::OnHoverLesson(ICtlInput* sender, int code)
{
    const int lesson = LessonOf(sender, m_pHover);
    // Hovering over a locked lesson does nothing. The kLessons test is needed as well, because an
    // unlocked count of 4 or more would let the "none" value through.
    if (lesson >= kLessons || lesson > Unlocked())
        return;
    // Leaving restarts the clip without looping, which puts the tutor back on its first frame.
    // Other codes are ignored.
    if (code == 0)
        PlayTutorClip(lesson, true);
    else if (code == 1)
        PlayTutorClip(lesson, false);
}

void CTeachingDlg::OnBtnLesson(int, ICtlInput* sender, int)
{
    // A click from any other control names no lesson: the four-row tables are never read past.
    const int lesson = LessonOf(sender, m_pButton);
    if (lesson >= kLessons || lesson > Unlocked()) {
        teachingdlg::Warn("CTeachingDlg::OnBtnLesson", "a click that names no open lesson is ignored");
        return;
    }
    // The lesson goes into the options at the click, before the key page is confirmed, and stays
    // there if the player then quits.
    if (CGameOption* options = CGameOption::Get())
        options->SetCurrentLesson(uint8_t(lesson));
    m_nChosen = lesson;
    m_bLessonChosen = true;
    // The buttons are locked until Update has changed the page, so a second click cannot replace
    // the choice while the tutor is still dancing.
    for (CCtlBase* button : m_pButton)
        EnableCtl(button, false);
}

void CTeachingDlg::Update()
{
    // The key page waits until the chosen tutor stands still: the mouse has left its hover
    // area, or its clip has ended.
    if (!m_bLessonChosen || IsTutorDancing(m_nChosen))
        return;
    ShowCtl(m_pWinModeSelect, false);
    ShowCtl(m_pWinKeySelect, true);
    // Puts the tutor back on its first frame, whatever frame its clip stopped on.
    PlayTutorClip(m_nChosen, false);
    // Clearing the flag makes the page change happen once per choice; otherwise each later Update
    // would undo the "prev" button.
    m_bLessonChosen = false;
    // The buttons locked by OnBtnLesson are opened again here, ready for a return through "prev".
    EnableLessonButtons();
}

void CTeachingDlg::EnableLessonButtons()
{
    const int unlocked = Unlocked();
    for (int i = 0; i < kLessons; ++i)
        EnableCtl(m_pButton[i], i <= unlocked);
}

void CTeachingDlg::OnBtnQuit(int, ICtlInput*, int)
{
    m_result = kResultNoLesson;
    CDlgBase::Close();
}

void CTeachingDlg::Close()
{
    m_result = kResultNoLesson;
    CDlgBase::Close();
}

// Changes the page alone. The lesson in the options stays until another one is clicked.
void CTeachingDlg::OnBtnPrev(int, ICtlInput*, int)
{
    ShowCtl(m_pWinModeSelect, true);
    ShowCtl(m_pWinKeySelect, false);
}

void CTeachingDlg::OnBtnNext(int, ICtlInput*, int)
{
    m_result = kResultStarted;
    // The base version is called directly because this class's own Close would set the result back
    // to "no lesson".
    CDlgBase::Close();
    // The keys are applied on this path alone, so leaving by Quit, Close or Escape does not bind
    // them.
    if (CGameOption* options = CGameOption::Get())
        options->ApplyKeys(kLessonKeys);
}
