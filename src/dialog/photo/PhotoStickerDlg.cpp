// The photo-sticker booth (see PhotoStickerDlg.h): creation, poses, backgrounds, moves, mirror,
// the preview, the photo and the booth's messages.
#include "dialog/photo/PhotoStickerDlg.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "platform/math/Matrix.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/room/SeatModels.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/LightNode.h"
#include "ui/QelUIMgr.h"

namespace photobooth {

// Runs one player's side of a two-person photo booth. Create loads the layout, binds the controls,
// fills both avatar shows and starts the first poses. A pose, background or mirror button changes
// the local field and sends a message, and the visible change waits for the server's
// acknowledgement; a move or drag is seen locally first and only reported. The partner's changes
// arrive through OnNetMsg and go to the partner's show or the shared background index.
// RenderPreview and BuildPhotoRecord both read the same two shows, so what those hold at that
// moment is what is drawn or sent. Leaving comes down to setting m_bClosed.
constexpr const char* kSource = ".\\dialog\\photo\\PhotoStickerDlg";
constexpr uint8_t kViewMode = 10;
// Starting x, y, z that ShowAvatars hands to SetCamera for the inviter's show; the guest's triple
// follows. Both clients use the same pair, so the two booths start from the same scene without a
// message.
constexpr float kHostPlacement[3] = {-13.0f, -5.0f, 0.0f};
constexpr float kGuestPlacement[3] = {23.0f, -5.0f, 0.0f};
constexpr float kMinScale = 0.2f, kMaxScale = 4.0f;
// Counts, not last indices: poses run 0..24 for one gender and 0..26 for the other, and StepPose
// wraps at the count.
constexpr int kMalePoses = 25, kFemalePoses = 27;
// Size of the viewport RenderPreview sets. It has to agree with the size of the render target held
// in m_preview.
constexpr uint32_t kPreviewW = 408, kPreviewH = 280;
// The move buttons in the order of their table: x down, x up, y down, y up, z down, z up.
constexpr const char* kMoveNames[6] = {"btn_avt_left", "btn_avt_right", "btn_avt_down",
                                       "btn_avt_up",   "btn_avt_in",    "btn_avt_out"};

// Without a log manager the text is dropped, so callers can log at any stage without checking
// first.
void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, 0, function, text.c_str());
}

void Send(const CMsg& msg)
{
    StateNetSend(msg, 1);
}

// A failure to load the picture list is logged and swallowed here, so neither Create nor
// RenderPreview is cut short by it.
void RegisterPictures(const char* function)
{
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        try {
            pics->LoadPics(CPhotoStickerDlg::kFolder, 0);
        } catch (const CQelException& e) {
            Log(function, e.GetMessage());
        }
    }
}

// Builds the name from the index, so 7 gives PhotoSticker\PS_BG_7.png, and looks it up in the
// current package; callers make Datas\UI.bin current first. Missing manager, exception and absent
// picture end alike in an empty handle, which GiveBack skips. A picture that did load carries a
// reference the caller must give back.
STexRect LoadBackground(int index)
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return {};
    // The longest name, with a two-digit index such as 19, takes 25 characters and the terminator,
    // well inside the 48.
    char name[48];
    std::snprintf(name, sizeof name, "PhotoSticker\\PS_BG_%d.png", index);
    STexRect picture{};
    try {
        // Kept through a device reset, which would leave a picture that is not kept empty.
        picture = textures->LoadTextureInfo(name, 1, true, false);
    } catch (const CQelException& e) {
        Log("CPhotoStickerDlg::LoadBackground", e.GetMessage());
        return {};
    }
    if (!picture.handle)
        Log("CPhotoStickerDlg::LoadBackground", std::string("no background picture ") + name);
    return picture;
}

// Emptying the struct after the release makes a second call on it do nothing, so one reference is
// never given back twice.
void GiveBack(STexRect& picture)
{
    if (picture.handle)
        if (CTextureMgr* textures = CTextureMgr::Get())
            textures->ReleaseTexture(picture.handle);
    picture = STexRect{};
}

// A null control or one of another kind fails the cast and is skipped, so callers pass the result
// of FindDlgCtl unchecked. The caller keeps the texture reference and must hold it for as long as
// the label shows the picture.
void ShowPicture(Ctl2D::CCtlBase* control, const STexRect& picture)
{
    auto* label = dynamic_cast<Ctl2D::CCtlStatic*>(control);
    if (!label)
        return;
    label->m_stretch = 1;
    label->SetPicture(picture);
}

bool Finite(const float (&v)[3])
{
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

// Three floats of a partner's message; false (logged) when the body ends early or a value is
// not a finite number, which would carry the avatar out of every view.
bool ReadThree(CMsg& msg, float (&v)[3], const char* function)
{
    // The three reads are chained and the error state is tested once afterwards. Callers use v
    // only when the function returns true, so a half-read triple never reaches an avatar.
    msg.Read(v[0]).Read(v[1]).Read(v[2]);
    if (msg.HasError()) {
        Log(function, std::to_string(msg.GetID()) + " ends early");
        return false;
    }
    if (!Finite(v)) {
        Log(function, std::to_string(msg.GetID()) + " carries a value that is not a finite number");
        return false;
    }
    return true;
}

// Reads the single 32-bit value that opens several messages: a result code in the
// acknowledgements, but a pose or background index in the partner's messages. Checking the value's
// range is left to the caller.
bool ReadResult(CMsg& msg, int32_t& result, const char* function)
{
    msg.Read(result);
    if (msg.HasError()) {
        Log(function, std::to_string(msg.GetID()) + " ends early");
        return false;
    }
    return true;
}

// Shared by every booth of the process, so reopening the booth does not repeat the line in the
// log.
bool s_noCostumesLogged = false;

} // namespace photobooth

namespace pb = photobooth;

// Returns a reference to the one stored function, so assigning to it replaces the maker for booths
// created later. A booth consults it once, in Create; one already open keeps its picker.
PhotoBoothCostumeMakerFn& PhotoBoothCostumeMaker()
{
    static PhotoBoothCostumeMakerFn maker = MakePhotoBoothCostumes;
    return maker;
}

// Writes field by field because the order is the message format, and because the struct in memory
// has padding that must not be sent. The bytes add up as 24 for placement, 24 for orientation, 2
// for mirror, 8 for pose, 4 for background, 80 for items and 6 for the body values, which is 148.
void WriteBoothPhotoRecord(CMsg& msg, const SBoothPhotoRecord& r)
{
    for (const auto& p : r.placement)
        for (float v : p)
            msg.Write(v);
    for (const auto& o : r.orientation)
        for (float v : o)
            msg.Write(v);
    msg.Write(r.mirror[0]).Write(r.mirror[1]);
    msg.Write(r.pose[0]).Write(r.pose[1]).Write(r.background);
    for (const auto& items : r.items)
        for (int32_t id : items)
            msg.Write(id);
    // The last six bytes are grouped by person, host's three and then guest's three, unlike the
    // struct, which groups them by field.
    for (int who = 0; who < 2; ++who)
        msg.Write(r.sex[who]).Write(r.bodySize[who]).Write(r.skin[who]);
}

CPhotoStickerDlg::CPhotoStickerDlg(uint8_t host, const CPlayerInfo* own, const CPlayerInfo* partner)
    : m_host(host ? 1 : 0), m_own(own), m_partner(partner)
{
    // With no own record the count falls to the female one, so it is never zero and StepPose can
    // divide by it.
    m_poseCount = own && own->m_gender ? pb::kMalePoses : pb::kFemalePoses;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots hold the no-item mark rather than 0 until Create copies the worn items, and keep
        // it when a player record is missing.
        m_ownItems[slot] = kNoItem;
        m_partnerItems[slot] = kNoItem;
    }
    m_preview.textureName = kPreviewTexture;
    // The shop skeletons the costume grid shows items on are the avatar shows' shared ones,
    // loaded once for every show and given back at shutdown.
    try {
        Ctl2D::CCtlAvtShow::CreateHierarchy();
    } catch (const CQelException& e) {
        pb::Log("CPhotoStickerDlg::CPhotoStickerDlg", e.GetMessage());
    }
}

CPhotoStickerDlg::~CPhotoStickerDlg()
{
    *m_alive = false;
    // Dropping the only strong reference expires the weak copies held by notice listeners. It
    // comes first so that an answer arriving during the teardown below no longer reaches the
    // booth.
    m_alive.reset();
    // The picker withdraws its catalogue listener before the controls it fills go.
    m_costumes.reset();
    // The chat has to let go of its edit line and list while they still exist, so this runs before
    // the dialog layer is released.
    ReleaseResources();
    // The layer is left alone when another screen holds it now.
    ReleaseOwnDialogLayer();
    // The labels that showed them are gone: the pictures' references go back now.
    for (STexRect& picture : m_backgrounds)
        pb::GiveBack(picture);
    // The preview's background was loaded separately from the array, so it has a reference of its
    // own even when both name the same picture.
    pb::GiveBack(m_previewBackground);
    cohabitphoto::Release(m_preview);
}

// The flag makes the detach happen at most once. When Update has found the screen gone it has
// already cleared the flag, so the chat is not asked here to detach from deleted controls.
void CPhotoStickerDlg::ReleaseResources()
{
    cohabitphoto::ReleaseSurfaces(m_preview);
    if (m_chatAttached)
        if (CChatSysMgr* chat = CChatSysMgr::Get())
            chat->DetachControls();
    m_chatAttached = 0;
}

// An index outside 0..19 yields a shared empty picture. It is static, so the returned reference
// stays valid after the call.
const STexRect& CPhotoStickerDlg::GetBackgroundPicture(int index) const
{
    static const STexRect none{};
    return index >= 0 && index < kBackgrounds ? m_backgrounds[index] : none;
}

// The order matters: controls are looked up in the loaded layout, avatars need the shows that
// BindControls finds, and poses need the avatars. The picker comes after the worn items are copied
// because it works on those arrays and shows.
void CPhotoStickerDlg::Create()
{
    pb::RegisterPictures("CPhotoStickerDlg::Create");
    try {
        LoadDialogLayout(kLayout);
    } catch (const CQelException& e) {
        // Without its screen the booth leaves at once, as if the player had left it.
        pb::Log("CPhotoStickerDlg::Create", std::string("the layout ") + kLayout + ": " + e.GetMessage());
        pb::Send(CMsg(kMsgLeave));
        m_bClosed = 1;
        return;
    }
    CreatePreviewTarget();
    BindControls();
    // The background names are resolved in this package, so it stays current for the whole loop
    // and is reset before ShowAvatars selects its own.
    SetCurrentPackage("Datas\\UI.bin");
    for (int i = 0; i < kBackgrounds; ++i)
        m_backgrounds[i] = pb::LoadBackground(i);
    ResetCurrentPackage();
    ShowAvatars();
    // The booth works on its own copy of the worn items, so trying on costumes here does not alter
    // the player records, which are const and not owned.
    if (m_own)
        for (int slot = 0; slot < kSlots; ++slot)
            m_ownItems[slot] = m_own->m_wornItems[slot];
    if (m_partner)
        for (int slot = 0; slot < kSlots; ++slot)
            m_partnerItems[slot] = m_partner->m_wornItems[slot];
    PlayPose(m_ownShow, m_own, m_ownPose);
    PlayPose(m_partnerShow, m_partner, m_partnerPose);
    Ctl2D::SetLabelTextF(m_poseLabel, "动作 %d", m_ownPose);
    if (const auto& maker = PhotoBoothCostumeMaker())
        m_costumes = maker(*this);
    else if (!pb::s_noCostumesLogged) {
        pb::s_noCostumesLogged = true;
        pb::Log("CPhotoStickerDlg::Create", "no costume picker: the booth shows no costumes");
    }
    if (m_costumes)
        m_costumes->Create();
    ShowBackground();
}

// Controls that the layout lacks, or that are of another type, come back as null pointers, and the
// avatar and picture code tests for that before use. The show pointers set at the end serve nearly
// every other method, so this must run before ShowAvatars.
void CPhotoStickerDlg::BindControls()
{
    m_window = FindDlgCtl("Window");
    m_previewWindow = FindDlgCtl("preview");
    ShowCtl(m_previewWindow, false);
    BindClick("btn_Preview", MakeDelegate(this, &CPhotoStickerDlg::OnPreviewButton));
    BindClick("btn_Preview_close", MakeDelegate(this, &CPhotoStickerDlg::OnPreviewClose));
    m_photoLabel = FindDlgCtl("lbl_Avt_photo");
    m_photoBackgroundLabel = FindDlgCtl("lbl_Avt_photo_BG");
    BindClick("btn_TakePhoto", MakeDelegate(this, &CPhotoStickerDlg::OnTakePhoto));
    BindClick("btn_exit", MakeDelegate(this, &CPhotoStickerDlg::OnExit));
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl("edtbox_Text"));
    Ctl2D::CCtlBase* expression = FindDlgCtl("expression1");
    auto* frame = dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl("Win_Chat"));
    auto* list = dynamic_cast<Ctl2D::CCtlTextList*>(FindDlgCtl("txtlst_ChatList"));
    if (list)
        list->EnableExpressions(true);
    Ctl2D::CCtlBase* send = FindDlgCtl("btn_sendText");
    if (CChatSysMgr* chat = CChatSysMgr::Get()) {
        chat->AttachControlsPhoto(edit, list, expression, send, frame);
        // Remembers that the chat now points at this dialog's controls, which is what
        // ReleaseResources and Update test before making it let go.
        m_chatAttached = 1;
    }
    m_posNext = BindClick("btn_PosNext", MakeDelegate(this, &CPhotoStickerDlg::OnStepButton));
    BindClick("btn_PosPrev", MakeDelegate(this, &CPhotoStickerDlg::OnStepButton));
    m_bgNext = BindClick("btn_BGNext", MakeDelegate(this, &CPhotoStickerDlg::OnStepButton));
    Ctl2D::CCtlBase* bgPrev = BindClick("btn_BGPrev", MakeDelegate(this, &CPhotoStickerDlg::OnStepButton));
    // The background is one choice for both players, so only the host can step it; the guest's
    // booth follows through OnPartnerBackground.
    EnableCtl(m_bgNext, m_host == 1);
    EnableCtl(bgPrev, m_host == 1);
    // The index in m_moveButtons equals the index in kMoveNames. OnMoveButton derives both axis
    // and direction from it, so reordering the names would change what the buttons do.
    for (int i = 0; i < 6; ++i)
        m_moveButtons[i] = BindClick(pb::kMoveNames[i], MakeDelegate(this, &CPhotoStickerDlg::OnMoveButton));
    BindClick("btn_avt_Reverse", MakeDelegate(this, &CPhotoStickerDlg::OnMirrorButton));
    m_poseLabel = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("lbl_Pose"));
    m_backgroundLabels[0] = FindDlgCtl("lbl_AvtBg");
    m_backgroundLabels[1] = FindDlgCtl("lbl_AvtBg_chose");
    m_hostShow = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("Avt_Host"));
    m_guestShow = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("Avt_Partner"));
    // Host and guest are fixed roles on both screens, while own and partner depend on who is
    // looking. For a guest, m_host is 0, so the own show is Avt_Partner and the partner's is
    // Avt_Host.
    m_ownShow = m_host ? m_hostShow : m_guestShow;
    m_partnerShow = m_host ? m_guestShow : m_hostShow;
    m_preview.shows[0] = m_hostShow;
    m_preview.shows[1] = m_guestShow;
    m_preview.label = m_photoLabel;
}

// Pairs each show with the record of the person in that role and with that role's starting place.
// A show without a record still gets its scale limits and place but no avatar, and PlayPose later
// skips it.
void CPhotoStickerDlg::ShowAvatars()
{
    SetCurrentPackage("Datas\\avatar.bin");
    const CPlayerInfo* hostRecord = m_host ? m_own : m_partner;
    const CPlayerInfo* guestRecord = m_host ? m_partner : m_own;
    struct SPlace {
        Ctl2D::CCtlAvtShow* show;
        const CPlayerInfo* record;
        const float* placement;
    };
    for (const SPlace& p : {SPlace{m_hostShow, hostRecord, pb::kHostPlacement},
                            SPlace{m_guestShow, guestRecord, pb::kGuestPlacement}}) {
        if (!p.show)
            continue;
        if (p.record)
            p.show->SetAvatar(CreatePlayerAvatar(*p.record, false, true, false), p.record->m_gender ? 1 : 0);
        p.show->m_fZoomMax = pb::kMaxScale;
        p.show->m_fZoomMin = pb::kMinScale;
        p.show->m_fFrameScale = 1.0f;
        p.show->SetCamera(p.placement[0], p.placement[1], p.placement[2]);
    }
    if (m_guestShow)
        m_guestShow->SetViewMode(pb::kViewMode);
    if (m_hostShow)
        m_hostShow->SetViewMode(pb::kViewMode);
    ResetCurrentPackage();
    if (m_ownShow) {
        // Only the player's own avatar can be dragged. The partner's show changes through the
        // partner's messages, and its drags would otherwise have to be reported as well.
        m_ownShow->m_bDragEnabled = 1;
        m_ownShow->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPhotoStickerDlg::OnAvatarDrag));
    }
}

// Does nothing when the show, avatar, record or motion library is absent. A negative pose is
// refused before the cast, since -1 would turn into 4294967295. The gender selects which version
// of the pose is fetched.
void CPhotoStickerDlg::PlayPose(Ctl2D::CCtlAvtShow* show, const CPlayerInfo* record, int32_t pose)
{
    CMotionLib* motions = CMotionLib::Get();
    if (!show || !show->m_pMain || !record || !motions || pose < 0)
        return;
    // A pose the category does not have plays nothing: the avatar keeps its pose.
    if (CMotion* clip = motions->GetMotion(kPoseCategory, uint32_t(pose), record->m_gender ? 1 : 0))
        show->m_pMain->PlayMotion(clip, 0, false, 0, 0, -1, -1);
}

void CPhotoStickerDlg::Update()
{
    // Another screen took the dialog layer (the window's closing question): the booth's
    // controls are gone, the chat still pointed at its line. The chat lets go of them unread,
    // the picker goes before a catalogue filing could fill its gone cells, and the booth
    // leaves as if the player had left it.
    if (ScreenGone()) {
        if (m_chatAttached)
            if (CChatSysMgr* chat = CChatSysMgr::Get())
                chat->ForgetDeletedControls();
        m_chatAttached = 0;
        m_costumes.reset();
        pb::Send(CMsg(kMsgLeave));
        return;
    }
    // A dirty preview gets its target back before it is drawn, because the surface may have been
    // released by the reset branch below in an earlier call.
    if (m_previewDirty) {
        CreatePreviewTarget();
        RenderPreview();
        m_previewDirty = 0;
    }
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (rs && rs->GetResetFailed()) {
        // The render target's surface must be let go before the device is restored, as Direct3D 9
        // does not reset a device while such resources are held. The dirty flag then puts off the
        // rebuild to the next Update, when the device has been restored.
        cohabitphoto::ReleaseSurfaces(m_preview);
        rs->RestoreLostDevice();
        rs->SetResetFailed(false);
        m_previewDirty = 1;
    }
}

void CPhotoStickerDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    // The costume picker sees every message first, and one it accepts goes no further.
    if (m_costumes && m_costumes->OnNetMsg(*msg))
        return;
    // The picker may have read from the body before refusing the message, so reading starts over
    // for the handlers below.
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgPoseAck: OnPoseAck(*msg); break;
    case kMsgPartnerPose: OnPartnerPose(*msg); break;
    case kMsgBackgroundAck: OnBackgroundAck(*msg); break;
    case kMsgPartnerBackground: OnPartnerBackground(*msg); break;
    case kMsgPhotoAck: OnPhotoAck(*msg); break;
    case kMsgPartnerLeft:
        Notice(1, kPartnerLeft, &CPhotoStickerDlg::OnNoticeClosed);
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(kTakePhotoSound, 0, false);
        AskHouseAgain();
        break;
    case kMsgResidentLeft: Notice(1, kResidentLeft, &CPhotoStickerDlg::OnNoticeClosed); break;
    // Moves and turns were already applied locally when they were sent, so nothing is left to do
    // for these two answers.
    case kMsgPlacementAck:
    case kMsgOrientationAck: ReadIgnoredResult(msg); break;
    case kMsgPartnerPlacement: OnPartnerPlacement(*msg); break;
    case kMsgMirrorAck: OnMirrorAck(*msg); break;
    case kMsgPartnerMirror: OnPartnerMirror(*msg); break;
    case kMsgPartnerOrientation: OnPartnerOrientation(*msg); break;
    case kMsgLeaveAck:
    case kMsgClose: m_bClosed = 1; break;
    default: break;
    }
}

// Puts up the shared notice window and, when onAnswer is given, forwards the player's answer code
// to that method. Pass nullptr for a plain message after which the booth stays open.
void CPhotoStickerDlg::Notice(int kind, const char* text, void (CPhotoStickerDlg::*onAnswer)(int))
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(kind, 1, 0, 0);
    ui->SetNoticeText(text);
    if (!onAnswer)
        return;
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg())) {
        // The listener belongs to the notice, which can outlive the booth. It captures a weak copy
        // of m_alive and tests it before touching this, which would otherwise dangle.
        std::weak_ptr<bool> alive = m_alive;
        notice->AddListener([this, alive, onAnswer](int code) {
            if (!alive.expired())
                (this->*onAnswer)(code);
        });
    }
}

void CPhotoStickerDlg::AskHouseAgain()
{
    pb::Send(CMsg(kMsgHouseData));
    // The house draws its photo again once the answer has brought the new one.
    if (CCohabitRoomSession* house = CCohabitRoomSession::Get())
        house->photo.present = 0;
}

// --- Poses and backgrounds ---

void CPhotoStickerDlg::OnStepButton(int, Ctl2D::ICtlInput* sender, int)
{
    const Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    const std::string name = control ? control->m_name : std::string();
    if (name == "btn_PosNext" || name == "btn_PosPrev")
        StepPose(name == "btn_PosNext" ? 1 : -1);
    else if (name == "btn_BGNext" || name == "btn_BGPrev")
        StepBackground(name == "btn_BGNext" ? 1 : -1);
}

// Wraps at both ends. With 25 poses, 24 + 1 gives 25 % 25 = 0, and 0 - 1 gives -1 and so 24; the
// negative case is split off because % in C++ keeps the sign. The avatar itself moves only in
// OnPoseAck.
void CPhotoStickerDlg::StepPose(int step)
{
    const int32_t pose = m_ownPose + step;
    m_ownPose = pose < 0 ? m_poseCount - 1 : pose % m_poseCount;
    CMsg msg(kMsgPose);
    msg.Write(m_ownPose);
    pb::Send(msg);
}

void CPhotoStickerDlg::OnPoseAck(CMsg& msg)
{
    int32_t result = 0;
    if (!pb::ReadResult(msg, result, "CPhotoStickerDlg::OnPoseAck"))
        return;
    if (result == 0)
        PlayPose(m_ownShow, m_own, m_ownPose);
    // The number is written whatever the result was, while the motion above plays only on result
    // 0.
    Ctl2D::SetLabelTextF(m_poseLabel, "动作%d", m_ownPose);
}

void CPhotoStickerDlg::OnPartnerPose(CMsg& msg)
{
    int32_t pose = 0;
    if (!pb::ReadResult(msg, pose, "CPhotoStickerDlg::OnPartnerPose"))
        return;
    m_partnerPose = pose;
    PlayPose(m_partnerShow, m_partner, m_partnerPose);
}

// Wraps like StepPose, but over the twenty backgrounds: 19 + 1 gives 0, and 0 - 1 gives 19. The
// labels keep the old picture until OnBackgroundAck.
void CPhotoStickerDlg::StepBackground(int step)
{
    const int32_t index = m_background + step;
    m_background = index < 0 ? kBackgrounds - 1 : index % kBackgrounds;
    CMsg msg(kMsgBackground);
    msg.Write(m_background);
    pb::Send(msg);
}

void CPhotoStickerDlg::ShowBackground()
{
    const STexRect& picture = GetBackgroundPicture(m_background);
    for (Ctl2D::CCtlBase* label : m_backgroundLabels)
        pb::ShowPicture(label, picture);
}

void CPhotoStickerDlg::OnBackgroundAck(CMsg& msg)
{
    int32_t result = 0;
    if (pb::ReadResult(msg, result, "CPhotoStickerDlg::OnBackgroundAck") && result == 0)
        ShowBackground();
}

void CPhotoStickerDlg::OnPartnerBackground(CMsg& msg)
{
    int32_t index = 0;
    if (!pb::ReadResult(msg, index, "CPhotoStickerDlg::OnPartnerBackground"))
        return;
    // Refusing the index here keeps m_background within 0..19, which both LoadBackground's file
    // name and the photo record depend on.
    if (index < 0 || index >= kBackgrounds) {
        pb::Log("CPhotoStickerDlg::OnPartnerBackground", "13115 names background " + std::to_string(index) +
                                                             " outside 0.." + std::to_string(kBackgrounds - 1));
        return;
    }
    m_background = index;
    ShowBackground();
}

// --- Moving, turning and mirroring ---

void CPhotoStickerDlg::OnMoveButton(int, Ctl2D::ICtlInput* sender, int)
{
    const Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    if (!m_ownShow || !control)
        return;
    int button = -1;
    // The comparison is by pointer against the bound buttons. Since control is known not to be
    // null, an empty entry left by a missing button cannot match.
    for (int i = 0; i < 6; ++i)
        if (control == m_moveButtons[i])
            button = i;
    if (button < 0)
        return;
    // A mirrored avatar faces the other way: left and right swap.
    const float sign = button % 2 == 0 ? -1.0f : 1.0f;
    float* v = m_ownShow->m_vFramePos;
    if (button < 2)
        v[0] += (m_ownMirror == 1 ? -sign : sign) * kMoveStep;
    else if (button < 4)
        v[1] += sign * kMoveStep;
    else
        v[2] += sign * kMoveStep;
    // Sends the resulting position, not the step, so the partner's booth can set it directly with
    // no running total to keep in line.
    CMsg msg(kMsgPlacement);
    msg.Write(v[0]).Write(v[1]).Write(v[2]);
    pb::Send(msg);
}

void CPhotoStickerDlg::OnPartnerPlacement(CMsg& msg)
{
    float v[3] = {};
    if (!pb::ReadThree(msg, v, "CPhotoStickerDlg::OnPartnerPlacement") || !m_partnerShow)
        return;
    m_partnerShow->SetCamera(v[0], v[1], v[2]);
}

// Tilt, turn and zoom go out in the order OnPartnerOrientation reads them back; the two must
// change together.
void CPhotoStickerDlg::OnAvatarDrag(int, Ctl2D::ICtlInput*, int)
{
    if (!m_ownShow)
        return;
    CMsg msg(kMsgOrientation);
    msg.Write(m_ownShow->m_fTilt).Write(m_ownShow->m_fTurn).Write(m_ownShow->m_fZoom);
    pb::Send(msg);
}

void CPhotoStickerDlg::OnPartnerOrientation(CMsg& msg)
{
    float v[3] = {};
    if (!pb::ReadThree(msg, v, "CPhotoStickerDlg::OnPartnerOrientation") || !m_partnerShow)
        return;
    m_partnerShow->m_fTilt = v[0];
    m_partnerShow->m_fTurn = v[1];
    m_partnerShow->m_fZoom = v[2];
}

// The flag flips at once, so OnMoveButton swaps left and right from this click on, while the show
// receives it in OnMirrorAck.
void CPhotoStickerDlg::OnMirrorButton(int, Ctl2D::ICtlInput*, int)
{
    m_ownMirror = m_ownMirror ? 0 : 1;
    CMsg msg(kMsgMirror);
    msg.Write(m_ownMirror);
    pb::Send(msg);
}

void CPhotoStickerDlg::OnMirrorAck(CMsg& msg)
{
    int32_t result = 0;
    if (pb::ReadResult(msg, result, "CPhotoStickerDlg::OnMirrorAck") && result == 0 && m_ownShow)
        m_ownShow->SetAnimPlaying(m_ownMirror);
}

void CPhotoStickerDlg::OnPartnerMirror(CMsg& msg)
{
    uint8_t flag = 0;
    msg.Read(flag);
    if (msg.HasError()) {
        pb::Log("CPhotoStickerDlg::OnPartnerMirror", "13127 ends early");
        return;
    }
    // Reduces the byte to 0 or 1, since the value is also sent on in the photo record.
    m_partnerMirror = flag ? 1 : 0;
    if (m_partnerShow)
        m_partnerShow->SetAnimPlaying(m_partnerMirror);
}

// --- The preview ---

void CPhotoStickerDlg::CreatePreviewTarget()
{
    cohabitphoto::CreateTarget(m_preview);
}

void CPhotoStickerDlg::SetPreviewBackground(const STexRect& picture)
{
    // The label shows the new picture before the old one's reference goes back.
    pb::ShowPicture(m_photoBackgroundLabel, picture);
    pb::GiveBack(m_previewBackground);
    m_previewBackground = picture;
}

// Draws both avatars into the preview texture and puts that over the current background in a
// separate label. The main window stays disabled until OnPreviewClose enables it again. Without a
// device or surface the drawing is skipped, but the window still opens.
void CPhotoStickerDlg::RenderPreview()
{
    EnableCtl(m_window, false);
    ShowCtl(m_previewWindow, true);
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    if (device && m_preview.surface) {
        // The booth draws from its frame step, outside the frame's scene: it opens its own when
        // none is open.
        const bool ownScene = plat::gfx::Succeeded(device->BeginScene());
        {
            // The frame's target, viewport and matrices come back when the pass ends.
            roomseats::CPortraitPass pass(*rs);
            CLightNode light;
            light.SetDirection(-1, -1, 1);
            light.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
            light.Update();
            light.SetToDevice(0);
            plat::math::Matrix view, projection;
            const plat::math::Vector3 eye(0, 0, -120), at(0, 0, 0), up(0, 1, 0);
            plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
            // The view volume is 128 by 87 units on a 408 by 280 viewport, about 3.2 pixels per
            // unit on both axes, so the avatars keep their proportions. Being orthographic, it
            // does not make an avatar smaller as it moves away along z.
            plat::math::MatrixOrthoLH(&projection, 128.0f, 87.0f, 5.0f, 75000.0f);
            const plat::gfx::Viewport viewport{0, 0, pb::kPreviewW, pb::kPreviewH, 0.0f, 1.0f};
            rs->SetRenderTarget(0, m_preview.surface);
            rs->SetViewport(&viewport);
            rs->SetViewTransform(&view);
            rs->SetProjectionTransform(&projection);
            rs->Clear(3, 0, 1.0f, 0);
            rs->SetLighting(true);
            rs->SetDepthState(true, true);
            for (Ctl2D::CCtlAvtShow* show : {m_ownShow, m_partnerShow}) {
                if (!show || !show->m_pMain)
                    continue;
                show->FrameRoot();
                // The skeleton takes its pose and place before the parts are drawn.
                show->m_pMain->Update();
                show->m_pMain->Render();
                if (show->m_pMain->m_pWingsChild)
                    show->m_pMain->m_pWingsChild->Render();
            }
        }
        if (ownScene)
            device->EndScene();
    }
    pb::ShowPicture(m_photoLabel, m_preview.texture);
    pb::RegisterPictures("CPhotoStickerDlg::RenderPreview");
    SetCurrentPackage("Datas\\UI.bin");
    // Loaded afresh with a reference of its own, so an open preview keeps its background when the
    // partner's message changes the booth's.
    const STexRect background = pb::LoadBackground(m_background);
    ResetCurrentPackage();
    SetPreviewBackground(background);
    ShowCtl(m_photoLabel, true);
}

void CPhotoStickerDlg::OnPreviewButton(int, Ctl2D::ICtlInput*, int)
{
    RenderPreview();
}

void CPhotoStickerDlg::OnPreviewClose(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(m_window, true);
    ShowCtl(m_previewWindow, false);
}

// --- The photo and leaving ---

void CPhotoStickerDlg::OnTakePhoto(int, Ctl2D::ICtlInput*, int)
{
    if (!m_host) {
        Notice(1, kGuestPhotoText, nullptr);
        return;
    }
    // The server charges the price; the client does not check the balance.
    Notice(3, kPhotoQuestion, &CPhotoStickerDlg::OnTakePhotoAnswer);
}

// Reads placement and orientation from the live shows, so unacknowledged moves are included. A
// missing show or player record leaves that person's values at zero.
SBoothPhotoRecord CPhotoStickerDlg::BuildPhotoRecord() const
{
    SBoothPhotoRecord r;
    const Ctl2D::CCtlAvtShow* shows[2] = {m_hostShow, m_guestShow};
    for (int who = 0; who < 2; ++who) {
        if (!shows[who])
            continue;
        for (int i = 0; i < 3; ++i)
            r.placement[who][i] = shows[who]->m_vFramePos[i];
        r.orientation[who][0] = shows[who]->m_fTilt;
        r.orientation[who][1] = shows[who]->m_fTurn;
        r.orientation[who][2] = shows[who]->m_fZoom;
    }
    // Only the host takes the photo: the own values fill the host's columns.
    r.mirror[0] = m_ownMirror;
    r.mirror[1] = m_partnerMirror;
    r.pose[0] = m_ownPose;
    r.pose[1] = m_partnerPose;
    r.background = m_background;
    // The record has room for slots 0..9 only; the remaining slots of the 21 stay in the booth.
    for (int slot = 0; slot < 10; ++slot) {
        r.items[0][slot] = m_ownItems[slot];
        r.items[1][slot] = m_partnerItems[slot];
    }
    const CPlayerInfo* records[2] = {m_own, m_partner};
    for (int who = 0; who < 2; ++who)
        if (records[who]) {
            r.sex[who] = records[who]->m_gender;
            r.bodySize[who] = records[who]->m_bodyShape;
            r.skin[who] = records[who]->m_bodyVariant;
        }
    return r;
}

// Code 1 is the consent; any other answer sends nothing. The record is built now rather than when
// the question was asked, so a partner's change made in between is in the photo.
void CPhotoStickerDlg::OnTakePhotoAnswer(int code)
{
    if (code != 1)
        return;
    CMsg msg(kMsgPhoto);
    WriteBoothPhotoRecord(msg, BuildPhotoRecord());
    pb::Send(msg);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(kTakePhotoSound, 0, false);
}

// Result 0 leaves the booth once the player closes the notice and asks the server for the house
// data with the new photo. Result 1 only tells the player, who stays in the booth and can try
// again.
void CPhotoStickerDlg::OnPhotoAck(CMsg& msg)
{
    int32_t result = 0;
    if (!pb::ReadResult(msg, result, "CPhotoStickerDlg::OnPhotoAck"))
        return;
    if (result == 0) {
        Notice(1, kPhotoTaken, &CPhotoStickerDlg::OnNoticeClosed);
        AskHouseAgain();
    } else if (result == 1) {
        Notice(1, kNoMoney, nullptr);
    }
}

void CPhotoStickerDlg::OnNoticeClosed(int)
{
    m_bClosed = 1;
}

// Closes at once without waiting for kMsgLeaveAck; that answer only sets the same flag again.
void CPhotoStickerDlg::OnExit(int, Ctl2D::ICtlInput*, int)
{
    pb::Send(CMsg(kMsgLeave));
    m_bClosed = 1;
}
