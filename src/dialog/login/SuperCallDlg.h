#pragma once
// The pop-up of a super-call announcement in layer 12 (2125; 2134 adds a particle effect): the
// title the super-call manager builds, the message in the team's coloured list, one of twelve
// backgrounds. The manager slides it in (Slide per tick), holds it, fades it (StartFade) and
// closes it; a click on the visible close button closes it at once.
#include <cstdint>
#include <string>

#include "dialog/DlgBase.h"
#include "system/effect/EffectInstance.h"

namespace Ctl2D {
class CCtlBase;
class CEftBase;
} // namespace Ctl2D

class CSuperCallDlg : public CDlgBase, public ISuperCallSteps {
public:
    static constexpr const char* kLayout = "SuperCallDlg\\SuperCallDlg.xml";
    static constexpr size_t kTextSize = 260;
    static constexpr int kParticleEffect = 191;
    static constexpr uint32_t kBlueTitle = 0xFF145082;
    static constexpr uint32_t kRedTitle = 0xFF821438;

    // Team 1 is blue; any other team is red. Styles above 2 count as 2.
    CSuperCallDlg(uint8_t team, uint8_t style, const char* title, const char* text, int font, int superFlag);
    ~CSuperCallDlg() override; // releases layer 12 and the particle effect

    void Create() override;
    void Slide() override;
    void StartFade() override;
    void OnClose(int code, Ctl2D::ICtlInput* sender, int value);

    uint8_t GetTeam() const { return m_team; }
    // 1..6: the background picture shown.
    int GetPictureNumber() const { return m_team * 3 + m_style + 1; }
    int GetEffectX() const { return m_effectX; }
    int GetEffectY() const { return m_effectY; }
    Ctl2D::CCtlBase* GetWindow() const { return m_window; }

    // Where the window starts and which way it slides, by the state and the note panel.
    struct SPlacement {
        bool setX, setY;
        int x, y;
        int effectX, effectY;
        int slideStep; // pixels per tick: negative left
    };
    static SPlacement PlacementFor(int state, int hallChoice, uint8_t notePadPos);

private:
    void PlaceEffect();

    uint8_t m_team = 0;
    uint8_t m_style = 0;
    std::string m_title;
    char m_text[kTextSize] = {};
    int m_font = 0;
    int m_superFlag = 0;
    int m_effectX = 0;
    int m_effectY = 0;
    int m_slideStep = 5;
    CEffectInstance m_effect;
    Ctl2D::CCtlBase* m_window = nullptr;
    Ctl2D::CEftBase* m_fade = nullptr;
};
