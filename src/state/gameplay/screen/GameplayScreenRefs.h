#pragma once
// The song screen's controls and effects that the frame, the handlers and the results drive:
// plain references into the UI manager's tree, valid while the state's screen lives. Required
// controls are never null once the screen is built; the ones a layout may leave out are.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "state/gameplay/screen/GameplayPanelRefs.h"

namespace Ctl2D {
class C2DElement;
class CCtlBase;
class CCtlEdit;
class CCtlLabel;
class CCtlNumLabel;
class CCtlProgressBar;
class CEftBase;
} // namespace Ctl2D

class CStateGameplay;

namespace gameplay {

struct SScreenRefs {
    Ctl2D::CEftBase* start[2] = {};
    Ctl2D::CCtlLabel* songName = nullptr; // s_musicname, s_musiclevel, s_musicbpm
    Ctl2D::CCtlLabel* songLevel = nullptr;
    Ctl2D::CCtlLabel* songBpm = nullptr;
    Ctl2D::CCtlBase* expression = nullptr;
    Ctl2D::CCtlBase* chatMode = nullptr;
    Ctl2D::CCtlBase* friendChatMode = nullptr;
    Ctl2D::CCtlBase* familyChatMode = nullptr;
    Ctl2D::CCtlBase* win2 = nullptr;
    Ctl2D::CCtlBase* normalGame = nullptr;
    Ctl2D::CCtlBase* pkGame = nullptr;
    Ctl2D::CCtlLabel* nick[6] = {};
    Ctl2D::CCtlBase* score[6] = {};
    Ctl2D::CCtlProgressBar* hp[6] = {};
    Ctl2D::CCtlBase* playersAndLookers = nullptr;
    Ctl2D::CCtlLabel* looker[10] = {};
    Ctl2D::CCtlBase* lookerTitle = nullptr;
    Ctl2D::CCtlBase* musicAttr = nullptr;
    Ctl2D::CCtlLabel* musicName = nullptr;
    Ctl2D::CCtlLabel* musicLevel = nullptr;
    Ctl2D::CCtlLabel* musicTime = nullptr;
    Ctl2D::CCtlBase* winChat = nullptr;
    Ctl2D::CCtlBase* winChat2 = nullptr;
    Ctl2D::CCtlBase* chatSend = nullptr;
    Ctl2D::CCtlEdit* chatEdit = nullptr;
    Ctl2D::CCtlBase* chatList = nullptr;
    Ctl2D::CCtlBase* friendChatList = nullptr; // optional
    Ctl2D::CCtlBase* familyChatList = nullptr; // optional
    Ctl2D::CCtlBase* magic = nullptr;
    Ctl2D::CCtlProgressBar* myHp = nullptr;
    Ctl2D::CCtlProgressBar* hpEffect = nullptr;
    Ctl2D::CCtlNumLabel* myScore = nullptr;
    Ctl2D::CCtlBase* myCurRank = nullptr;
    Ctl2D::CCtlBase* playerCount = nullptr;
    Ctl2D::CCtlBase* moveUpSpace = nullptr;
    Ctl2D::CCtlBase* drumSpace = nullptr;
    Ctl2D::CEftBase* transDrum[2] = {};
    Ctl2D::CEftBase* transSixKey[2] = {};
    Ctl2D::CCtlBase* shortCutWin = nullptr;
    Ctl2D::CCtlBase* freeItem = nullptr;        // optional
    Ctl2D::CCtlNumLabel* addPerScore = nullptr; // optional
    Ctl2D::CCtlBase* giftHolder[6] = {};
    // The panels of the room's modes and the overlays made in code (GameplayScreenPanels.cpp,
    // GameplayPetShow.cpp, GameplaySeatOverlays.cpp).
    SPanelRefs panels;
    SSeatOverlays overlays;
    // The overlay transform: a bare element whose matrix starts as the identity, and its counter.
    std::shared_ptr<Ctl2D::C2DElement> overlayTransform;
    int32_t overlayCounter = 0;
    // The pet effect grade: 5 + 2 x (level / 5) for the two effect pets up to level 54, else -1.
    int32_t petEffectGrade = -1;
    // The effects whose end the state listens to (the finished-effect handler's list), in the
    // order the screen looked them up.
    std::vector<Ctl2D::CEftBase*> endListened;
};

// What the screen's handlers hand on: the chat's send and name pick are the chat work's (filled
// by its owner; empty ones drop the event); the shortcut keys start on the state's command keys.
struct SScreenHooks {
    std::function<void(CStateGameplay&, Ctl2D::CCtlEdit&)> chatEnter;
    std::function<void(CStateGameplay&, int row)> chatNamePicked;
    std::function<void(CStateGameplay&, uint32_t key, uint32_t modifiers, bool down)> shortcutKey;
    // The hunt's values the screen starts with: the monster's full life, the catch-ball count
    // (-1: no limit) and the selected ball type. Without it: 0, 0, 0 (no catch-ball window).
    std::function<void(CStateGameplay&, int32_t& fullLife, int32_t& ballCount, int32_t& ballType)> huntValues;
};
SScreenHooks& ScreenHooks();
// The command keys of the song state (GameplayKeys.cpp): the default of `shortcutKey`.
void RouteCommandKey(CStateGameplay& state, uint32_t key, uint32_t modifiers, bool down);

} // namespace gameplay
