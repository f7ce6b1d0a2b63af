/*
 * Builds the client's managers around a temporary folder, lets a test enter a state and act on
 * controls by name, and takes everything down by hand in the destructor. `current` is the one
 * state in play: Enter replaces it, and network messages go to whichever state it holds when they
 * arrive.
 */
#include "support/LoginFixture.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/ServerList.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/StarterAvatarPackage.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

CLoginFixture::CLoginFixture(INetHandler* netHandler) : CLoginFixture(netHandler, {}) {}

CLoginFixture::CLoginFixture(INetHandler* netHandler, std::function<Ctl2D::C2DBatch*()> batchFactory) : net(netHandler)
{
    SaveStartDirectory();
    Ctl2D::SetEditHostWindow(&window);
    clock = new CFakeLocalTime;
    clock->now = 1000;
    instance = std::make_unique<CInstanceMgr>(nullptr, clock, net);
    WriteLoginLayouts(cwd.Path());
    WriteStarterAvatarFiles(cwd.Path());
    resources = std::make_unique<CResourceMgr>();
    RegisterSceneResources(*resources);
    ui = std::make_unique<CQelUIMgr>();
    // An empty function tests as false, so the one-argument constructor leaves the UI manager's
    // own batch maker in place.
    if (batchFactory)
        ui->SetBatchFactory(std::move(batchFactory));
    ui->Initialize();
    InstallNoticeMakers(ui->DialogMakers());
    options = std::make_unique<CGameOption>();
    options->SetServerAddress("127.0.0.1");
    options->SetServerPort(7000);
    room = std::make_unique<CRoomSession>();
    players = std::make_unique<CPlayerInfoMgr>();
    servers = std::make_unique<CServerList>();
    states = std::make_unique<CStateMgr>();
}

CLoginFixture::~CLoginFixture()
{
    // The state goes first, while the UI and the data it may use still stand. With `current` null
    // the listener drops messages that come during the rest of the teardown.
    delete current;
    current = nullptr;
    states.reset();
    ui->Shutdown();
    ui.reset();
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
    resources.reset();
    servers.reset();
    players.reset();
    room.reset();
    options.reset();
    // The clock and the network client go with their owner, so `clock` and `net` must not be used
    // after this.
    instance.reset();
    ResetCurrentPackage();
    Ctl2D::SetEditHostWindow(nullptr);
    GetStateServices() = CStateServices{};
}

void CLoginFixture::Enter(IState* state)
{
    // `current` is null only before the first Enter, so the listener is added once. It reads
    // `current` at each message and so serves later states too.
    if (net && !current)
        net->AddListener(new CNetFunctionListener(this, [this](CMsg* msg) {
            if (current)
                current->OnNetMsg(msg);
        }));
    // The fixture owns the state it is given and deletes the old one before the new one loads:
    // `state` must be a new object and not null.
    delete current;
    current = state;
    state->LoadPicFolders();
    state->Load2DInterface();
    state->Initialize();
}

void CLoginFixture::Click(const char* name)
{
    Ctl2D::CCtlBase* c = Ctl(name);
    // The inner cast comes before the pointer turns into a number, because a base class can sit at
    // another address than the whole object. An unknown name does nothing.
    if (c)
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
}

std::string CLoginFixture::NoticeText() const
{
    auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg());
    return notice ? notice->GetText() : "";
}

int CLoginFixture::NoticeKind() const
{
    auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg());
    return notice ? notice->GetKind() : -1;
}

Ctl2D::CCtlBase* CLoginFixture::Ctl(const char* name) const
{
    return ui->FindRegisteredCtl(name);
}

void CLoginFixture::SetEditText(const char* name, const char* text)
{
    // A dynamic_cast of null gives null, so an unknown name and a control of another type are both
    // passed over.
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(name)))
        edit->SetText(text);
}

} // namespace testsupport
