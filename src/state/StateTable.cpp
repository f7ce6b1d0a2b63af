// State numbers and the classes they create. Row n is number n.
#include "state/DeveloperStates.h"
#include "state/StateAvatarView.h"
#include "state/StateDebugMenu.h"
#include "state/StateFactory.h"
#include "state/StateNote.h"
#include "state/StateSceneView.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/family/StateFamilyCenter.h"
#include "state/family/StateFamilyShop.h"
#include "state/family/StateFamilyRoom.h"
#include "state/lobby/StateLobby.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/gameplay/StateGameplay.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/hall/StateCommunityHall.h"
#include "state/login/StateLogin.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "state/matchroom/StateMatchRoom.h"
#include "state/matchroom/StateMatchRoomStage.h"
#include "state/myhouse/StateMyHouse.h"
#include "state/room/StateRoom.h"
#include "state/replay/StateReplay.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/teaching/StateTeaching.h"
#include "state/shop/StateShop.h"
#include "state/superstar/StateSuperStar.h"
#include "state/web/StateWeb.h"

// A const object at namespace scope has internal linkage in C++. This extern declaration ahead of
// the definition gives the table external linkage; without it, code in another source file that
// declares g_stateTable would fail to link.
extern const CStateTableRow g_stateTable[CStateFactory::kLastState];
// Number n sits at index n - 1, so state 32 is at index 31. Numbers 5, 21, 22 and 28 have no
// class; their null rows must stay, or the rows after them would slide to a wrong index, and code
// that takes a creator from a row has to allow for null. Numbers 14 and 20 both create CStateShop,
// so a class name does not identify one number. Rows 29 to 32 go through CreateDeveloperState
// instead of CreateState. A new row needs kLastState raised with it, since more rows than the
// array size do not compile.
const CStateTableRow g_stateTable[CStateFactory::kLastState] = {
    {1, "CStateLogin", &CreateState<CStateLogin>},
    {2, "CStateLobbySel", &CreateState<CStateLobbySel>},
    {3, "CStateLobby", &CreateState<CStateLobby>},
    {4, "CStateMatchLobby", &CreateState<CStateMatchLobby>},
    {5, nullptr, nullptr},
    {6, "CStateRoom", &CreateState<CStateRoom>},
    {7, "CStateMatchRoom", &CreateState<CStateMatchRoom>},
    {8, "CStateMatchRoom_Stage", &CreateState<CStateMatchRoom_Stage>},
    {9, "CStateTeaching", &CreateState<CStateTeaching>},
    {10, "CStateGameplay", &CreateState<CStateGameplay>},
    {11, "CStateGameplayMatch", &CreateState<CStateGameplayMatch>},
    {12, "CStateGameplayMatch_Stage", &CreateState<CStateGameplayMatch_Stage>},
    {13, "CStateGamePlay_VZ", &CreateState<CStateGamePlay_VZ>},
    {14, "CStateShop", &CreateState<CStateShop>},
    {15, "CStateMyHouse", &CreateState<CStateMyHouse>},
    {16, "CStateCommunityHall", &CreateState<CStateCommunityHall>},
    {17, "CStateWeb", &CreateState<CStateWeb>},
    {18, "CStateReplay", &CreateState<CStateReplay>},
    {19, "CStateReplay_VZ", &CreateState<CStateReplay_VZ>},
    {20, "CStateShop", &CreateState<CStateShop>},
    {21, nullptr, nullptr},
    {22, nullptr, nullptr},
    {23, "CStateFamilyCenter", &CreateState<CStateFamilyCenter>},
    {24, "CStateFamilyRoom", &CreateState<CStateFamilyRoom>},
    {25, "CStateFamilyShop", &CreateState<CStateFamilyShop>},
    {26, "CStateCohabitHouse", &CreateState<CStateCohabitHouse>},
    {27, "CStateSuperStar", &CreateState<CStateSuperStar>},
    {28, nullptr, nullptr},
    {29, "CStateDebugMenu", &CreateDeveloperState<CStateDebugMenu>},
    {30, "CStateAvatarView", &CreateDeveloperState<CStateAvatarView>},
    {31, "CStateNote", &CreateDeveloperState<CStateNote>},
    {32, "CStateSceneView", &CreateDeveloperState<CStateSceneView>},
};
