#pragma once
// The photo-sticker booth of the shared house: the two residents pose their avatars side by side
// (`Avt_Host` always the inviter, `Avt_Partner` the invited one) in front of one of twenty
// backgrounds, move, turn and mirror them, chat, look at a rendered preview, and the host takes
// the photo, which the server keeps with the house as a 148-byte description of the scene. Every
// change goes to the server, which answers the sender and forwards it to the other booth. The
// costume tabs and grid are the costume picker's (`PhotoBoothCostumeMaker`), made by the booth
// and living as long as it does.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "dialog/DlgBase.h"
#include "state/CohabitPhoto.h"
#include "system/render/TextureMgr.h"

class CMsg;
class CPlayerInfo;
class CPhotoStickerDlg;
namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class CCtlLabel;
class ICtlInput;
} // namespace Ctl2D

// What the booth asks of its costume picker.
class IPhotoBoothCostumes {
public:
    virtual ~IPhotoBoothCostumes() = default;
    // At the booth's creation, once both avatars are shown: binds the tabs, grid and scroll bar,
    // sets the one-piece flags and waits for the item catalogue or shows the first tab.
    virtual void Create() = 0;
    // 13108 and 13109 (read from the body's start); false for any other id.
    virtual bool OnNetMsg(CMsg& msg) = 0;
};

// Makes the costume picker of a booth (the picker unless a test puts its own); empty, the booth
// has no costumes (logged once).
using PhotoBoothCostumeMakerFn = std::function<std::unique_ptr<IPhotoBoothCostumes>(CPhotoStickerDlg& booth)>;
PhotoBoothCostumeMakerFn& PhotoBoothCostumeMaker();
// The costume picker over the booth's avatars and costume fields (the maker's default).
std::unique_ptr<IPhotoBoothCostumes> MakePhotoBoothCostumes(CPhotoStickerDlg& booth);

// The scene of a photo as 13116 sends it and the house data carries it after its presence byte.
struct SBoothPhotoRecord {
    static constexpr size_t kBytes = 148;
    float placement[2][3] = {};   // host, guest: x, y, z
    float orientation[2][3] = {}; // host, guest: tilt, turn, scale
    uint8_t mirror[2] = {};
    int32_t pose[2] = {};
    int32_t background = 0;
    int32_t items[2][10] = {};    // part slots 0..9
    uint8_t sex[2] = {}, bodySize[2] = {}, skin[2] = {};
};
void WriteBoothPhotoRecord(CMsg& msg, const SBoothPhotoRecord& record);

class CPhotoStickerDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "PhotoSticker\\PhotoSticker.xml";
    static constexpr const char* kFolder = "PhotoSticker\\";
    static constexpr const char* kPreviewTexture = "Ps_Photo_preview";
    static constexpr int kBackgrounds = 20;
    static constexpr int kSlots = 21;
    static constexpr int32_t kNoItem = 2147483647;
    static constexpr int32_t kFirstPose = 5;
    static constexpr uint32_t kPoseCategory = 79;
    static constexpr int kTakePhotoSound = 294;
    static constexpr float kMoveStep = 1.0f;

    enum EMsg : uint16_t {
        kMsgPose = 13110,
        kMsgPoseAck = 13111,
        kMsgPartnerPose = 13112,
        kMsgBackground = 13113,
        kMsgBackgroundAck = 13114,
        kMsgPartnerBackground = 13115,
        kMsgPhoto = 13116,
        kMsgPhotoAck = 13117,
        kMsgPartnerLeft = 13118,
        kMsgPlacement = 13119,
        kMsgPlacementAck = 13120,
        kMsgPartnerPlacement = 13121,
        kMsgMirror = 13125,
        kMsgMirrorAck = 13126,
        kMsgPartnerMirror = 13127,
        kMsgOrientation = 13128,
        kMsgOrientationAck = 13129,
        kMsgPartnerOrientation = 13130,
        kMsgLeave = 13131,
        kMsgLeaveAck = 13132,
        kMsgClose = 13133,
        kMsgResidentLeft = 13024,
        kMsgHouseData = 13020,
    };

    static constexpr const char* kGuestPhotoText = "摆好POSE后，通知邀请者进行拍摄哦";
    static constexpr const char* kPhotoQuestion = "拍摄照片并张贴至爱的小屋需要100M币 确定要拍摄吗？";
    static constexpr const char* kPhotoTaken = "照片拍摄成功,已经挂在爱的小屋相框中。";
    static constexpr const char* kNoMoney = "您的余额不足，照片拍摄失败";
    static constexpr const char* kPartnerLeft = "对方已退出大头贴模式";
    static constexpr const char* kResidentLeft = "对方已经不在爱的小屋内，点确定退出";

    // `host` 1 for the inviter; the records are the session's and outlive the booth.
    CPhotoStickerDlg(uint8_t host, const CPlayerInfo* own, const CPlayerInfo* partner);
    ~CPhotoStickerDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    void OnPreviewButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPreviewClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTakePhoto(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStepButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMoveButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMirrorButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAvatarDrag(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTakePhotoAnswer(int code);
    void OnNoticeClosed(int code);

    // Draws both avatars into the preview target and shows the preview window.
    void RenderPreview();
    // The record 13116 sends, built from the avatar controls and the fields.
    SBoothPhotoRecord BuildPhotoRecord() const;

    // What the costume picker and the tests read and change.
    uint8_t IsHost() const { return m_host; }
    const CPlayerInfo* OwnRecord() const { return m_own; }
    const CPlayerInfo* PartnerRecord() const { return m_partner; }
    Ctl2D::CCtlAvtShow* OwnShow() const { return m_ownShow; }
    Ctl2D::CCtlAvtShow* PartnerShow() const { return m_partnerShow; }
    int32_t* OwnItems() { return m_ownItems; }
    int32_t* PartnerItems() { return m_partnerItems; }
    uint8_t& OwnOnePiece() { return m_onePiece[0]; }
    uint8_t& PartnerOnePiece() { return m_onePiece[1]; }
    uint8_t& Waiting() { return m_waiting; }
    int32_t GetOwnPose() const { return m_ownPose; }
    int32_t GetPartnerPose() const { return m_partnerPose; }
    int32_t GetBackground() const { return m_background; }
    uint8_t GetPoseCount() const { return m_poseCount; }
    uint8_t GetOwnMirror() const { return m_ownMirror; }
    uint8_t GetPartnerMirror() const { return m_partnerMirror; }
    uint8_t IsPreviewDirty() const { return m_previewDirty; }
    const STexRect& GetBackgroundPicture(int index) const;
    const STexRect& GetPreviewBackground() const { return m_previewBackground; }
    const SCohabitPhoto& GetPreview() const { return m_preview; }
    IPhotoBoothCostumes* GetCostumes() const { return m_costumes.get(); }

private:
    void BindControls();
    void ShowAvatars();
    void PlayPose(Ctl2D::CCtlAvtShow* show, const CPlayerInfo* record, int32_t pose);
    void StepPose(int step);
    void StepBackground(int step);
    void ShowBackground();
    void CreatePreviewTarget();
    void ReleaseResources();
    void SetPreviewBackground(const STexRect& picture);
    void Notice(int kind, const char* text, void (CPhotoStickerDlg::*onAnswer)(int));
    void AskHouseAgain();
    void OnPoseAck(CMsg& msg);
    void OnPartnerPose(CMsg& msg);
    void OnBackgroundAck(CMsg& msg);
    void OnPartnerBackground(CMsg& msg);
    void OnPhotoAck(CMsg& msg);
    void OnPartnerPlacement(CMsg& msg);
    void OnMirrorAck(CMsg& msg);
    void OnPartnerMirror(CMsg& msg);
    void OnPartnerOrientation(CMsg& msg);

    uint8_t m_host = 0;
    const CPlayerInfo* m_own = nullptr;     // not owned
    const CPlayerInfo* m_partner = nullptr; // not owned
    int32_t m_ownPose = kFirstPose;
    int32_t m_partnerPose = kFirstPose;
    uint8_t m_ownMirror = 0;
    uint8_t m_partnerMirror = 0;
    int32_t m_background = 0;
    uint8_t m_poseCount = 27;
    int32_t m_ownItems[kSlots] = {};
    int32_t m_partnerItems[kSlots] = {};
    uint8_t m_onePiece[2] = {};
    uint8_t m_waiting = 0;
    uint8_t m_previewDirty = 0;
    // One texture reference each, given back when replaced and when the booth goes.
    STexRect m_backgrounds[kBackgrounds];
    STexRect m_previewBackground;
    // The preview's 408 x 280 render target and its level-0 surface.
    SCohabitPhoto m_preview;

    Ctl2D::CCtlBase* m_window = nullptr;
    Ctl2D::CCtlBase* m_previewWindow = nullptr;
    Ctl2D::CCtlBase* m_photoLabel = nullptr;
    Ctl2D::CCtlBase* m_photoBackgroundLabel = nullptr;
    Ctl2D::CCtlLabel* m_poseLabel = nullptr;
    Ctl2D::CCtlBase* m_backgroundLabels[2] = {};
    Ctl2D::CCtlBase* m_posNext = nullptr;
    Ctl2D::CCtlBase* m_bgNext = nullptr;
    Ctl2D::CCtlBase* m_moveButtons[6] = {};
    Ctl2D::CCtlAvtShow* m_hostShow = nullptr;
    Ctl2D::CCtlAvtShow* m_guestShow = nullptr;
    Ctl2D::CCtlAvtShow* m_ownShow = nullptr;
    Ctl2D::CCtlAvtShow* m_partnerShow = nullptr;
    uint8_t m_chatAttached = 0;
    std::unique_ptr<IPhotoBoothCostumes> m_costumes;
    // Notice answers reach the booth only while it lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
