// The match room's seats: the stage, camera and light, the sixteen sets of elements over the
// heads, each seat's dancer built once (preset outfit or the player's own dress, the actor on
// the stage's walk map, onlookers at their places with a repeating idle), the labels, titles,
// idles, names, badges, the labels' drawing order, the seat choice and the avatar clicks, the
// actors' frame and the portraits of the playing seats.
#include <cstdio>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/room/MatchTitleTables.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Texture.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/SceneHover.h"
#include "state/matchroom/MatchSeatRules.h"
#include "state/matchroom/StateMatchRoom.h"
#include "state/room/OverlayControls.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/SeatModels.h"
#include "state/room/SpeechBubbles.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/Texture.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {

constexpr int32_t kStageScene = 52;
constexpr uint8_t kActorScene = 52;
constexpr uint16_t kMsgRequestSeat = 3008;
constexpr uint32_t kTitleColour = 0xff2b2b2bu;
// StepSeatActors hides an actor whose z is less than this far in front of the eye. With the eye at
// z -240, an actor at z -205 is exactly 35 away and still shown; at z -206 it is 34 away and
// hidden.
constexpr float kHiddenDepth = 35.0f;
// Height added to a playing seat's stored y when PlaceSeat sets the actor down; onlookers' places
// are used as they are.
constexpr float kRaise = 1.0f;

// __LINE__ is expanded here, so every message carries this helper's line; the function name and
// the text tell the callers apart.
void LogSeats(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMatchRoom::kSource, __LINE__, function, text.c_str());
}

CSceneNode* SceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

// Adds a node only when it does not hang on the root yet, so a second call for the same node adds
// nothing. A null node or an absent scene is passed over.
void Link(CSceneNode* node)
{
    CSceneNode* root = SceneRoot();
    if (node && root && node->GetParent() != root)
        root->AddChild(node);
}

// Every element starts hidden; the seat build shows what it fills.
template <class T>
T* Make(const char* picture, const SRectI& rect, CCtlBase* parent)
{
    T* c = roomseats::MakeOverlayControl<T>(picture, rect, parent);
    if (c)
        c->SetVisible(false);
    return c;
}

// The format argument ends up as the label's shadow mode. The result may be null, so the users of
// these labels test them first.
CCtlLabel* Line(const SRectI& rect, CCtlBase* parent, uint32_t colour, int32_t format, bool bold)
{
    CCtlLabel* label = Make<CCtlLabel>("empty.an", rect, parent);
    if (label) {
        label->SetFontHeight(14);
        if (bold)
            label->SetFontWeight(700);
        label->SetTextColor(colour);
        label->SetShadowMode(format);
    }
    return label;
}

// A frame past the list hides the label, so a picture from the seat's previous player cannot stay
// on view. With an empty list the label is always hidden.
void ShowFrame(CCtlLabel* label, const std::vector<STexRect>& frames, size_t frame)
{
    if (!label)
        return;
    if (frame < frames.size()) {
        label->SetPicture(frames[frame]);
        label->SetVisible(true);
    } else {
        label->SetVisible(false);
    }
}

// Picks one clip at random from the category for the sex. Without a library, model or matching
// clip the model keeps doing what it did. Onlookers are started with loop 1, playing seats with
// loop 0, so those need PlayIdleMotions to start the next clip.
void PlayClip(CAvatarModel* model, uint32_t category, uint8_t sex, uint32_t loop)
{
    CMotionLib* motions = CMotionLib::Get();
    const CMotion* clip = motions ? motions->GetRandomMotion(category, sex) : nullptr;
    if (model && clip)
        model->PlayMotion(clip, loop, true, 0.0f, 0.0f, -1, -1);
}

} // namespace

void CStateMatchRoom::CreateStage()
{
    // The stage's nodes go with the stage before the scene is cleared of what is left.
    m_stage.reset();
    // The light is held by a raw pointer and made anew below, so the previous one is deleted here;
    // otherwise a second CreateStage would lose it.
    delete m_light;
    m_light = nullptr;
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    m_camera.reset(CCamera::CreateLookAt({0, 65, -240}, {0, 20, 200}));
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ChangeCamera(m_camera.get());
    // The stage and the light are made only after ClearScene, which would otherwise take the new
    // nodes out of the scene again.
    m_stage = std::make_unique<CStageScene>(kStageScene);
    CSceneNode* root = SceneRoot();
    if (root && m_stage->GetSceneRoot())
        root->AddChild(m_stage->GetSceneRoot());
    m_light = new CLightNode;
    m_light->SetDirection(-1, -1, 1);
    m_light->diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    if (root)
        root->AddChild(m_light);
}

// Builds the sets once per seat, each on the UI sublayer with the seat's own number.
// SortAvatarDrawOrder relies on that pairing to reorder whole sets at once. Who sits where does
// not matter yet; BuildSeat and ShowOverhead fill the elements later.
void CStateMatchRoom::CreateOverheadSets()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    SetCurrentPackage("Datas\\UI.bin");
    for (int seat = 0; seat < kSeats; ++seat) {
        CCtlBase* window = ui ? ui->GetSubLayer(seat) : nullptr;
        // Both bubbles are made in advance because the sex of the seat's player is not known here.
        // Onlookers get none, so m_bubbles may only be indexed with a playing seat.
        if (seat < kPlayingSeats && window)
            for (int sex = 0; sex < 2; ++sex)
                m_bubbles[seat][sex] = roomseats::MakeSpeechBubble(window, sex);
        // The container follows the head; the elements lie on it where the sets place them
        // round the point over the head.
        SMatchOverhead& o = m_overheads[seat];
        o.container = Make<CCtlStatic>("empty.an", SRectI{-50, -50, 50, 0}, window);
        // Element places are written relative to the point over the head, while the container's
        // corner lies at (-50, -50) from it. Adding 50 converts them: the name's {-50, -50, 50, 0}
        // becomes {0, 0, 100, 50}. The title's top of -65 becomes -15, so it begins above the
        // container.
        auto at = [](int32_t l, int32_t t, int32_t r, int32_t b) { return SRectI{l + 50, t + 50, r + 50, b + 50}; };
        o.name = Line(at(-50, -50, 50, 0), o.container, 0xff000000u, 3, true);
        o.level = Line(at(-50, -35, 50, 15), o.container, 0xff000000u, 3, true);
        o.title = Line(at(-50, -65, 50, -15), o.container, kTitleColour, 1, false);
        o.emblem = Make<CCtlLabel>("empty.an", at(-50, -20, -30, 0), o.container);
        // Each icon is 26 wide, so the four touch without a gap: -50 to -24, -24 to 2, 2 to 28 and
        // 28 to 54.
        static constexpr int32_t kIconLeft[4] = {-50, -24, 2, 28};
        for (int k = 0; k < 4; ++k)
            o.icons[k] = Make<CCtlLabel>("empty.an", at(kIconLeft[k], -57, kIconLeft[k] + 26, -31), o.container);
        // Applies to the arrow alone. The scope ends with this pass of the loop, so the next
        // seat's pictures are looked up outside the arrow folder.
        CPicFolderScope folder("Arrow\\");
        o.arrow = Make<CCtlLabel>("arrow.an", at(-10, -65, 10, -45), o.container);
    }
}

// May be called repeatedly: seats that already have an actor are not built again. Actors of
// emptied seats are not deleted here, which is the work of ClearSeat.
void CStateMatchRoom::RebuildSeats()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    SetCurrentPackage("Datas\\Avatar.bin");
    // Both picture lists must be filled before the loop, because BuildSeat calls ShowOverhead,
    // which picks emblem and status frames out of them.
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        pics->GetPic("Emblem\\Emblem_Small.an", &m_emblemPics);
        pics->GetPic("PlantTip\\planttip.an", &m_plantTips);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        // 1. An empty seat hides its labels; 2. a built seat only idles.
        if (!room->seatPlayers[seat]) {
            if (m_overheads[seat].container)
                m_overheads[seat].container->SetVisible(false);
            continue;
        }
        if (m_actors[seat]) {
            // Goes over all playing seats, not just this one, but skips models whose clip still
            // runs, so calling it once per built seat does no harm.
            PlayIdleMotions();
            continue;
        }
        BuildSeat(seat, false);
    }
}

// Expects the seat's actor slot to be empty: the new pointer overwrites it without deleting what
// was there. An invalid seat or one without a player does nothing.
void CStateMatchRoom::BuildSeat(int seat, bool entering)
{
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room && seat >= 0 && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    if (!player)
        return;
    const bool onlooker = seat >= kPlayingSeats;
    // 3. The model: the player's own dress (preset 255 and 254, and always for a player
    // entering), else the preset outfit on its skeleton.
    uint8_t preset = player->m_room.presetOutfit;
    // Valid values are 0 to 4 for preset outfits, plus 254 and 255 for the player's own dress. A
    // value such as 7 is logged and handled as 255, so the seat still gets a dancer.
    if (preset > 4 && preset != 254 && preset != 255) {
        LogSeats("CStateMatchRoom::RebuildSeats", "preset outfit " + std::to_string(preset) + " unknown: own dress");
        preset = 255;
    }
    // The computer dancer's costume clips, whenever its seat is built (the library loads them
    // once, for the first name it is given).
    if (m_kind.npcSeat && seat == 0)
        if (CMotionLib* motions = CMotionLib::Get())
            motions->LoadStageNpcMotions(std::string(player->m_name, strnlen(player->m_name, sizeof player->m_name)).c_str());
    SetCurrentPackage("Datas\\Avatar.bin");
    // After the check above, a preset over 4 can only be 254 or 255. Preset 2 gives outfit 2 in a
    // rebuild, but the own dress when the player is just entering.
    CAvatarModel* model = entering || preset > 4 ? CreatePlayerAvatar(*player, true, true, false)
                                                 : roomseats::BuildPresetModel(*player, preset);
    // Without a model the slot stays null, so the next RebuildSeats tries this seat again.
    if (!model)
        return;
    // 4. The actor on the stage's walk map with the three click delegates.
    auto* actor = new CRoomAvatar(player, model, m_stage ? &m_stage->GetWalkMask() : nullptr, kActorScene);
    m_actors[seat] = actor;
    // The event names differ from the handlers' names: a press feeds the double-click queue, and a
    // click feeds the menu queue.
    actor->OnAvatarPress.Add(MakeDelegate(this, &CStateMatchRoom::OnAvatarDoubleClick));
    actor->OnAvatarClick.Add(MakeDelegate(this, &CStateMatchRoom::OnAvatarRightClick));
    actor->OnPetClick.Add(MakeDelegate(this, &CStateMatchRoom::OnPetRightClick));
    // 5. The dress-effect flags; the pet shown.
    for (int flag : {1, 2, 3, 4, 5, 6, 8, 9, 10})
        actor->m_byCostume[flag - 1] = player->m_itemFlags[flag - 1];
    if (actor->m_pPetModel)
        actor->m_pPetModel->m_visible = 1;
    // 6. The own seat.
    if (seat == room->localSeat) {
        // A second pointer to the actor in m_actors, not an owner. ClearSeat resets it when that
        // actor is deleted.
        m_ownActor = actor;
        if (actor->m_pPetModel)
            m_ownPet = true;
    }
    // 7. Onlookers stand at their places without the pet, repeating their idle.
    if (onlooker) {
        if (actor->m_pPetModel)
            actor->m_pPetModel->m_visible = 0;
        const plat::math::Vector3 place = matchseats::OnlookerPlace(seat);
        // The place goes to both actor and model, because StepSeatActors does not run the walk
        // update for onlookers.
        actor->SetPosition(place);
        model->SetPositionV(place);
        // A clip that is already running is left alone.
        if (!model->GetAnimController() || !model->GetAnimController()->IsPlaying()) {
            // In a room kind with this flag, an onlooker already present in his own dress (255)
            // plays category 0 with loop 0. Otherwise an entering onlooker plays category 3, and
            // the rest take the category of their preset, both repeating.
            if (m_kind.onlookerOwnDressCategoryZero && !entering && player->m_room.presetOutfit == 255)
                PlayClip(model, 0, player->m_gender, 0);
            else
                PlayClip(model, entering ? 3 : matchseats::IdleCategory(preset, true), player->m_gender, 1);
        }
    }
    // 8. The own seat's arrow; an onlooker's camera starts at his place.
    SMatchOverhead& o = m_overheads[seat];
    if (seat == room->localSeat && o.arrow)
        o.arrow->SetVisible(true);
    if (seat == room->localSeat && onlooker)
        PlaceOnlookerCamera(seat);
    // 9. The labels over the head.
    if (o.container) {
        o.container->SetVisible(true);
        // From here on StepSeatActors reaches the container through the actor's head anchor and
        // shows or hides it with the dancer.
        actor->SetHeadAnchor(o.container);
    }
    ShowOverhead(seat);
    // 10. The speech bubble of the player's sex.
    if (!onlooker) {
        // Both bubbles are emptied, not only the one bound below, so that no words of the seat's
        // previous player remain.
        for (CCtlChatBubble* bubble : m_bubbles[seat])
            if (bubble)
                bubble->Clear();
        // The index is turned round against the gender value: gender 0 uses bubble 1, any other
        // gender uses bubble 0.
        actor->BindChatInput(m_bubbles[seat][player->m_gender != 0 ? 0 : 1]);
    }
    // 11. Into the scene; 12. the idles.
    SetCurrentPackage("Datas\\Avatar.bin");
    // Linked last, when the actor and its labels are set up; Link skips a model that already hangs
    // on the root.
    Link(model);
    if (actor->m_pPetModel)
        Link(actor->m_pPetModel);
    PlayIdleMotions();
}

// Does not check the seat's range, so the caller must pass 0 to kSeats - 1. It can run again for a
// seated player to refresh the labels.
void CStateMatchRoom::ShowOverhead(int seat)
{
    CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    SMatchOverhead& o = m_overheads[seat];
    if (!player)
        return;
    uint8_t team = player->m_roomTeam;
    // TeamColour is only asked for teams 0 to 3; a higher number is logged and drawn in the colour
    // of team 0.
    if (team > 3) {
        LogSeats("CStateMatchRoom::RebuildSeats", "team " + std::to_string(team) + " past the team colours");
        team = 0;
    }
    const uint32_t colour = roomseats::TeamColour(team);
    if (o.name) {
        o.name->SetText(std::string(player->m_name, strnlen(player->m_name, sizeof player->m_name)));
        o.name->SetTextColor(colour);
        o.name->SetVisible(true);
    }
    if (o.level) {
        o.level->SetText(matchseats::LevelText(player->m_level));
        o.level->SetTextColor(colour);
        o.level->SetVisible(true);
    }
    ShowSeatTitle(seat);
    // The emblem's frame, or the list's last; a frame past the list shows none.
    if (!m_emblemPics.empty()) {
        // Without a family, or with emblem -1, the last frame is taken: frame 39 of a list of 40.
        // With a family, emblem 5 takes frame 5. The cast to 16 bits turns other negative emblems
        // into large numbers, which fall past the list and hide the label.
        const bool has = player->m_familyByte != 0 && player->m_familyEmblem != -1;
        const size_t frame = has ? size_t(uint16_t(player->m_familyEmblem)) : m_emblemPics.size() - 1;
        if (frame >= m_emblemPics.size())
            LogSeats("CStateMatchRoom::RebuildSeats", "emblem " + std::to_string(frame) + " past the emblem frames");
        ShowFrame(o.emblem, m_emblemPics, frame);
    }
    for (int k = 0; k < 4; ++k) {
        if (!player->m_room.plantMarks[k]) {
            if (o.icons[k])
                o.icons[k]->SetVisible(false);
            continue;
        }
        // The marks are counted from 1 for this lookup. It returns both the label to use, also
        // counted from 1, and the frame of its picture.
        const matchseats::SStatusIcon icon = matchseats::StatusIconOf(k + 1);
        if (icon.frame >= m_plantTips.size())
            LogSeats("CStateMatchRoom::RebuildSeats", "the plant tips lack frame " + std::to_string(icon.frame));
        ShowFrame(o.icons[icon.icon - 1], m_plantTips, icon.frame);
    }
}

void CStateMatchRoom::ShowSeatTitle(int seat)
{
    CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* player = room && seat >= 0 && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    CCtlLabel* label = seat >= 0 && seat < kSeats ? m_overheads[seat].title : nullptr;
    if (!player || !label)
        return;
    const SMatchTitle title = MatchTitleOf(player->m_room.title);
    // A title number without text writes an empty string, so the former player's title disappears;
    // the colours then stay as they were.
    label->SetText(title.text ? title.text : "");
    if (title.text) {
        label->SetTextColor(title.textColour);
        label->SetShadowColor(title.outlineColour);
    }
    label->SetFontHeight(14);
    label->SetShadowMode(1);
    label->SetVisible(true);
}

// Gives every idle playing dancer a new random clip. Onlookers are left out, as BuildSeat starts
// their clips.
void CStateMatchRoom::PlayIdleMotions()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* player = room->seatPlayers[seat];
        CAvatarModel* model = m_actors[seat] ? m_actors[seat]->GetModel() : nullptr;
        // A model in the middle of a clip is skipped, so repeated calls neither restart nor cut
        // off a motion.
        if (!player || !model || (model->GetAnimController() && model->GetAnimController()->IsPlaying()))
            continue;
        if (m_kind.npcSeat && seat == 0) {
            // The computer dancer cheers with its costume clips (none while they are not loaded).
            CMotionLib* motions = CMotionLib::Get();
            if (const CMotion* clip = motions ? motions->GetRandomCheerMotion() : nullptr)
                model->PlayMotion(clip, 0, true, 0.0f, 0.0f, -1, -1);
            // Skips the ordinary idle even when no cheer clip was found, so the computer dancer
            // never falls back to a category clip here.
            continue;
        }
        PlayClip(model, matchseats::IdleCategory(player->m_room.presetOutfit, false), player->m_gender, 0);
    }
}

// Writes the seat's name and team plate. Empty seats, and all seats when there is no room session,
// get an empty name.
void CStateMatchRoom::RefreshSeatNames()
{
    CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
        // These controls and the host marks are numbered from 0, while AvatarCtl, AvatarView and
        // AvatarDatoutie are numbered from 1.
        if (auto* name = dynamic_cast<CCtlLabel*>(lobbyui::FindF("AvatarName%d", seat)))
            name->SetText(player ? std::string(player->m_name, strnlen(player->m_name, sizeof player->m_name)) : "");
        // The computer dancer's host mark is the room refresh's.
        if (!m_kind.npcSeat || seat != 0)
            lobbyui::Show(lobbyui::FindF("master%d", seat), false);
        if (!player)
            continue;
        const size_t frame = player->m_roomTeam;
        // The plate is looked up under the same control name as the label. A team past the picture
        // list leaves the present plate picture in place.
        if (auto* plate = dynamic_cast<CCtlStatic*>(lobbyui::FindF("AvatarName%d", seat)))
            if (frame < m_picTeam.size())
                plate->SetPicture(m_picTeam[frame]);
    }
}

void CStateMatchRoom::RefreshSeatBadges()
{
    // The badge item comes with 3024; the frame shows it from the item pictures.
    CRoomSession* room = CRoomSession::Get();
    // With a computer dancer the loop starts at seat 1, so this method never touches the badge of
    // seat 0.
    for (int seat = m_kind.npcSeat ? 1 : 0; seat < kPlayingSeats; ++seat) {
        CCtlBase* badge = lobbyui::FindF("AvatarDatoutie%d", seat + 1);
        const bool has = room && room->seatPlayers[seat] && m_seatBadges[seat] != kNoItem;
        if (!has) {
            lobbyui::Show(badge, false);
            continue;
        }
        const CDressEntry* entry = GetDressTable().Find(m_seatBadges[seat]);
        auto* picture = dynamic_cast<CCtlStatic*>(badge);
        // An item missing from the dress table has no picture file to show, so its badge is hidden
        // like an absent one.
        if (!entry || !picture) {
            lobbyui::Show(badge, false);
            continue;
        }
        {
            // The folder has to be in force while the file name is set, and the inner block ends
            // it straight after.
            CPicFolderScope folder("Item2D_Pack\\");
            picture->SetAnimationName(entry->m_strShowFile.c_str());
        }
        picture->SetVisible(true);
    }
}

// Gathers the head depth of each occupied seat and lets the rules reorder m_drawOrder. Empty seats
// are marked as such, so their depth of 0 is not taken for a real one.
void CStateMatchRoom::SortAvatarDrawOrder()
{
    bool has[kSeats] = {};
    float depth[kSeats] = {};
    for (int seat = 0; seat < kSeats; ++seat)
        if (CRoomAvatar* actor = m_actors[seat]) {
            int32_t x = 0, y = 0;
            // Comes before m_fHeadDepth is read; the screen coordinates themselves are not used.
            actor->GetHeadScreenPosition(&x, &y);
            has[seat] = true;
            depth[seat] = actor->m_fHeadDepth;
        }
    matchseats::SortDrawOrder(m_drawOrder, has, depth);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->SetSubLayerOrder(m_drawOrder);
}

void CStateMatchRoom::OnSeatDoubleClick(int, ICtlInput* sender, int)
{
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CCtlBase* area = lobbyui::FindF("AvatarCtl%d", seat + 1);
        // Both sides are compared as ICtlInput pointers. With several base classes the same
        // control can have different addresses as CCtlBase and as ICtlInput, hence the cast.
        if (area && dynamic_cast<ICtlInput*>(area) == sender) {
            RequestSeat(uint8_t(seat));
            return;
        }
    }
}

// Only sends the wish: no seat changes locally here. The seat goes out as one byte counted from 0,
// so a double click on AvatarCtl3 sends 2.
void CStateMatchRoom::RequestSeat(uint8_t seat)
{
    CMsg msg(kMsgRequestSeat);
    msg.Write<uint8_t>(seat);
    StateNetSend(msg, 1);
}

int CStateMatchRoom::SeatOfActor(const CRoomAvatar* actor) const
{
    // The test of actor in the loop condition matters: a null actor would otherwise match the
    // first empty seat instead of giving -1.
    for (int seat = 0; actor && seat < kSeats; ++seat)
        if (m_actors[seat] == actor)
            return seat;
    return -1;
}

// The queue holds seat numbers, not pointers, so an entry does not dangle if ClearSeat deletes the
// actor in the meantime. The seat may be empty, or have another player, when the entry is read.
void CStateMatchRoom::OnAvatarRightClick(CRoomAvatar* actor)
{
    if (const int seat = SeatOfActor(actor); seat >= 0)
        m_menuQueue.push_back(seat);
}

// Bound to the actor's press event in BuildSeat.
void CStateMatchRoom::OnAvatarDoubleClick(CRoomAvatar* actor)
{
    if (const int seat = SeatOfActor(actor); seat >= 0)
        m_doubleClickQueue.push_back(seat);
}

void CStateMatchRoom::OnPetRightClick(CRoomAvatar* actor)
{
    if (const int seat = SeatOfActor(actor); seat >= 0)
        m_petMenuQueue.push_back(seat);
}

// Empties the slot so that BuildSeat can fill it again. The overhead controls are kept and only
// hidden, since CreateOverheadSets makes them once for the seat, not for the player.
void CStateMatchRoom::ClearSeat(int seat)
{
    if (seat < 0 || seat >= kSeats)
        return;
    // Must come before the delete, or m_ownActor would be left pointing at a freed actor.
    if (m_ownActor && m_ownActor == m_actors[seat])
        m_ownActor = nullptr;
    delete m_actors[seat]; // owns its model
    m_actors[seat] = nullptr;
    if (seat < kPlayingSeats)
        for (CCtlChatBubble* bubble : m_bubbles[seat])
            if (bubble)
                bubble->Clear();
    if (m_overheads[seat].container)
        m_overheads[seat].container->SetVisible(false);
}

// Sets a built actor at its seat: playing seats use the position and direction stored with the
// player, onlookers their fixed place. Does nothing before BuildSeat has made the actor.
void CStateMatchRoom::PlaceSeat(int seat)
{
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room && seat >= 0 && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    CRoomAvatar* actor = seat >= 0 && seat < kSeats ? m_actors[seat] : nullptr;
    if (!player || !actor)
        return;
    if (seat < kPlayingSeats) {
        const SSeatValues& walk = player->m_room.seat;
        // A stored y of 0 puts the actor at y 1.
        actor->SetPosition({walk.x, walk.y + kRaise, walk.z});
        actor->SetFacing(walk.walkDirection);
        // A player who walks when the seat is built walks on; one who stands turns and stops.
        ApplySeatWalk(seat);
        // The pet made with the actor stands where the actor was made (the stage's middle) and
        // would stay there until its owner walks: every pet of the room stood on the same spot.
        // It is placed behind its owner at the seat's place instead.
        if (actor->GetPetModel())
            actor->SetPet(player->m_pCurrentPet);
        return;
    }
    const plat::math::Vector3 place = matchseats::OnlookerPlace(seat);
    actor->SetPosition(place);
    if (CAvatarModel* model = actor->GetModel())
        model->SetPositionV(place);
}

// Changes the clothes on the existing model, so the actor, its click delegates and its head anchor
// stay valid. Only preset 255 is redressed; 254 and the outfits 0 to 4 are left alone. The seat's
// range is the caller's duty.
void CStateMatchRoom::RedressSeat(int seat)
{
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    CRoomAvatar* actor = m_actors[seat];
    CAvatarModel* model = actor ? actor->GetModel() : nullptr;
    if (!player || !model || player->m_room.presetOutfit != 255)
        return;
    // The old parts go first, so that nothing the player has taken off remains on the model.
    model->ClearParts();
    SetCurrentPackage("Datas\\Avatar.bin");
    RedressPlayerAvatar(*player, model, true, true, false);
}

// The per-frame step of all actors, playing and onlooking.
void CStateMatchRoom::StepSeatActors()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    // Without a camera the eye counts as z 0, and actors nearer than 35 to that plane are hidden.
    const float eyeZ = camera ? camera->GetEyePosition().z : 0.0f;
    // Read once before the loop, so that all seats follow the same answer in this frame.
    const bool hoverHeld = scenehover::Held();
    for (int seat = 0; seat < kSeats; ++seat) {
        CRoomAvatar* actor = m_actors[seat];
        if (!actor)
            continue;
        actor->UpdateEffects();
        if (seat < kPlayingSeats) {
            actor->UpdateWalk();
            actor->Update();
            actor->UpdatePetMotion();
            actor->UpdatePetExpression();
        } else {
            // Onlookers do not walk, but their labels still have to follow the head on the screen.
            actor->PlaceHeadControls();
        }
        if (!hoverHeld)
            actor->UpdateMouseHover();
        // Too close to the eye: the dancer and its labels are hidden.
        const bool shown = actor->m_vPos.z - eyeZ >= kHiddenDepth;
        if (CAvatarModel* model = actor->GetModel())
            model->m_visible = shown ? 1 : 0;
        // Written on every step, so a container hidden elsewhere comes back as long as its seat
        // has an actor far enough from the eye. To hide it for good, clear the seat.
        if (CCtlBase* label = actor->GetHeadAnchor())
            label->SetVisible(shown);
    }
}

void CStateMatchRoom::CreatePortraitTargets()
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    // Surfaces taken earlier are given back before the textures are asked for again, so their
    // references are not lost.
    ReleasePortraitTargets();
    char name[16];
    for (int n = 0; n < kPlayingSeats; ++n) {
        std::snprintf(name, sizeof name, "Surface%d", n + 1);
        m_portraitTextures[n] = textures->CreateNamedTexture(name, roomseats::kPortraitW, roomseats::kPortraitH,
                                                             TEXKIND_RENDERTARGET, plat::gfx::FMT_A8R8G8B8);
    }
    TakePortraitSurfaces();
}

// Fetches the drawing surface of each portrait texture. A surface that stays null is not fatal:
// Render passes over that seat.
void CStateMatchRoom::TakePortraitSurfaces()
{
    for (int n = 0; n < kPlayingSeats; ++n)
        roomseats::TakePortraitSurface(m_portraitTextures[n], m_portraitSurfaces[n]);
    m_portraitsDirty = false;
}

// Gives back the surfaces only; the texture handles stay, and TakePortraitSurfaces needs them
// later. Setting each pointer to null makes a second call harmless.
void CStateMatchRoom::ReleasePortraitTargets()
{
    for (plat::gfx::Surface*& surface : m_portraitSurfaces) {
        if (surface)
            surface->Release();
        surface = nullptr;
    }
}

// Handles two cases: changed display settings, where only the surfaces are renewed, and a failed
// device reset, where the device is restored as well.
void CStateMatchRoom::CheckPortraitReset()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs || !rs->GetResetFailed()) {
        // New display settings of the options dialog make new surfaces too.
        auto* options = dynamic_cast<ILobbyDialog*>(m_dialogs[SLOT_OPTION].get());
        if (options && options->TakeDisplayChanged()) {
            ReleasePortraitTargets();
            m_portraitsDirty = true;
        }
        return;
    }
    // The surfaces must be released before the device is restored: Direct3D 9 refuses a reset
    // while render targets in the default pool are still referenced. Render takes new ones once
    // the dirty flag is set.
    ReleasePortraitTargets();
    m_portraitsDirty = true;
    rs->RestoreLostDevice();
    // Cleared last, so the next call takes the ordinary branch again.
    rs->SetResetFailed(false);
}

void CStateMatchRoom::Render()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs || !rs->GetDevice() || !m_built)
        return;
    // New surfaces are taken here, at the first drawing after the flag was set, and not at the
    // moment of the reset.
    if (m_portraitsDirty)
        TakePortraitSurfaces();
    roomseats::CPortraitPass pass(*rs);
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CCtlBase* view = lobbyui::FindF("AvatarView%d", seat + 1);
        CAvatarModel* model = m_actors[seat] ? m_actors[seat]->GetModel() : nullptr;
        if (!model) {
            // A seat without a dancer hides its view, so the portrait of a player who left does
            // not stay on the screen.
            lobbyui::Show(view, false);
            continue;
        }
        if (!m_portraitSurfaces[seat])
            continue;
        pass.Draw(*model, m_portraitSurfaces[seat]);
        if (auto* picture = dynamic_cast<CCtlStatic*>(view)) {
            STexRect frame;
            // The model was drawn on the surface taken from this same texture, so the view shows
            // this frame's portrait; the rectangle covers the whole target.
            frame.handle = m_portraitTextures[seat];
            frame.right = int32_t(roomseats::kPortraitW);
            frame.bottom = int32_t(roomseats::kPortraitH);
            frame.rectFlag = 1;
            picture->SetPicture(frame);
        }
        lobbyui::Show(view, true);
    }
}
