#pragma once
// What the two wedding dialogs (lovers, close friends) share in the community hall: the bar of
// five hall buttons with its two pop menus, each of which closes the dialog and leaves an
// arrival code for the hall; the chooser that fills the partner-name box from the friends'
// names; and the banner with the title of a newly started background track. Each dialog owns
// one, bound to the controls of its own layout.
#include <cstdint>

class CDlgBase;
namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CWeddingHallParts {
public:
    static constexpr const char* kPopMenu = "MerryDlg\\PopMenu.xml";
    static constexpr uint32_t kNameColour = 0xFF7B0B42u;
    static constexpr uint32_t kBannerColour = 0xFF335400u;
    static constexpr int32_t kBannerShadowMode = 1;
    // Arrival codes the hall acts on.
    enum : int { kCodeMessages = 38, kCodeLeisure = 39, kCodeShop = 36, kCodeHouse = 37, kCodeMatches = 40, kCodeExit = 13 };

    explicit CWeddingHallParts(CDlgBase* dialog) : m_dialog(dialog) {}

    // The hall bar's tips, states and handlers, the enter effect started, the name chooser bound
    // and filled, the banner set up to show the track playing now.
    void Create();
    // Closes the dialog, restarts the leave effect (unless `effect` is false) and leaves the
    // arrival code for the hall.
    void Leave(int code, bool effect = true);
    // The music banner's step (every frame of the dialog).
    void UpdateBanner();
    // The friends' names into `Friend_List` (at creation and on 2032).
    void FillNameList();

    void OnMessages(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLeisureMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMatches(int code, Ctl2D::ICtlInput* sender, int value);
    void OnServicesMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMenuItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendPicked(Ctl2D::ICtlInput* sender, int row);

    int GetShownTrack() const { return m_shownTrack; }

private:
    void OpenMenu(bool leisure);

    CDlgBase* m_dialog;
    Ctl2D::CCtlBase* m_formalItems[5] = {};
    Ctl2D::CCtlBase* m_applyItems[4] = {};
    int m_shownTrack = -1;
};
