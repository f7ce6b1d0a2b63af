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
constexpr int kLevelPictureFirst = 191, kLevelPictureLast = 195;
constexpr int kBadgeStep = 25;
constexpr float kAvatarScale = 1.1f;
const CRoomAvatar::Vector3 kStartPlace{125.0f, 1.0f, -168.0f};
// The item lines' row over the plate.
constexpr int kItemLineY = -95;
// The garden icons show these frames of the plant tips.
constexpr int kGardenTipFrame[CStateMyHouse::kGardenIcons] = {1, 0, 3, 2};

void PlaceAt(CCtlBase* c, int x, int y)
{
    if (c) {
        c->m_x = float(x);
        c->m_y = float(y);
    }
}

void ShowFrames(CCtlStatic* c, const std::vector<STexRect>& frames)
{
    if (!c)
        return;
    if (!c->GetAnimation() && !frames.empty())
        c->SetPicture(frames.front());
    if (CEftAnimation* animation = c->GetAnimation())
        animation->SetFrames(frames);
}

int NameLength(const char* text, size_t size)
{
    return int(strnlen(text, size));
}

bool HasEmblem(const CPlayerInfo& record)
{
    return record.m_familyByte != 0 && record.m_familyEmblem != -1;
}

bool HasBadges(const CPlayerInfo& record)
{
    return record.m_hasKindValues != 0;
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

std::vector<STexRect> Frames(const char* name)
{
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(name, &frames);
    return frames;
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
CSceneNode* Unlink(CSceneNode* node)
{
    CSceneNode* parent = node ? node->GetParent() : nullptr;
    if (parent)
        parent->RemoveChild(node);
    return parent;
}

} // namespace myhouseplate

void CStateMyHouse::RedressOwnAvatar()
{
    CPlayerInfo* own = myhouseplate::OwnRecord();
    if (!m_ownAvatar || !m_ownModel || !own)
        return;
    CRoomAvatar& avatar = *m_ownAvatar;
    CSceneNode* companions[] = {avatar.GetPetModel(), avatar.GetBabyModel(), avatar.GetSpiritModel(), avatar.GetCustomerModel()};
    CSceneNode* parents[4] = {};
    for (int i = 0; i < 4; ++i)
        parents[i] = myhouseplate::Unlink(companions[i]);
    m_ownModel->ClearParts();
    SetCurrentPackage("Datas\\Avatar.bin");
    RedressPlayerAvatar(*own, m_ownModel, true, true, false);
    ResetCurrentPackage();
    // The companions come back where they were, so that a re-dress keeps the pet and the
    // baby on screen.
    for (int i = 0; i < 4; ++i)
        if (parents[i])
            parents[i]->AddChild(companions[i]);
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
    SPlate& p = m_plate;
    if (!p.title)
        return;
    ApplyRoomTitle(p.title, RoomTitleOf(title));
    p.title->SetShadowMode(1);
}

void CStateMyHouse::BuildAvatars()
{
    using myhouseplate::PlaceAt;
    SPlate& p = m_plate;
    // 1. The picture lists.
    SetCurrentPackage("Datas\\UI.bin");
    m_emblems = myhouseplate::Frames("Emblem\\Emblem_Small.an");
    char name[40];
    for (int n = 0; n < kLevelPictureLists; ++n) {
        std::snprintf(name, sizeof name, "Room\\level_pic%d.an", 191 + n);
        m_levelPictures[n] = myhouseplate::Frames(name);
    }
    m_plantTips = myhouseplate::Frames("PlantTip\\planttip.an");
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
    if (p.panel)
        p.panel->SetVisible(true);
    const int nameLength = myhouseplate::NameLength(own->m_name, sizeof own->m_name);
    if (p.name) {
        p.name->SetText(std::string(own->m_name, size_t(nameLength)).c_str());
        PlaceAt(p.name, SPlatePlaces::kNameX, SPlatePlaces::kNameY - 20);
    }
    PlaceAt(p.level, SPlatePlaces::kNameX + 4 * nameLength, SPlatePlaces::kNameY - 20);
    PlaceAt(p.vip, SPlatePlaces::kNameX + 4 * nameLength + 110, SPlatePlaces::kNameY - 20);
    PlaceAt(p.arrow, SPlatePlaces::kArrowX, SPlatePlaces::kArrowY);
    PlaceAt(p.familyEmblem, SPlatePlaces::kEmblemX, SPlatePlaces::kEmblemY);
    PlaceAt(p.familyName, SPlatePlaces::kFamilyNameX, SPlatePlaces::kFamilyNameY);
    PlaceAt(p.specialItem, SPlatePlaces::kSpecialX, SPlatePlaces::kSpecialY);
    for (int k = 0; k < kBadges; ++k)
        PlaceAt(p.badges[k], SPlatePlaces::kBadgeX + myhouseplate::kBadgeStep * k, SPlatePlaces::kBadgeY);
    if (!myhouseplate::HasBadges(*own) && p.title) {
        ShowTitle(own->m_room.title);
        const int length = int(RoomTitleOf(own->m_room.title).text.size());
        PlaceAt(p.title, -2 * (length + 20), myhouseplate::HasEmblem(*own) ? SPlatePlaces::kTitleY : -44);
    }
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
    if (myhouseplate::HasEmblem(*own)) {
        if (p.arrow)
            p.arrow->m_y -= 45.0f;
        const size_t frame = size_t(uint16_t(own->m_familyEmblem));
        if (frame < m_emblems.size())
            myhouseplate::ShowFrames(p.familyEmblem, {m_emblems[frame]});
        else if (!m_emblems.empty())
            myhouseplate::ShowFrames(p.familyEmblem, {m_emblems.back()});
        const int familyLength = myhouseplate::NameLength(own->m_familyName, sizeof own->m_familyName);
        if (p.familyName) {
            p.familyName->SetText(std::string(own->m_familyName, size_t(familyLength)).c_str());
            p.familyName->m_y -= 20.0f;
        }
        if (p.familyEmblem && p.familyName) {
            p.familyEmblem->m_x = p.familyName->m_x - float(4 * familyLength + 20);
            p.familyEmblem->m_y = p.familyName->m_y - 3.0f;
        }
        if (p.specialItem && p.familyEmblem)
            p.specialItem->m_x = p.familyEmblem->m_x - 45.0f;
    } else {
        for (CCtlLabel* badge : p.badges)
            if (badge)
                badge->m_y = -45.0f;
        if (!m_emblems.empty())
            myhouseplate::ShowFrames(p.familyEmblem, {m_emblems.back()});
        if (p.specialItem) {
            p.specialItem->m_x = -15.0f;
            p.specialItem->m_y -= 20.0f;
        }
    }
    // 10. The garden icons of the record's garden flags.
    for (int j = 0; j < kGardenIcons; ++j) {
        const size_t frame = size_t(myhouseplate::kGardenTipFrame[j]);
        if (own->m_room.plantMarks[j] && frame < m_plantTips.size())
            myhouseplate::ShowFrames(p.gardenIcons[j], {m_plantTips[frame]});
    }
    // 11.
    if (p.arrow)
        p.arrow->SetVisible(true);
}

void CStateMyHouse::ShowBadges(const CPlayerInfo& record)
{
    SPlate& p = m_plate;
    // 1. Items over the head take the badges' place.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    int32_t items = 0;
    if (players && players->GetItemListSize(record.m_name, items) && items > 0)
        return;
    // 2. and 3.
    CPicFolderScope folder("PlayerInformationDlg\\");
    for (CCtlLabel* badge : p.badges)
        if (badge)
            badge->SetAnimationName("empty.an");
    if (HeadEffortTable().IsEmpty())
        LoadHeadEffortTable();
    int n = 0;
    for (int kind = 1; kind <= kBadges; ++kind) {
        const int32_t id = record.m_kindValues[kind - 1];
        if (id == -1)
            continue;
        n = kind;
        const SHeadEffortEntry* entry = HeadEffortTable().Find(id);
        const CDressEntry* dress = entry ? GetDressTable().Find(entry->pictureItem) : nullptr;
        if (p.badges[kind - 1])
            p.badges[kind - 1]->SetAnimationName(dress ? dress->m_strMeshFile.c_str() : "");
    }
    m_shownBadges = n;
    // 4. The first n places centred on the plate, 25 apart, at the first picture's height.
    const float rowY = p.badges[0] ? p.badges[0]->m_y : float(SPlatePlaces::kBadgeY);
    for (int i = 0; i < n; ++i) {
        const int x = n % 2 == 0 ? -myhouseplate::kBadgeStep * (n / 2) + myhouseplate::kBadgeStep * i
                                 : -12 - myhouseplate::kBadgeStep * ((n - 1) / 2) + myhouseplate::kBadgeStep * i;
        if (p.badges[i]) {
            p.badges[i]->m_x = float(x);
            p.badges[i]->m_y = rowY;
        }
    }
    // 5.
    if (n > 0) {
        if (p.title)
            p.title->SetText("");
    } else {
        ShowTitle(record.m_room.title);
    }
}

void CStateMyHouse::ShowOwnLevel(const CPlayerInfo& record)
{
    SPlate& p = m_plate;
    CPicFolderScope folder("Room\\");
    if (p.levelEmblem)
        p.levelEmblem->SetAnimationName("empty.an");
    if (p.level)
        p.level->SetText("");
    if (record.m_level == myhouseplate::kLevelUnknown) {
        if (p.level)
            p.level->SetText("LV: ???");
        return;
    }
    if (p.levelEmblem && p.name) {
        p.levelEmblem->m_x = p.name->m_x + float(4 * myhouseplate::NameLength(record.m_name, sizeof record.m_name) + 50);
        p.levelEmblem->m_y = p.name->m_y + 20.0f;
    }
    const int level = record.m_level;
    if (level >= myhouseplate::kLevelPictureFirst && level <= myhouseplate::kLevelPictureLast) {
        myhouseplate::ShowFrames(p.levelEmblem, m_levelPictures[level - myhouseplate::kLevelPictureFirst]);
        return;
    }
    char text[32];
    if (level < myhouseplate::kLevelPictureFirst)
        std::snprintf(text, sizeof text, "LV: %d", level);
    else
        std::snprintf(text, sizeof text, "LV: S%d", level - myhouseplate::kLevelPictureLast);
    if (p.level)
        p.level->SetText(text);
}

void CStateMyHouse::ShowOwnItemAvatar(const CPlayerInfo& record)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    int32_t equipped = 0, total = 0;
    if (!players || !players->GetItemListSizes(record.m_name, equipped, total))
        return;
    std::array<CCtlAvtShow*, kItemLineViews>& views = m_itemLines[0];
    for (CCtlAvtShow* view : views)
        if (view) {
            view->ClearModels();
            view->SetVisible(false);
        }
    const int32_t n = equipped < total ? equipped : total;
    if (m_plate.title)
        m_plate.title->SetVisible(n == 0);
    int32_t special = 0;
    bool hasSpecial = false;
    size_t next = 0;
    for (int32_t k = 0; k < n; ++k) {
        int32_t id = 0, value = 0;
        if (!players->GetItemListEntry(record.m_name, 0, k, id, value))
            break;
        if (CPlayerInfoMgr::IsSpecialItem(id)) {
            special = id;
            hasSpecial = true;
        } else if (next < views.size() && views[next]) {
            views[next]->ShowItem(id, record.m_gender);
            views[next]->SetVisible(true);
            ++next;
        }
    }
    if (hasSpecial && m_plate.specialItem) {
        m_plate.specialItem->ShowItem(special, record.m_gender);
        m_plate.specialItem->SetVisible(true);
    }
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
