// The own avatar in the house and its name plate: the plate's controls made in code, the avatar
// built from the own record (idle and action effect by the record's flags and worn items), the
// plate filled (name, level, title or badges, family, garden icons, arrow) and kept over the head.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/HeadEffortTable.h"
#include "net/Msg.h"
#include "state/myhouse/MyHouseTables.h"
#include "state/myhouse/StateMyHouse.h"
#include "state/room/OverlayControls.h"
#include "state/room/RoomTitleRule.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace myhouseplate {

constexpr uint32_t kHighLevelName = 0xFFFF7600u;
constexpr uint16_t kLevelUnknown = 0xFFFF;
constexpr int kLevelPictureLast = 195;
constexpr float kAvatarScale = 1.1f;
const CRoomAvatar::Vector3 kStartPlace{125.0f, 1.0f, -168.0f};
// The item lines' row over the plate.
constexpr int kItemLineY = -95;
// The garden icons show these frames of the plant tips.
constexpr int kGardenTipFrame[CStateMyHouse::kGardenIcons] = {1, 0, 3, 2};

bool HasBadges(const CPlayerInfo& record)
{
    return record.m_hasKindValues != 0;
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

constexpr uint32_t kRedressIdle = 21;

void Link(CSceneNode* node)
{
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (node && root && node->GetParent() != root)
        root->AddChild(node);
}

// Takes a node out of its parent; the parent it had (null for none).
} // namespace myhouseplate

void CStateMyHouse::RedressOwnAvatar()
{
    CPlayerInfo* own = myhouseplate::OwnRecord();
    if (!m_ownAvatar || !m_ownModel || !own)
        return;
    CRoomAvatar& avatar = *m_ownAvatar;
    myhouse::RedressKeepingCompanions(avatar, *m_ownModel, *own);
    for (int flag = 0; flag <= 22; ++flag)
        if (flag != 6)
            avatar.m_byCostume[flag] = own->m_itemFlags[flag];
    avatar.StopEffects();
    if (const int32_t effect = myhouse::ActionEffectKind(*own))
        avatar.ShowActionEffect(effect, 0);
    avatar.ShowAura(own->m_room.aura);
    // Without a matching flag the re-dressed avatar idles in category 21.
    uint32_t category = myhouse::IdleCategory(*own);
    if (category == 0)
        category = myhouseplate::kRedressIdle;
    CMotionLib* motions = CMotionLib::Get();
    if (const CMotion* clip = motions ? motions->GetRandomMotion(category, own->m_gender) : nullptr)
        m_ownModel->PlayMotion(clip, 1, true, 0.0f, 0.0f, -1, -1);
}

void CStateMyHouse::CreatePlate()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    m_plate = BuildHousePlate(ui ? ui->GetSubLayer(0) : nullptr);
    for (int line = 0; line < kItemLines; ++line)
        m_itemLines[line] = BuildHousePlateItemLine(m_plate.panel, myhouseplate::kItemLineY);
}

void CStateMyHouse::ShowTitle(uint8_t title)
{
    ShowHousePlateTitle(m_plate, title);
}

void CStateMyHouse::BuildAvatars()
{
    SPlate& p = m_plate;
    // 1. The picture lists.
    SetCurrentPackage("Datas\\UI.bin");
    m_platePictures.Load();
    // 2. Where the avatar stands; the old one goes.
    const CRoomAvatar::Vector3 place = m_ownAvatar ? m_ownAvatar->m_vPos : myhouseplate::kStartPlace;
    m_ownAvatar.reset();
    m_ownModel = nullptr;
    // 3. The model and the avatar on the house's walk map.
    CPlayerInfo* own = myhouseplate::OwnRecord();
    if (!own) {
        if (p.panel)
            p.panel->SetVisible(false);
        return;
    }
    SetCurrentPackage("Datas\\Avatar.bin");
    CAvatarModel* model = CreatePlayerAvatar(*own, true, true, false);
    if (model) {
        m_ownModel = model;
        m_ownAvatar = std::make_unique<CRoomAvatar>(own, model, m_stage ? &m_stage->GetWalkMask() : nullptr, uint8_t(kScene));
        m_ownAvatar->SetScale(myhouseplate::kAvatarScale, myhouseplate::kAvatarScale, myhouseplate::kAvatarScale);
        for (int flag = 0; flag <= 22; ++flag)
            if (flag != 6)
                m_ownAvatar->m_byCostume[flag] = own->m_itemFlags[flag];
        myhouseplate::Link(model);
        myhouseplate::Link(m_ownAvatar->m_pPetModel);
        myhouseplate::Link(m_ownAvatar->m_pBabyModel);
        m_ownAvatar->SetPosition(place);
        // 4. The idle of the record's flags, unless the model already plays one.
        CAnimController* animation = model->GetAnimController();
        if (!animation || !(animation->GetFlags() & 1)) {
            CMotionLib* motions = CMotionLib::Get();
            const CMotion* clip = motions ? motions->GetRandomMotion(myhouse::IdleCategory(*own), own->m_gender) : nullptr;
            if (clip)
                model->PlayMotion(clip, 1, true, 0.0f, 0.0f, -1, -1);
        }
        // 5.
        m_ownAvatar->ShowActionEffect(myhouse::ActionEffectKind(*own), 0);
        m_ownAvatar->ShowAura(own->m_room.aura);
    }
    SetCurrentPackage("Datas\\UI.bin");
    // 6. The plate, every movable control from where it was made.
    PlaceHousePlate(p, *own);
    if (!myhouseplate::HasBadges(*own))
        PlaceHousePlateTitle(p, *own);
    // 7.
    ShowOwnItemAvatar(*own);
    if (myhouseplate::HasBadges(*own))
        ShowBadges(*own);
    ShowOwnLevel(*own);
    // 8.
    if (own->m_level > myhouseplate::kLevelPictureLast && own->m_level != myhouseplate::kLevelUnknown && p.name)
        p.name->SetTextColor(myhouseplate::kHighLevelName);
    for (CCtlLabel* label : {p.name, p.level})
        if (label)
            label->SetShadowMode(3);
    // 9. The family's emblem and name, or the badges lower.
    FillHousePlateFamily(p, *own, m_platePictures);
    // 10. The garden icons of the record's garden flags.
    for (int j = 0; j < kGardenIcons; ++j) {
        const size_t frame = size_t(myhouseplate::kGardenTipFrame[j]);
        if (own->m_room.plantMarks[j] && frame < m_platePictures.plantTips.size())
            ShowHousePlateFrames(p.gardenIcons[j], {m_platePictures.plantTips[frame]});
    }
    // 11.
    if (p.arrow)
        p.arrow->SetVisible(true);
}

void CStateMyHouse::ShowBadges(const CPlayerInfo& record)
{
    const int shown = ShowHousePlateBadges(m_plate, record);
    if (shown >= 0)
        m_shownBadges = shown;
}

void CStateMyHouse::ShowOwnLevel(const CPlayerInfo& record)
{
    ShowHousePlateLevel(m_plate, record, m_platePictures, false);
}

void CStateMyHouse::ShowOwnItemAvatar(const CPlayerInfo& record)
{
    // Every entry is read (a special item past the seventh still shows).
    ShowHousePlateItems(m_plate, m_itemLines[0], record, INT32_MAX, record.m_gender, true);
}

void CStateMyHouse::OnTitleChangedAck(CMsg& msg)
{
    uint8_t result = 1, title = 0;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return;
    msg.Read(title);
    CPlayerInfo* own = myhouseplate::OwnRecord();
    if (msg.HasError() || !own)
        return;
    own->m_room.title = title;
    if (myhouseplate::HasBadges(*own))
        return;
    ShowTitle(title);
    ShowOwnItemAvatar(*own);
}

void CStateMyHouse::PlacePlate()
{
    if (!m_plate.panel || !m_ownAvatar)
        return;
    int32_t x = 0, y = 0;
    if (!m_ownAvatar->GetHeadScreenPosition(&x, &y))
        return;
    // The panel's rectangle was made around its anchor, which follows the head.
    m_plate.panel->m_x = float(x + kPlateLeft);
    m_plate.panel->m_y = float(y + kPlateTop);
}
