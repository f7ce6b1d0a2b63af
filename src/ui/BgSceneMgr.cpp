/*
 * Holds the current background and swaps it on a frame step, not at the moment of the request. The
 * constructor hooks ChangeScene into the state services; that method only notes a number, and
 * Update later deletes, creates and steps.
 */
#include "ui/BgSceneMgr.h"

#include "state/StateNet.h"
#include "state/StateServices.h"
#include "ui/BgScene.h"
#include "ui/BgSceneEffects.h"

namespace {
CBgSceneMgr* g_bgSceneMgr = nullptr;

constexpr int kStateLogin = 1;
constexpr int kStateWeb = 17;

const char* const kLobbyFolder = "BG\\BG_Lobby\\";
const char* const kLobbyLayout = "BG\\BG_Lobby\\BG_Lobby.xml";
const char* const kMatchFolder = "BG\\BG_MatchLobby\\";
const char* const kMatchLayout = "BG\\BG_MatchLobby\\BG_Match.xml";

int ServerKind()
{
    IRoomSessionLink* room = GetStateServices().roomSession;
    return room ? room->GetServerKind() : 0;
}
} // namespace

CBgSceneMgr::CBgSceneMgr()
{
    g_bgSceneMgr = this;
    // The hook captures nothing and goes through the global slot, so it does nothing once the slot
    // is empty.
    GetStateServices().changeScene = [](int number) {
        if (g_bgSceneMgr)
            g_bgSceneMgr->ChangeScene(number);
    };
}

CBgSceneMgr::~CBgSceneMgr()
{
    ReleaseScenes();
    if (g_bgSceneMgr == this) {
        g_bgSceneMgr = nullptr;
        GetStateServices().changeScene = nullptr;
    }
}

CBgSceneMgr* CBgSceneMgr::Get()
{
    return g_bgSceneMgr;
}

void CBgSceneMgr::ChangeScene(int number)
{
    // A refused number leaves an earlier request standing: 3 asked for while offline changes
    // nothing.
    if (StateNetIsConnected() || number == kStateLogin)
        m_requested = number;
    if (number == kStateWeb && m_current == kStateLogin)
        m_requested = kStateWeb;
}

void CBgSceneMgr::RequestLogin()
{
    (void)StateNetIsConnected();
    m_requested = kStateLogin;
}

void CBgSceneMgr::Update()
{
    if (m_requested != 0 && m_requested != m_current) {
        m_previous = m_current;
        m_current = m_requested;
        m_requested = 0;
        m_old = m_scene;
        m_scene = nullptr;
        // The old background must go before the new one is made. Both use the same layer, and the
        // old destructor would otherwise clear the layout just loaded.
        delete m_old;
        m_old = nullptr;
        m_scene = CreateScene(m_current);
    }
    if (m_scene)
        m_scene->Update();
}

void CBgSceneMgr::ReleaseScenes()
{
    delete m_old;
    m_old = nullptr;
    delete m_scene;
    m_scene = nullptr;
}

CBgScene* CBgSceneMgr::CreateScene(int number)
{
    switch (number) {
    case 2: // server selection
        return new CBgSceneServer();
    case 6:
    case 7:
    case 23:
    case 24:
        return new CBgScene();
    case 3:
        return new CBgScene(kLobbyFolder, kLobbyLayout);
    case 4:
        // Kinds 5 and 7 get the match layout and 6 borrows the lobby's. Without a room link the
        // kind is 0, which falls to the default with no layout.
        switch (ServerKind()) {
        case 5:
        case 7:
            return new CBgSceneMatchLobby(kMatchFolder, kMatchLayout);
        case 6:
            return new CBgSceneMatchLobby(kLobbyFolder, kLobbyLayout);
        default:
            return new CBgSceneMatchLobby();
        }
    case 9:
        return new CBgScene("BG\\BG_Teaching\\", "BG\\BG_Teaching\\BG_Teaching.xml");
    case 14:
        return new CBgScene("BG\\BG_Shop\\", "BG\\BG_Shop\\BG_Shop.xml");
    default:
        return nullptr;
    }
}
