#pragma once
// What the own house and the shared house do alike: the screen's opening, the track's name
// announced, the light and the camera, the slide effects and the 隐藏界面 / 显示界面 toggle.
#include <cstdint>
#include <memory>

class CCamera;
class CLightNode;
class CSceneNode;
namespace Ctl2D {
class CEftBase;
} // namespace Ctl2D

namespace houseui {

constexpr int kSoundUiHide = 230, kSoundUiShow = 231;

// The local clock's time (0 without a clock).
uint32_t LocalNow();
// The scene manager's root (null without one).
CSceneNode* SceneRoot();
// The notice and the pop menu closed, the previous scene cleared, the layout loaded as the
// state's screen from the UI package.
void OpenHouseScreen(const char* layout);
// The background track's name shows from now on.
void AnnounceTrack();
// The house's light (direction (−1, −1, 1), white) under the scene root, and its camera looking
// from (0, 65, −240) at (0, 20, 200), made active.
void AddLightAndCamera(CLightNode*& light, std::unique_ptr<CCamera>& camera);

// The first of a house's entry requests: the music on again when the house comes back from a
// replay (18) or the shop (14), then the mail headers (6000 {1}). Returns the previous state.
int SendMusicAndMailRequests();

// Restarts an effect from its first frame (null: nothing).
void RestartEffect(Ctl2D::CEftBase* effect);
// Shown (hidden 0): the interface slides out (`slideOut`), sound 230, only `uidisplay` on.
// Hidden: the slide-out stops, the interface slides in (`slideIn`), sound 231, only `uihide` on.
// Then `hidden` flips.
void ToggleInterface(uint8_t& hidden, Ctl2D::CEftBase* const (&slideIn)[2], Ctl2D::CEftBase* const (&slideOut)[2]);

} // namespace houseui
