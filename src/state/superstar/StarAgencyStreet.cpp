// The agency's street: the 3D scene in front of the company's building, the signing stars who
// stand on it and the customers who walk to the counter, buy from the shelves and walk out
// again. Only the own company's customers are served, labelled and clickable.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/effects/EftTransform.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/superstar/StarAgencyOrder.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyRead.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyMap.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using lobbyui::Find;
using lobbyui::Format;
using lobbyui::Show;
using namespace staragency::read;

// Each row holds the start, the counter and the exit as x, y, z. The middle point is the same in
// all rows. StepCustomers copies two neighbouring points into a customer's from and to, so one row
// gives two legs, and a slot keeps its row because it is chosen by index % kRoutes.
const float CStateSuperStar::kRoutePoints[kRoutes][3][3] = {
    {{150, 0, -375}, {0, 0, 100}, {-150, 0, -375}},  {{-200, 0, -325}, {0, 0, 100}, {200, 0, -325}},
    {{-250, 0, -400}, {0, 0, 100}, {250, 0, -400}},  {{-300, 0, -375}, {0, 0, 100}, {300, 0, -375}},
    {{-150, 0, -325}, {0, 0, 100}, {150, 0, -325}},  {{200, 0, -350}, {0, 0, 100}, {-200, 0, -350}},
    {{250, 0, -325}, {0, 0, 100}, {-250, 0, -325}},  {{300, 0, -375}, {0, 0, 100}, {-300, 0, -375}},
};

namespace {
// The eye stands at z 400 and looks towards negative z. Routes begin around z -325 to -400, so
// customers walk towards the viewer up to the counter at z 100 and away again on the second leg.
constexpr float kEye[3] = {0.0f, 60.0f, 400.0f};
constexpr float kTarget[3] = {0.0f, 100.0f, -560.0f};
constexpr float kStreetPoints[2][2] = {{80.0f, -30.0f}, {-80.0f, -30.0f}};
// Filled in this order: the two inner places at x 80 and -80 first, then the outer two at 140 and
// -140, so a few stars stand near the middle.
constexpr float kStarPlaces[CStateSuperStar::kStreetStars][3] = {{80, 0, 20}, {-80, 0, 20}, {140, 0, 20}, {-140, 0, 20}};
// Above this z, close to the counter and the camera, the label is hidden. OnCustomerClicked
// refuses a customer whose label is hidden, so the value also decides where a click counts.
constexpr float kHideAboveZ = 60.0f;
constexpr int kLabelLayer = 0;
constexpr int kLabelWidth = 128;
constexpr int kLabelHeight = 25;
const char* const kSatisfactionPicture = "StateSuperStar\\gif_jiamanyizhi_2.an";
const char* const kLevelPictures[3] = {"StateSuperStar\\CustomerLv1.an", "StateSuperStar\\CustomerLv2.an",
                                       "StateSuperStar\\CustomerLv3.an"};
const char* const kHappyPicture = "StateSuperStar\\lab_happy.an";
const char* const kUnhappyPicture = "StateSuperStar\\lab_unhappy.an";
const char* const kSignPicture = "StateSuperStar\\lab_sign.an";
const char* const kWalkMotion = "04000001_walk.mot";

// Sale price rows: the first whose bound is at least the attribute.
struct SPriceRow {
    int32_t bound;
    float factor;
    int32_t extra;
};
// The bounds must stay in ascending order, since the search stops at the first match. The
// INT32_MAX row matches whatever the others let through, so ComputeSalePrice may use the result
// without testing for the end.
constexpr SPriceRow kPriceRows[] = {{10, 1.5f, 0}, {30, 1.4f, 0}, {38, 1.35f, 1}, {79, 1.35f, 0},
                                    {200, 1.3f, 0}, {299, 1.25f, 10}, {INT32_MAX, 1.2f, 25}};

// True when the company on show bears the own company's name. The length is bounded by the field's
// size, so a name that fills the array without a terminator is still read correctly. With no
// company the answer is false, and labels, sales and clicks are off.
bool IsOwnShown()
{
    const CompanyRecord* company = Company();
    return company && OwnName() == std::string(company->name, strnlen(company->name, sizeof company->name));
}

// Legs are timed on the local clock.
uint32_t Now()
{
    // Without a clock the time is 0 for both the leg's start and its progress, so customers stand
    // where they are rather than jump.
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

void SetPicture(Ctl2D::CCtlStatic* label, std::string& kept, const char* picture)
{
    // The name is kept even when there is no label, so the slot's record of its picture doesn't
    // depend on the controls having been made. The package stays selected after the call; a caller
    // that needs another one has to set it.
    kept = picture;
    SetCurrentPackage(CStateSuperStar::kPackage);
    // The picture names carry their folder: they are looked up from the pictures' root.
    const Ctl2D::CPicFolderScope root("");
    if (label)
        label->SetAnimationName(picture);
}

CSceneNode* SceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}
} // namespace

int32_t CStateSuperStar::SceneForLevel(int32_t level)
{
    // Each ten levels have their own scene: 0 to 9 give 55, 27 gives 55 + 2 = 57, 39 gives 58.
    // From 40 on it is 59, because level 50 would otherwise give 60. A level out of range gives
    // -1, which BuildScene takes as no stage.
    if (level < 0 || level > 50)
        return -1;
    return level >= 40 ? 59 : 55 + level / 10;
}

int CStateSuperStar::GetStreetStarCount() const
{
    return int(std::count_if(std::begin(m_streetStars), std::end(m_streetStars), [](const CRoomAvatar* a) { return a; }));
}

// Only the avatars go. The label controls stay in their slots, so a rebuilt scene can use them
// again. Clearing hasModel makes HandleCustomerInput ignore the pointer over a slot whose
// rectangle is still set.
void CStateSuperStar::DeleteCustomers()
{
    for (AgencyCustomer& c : m_customers) {
        delete c.avatar;
        c.avatar = nullptr;
        c.hasModel = 0;
    }
}

// Each avatar was built on a pointer to its record, so the avatar goes first. Both pointers are
// set to null, which lets BuildScene, BuildStreetStars and ReleaseStreet call this one after
// another.
void CStateSuperStar::DeleteStreetStars()
{
    for (int i = 0; i < kStreetStars; ++i) {
        delete m_streetStars[i];
        m_streetStars[i] = nullptr;
        delete m_streetRecords[i];
        m_streetRecords[i] = nullptr;
    }
}

void CStateSuperStar::ReleaseStreet()
{
    // The avatars go before the stage, the camera and the records they were built on.
    DeleteCustomers();
    DeleteStreetStars();
    // The labels go with their windows out of the sub-layer, which outlives the screen.
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (AgencyCustomer& c : m_customers) {
        if (c.labelWindow && ui)
            ui->DeleteSubLayerChild(kLabelLayer, c.labelWindow);
        c.labelWindow = nullptr;
        // These are only forgotten, not deleted: the labels are children of the window and the
        // effects belong to the satisfaction label.
        c.levelLabel = c.satisfactionLabel = nullptr;
        c.riseEffect = c.driftEffect = nullptr;
        c.fadeEffect = nullptr;
    }
    delete m_stage;
    m_stage = nullptr;
    delete m_light;
    m_light = nullptr;
    // The manager must drop the camera before it is deleted, or it would keep a dangling pointer.
    // Another screen's active camera is left alone.
    if (CCameraMgr* cameras = CCameraMgr::Get(); cameras && m_camera && cameras->GetActiveCamera() == m_camera)
        cameras->ClearActiveCamera();
    delete m_camera;
    m_camera = nullptr;
    // All customers share this one record, so it can go only after DeleteCustomers has removed the
    // last avatar built on it.
    delete m_customerRecord;
    m_customerRecord = nullptr;
}

void CStateSuperStar::BuildScene()
{
    // Everything this screen linked goes before the scene is cleared (which deletes what it
    // holds), so that nothing here is deleted twice.
    DeleteCustomers();
    DeleteStreetStars();
    delete m_stage;
    m_stage = nullptr;
    // The light is kept from one scene to the next. It is unhooked here because ClearScene would
    // delete it along with the root's other children and leave m_light dangling; the end of this
    // method hooks it in again.
    if (CSceneNode* root = SceneRoot(); root && m_light && root->HasChild(m_light))
        root->RemoveChild(m_light);
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    CCameraMgr* cameras = CCameraMgr::Get();
    if (cameras && m_camera && cameras->GetActiveCamera() == m_camera)
        cameras->ClearActiveCamera();
    delete m_camera;
    m_camera = CCamera::CreateLookAt({kEye[0], kEye[1], kEye[2]}, {kTarget[0], kTarget[1], kTarget[2]});
    if (cameras && m_camera)
        cameras->ChangeCamera(m_camera);
    const CompanyRecord* company = Company();
    // With no company, or with a level outside 0 to 50, the number is -1 and no stage is made. The
    // avatars' constructors then get 0, since -1 cast to uint8_t would become 255.
    m_sceneNumber = company ? SceneForLevel(company->level) : -1;
    CSceneNode* root = SceneRoot();
    if (m_sceneNumber >= 0) {
        m_stage = new CStageScene(m_sceneNumber);
        if (root && m_stage->GetSceneRoot())
            root->AddChild(m_stage->GetSceneRoot());
    }
    if (!m_light) {
        m_light = new CLightNode;
        m_light->SetDirection(-1, -1, 1);
        m_light->directionChanged = 1;
        m_light->diffuse = plat::math::ColorValue{1, 1, 1, 1};
    }
    // Added last, it is the root's first child.
    if (root && !root->HasChild(m_light))
        root->AddChild(m_light);
}

// Walks the shown company's stars in order and puts the signing ones on the street until the
// places are full or the list ends. Call it after BuildScene, which deletes the stars, clears the
// root they hang on and sets the scene number they are built with.
void CStateSuperStar::BuildStreetStars()
{
    DeleteStreetStars();
    CSuperStarData* data = CSuperStarData::Get();
    const CompanyRecord* company = Company();
    if (!data || !company)
        return;
    const std::string owner(company->name, strnlen(company->name, sizeof company->name));
    int place = 0;
    // n counts the stars looked at, place only those put on the street. A star in another state,
    // or one whose model can't be built, uses up no place, so the places fill without gaps.
    for (int n = 0; place < kStreetStars; ++n) {
        const SuperStarInfo* star = data->GetStarAt(owner, n);
        if (!star)
            break;
        if (star->state != kStarSigning)
            continue;
        // Held by a unique_ptr so that the early continue for a missing model frees it. The avatar
        // gets only the bare pointer; ownership passes to m_streetRecords once the star is placed.
        auto record = std::make_unique<CPlayerInfo>();
        record->Reset();
        record->m_gender = uint8_t(star->sex);
        // Maps the four dress kinds 0 to 3 to worn-item slots, so kind 3 goes to slot 5. Slots 0
        // and 4 are not part of a star's dress and get fixed items below.
        const int slots[4] = {1, 2, 3, 5};
        for (int k = 0; k < 4; ++k)
            record->m_wornItems[slots[k]] = data->GetDefaultDress(star->sex, k);
        // The defaults are already in place, so a worn item replaces only its own slot and nothing
        // is left bare. The last two digits tell the kind: 203 % 100 = 3 goes to slot 5, while 104
        // gives 4 and is ignored. A negative remainder is ruled out too. Of two worn items of one
        // kind, the later one stays.
        for (const StarItem& item : star->items) {
            const int kind = item.kind % 100;
            if (item.worn == 1 && kind >= 0 && kind <= 3)
                record->m_wornItems[slots[kind]] = item.itemId;
        }
        record->m_wornItems[0] = 900001;
        record->m_wornItems[4] = star->sex == 1 ? 900005 : 900011;
        record->m_bodyShape = star->sex == 1 ? 110 : 90;
        // The package is a global choice, so it is selected just around the load and reset at
        // once, also on the path where no model comes back.
        SetCurrentPackage("Datas\\SuperStarAvatar.bin");
        CAvatarModel* model = CreateStarPlayerAvatar(*record);
        ResetCurrentPackage();
        if (!model)
            continue;
        auto* avatar = new CRoomAvatar(record.get(), model, nullptr, uint8_t(std::max(m_sceneNumber, 0)));
        avatar->SetScale(1.1f, 1.1f, 1.1f);
        SetCurrentPackage("Datas\\SuperStarMotion.bin");
        CResourceMgr* resources = CResourceMgr::Get();
        IResource* clip = resources ? resources->LoadMotion("mingxing01_m_wait.mot") : nullptr;
        ResetCurrentPackage();
        model->PlayOwnedMotion(clip, 1, true);
        // The avatar keeps its place; the model stands there from the start.
        avatar->SetPosition({kStarPlaces[place][0], kStarPlaces[place][1], kStarPlaces[place][2]});
        model->SetPosition(kStarPlaces[place][0], kStarPlaces[place][1], kStarPlaces[place][2]);
        if (CSceneNode* root = SceneRoot())
            root->AddChild(model);
        m_streetRecords[place] = record.release();
        m_streetStars[place] = avatar;
        ++place;
    }
}

// ---- customers ----

void CStateSuperStar::UpdateCustomerCount()
{
    const CompanyRecord* company = Company();
    if (!company)
        return;
    // Below 160 every 20 points add a customer at speed 1: 0 gives 1 and 159 gives 7 + 1 = 8. From
    // 160 to 319 every 40 points add one at speed 2: 160 gives 5 and 319 gives 8. With any other
    // value the count and speed stay as they were.
    const int32_t v = company->customerValue;
    if (v < 0)
        return;
    if (v < 160) {
        m_activeCustomers = v / 20 + 1;
        m_speed = 1.0f;
    } else if (v < 320) {
        m_activeCustomers = v / 40 + 1;
        m_speed = 2.0f;
    }
}

// Fills the slot's kind, value and purchase level from a random held kind. m_kinds may have gaps:
// with a modulus of 5 and only kinds 1 and 3 held, a draw of 0, 2 or 4 is tried again, up to
// kKindDraws times. On false the slot is unchanged, and the caller must not spawn from it.
bool CStateSuperStar::DrawCustomerKind(int index)
{
    // Once the company's stars have arrived, the company's own number of kinds.
    const CompanyRecord* company = Company();
    const int32_t modulus = m_kindsFromCompany && company ? company->customerKinds : int32_t(m_kinds.size());
    AgencyCustomer& c = m_customers[index];
    // The draw repeats while the number is not a held kind; a modulus of 0, or no held kind
    // below it, would divide by zero or never end.
    for (int draw = 0; modulus > 0 && draw < kKindDraws; ++draw) {
        const int32_t r = int32_t(m_random() % uint32_t(modulus));
        auto it = m_kinds.find(r);
        if (it == m_kinds.end())
            continue;
        c.kind = r;
        c.value = it->second.value;
        c.purchaseLevel = it->second.purchaseLevel;
        return true;
    }
    LogBad("CStateSuperStar::DrawCustomerKind", "no customer kind drawn from " + std::to_string(modulus) + ": no customer");
    return false;
}

// Puts a new customer into a slot: the old avatar is replaced, while the labels are made on the
// first spawn that needs them and then used by each later customer of the slot. If making them
// fails, labelWindow stays null and the next spawn tries again.
void CStateSuperStar::SpawnCustomer(int32_t kind, int index, int32_t level)
{
    if (index < 0 || index >= kCustomerPool)
        return;
    AgencyCustomer& c = m_customers[index];
    c.route = uint8_t(index % kRoutes);
    delete c.avatar;
    c.avatar = nullptr;
    c.hasModel = 0;
    CPlayerInfo* own = OwnPlayer();
    // One record serves every customer and is refreshed from the own player at each spawn. It is
    // assigned to, never replaced, because the avatars of the other slots were built on the same
    // address.
    if (!m_customerRecord) {
        m_customerRecord = new CPlayerInfo;
        m_customerRecord->Reset();
    }
    if (own)
        *m_customerRecord = *own;
    SetCurrentPackage("Datas\\Avatar.bin");
    c.avatar = new CRoomAvatar(m_customerRecord, nullptr, nullptr, uint8_t(std::max(m_sceneNumber, 0)));
    c.avatar->CreateCustomerModel(kind);
    ResetCurrentPackage();
    if (CAvatarModel* model = c.avatar->GetCustomerModel()) {
        SetCurrentPackage("Datas\\CustomerMotion.bin");
        CResourceMgr* resources = CResourceMgr::Get();
        IResource* clip = resources ? resources->LoadMotion(kWalkMotion) : nullptr;
        ResetCurrentPackage();
        model->PlayOwnedMotion(clip, 1, false);
        if (CSceneNode* root = SceneRoot())
            root->AddChild(model);
        // Set only when a model exists. Without it the slot still walks its route, but it can't be
        // clicked.
        c.hasModel = 1;
    } else {
        LogBad("CStateSuperStar::SpawnCustomer", "customer kind " + std::to_string(kind) + " builds no model");
    }
    // Another company's customers walk too, but get no labels, so everything from here on is for
    // the own company alone.
    if (!IsOwnShown())
        return;
    if (!c.labelWindow) {
        CQelUIMgr* ui = CQelUIMgr::Get();
        // Over the street (the sub-layers are drawn after the scene), under the screen's panels.
        Ctl2D::CCtlBase* layer = ui ? ui->GetSubLayer(kLabelLayer) : nullptr;
        const Ctl2D::SRectI window{0, 0, kLabelWidth, kLabelHeight};
        const Ctl2D::SRectI satisfaction{int(kSatisfactionX), 0, kLabelWidth - int(kSatisfactionX), kLabelHeight};
        auto* panel = new Ctl2D::CCtlStatic;
        auto* levelLabel = new Ctl2D::CCtlStatic;
        auto* satisfactionLabel = new Ctl2D::CCtlStatic;
        SetCurrentPackage(kPackage);
        // Linked only once all three are made: deleting a linked control would take its
        // siblings with it.
        if (layer && panel->Create(nullptr, &window, nullptr, -1) && levelLabel->Create(nullptr, &window, nullptr, -1) &&
            satisfactionLabel->Create(nullptr, &satisfaction, nullptr, -1)) {
            panel->AddChild(levelLabel);
            panel->AddChild(satisfactionLabel);
            // A throwaway: this picture is set once and stays, unlike the level label's, whose
            // name the slot keeps in levelPicture.
            std::string shown;
            SetPicture(satisfactionLabel, shown, kSatisfactionPicture);
            satisfactionLabel->SetVisible(false);
            layer->AddChild(panel);
            c.labelWindow = panel;
            c.levelLabel = levelLabel;
            c.satisfactionLabel = satisfactionLabel;
            // The label owns its effects; they stand still until a click starts them.
            Ctl2D::SEftTransformParam rise;
            rise.target = satisfactionLabel;
            rise.interval = kEffectStepMs;
            // The same x at both ends makes the movement purely vertical. The y values are
            // negative because up is towards smaller y.
            rise.startX = rise.endX = kSatisfactionX;
            rise.startY = 0.0f;
            rise.endY = -kRisePixels;
            rise.duration = kRiseMs;
            c.riseEffect = new Ctl2D::CEftTransform(rise);
            // Copied from the rise, so target, step and x agree. It starts at the height where the
            // rise ends; changing one without the other would make the label jump between the two
            // effects.
            Ctl2D::SEftTransformParam drift = rise;
            drift.startY = -kRisePixels;
            drift.endY = -kRisePixels - kDriftPixels;
            drift.duration = kDriftMs;
            c.driftEffect = new Ctl2D::CEftTransform(drift);
            Ctl2D::SEftAlphaBlendParam fade;
            fade.target = satisfactionLabel;
            fade.interval = kEffectStepMs;
            fade.startAlpha = 1.0f;
            fade.endAlpha = 0.0f;
            fade.duration = kFadeLabelMs;
            c.fadeEffect = new Ctl2D::CEftAlphaBlend(fade);
        } else {
            delete satisfactionLabel;
            delete levelLabel;
            delete panel;
            LogBad("CStateSuperStar::SpawnCustomer", "customer " + std::to_string(index) + "'s labels cannot be made");
        }
    }
    // Levels up to 2 show the first picture, 3 the second, 4 and above the third. These are the
    // same cuts ServeCustomer uses for one, two or three products.
    const int pictureIndex = level >= 4 ? 2 : level == 3 ? 1 : 0;
    SetPicture(c.levelLabel, c.levelPicture, kLevelPictures[pictureIndex]);
    // A click hides this label, so the slot's next customer has to show it again.
    if (c.levelLabel)
        c.levelLabel->SetVisible(true);
}

// Tests each mouse event of the frame against each customer's rectangle, which dates from the last
// PlaceCustomerLabels. An event isn't used up by a hit: where two customers overlap, both get the
// click.
void CStateSuperStar::HandleCustomerInput()
{
    CKeyMap* keys = CKeyMap::Get();
    if (!keys)
        return;
    for (int i = 0; i < m_activeCustomers && i < kCustomerPool; ++i) {
        AgencyCustomer& c = m_customers[i];
        for (const SInputEvent& e : keys->GetEvents()) {
            if (e.nType < INPUT_LBUTTON_DOWN || e.nType > INPUT_MOUSE_MOVE)
                continue;
            // The position is packed into one number, x in the low 16 bits and y above them:
            // 0x00C80064 is x 100, y 200.
            const int32_t x = int32_t(e.nData & 0xFFFF), y = int32_t(e.nData >> 16);
            // Right and bottom are exclusive, so the all-zero rectangle of a customer without a
            // head position contains no point.
            const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
            if (!inside || !c.hasModel) {
                c.over = c.pressed = c.pressedRight = 0;
                continue;
            }
            c.over = 1;
            switch (e.nType) {
            case INPUT_LBUTTON_DOWN:
                c.pressed = 1;
                OnCustomerClicked(i);
                break;
            case INPUT_RBUTTON_DOWN: c.pressedRight = 1; break;
            case INPUT_LBUTTON_UP: c.pressed = 0; break;
            case INPUT_RBUTTON_UP: c.pressedRight = 0; break;
            default: break;
            }
        }
    }
}

// Moves each customer through its stages: first leg, counter, second leg, exit, and then a new
// customer in the same slot. The tests look at the positions left by the previous call;
// WalkCustomers moves everybody afterwards, and the labels are placed last so that they follow the
// new positions.
void CStateSuperStar::StepCustomers()
{
    const bool own = IsOwnShown();
    const uint32_t now = Now();
    for (int i = 0; i < m_activeCustomers && i < kCustomerPool; ++i) {
        AgencyCustomer& c = m_customers[i];
        const float(&route)[3][3] = kRoutePoints[i % kRoutes];
        // 1.
        if (own && c.labelWindow) {
            // Two thresholds keep the label from flickering at the border. At speed 1 it goes
            // above z 60 and returns at 58 or below, at speed 2 at 56 or below; in between it
            // stays as it was.
            if (c.pos[2] > kHideAboveZ)
                c.labelHidden = 1;
            else if (c.pos[2] <= kHideAboveZ - 2.0f * m_speed)
                c.labelHidden = 0;
            c.labelWindow->SetVisible(!c.labelHidden);
        }
        // 2.
        if (!c.leg1Started) {
            // Only a slot's first customer starts here. Later ones have their first leg started at
            // the exit, in the step that creates them.
            c.leg1Started = 1;
            c.legStart = now;
            std::copy(route[0], route[0] + 3, c.from);
            std::copy(route[1], route[1] + 3, c.to);
        } else if (c.leg2Pending) {
            c.leg2Pending = 0;
            c.legStart = now;
            std::copy(route[1], route[1] + 3, c.from);
            std::copy(route[2], route[2] + 3, c.to);
        }
        // 3.
        if (!c.atCounter && std::fabs(c.pos[0] - route[1][0]) <= m_speed && std::fabs(c.pos[2] - route[1][2]) <= m_speed) {
            // The tolerance must match WalkCustomers, which stops moving an axis once it is within
            // m_speed of its end. With a narrower test a customer could halt just short and never
            // arrive. The flag makes the arrival, and with it the sale, happen once per customer.
            c.atCounter = 1;
            // The second leg begins on the next call, so this frame's walk still uses the first
            // leg's points.
            c.leg2Pending = 1;
            if (own) {
                const bool bought = ServeCustomer(i);
                c.happy = bought ? 1 : 0;
                SetPicture(c.levelLabel, c.levelPicture, bought ? kHappyPicture : kUnhappyPicture);
            }
        }
        // 4.
        for (const auto& point : kStreetPoints) {
            if (c.atCounter && !c.pastStreet && std::fabs(c.pos[0] - point[0]) <= m_speed &&
                std::fabs(c.pos[2] - point[1]) <= m_speed) {
                c.pastStreet = 1;
                if (own && c.happy && SigningStars() > 0)
                    SetPicture(c.levelLabel, c.levelPicture, kSignPicture);
            }
        }
        // 5.
        if (c.atCounter && !c.leg2Pending && std::fabs(c.pos[0] - route[2][0]) <= m_speed &&
            std::fabs(c.pos[2] - route[2][2]) <= m_speed) {
            // A fresh value clears all flags, purchases and the satisfied mark in one go. Only the
            // label controls and effects are carried over, so a new control pointer in
            // AgencyCustomer must be added here or it is lost at each change of customer.
            AgencyCustomer fresh;
            fresh.labelWindow = c.labelWindow;
            fresh.levelLabel = c.levelLabel;
            fresh.satisfactionLabel = c.satisfactionLabel;
            fresh.riseEffect = c.riseEffect;
            fresh.driftEffect = c.driftEffect;
            fresh.fadeEffect = c.fadeEffect;
            // Must come before the assignment, which overwrites the only pointer to the avatar.
            delete c.avatar;
            c = fresh;
            ResetSatisfactionLabel(c);
            // If no kind is drawn, the slot walks the route without a model and
            // PlaceCustomerLabels hides its label. The draw is tried again when it reaches the
            // exit.
            if (DrawCustomerKind(i))
                SpawnCustomer(c.kind, i, c.purchaseLevel);
            std::copy(route[0], route[0] + 3, c.pos);
            // The new customer's first leg starts here: walked this frame on the old leg's
            // points, it would jump back towards the exit for a frame.
            c.leg1Started = 1;
            c.legStart = now;
            std::copy(route[0], route[0] + 3, c.from);
            std::copy(route[1], route[1] + 3, c.to);
            if (own && c.labelWindow)
                c.labelWindow->SetVisible(true);
        }
        StepSatisfactionLabel(c);
        // 6.
        if (c.avatar)
            if (CAvatarModel* model = c.avatar->GetCustomerModel())
                model->SetRotation(0.0f, c.facing * 3.14159265f / 180.0f, 0.0f);
    }
    WalkCustomers();
    PlaceCustomerLabels();
}

// Counts all signing stars of the shown company, not just those that found a place on the street.
// The list ends at the first index without a star.
int CStateSuperStar::SigningStars() const
{
    CSuperStarData* data = CSuperStarData::Get();
    const CompanyRecord* company = Company();
    if (!data || !company)
        return 0;
    const std::string owner(company->name, strnlen(company->name, sizeof company->name));
    int n = 0;
    for (int i = 0; const SuperStarInfo* star = data->GetStarAt(owner, i); ++i)
        n += star->state == kStarSigning ? 1 : 0;
    return n;
}

void CStateSuperStar::WalkCustomers()
{
    const uint32_t now = Now();
    for (int i = 0; i < m_activeCustomers && i < kCustomerPool; ++i) {
        AgencyCustomer& c = m_customers[i];
        // The position is worked out from the leg's start, not added up frame by frame, so the
        // pace doesn't depend on the frame rate. At speed 1 a customer covers one unit in 250
        // clock units, so z -375 to 100 takes about 118,500. The unsigned difference stays right
        // when the clock wraps.
        const float d = m_speed * float(now - c.legStart) * 0.004f;
        if (c.pos[0] < c.to[0] - m_speed) {
            c.pos[0] = c.from[0] + d;
            c.facing = -90.0f;
        } else if (c.pos[0] > c.to[0] + m_speed) {
            c.pos[0] = c.from[0] - d;
            c.facing = 90.0f;
        }
        // Both axes advance by the same distance, so the path is diagonal until x is reached and
        // then straight. On every route z has further to go, and being tested second it decides
        // the facing: 135 on the way in, 0 on the way out.
        if (c.pos[2] > c.to[2] + m_speed) {
            c.pos[2] = c.from[2] - d;
            c.facing = 0.0f;
        } else if (c.pos[2] < c.to[2] - m_speed) {
            c.pos[2] = c.from[2] + d;
            c.facing = 135.0f;
        }
        if (c.avatar)
            if (CAvatarModel* model = c.avatar->GetCustomerModel())
                model->SetPosition(c.pos[0], c.pos[1], c.pos[2]);
    }
}

void CStateSuperStar::PlaceCustomerLabels()
{
    if (!IsOwnShown())
        return;
    for (int i = 0; i < m_activeCustomers && i < kCustomerPool; ++i) {
        AgencyCustomer& c = m_customers[i];
        CRoomAvatar::SRect rect;
        int32_t x = 0, y = 0;
        if (!c.avatar || !c.avatar->GetCustomerHeadScreenPosition(&x, &y, &rect)) {
            // A model without a head bone gets no label and cannot be clicked.
            if (c.labelWindow)
                c.labelWindow->SetVisible(false);
            // An empty rectangle keeps old coordinates from catching clicks.
            c.left = c.top = c.right = c.bottom = 0;
            continue;
        }
        c.anchorX = x;
        c.anchorY = y;
        // The street's camera looks down the z axis from its far side: the point left of the
        // head may project right of it. The input rectangle holds whichever is smaller first.
        c.left = std::min(rect.left, rect.right);
        c.right = std::max(rect.left, rect.right);
        c.top = std::min(rect.top, rect.bottom);
        c.bottom = std::max(rect.top, rect.bottom);
        if (c.labelWindow) {
            // Offsets from the head to the window's top left corner: a head at 400, 300 puts it at
            // 340, 280. Visibility isn't switched on here; StepCustomers does that on its next
            // call.
            c.labelWindow->m_x = float(x - 60);
            c.labelWindow->m_y = float(y - 20);
        }
        // The satisfaction label stands 15 to the right of the level label.
    }
}

int32_t CStateSuperStar::ComputeSalePrice(float attribute)
{
    // The fraction is cut off before the row is chosen, and the extra is added after rounding. For
    // 35.9: 35 falls in the row up to 38, 35 * 1.35 = 47.25 rounds to 47, plus 1 gives 48. For
    // 250: 312.5 rounds to 313, plus 10 gives 323.
    const int32_t v = int32_t(attribute);
    const SPriceRow* row = std::find_if(std::begin(kPriceRows), std::end(kPriceRows), [v](const SPriceRow& r) { return r.bound >= v; });
    return int32_t(float(v) * row->factor + 0.5f) + row->extra;
}

// Sells to the customer at the counter and returns whether anything was bought, which becomes the
// happy flag. Stock and coins are changed in the local records right away. An unknown kind or a
// missing company sells nothing.
bool CStateSuperStar::ServeCustomer(int index)
{
    if (index < 0 || index >= kCustomerPool)
        return false;
    AgencyCustomer& c = m_customers[index];
    auto kind = m_kinds.find(c.kind);
    CompanyRecord* company = Company();
    if (kind == m_kinds.end() || !company)
        return false;
    const int32_t level = c.purchaseLevel;
    // Products are numbered from 1 in shelfStock and attributes but from 0 in bought, hence the p
    // - 1 below.
    const int products = level <= 2 ? 1 : level == 3 ? 2 : 3;
    int32_t total = 0;
    bool sold = false;
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        Ctl2D::CCtlBase* name = lobbyui::FindF("StarName_%d", shelf);
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(name);
        // The shelf's star is found by the text of its name label, so the labels must be filled
        // before customers are served. A shelf whose text matches no own star is passed over.
        SuperStarInfo* star = label ? OwnStar(label->GetText()) : nullptr;
        if (!star)
            continue;
        for (int p = 1; p <= products; ++p) {
            // Each product is bought at most once per customer, and each shelf sells at most one.
            // If the first shelf is out of product 1 and sells 2, a level 3 customer can still get
            // product 1 from a later shelf.
            if (c.bought[p - 1] || star->shelfStock[p] <= 0)
                continue;
            --star->shelfStock[p];
            const int32_t price = ComputeSalePrice(star->attributes[p]);
            total = lobbyui::WrapAdd(total, price);
            company->starCoins = lobbyui::WrapAdd(company->starCoins, price);
            c.bought[p - 1] = 1;
            sold = true;
            if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(lobbyui::FindF("Progress_%d", shelf))) {
                bar->SetPos(std::max(star->shelfStock[p], int32_t(0)));
                bar->SetText(Format("%d/%d", star->shelfStock[p], bar->GetMaximum()));
            }
            break; // one product a shelf
        }
        if (level <= 2 && sold)
            break;
    }
    if (!sold)
        return false;
    // One tip shows the sum over all shelves, so a customer with three purchases causes one tip
    // and one sound.
    ShowProduceTip(total);
    lobbyui::PlayStateEffect(kSoundSale);
    return true;
}

void CStateSuperStar::ShowProduceTip(int32_t total)
{
    Show("ProduceTipImage", true);
    // Restarted rather than just shown, so a second sale during a running tip plays from the
    // beginning with the new sum.
    for (const char* effect : {"tranwin21", "tranwin22", "AlphaTran2"})
        lobbyui::RestartEffects(Find(effect));
    lobbyui::SetText("ProduceTip2", Format("%d", total));
}

void CStateSuperStar::PlayBonusEffect(int k)
{
    // k picks a row of the effects table, so anything but 0 and 1 has to stop here. 0 shows the
    // control numbered 3 and its effects, 1 the one numbered 4.
    if (k != 0 && k != 1)
        return;
    ShowCtlRangeByName("win", k + 3, k + 3, true);
    const char* effects[2][3] = {{"tranwin31", "tranwin32", "AlphaTran3"}, {"tranwin41", "tranwin42", "AlphaTran4"}};
    for (const char* effect : effects[k])
        lobbyui::RestartEffects(Find(effect));
}

void CStateSuperStar::OnCustomerClicked(int index)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if ((ui && ui->IsDialogOpen()) || !IsOwnShown())
        return;
    if (index < 0 || index >= m_activeCustomers || index >= kCustomerPool)
        return;
    AgencyCustomer& c = m_customers[index];
    // A click counts only on a customer who bought something, hasn't been satisfied yet, has a
    // visible label and is below purchase level 4.
    if (!c.happy || c.satisfied || c.labelHidden || c.purchaseLevel >= 4)
        return;
    CompanyRecord* company = Company();
    if (!company)
        return;
    // Spends one of the company's satisfaction points and sets the flag that keeps the same
    // customer from being satisfied twice.
    auto markSatisfied = [&] {
        c.satisfied = 1;
        ShowSatisfactionLabel(c);
        company->satisfaction -= 1;
        PlayBonusEffect(0);
    };
    if (!c.pastStreet && company->satisfaction == 0) {
        lobbyui::Notice(6, kAskSatisfaction);
        // The answer may come after this state is gone. The callback holds only a weak reference
        // and checks it before touching the object through this.
        std::weak_ptr<bool> alive = m_alive;
        lobbyui::OnNoticeResult([this, alive](int code) {
            if (!alive.expired())
                OnBuyApproveAnswer(code);
        });
        return;
    }
    // 1 before the street point (satisfaction given), 2 after it (the signing stars' bonus).
    CMsg msg(kMsgCustomerClicked);
    // The receiver reads by position, so the kind has to stay in front of the click's type.
    msg.Write(c.kind);
    msg.Write(int32_t(c.pastStreet ? 2 : 1));
    StateNetSend(msg, 1);
    if (c.levelLabel)
        c.levelLabel->SetVisible(false);
    if (!c.pastStreet) {
        markSatisfied();
        lobbyui::PlayStateEffect(kSoundBonus);
        return;
    }
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const int32_t bonus = holder ? holder->GetTechNumber(6, 1) : 0;
    company->starCoins = lobbyui::WrapAdd(company->starCoins, bonus);
    ShowProduceTip(bonus);
    if (company->satisfaction > 0 && !c.satisfied)
        markSatisfied();
}

// The satisfaction label rises 32 pixels and fades out; once risen it drifts on slowly, and once
// faded it hides.
void CStateSuperStar::ShowSatisfactionLabel(AgencyCustomer& c)
{
    if (!c.satisfactionLabel)
        return;
    c.satisfactionLabel->SetVisible(true);
    // Only the rise and the fade are played here. StepSatisfactionLabel starts the drift when the
    // rise has ended; played together, both would set the label's position.
    if (c.driftEffect)
        c.driftEffect->Reset();
    if (c.riseEffect)
        c.riseEffect->Play();
    if (c.fadeEffect)
        c.fadeEffect->Play();
}

// Called each frame to link the effects: the drift follows the rise, and the label hides when fade
// and drift have both ended. Once hidden it fails the visibility test above, so nothing more
// happens until the next click shows it.
void CStateSuperStar::StepSatisfactionLabel(AgencyCustomer& c)
{
    if (!c.satisfied || !c.satisfactionLabel || !c.satisfactionLabel->IsVisible())
        return;
    const auto ended = [](const Ctl2D::CEftBase* e) { return e && e->IsRunning() && e->IsFinished(); };
    if (ended(c.riseEffect) && c.driftEffect && !c.driftEffect->IsRunning())
        c.driftEffect->Play();
    // Faded out, it hides once its drift has ended too.
    if (ended(c.fadeEffect) && ended(c.driftEffect))
        c.satisfactionLabel->SetVisible(false);
}

// Prepares the reused label for the slot's next customer. Without it the label would keep the
// raised position and faded alpha of the previous one, or go on with effects that were cut short
// at the exit.
void CStateSuperStar::ResetSatisfactionLabel(AgencyCustomer& c)
{
    // The drift first: each reset puts the label at its effect's start, the rise's last.
    for (Ctl2D::CEftBase* e : {static_cast<Ctl2D::CEftBase*>(c.driftEffect), static_cast<Ctl2D::CEftBase*>(c.riseEffect),
                               static_cast<Ctl2D::CEftBase*>(c.fadeEffect)})
        if (e)
            e->Reset();
    if (c.satisfactionLabel)
        c.satisfactionLabel->SetVisible(false);
}
