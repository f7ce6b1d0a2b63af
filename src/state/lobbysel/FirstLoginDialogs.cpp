/*
 * Leads a player through help, avatar creation and the teaching offer by opening the next dialog
 * when the one before closes. OpenAtEntry picks the starting point, and Step must then be called
 * each frame to run the dialogs, delete closed ones and move on. The flow owns its dialogs but not
 * the banner. The options carry the progress between the steps, and the shared makers supply the
 * help and teaching dialogs.
 */
#include "state/lobbysel/FirstLoginDialogs.h"

#include "2DControl/CtlBase.h"
#include "dialog/login/NewPlayerDlg.h"
#include "system/options/GameOption.h"

SFirstLoginMakers& FirstLoginMakers()
{
    // Created on the first call, so makers can be registered whatever the order of static
    // initialisation.
    static SFirstLoginMakers makers;
    return makers;
}

CFirstLoginFlow::~CFirstLoginFlow()
{
    delete m_teaching;
    delete m_newPlayer;
    delete m_help;
}

void CFirstLoginFlow::SetBannerEnabled(bool enable)
{
    // Remembered even without a banner, since GuardBanner decides by this flag.
    m_bannerEnabled = enable;
    if (m_banner)
        m_banner->SetEnable(enable);
}

void CFirstLoginFlow::OpenAtEntry()
{
    CGameOption* options = CGameOption::Get();
    if (options && options->GetServerHelp()) {
        // Cleared before the popup opens, so a later entry does not show it again.
        options->SetServerHelp(false);
        OpenHelp();
        return;
    }
    AfterHelp();
}

void CFirstLoginFlow::OpenHelp()
{
    // Held before the popup is made. Each way out must release it again: at once when no popup
    // came, otherwise when Step sees it closed.
    if (const auto& hold = FirstLoginMakers().holdPasswordQuestion)
        hold();
    const auto& make = FirstLoginMakers().help;
    m_help = make ? make() : nullptr;
    if (m_help) {
        SetBannerEnabled(false);
        return;
    }
    ReleasePasswordQuestion();
    AfterHelp();
}

void CFirstLoginFlow::ReleasePasswordQuestion()
{
    if (const auto& release = FirstLoginMakers().releasePasswordQuestion)
        release();
}

void CFirstLoginFlow::AfterHelp()
{
    CGameOption* options = CGameOption::Get();
    if (!options)
        return;
    // A missing avatar goes first, whatever the lesson count. With an avatar, 3 lessons done still
    // bring the offer and 4 do not.
    if (options->LoginAnswer().hasAvatar == 0)
        OpenNewPlayer();
    else if (options->GetLessonsDone() < kLessonCount)
        OpenTeaching();
}

void CFirstLoginFlow::OpenNewPlayer()
{
    CGameOption* options = CGameOption::Get();
    if (!options)
        return;
    delete m_newPlayer;
    const CGameOption::SLoginAnswer& answer = options->LoginAnswer();
    m_newPlayer = new CNewPlayerDlg(answer.nickname, answer.gender);
    // A new player starts at 0 lessons, so the teaching offer that follows this dialog finds a
    // fresh count.
    options->SetLessonsDone(0);
    SetBannerEnabled(false);
}

void CFirstLoginFlow::OpenTeaching()
{
    // A second offer replaces the first one on screen instead of leaving it open unowned.
    delete m_teaching;
    const auto& make = FirstLoginMakers().teaching;
    m_teaching = make ? make() : nullptr;
    if (m_teaching)
        SetBannerEnabled(false);
}

void CFirstLoginFlow::OnTeachingProgress(uint8_t lessonsDone)
{
    // Stored before the offer is made, because its maker reads the count from the options. The
    // offer opens for any count, even 4.
    if (CGameOption* options = CGameOption::Get())
        options->SetLessonsDone(lessonsDone);
    OpenTeaching();
}

// The teaching offer is run first, so one opened further down gets its first Run on the next call.
// A new-player dialog opened after the help popup already runs in this same call.
bool CFirstLoginFlow::Step()
{
    bool lessonStarted = false;
    if (m_teaching) {
        m_teaching->Run();
        if (m_teaching->IsClosed()) {
            // The outcome has to be read before the offer is deleted.
            lessonStarted = m_teaching->GetOutcome() != ITeachingOffer::kNoLesson;
            delete m_teaching;
            m_teaching = nullptr;
        }
    }
    if (m_help) {
        m_help->Run();
        if (m_help->IsClosed()) {
            delete m_help;
            m_help = nullptr;
            ReleasePasswordQuestion();
            AfterHelp();
        }
    }
    if (m_newPlayer) {
        m_newPlayer->Run();
        if (m_newPlayer->IsClosed()) {
            delete m_newPlayer;
            m_newPlayer = nullptr;
            OpenTeaching();
        }
    }
    GuardBanner();
    return lessonStarted;
}

// The password box switches the banner off on every frame it is open. The banner comes back on
// once that box and all three dialogs are gone; an unset hook counts as no box.
void CFirstLoginFlow::GuardBanner()
{
    const auto& busy = FirstLoginMakers().passwordBusy;
    const bool passwordOpen = busy && busy();
    if (passwordOpen)
        SetBannerEnabled(false);
    else if (!m_bannerEnabled && !AnyOpen())
        SetBannerEnabled(true);
}

void CFirstLoginFlow::OnNetMsg(CMsg* msg)
{
    if (m_teaching)
        m_teaching->OnNetMsg(msg);
    if (m_newPlayer)
        m_newPlayer->OnNetMsg(msg);
    if (m_help)
        m_help->OnNetMsg(msg);
}
