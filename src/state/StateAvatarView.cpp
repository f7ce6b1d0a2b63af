/*
 * Builds the avatar preview: Initialize loads the screen, fills the lists and creates the first
 * avatar, and the list handlers then rebuild it or swap single parts. SetGender replaces the
 * avatar and its rest motions and empties the mesh list, OnPartType refills that list from the
 * dress catalogue, and OnPartModel puts the picked mesh on. The avatar is held by a raw pointer
 * and the motions by counted references, so Leave and the destructor free both through the same
 * helpers, which tolerate a second call.
 */
#include "state/StateAvatarView.h"

#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/AvatarModel.h"
#include "state/DeveloperStates.h"
#include "state/StateMgr.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/input/InputMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/FreeCamera.h"
#include "system/scene/Mesh.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace {
constexpr uint32_t kEscapeKey = 0x01;

// Part type rows and the slots they stand for.
constexpr const char* kPartRows[] = {"hair", "head", "hand", "body", "leg", "foot"};
// Indexed like kPartRows: row 2, "hand", gives slot 4, while row 3, "body", gives slot 2.
constexpr int32_t kPartRowSlots[] = {1, 0, 4, 2, 3, 5};

// The six default meshes in the order they are put on, and the rest motions, by sex.
constexpr int32_t kDefaultSlots[] = {1, 0, 2, 3, 5, 4};
// The first index is 0 for female and 1 for male. The second runs parallel to kDefaultSlots, so
// the foot mesh goes to slot 5 and the glove mesh to slot 4; reordering one table alone would mix
// up the parts.
constexpr const char* kDefaultMeshes[2][6] = {
    {"w0007_hair.msh", "w0007_head.msh", "w0007_upper.msh", "w0007_under.msh", "w0007_foot.msh", "w0007_glove.msh"},
    {"m0007_hair.msh", "m0007_head.msh", "m0007_upper.msh", "m0007_under.msh", "m0007_foot.msh", "m0007_glove.msh"},
};
constexpr const char* kRestMotions[2][3] = {{"wrest0001.mot", "wrest0002.mot", "wrest0003.mot"},
                                            {"mrest0001.mot", "mrest0002.mot", "mrest0003.mot"}};

// An empty name or a failed load passes null to SetPart. The reference from LoadMesh belongs to
// this function and is given back once SetPart has returned.
void PutMesh(CAvatarModel* model, int32_t slot, const char* name)
{
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* mesh = resources && name && *name ? resources->LoadMesh(name) : nullptr;
    model->SetPart(slot, static_cast<CMesh*>(mesh), false, 0);
    if (mesh)
        mesh->Release();
}
} // namespace

CStateAvatarView::CStateAvatarView() = default;

CStateAvatarView::~CStateAvatarView()
{
    // Whatever Leave did not free (a state destroyed without leaving).
    DestroyAvatar();
    ReleaseRestMotions();
    m_vecDress.clear();
}

// Looks the control up anew at each use; null when there is no UI manager, no such control, or a
// control of another type.
Ctl2D::CCtlReportList* CStateAvatarView::List(const char* name) const
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? dynamic_cast<Ctl2D::CCtlReportList*>(ui->FindCtl(name)) : nullptr;
}

void CStateAvatarView::Initialize()
{
    using namespace Ctl2D;
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->LoadScreen("avatar.xml");
        if (auto* show = dynamic_cast<CCtlAvtShow*>(ui->FindCtl("AvatarShow"))) {
            // The layout is read first, while the UI package is current; the avatar files that
            // follow come from this package.
            SetCurrentPackage("datas\\avatar.bin");
            show->SetAvatarFromFile("male.hrc", 1);
            show->SetFacePart("m0007_head.msh");
        }
    }
    if (CCtlReportList* gender = List("Gender")) {
        gender->InsertItem("boy", 0);
        gender->InsertItem("girl", 0);
        gender->AddHandler(kOnClick, MakeDelegate(this, &CStateAvatarView::SetGender));
        gender->SelectItem(0);
    }
    // Called directly so that the first avatar does not wait for a click. The handler ignores its
    // list argument, so a layout without the list does no harm here.
    SetGender(List("Gender"), 0);
    if (CCtlReportList* types = List("PartType")) {
        for (const char* row : kPartRows)
            types->InsertItem(row, 0);
        types->AddHandler(kOnClick, MakeDelegate(this, &CStateAvatarView::OnPartType));
    }
    if (CCtlReportList* models = List("PartModel"))
        models->AddHandler(kOnClick, MakeDelegate(this, &CStateAvatarView::OnPartModel));
    m_pCamera = std::make_unique<CFreeCamera>();
    // The catalogue is a plain file under the program's folder, not an archive member.
    ResetCurrentPackage();
    std::vector<uint8_t> bytes;
    if (ReadDataFile("datas\\dress.txt", bytes))
        m_vecDress = ParseAvatarViewDress(bytes.data(), bytes.size());
}

void CStateAvatarView::ReleaseRestMotions()
{
    // Taken by reference so that the null below clears the member itself and a later call cannot
    // release it twice.
    for (IResource*& m : m_pRestMotion) {
        if (m)
            m->Release();
        m = nullptr;
    }
}

void CStateAvatarView::DestroyAvatar()
{
    delete m_pAvatar; // unlinks itself from the scene root
    m_pAvatar = nullptr;
}

void CStateAvatarView::SetGender(Ctl2D::CCtlBase* list, int32_t row)
{
    (void)list;
    DestroyAvatar();
    // The flag is the inverse of the list row: row 0, "boy", gives 1 and so picks the second row
    // of the mesh and motion tables.
    const int male = row == 0 ? 1 : 0;
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* skeleton = resources ? resources->LoadHierarchy(male ? "male.hrc" : "female.hrc") : nullptr;
    m_pAvatar = CAvatarModel::Create(static_cast<CHierarchy*>(skeleton));
    if (skeleton)
        skeleton->Release();
    if (!m_pAvatar)
        return;
    for (int i = 0; i < 6; ++i)
        PutMesh(m_pAvatar, kDefaultSlots[i], kDefaultMeshes[male][i]);
    // The rest motions of the sex replace the other sex's (their references go back).
    ReleaseRestMotions();
    for (int i = 0; i < 3; ++i)
        m_pRestMotion[i] = resources ? resources->LoadMotion(kRestMotions[male][i]) : nullptr;
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->GetRoot()->AddChild(m_pAvatar);
    // The listed meshes were chosen for the previous sex, so the list stays empty until a part
    // type is picked again.
    if (Ctl2D::CCtlReportList* models = List("PartModel"))
        models->DeleteAllItems();
}

void CStateAvatarView::OnPartType(Ctl2D::CCtlBase* list, int32_t row)
{
    (void)list;
    Ctl2D::CCtlReportList* gender = List("Gender");
    Ctl2D::CCtlReportList* types = List("PartType");
    Ctl2D::CCtlReportList* models = List("PartModel");
    if (!models)
        return;
    // Here the list row serves as the sex unchanged: row 1, "girl", matches catalogue entries
    // whose m_nFemale is 1.
    const int32_t female = gender ? gender->GetCurSel() : 0;
    const int32_t typeRow = types ? types->GetCurSel() : row;
    // A callback without a row picks nothing.
    if (typeRow < 0 || typeRow >= int32_t(std::size(kPartRowSlots)))
        return;
    const int32_t slot = kPartRowSlots[typeRow];
    models->DeleteAllItems();
    for (const CAvatarViewDress& d : m_vecDress)
        if (d.m_nSlot == slot && d.m_nFemale == female)
            models->InsertItem(d.m_strMesh.c_str(), 0);
}

void CStateAvatarView::OnPartModel(Ctl2D::CCtlBase* list, int32_t row)
{
    (void)list;
    Ctl2D::CCtlReportList* models = List("PartModel");
    Ctl2D::CCtlReportList* types = List("PartType");
    const int32_t pick = models ? models->GetCurSel() : row;
    const int32_t typeRow = types ? types->GetCurSel() : -1;
    std::string mesh;
    // GetItemText comes last because it needs the list checked before it. The row text is the mesh
    // file name itself, as OnPartType inserted it.
    if (!m_pAvatar || !models || typeRow < 0 || typeRow >= int32_t(std::size(kPartRowSlots)) ||
        !models->GetItemText(pick, 0, mesh))
        return;
    PutMesh(m_pAvatar, kPartRowSlots[typeRow], mesh.c_str());
}

// Hides the base's non-virtual Update and runs from MainStep; a call through an IState pointer
// still reaches the phase machine. Escape only sets the phase, and the next step of that machine
// calls Leave.
void CStateAvatarView::Update()
{
    if (m_pCamera)
        m_pCamera->Update();
    if (IInputMgr* input = IInputMgr::Get(); input && input->IsKeyDown(kEscapeKey))
        SetPhase(PHASE_LEAVING);
}

void CStateAvatarView::Leave()
{
    // Members are still used after this call, so ChangeState must not delete this state at once.
    if (CStateMgr* states = CStateMgr::Get())
        states->ChangeState(kStateDebugMenu);
    DestroyAvatar();
    ReleaseRestMotions();
    m_pCamera.reset();
}
