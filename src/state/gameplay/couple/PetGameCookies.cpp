// The pet game (game mode 6): its set-up in the song state and the cookie counter. Each cookie
// note hit well fills the screen's cookie bar by a fifth; every fifth one adds a cookie to the
// two-digit count, sounds and spins the cookie picture. The count is the pet report the results
// dialog sends.
#include <cstdint>

#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftCircumgyrate.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/scene/CameraMgr.h"

namespace petgamecookies {

constexpr int kCookieSound = 117;
constexpr uint8_t kNotesACookie = 5;

void ShowDigit(Ctl2D::CCtlBase* label, int32_t value)
{
    if (auto* number = dynamic_cast<Ctl2D::CCtlNumLabel*>(label))
        number->SetSignedNumber(value);
}

} // namespace petgamecookies

void CStateGameplay::InitPetGame()
{
    m_nPetCookies = 0;
    m_nPetGameStep = -1;
    // The pet game looks at the stage from lower down; the next state that minds switches it off.
    CCameraMgr::couplePhoto = 1;
}

uint8_t CStateGameplay::CouplePetCookies() const
{
    return m_nPetCookies;
}

void CStateGameplay::OnCookieNote(int*)
{
    using namespace petgamecookies;
    const uint8_t c = uint8_t(m_nPetCookies + 1);
    m_nPetCookies = c;
    const int32_t fraction = c < kNotesACookie ? c : c % kNotesACookie;
    const int32_t cookies = c < kNotesACookie ? 0 : c / kNotesACookie;
    const gameplay::SPanelRefs& p = m_ui.panels;
    Ctl2D::CCtlProgressBar* bar = p.petCookyBar;
    if (bar)
        bar->SetPos(int32_t(float(fraction) * 0.2f * 100.0f));
    ShowDigit(p.petCookyNum[0], cookies / 10);
    ShowDigit(p.petCookyNum[1], cookies % 10);
    if (c == 0 || c % kNotesACookie != 0)
        return;
    gameplay::PlaySoundEffect(kCookieSound);
    if (bar)
        bar->SetPos(100);
    if (auto* spin = dynamic_cast<Ctl2D::CEftCircumgyrate*>(p.cookyEffect)) {
        spin->Reset();
        spin->Play();
    }
    if (bar)
        bar->SetPos(0);
}
