#pragma once
// The dialogs that greet an account at server selection: the help popup (once per run), the
// new-player dialog (an account without an avatar) and the teaching offer (fewer than four
// lessons, or asked for with NewerTeach), in that order, one at a time; and the web banner's
// input, which stays off while one of them or the security password's box is open.
//
// The help popup and the teaching offer belong to later work: their makers are entries of
// FirstLoginMakers(), and an empty entry counts as a dialog closed at once without a lesson.
#include <cstdint>
#include <functional>

#include "state/StateDialog.h"

class CMsg;
class CNewPlayerDlg;
namespace Ctl2D {
class ICtlInput;
}

// The teaching offer as the server selection runs it.
class ITeachingOffer : public IStateDialog {
public:
    // The outcome of an offer closed without starting a lesson.
    static constexpr int kNoLesson = 4;
    virtual int GetOutcome() const = 0;
};

struct SFirstLoginMakers {
    // The server selection's help popup.
    std::function<IStateDialog*()> help;
    // The teaching offer (it reads the lessons done from the options).
    std::function<ITeachingOffer*()> teaching;
    // True while the security password's box is open or its enable question is shown.
    std::function<bool()> passwordBusy;
    // Holds back the security password's question until the help popup has been read.
    std::function<void()> holdPasswordQuestion;
    // The help popup is over (or there was none to show): the question may come now.
    std::function<void()> releasePasswordQuestion;
};
SFirstLoginMakers& FirstLoginMakers();

class CFirstLoginFlow {
public:
    static constexpr uint8_t kLessonCount = 4;

    CFirstLoginFlow() = default;
    ~CFirstLoginFlow();
    CFirstLoginFlow(const CFirstLoginFlow&) = delete;
    CFirstLoginFlow& operator=(const CFirstLoginFlow&) = delete;

    // The web banner whose input is guarded (null: none on this screen).
    void SetBanner(Ctl2D::ICtlInput* banner) { m_banner = banner; }
    // At entry: the help popup when the options ask for it, else the new-player dialog for an
    // account without an avatar, else the teaching offer while lessons are left.
    void OpenAtEntry();
    // One frame of the open dialogs and the banner guard. True when the teaching offer closed
    // with a lesson started.
    bool Step();
    // 1012: the lessons done, and the teaching offer (again).
    void OnTeachingProgress(uint8_t lessonsDone);
    // Every message of the state goes on to the teaching offer, new-player dialog and help.
    void OnNetMsg(CMsg* msg);

    bool IsBannerEnabled() const { return m_bannerEnabled; }
    bool AnyOpen() const { return m_help || m_newPlayer || m_teaching; }
    IStateDialog* GetHelp() const { return m_help; }
    CNewPlayerDlg* GetNewPlayer() const { return m_newPlayer; }
    ITeachingOffer* GetTeaching() const { return m_teaching; }

private:
    void OpenHelp();
    // What follows the help popup: the new-player dialog or the teaching offer.
    void AfterHelp();
    void ReleasePasswordQuestion();
    void OpenNewPlayer();
    void OpenTeaching();
    void SetBannerEnabled(bool enable);
    void GuardBanner();

    IStateDialog* m_help = nullptr;
    CNewPlayerDlg* m_newPlayer = nullptr;
    ITeachingOffer* m_teaching = nullptr;
    Ctl2D::ICtlInput* m_banner = nullptr;
    bool m_bannerEnabled = true;
};
