// The room actor's actions: social emotes, prop actions, reactions to chat words with their
// voices, the room-item show, the action effect under the avatar, the prop effect windows and
// the aura.
#include <cstdlib>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "avatar/RoomAvatarLog.h"
#include "data/player/PlayerInfo.h"
#include "platform/math/Matrix.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatWords.h"

using plat::math::Vector3;

namespace {

// Places in m_slots. The item show takes four in a row, 5 to 8, and its code names 6, 7 and 8
// directly, so moving kSlotItemFirst alone would break it.
constexpr int kSlotAction = 0, kSlotProp = 1, kSlotItemFirst = 5, kSlotAura = 9;
constexpr int32_t kShowItem = 101198;
constexpr uint32_t kEmoteCategory = 36, kPropCategory = 37;

bool IsBigItem(int32_t item) { return item == 101150 || item == 101151; }

struct SActionEffect {
    int32_t id, category;
};
// Indexed by the number given to ShowActionEffect. An id alone does not name an effect: indices 24
// and 25 share 344 and differ only in category, 0 against 2.
constexpr SActionEffect kActionEffects[CRoomAvatar::kActionEffectCount] = {
    {37, 0},   {37, 0},   {37, 0},   {37, 0},   {88, 2},   {89, 2},   {160, 2},  {173, 2},  {175, 2},
    {177, 2},  {176, 0},  {177, 0},  {178, 0},  {233, 0},  {253, 0},  {254, 0},  {255, 0},  {270, 0},
    {301, 2},  {319, 2},  {320, 2},  {321, 2},  {334, 2},  {335, 2},  {344, 0},  {344, 2},  {427, 2},
    {429, 2},  {430, 2},  {431, 2},  {443, 2},  {444, 2},  {445, 2},
};

// Scale, height with the spin set, height with it clear, and whether the walking heading turns it.
struct SActionPlace {
    float scale, spinHeight, height;
    bool heading;
};
// The index is the one kept in m_nActionEffect. Indices without a case of their own, such as 0 or
// 10, get the default at the end.
SActionPlace ActionPlace(int32_t index) {
    switch (index) {
    case 6: return {58, 0.1f, 1.3f, true};
    case 7: case 8: case 9: return {27, 0.1f, 1.3f, true};
    case 16: return {30, 0.1f, 1.3f, true};
    case 17: return {15, 0.1f, 1.3f, true};
    case 18: return {47, 1.1f, 1.1f, false};
    case 19: case 20: case 21: return {52, 1.1f, 1.1f, true};
    case 22: case 23: return {103, 1.1f, 1.1f, false};
    default:
        if (index >= 24 && index <= 32)
            return {102, 1.1f, 1.1f, false};
        return {20, 0.1f, 1.3f, true};
    }
}

// Unlike SetFacing, an unknown direction gives 0 here, because an effect needs some angle in each
// frame.
float DirectionHeading(int32_t direction) {
    static constexpr float kHeadings[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    return direction >= 0 && direction < 4 ? kHeadings[direction] : 0.0f;
}

constexpr const wchar_t* kManVoices[7] = {L"SE\\MAN_0.wav", L"SE\\MAN_1.wav", L"SE\\MAN_2.wav", L"SE\\MAN_3.wav",
                                          L"SE\\MAN_4.wav", L"SE\\MAN_5.wav", L"SE\\MAN_6.wav"};
constexpr const wchar_t* kWomanVoices[7] = {L"SE\\WOMAN_0.wav", L"SE\\WOMAN_1.wav", L"SE\\WOMAN_2.wav",
                                            L"SE\\WOMAN_3.wav", L"SE\\WOMAN_4.wav", L"SE\\WOMAN_5.wav",
                                            L"SE\\WOMAN_6.wav"};

} // namespace

// Changes nothing when the model, the motion library or the clip is missing; the motion already
// playing then goes on.
void CRoomAvatar::PlayClip(uint32_t category, uint32_t position, uint8_t sexFlag, bool blend) {
    CMotionLib* motions = CMotionLib::Get();
    if (!m_pModel || !motions)
        return;
    if (const CMotion* clip = motions->GetMotion(category, position, sexFlag))
        m_pModel->PlayMotion(clip, 0, blend, 0.0f, 0.0f, -1, -1);
}

// The point is in the bone's own space, so the effect keeps its place in the hand as the hand
// moves and turns. It holds for one frame only: a moving bone needs a new call each time.
void CRoomAvatar::PlaceAtFramePoint(int slot, const SHierarchyFrame* frame, const Vector3& point, const Vector3& scale) {
    if (!frame)
        return;
    Vector3 at;
    plat::math::Vec3TransformCoord(&at, &point, &frame->world);
    m_slots[slot].SetTransform(at, Vector3(), scale);
}

// Only x and z come from the bone; y is an absolute height, so the effect does not bob with the
// body. The offsets run along the world axes and do not turn with the avatar.
void CRoomAvatar::PlaceAtBip01(int slot, float dx, float y, float dz, const Vector3& rotation, const Vector3& scale) {
    if (!m_pBip01)
        return;
    const Vector3 at(m_pBip01->world._41 + dx, y, m_pBip01->world._43 + dz);
    m_slots[slot].SetTransform(at, rotation, scale);
}

// The running flag set here makes IsBusy true, so further emotes and prop actions are refused
// until it is cleared elsewhere.
void CRoomAvatar::StartEmote(uint8_t kind, uint8_t sexFlag) {
    if (IsBusy())
        return;
    m_bWalking = 0;
    m_bActionRunning = 1;
    // This kind plays no clip, only an effect in the right hand. It is placed once here, since
    // UpdateActionEffects leaves kind 216 where it is and only ends it.
    if (kind == 16) {
        m_slots[kSlotProp].Stop();
        m_slots[kSlotProp].Play(237, 2, 0);
        SetPropEffectKind(216);
        PlaceAtFramePoint(kSlotProp, m_pRightHand, Vector3(-40, 0, 0), Vector3(10, 10, 10));
        return;
    }
    PlayClip(kEmoteCategory, kind, sexFlag, true);
    // Only the value 1 picks the first sound of each pair; any other flag picks the second.
    const bool man = sexFlag == 1;
    switch (kind) {
    case 3: PlayRoomAvatarSound(man ? 189 : 190); break;
    case 7: PlayRoomAvatarSound(man ? 187 : 188); break;
    case 10: PlayRoomAvatarSound(man ? 183 : 184); break;
    case 11: PlayRoomAvatarSound(man ? 185 : 186); break;
    default: break;
    }
}

// Sounds and prop effects that go with the clip start first, then the clip, then the trails and
// the sounds chosen by sex.
void CRoomAvatar::StartPropAction(uint8_t index, uint8_t sexFlag) {
    if (IsBusy())
        return;
    m_bWalking = 0;
    m_bActionRunning = 1;
    // The kind given to SetPropEffectKind tells UpdateActionEffects where to place the effect and
    // when to end it, so each kind used here needs a matching case there.
    auto propEffect = [this](int32_t id, int32_t kind) {
        m_slots[kSlotProp].Stop();
        m_slots[kSlotProp].Play(id, 2, 1);
        SetPropEffectKind(kind);
    };
    switch (index) {
    case 16: PlayRoomAvatarSound(254); propEffect(197, 16); break;
    case 17: PlayRoomAvatarSound(254); break;
    case 18: PlayRoomAvatarSound(338); break;
    case 19: PlayRoomAvatarSound(254); SetPropEffectKind(19); return; // no clip
    case 20: PlayRoomAvatarSound(254); propEffect(200, 20); break;
    case 21: propEffect(207, 21); break;
    case 22: propEffect(205, 22); break;
    case 25: PlayRoomAvatarSound(341); break;
    case 26: PlayRoomAvatarSound(342); break;
    case 27: propEffect(232, 27); break;
    default: break;
    }
    // Indices 25 and 26 share clip 25; 34 uses clip 13.
    const uint32_t clip = index == 34 ? 13u : (index <= 25 ? index : index - 1u);
    // The three actions that start hand trails cut straight to their clip; the others blend in.
    // For the clip number above, index 24 stays 24, 26 becomes 25 and 27 becomes 26.
    const bool blend = index != 4 && index != 13 && index != 34;
    PlayClip(kPropCategory, clip, sexFlag, blend);
    switch (index) {
    case 3: PlayRoomAvatarSound(sexFlag == 1 ? 191 : 192); break;
    case 4: StartTrailEffects(); break;
    case 5: PlayRoomAvatarSound(sexFlag ? 269 : 270); break;
    // This case and 34 play in the prop slot without setting a prop kind, so they do not open a
    // timed window in UpdateActionEffects.
    case 13:
        StartTrailEffects2();
        m_slots[kSlotProp].Stop();
        m_slots[kSlotProp].Play(257, 2, 1);
        m_slots[kSlotProp].Play(258, 2, 1);
        break;
    case 23: case 24: PlayRoomAvatarSound(339); break;
    case 34:
        StartTrailEffects2();
        m_slots[kSlotProp].Stop();
        m_slots[kSlotProp].Play(585, 2, 1);
        break;
    default: break;
    }
}

// The position of the word found serves twice, as the clip's position and as the voice number, so
// the word list, the clips and the voice tables must keep the same order. Words that arrive while
// the actor is busy are dropped, not queued.
void CRoomAvatar::ChatEmote(const char* text) {
    if (!text || IsBusy())
        return;
    const int position = FindEmoteWord(text, m_bySex == 1);
    if (position < 0)
        return;
    m_bWalking = 0;
    m_bActionRunning = 1;
    // HasForm guards the index: form 1 gives category 25, while kNoForm (255) never reaches the
    // table and gives 24.
    static constexpr uint32_t kFormEmote[5] = {24, 25, 25, 24, 25};
    PlayClip(HasForm() ? kFormEmote[m_byForm] : 24u, static_cast<uint32_t>(position), m_bySex, true);
    PlayVoice(position, m_bySex == 1);
}

// Numbers outside 0 to 6 give the empty name, which is still recorded and handed to the voice
// handle. The names are literals, so m_pLastVoice stays valid without being owned.
void CRoomAvatar::PlayVoice(int32_t index, bool male) {
    const wchar_t* name = L"";
    if (index >= 0 && index < 7)
        name = male ? kManVoices[index] : kWomanVoices[index];
    m_pLastVoice = name;
    m_voice.Play(name, 0, false, true);
}

// IsBusy is not asked here: a new item replaces a show that is still running, which is why all
// four slots and the flags are reset first.
void CRoomAvatar::PlayItemAction(int32_t itemId, int32_t value) {
    for (int slot = kSlotItemFirst; slot <= kSlotItemFirst + 3; ++slot)
        m_slots[slot].Stop();
    // Item 100930 leaves this slot spinning, and the next item must not inherit that.
    m_slots[6].SetSpin(0, 0, 0);
    m_bItemAction = 0;
    m_bItemEffect = 0;
    m_nItemId = 0;
    m_bItemSecond = 0;
    // m_bItemAction stays 0 on this path, so UpdateEffects does not run the timed item show; the
    // actor plays a clip instead. The item lock keeps IsBusy true even after the running flag is
    // cleared.
    if (itemId == kShowItem) {
        m_bWalking = 0;
        m_bActionRunning = 1;
        // Every actor shows the clip for its own player's sex.
        PlayClip(kPropCategory, 15, m_bySex, true);
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->SetInputFlag(0);
        m_bItemLock = 1;
    } else {
        PlayRoomAvatarSound(254);
        m_bItemAction = 1;
        m_slots[kSlotItemFirst].Play(IsBigItem(itemId) ? 181 : 70, 2, 0);
    }
    m_bItemEffect = 1;
    // UpdateItemShow measures its whole timeline from this stamp.
    m_dwItemStart = RoomAvatarNow();
    m_nItemId = itemId;
    m_nItemValue = value;
}

void CRoomAvatar::ShowActionEffect(int32_t index, int32_t spin) {
    // While an effect runs, the index is ignored and only the spin value is taken over, which
    // changes the height and heading used by UpdateEffects. To switch effects, call StopEffects
    // first.
    if (m_bActionEffect) {
        m_nActionSpin = spin;
        return;
    }
    if (index < 0 || index >= kActionEffectCount) {
        LogRoomAvatar("CRoomAvatar::ShowActionEffect", "action effect outside 0-32: refused");
        return;
    }
    // Indices 4 and 5 keep the placement of the index shown before them: after index 6, index 4
    // plays its own effect at scale 58.
    if (index != 4 && index != 5)
        m_nActionEffect = index;
    if (index == 18 || index == 25)
        m_slots[kSlotAction].Stop();
    m_slots[kSlotAction].Play(kActionEffects[index].id, kActionEffects[index].category, 1);
    m_bActionEffect = 1;
    if (spin)
        m_slots[kSlotAction].SetSpin(0, 0.5f, 0);
    m_nActionSpin = spin;
}

// Indices 1 to 15 play effects 129 to 143. Anything else, such as 0, just turns the aura off.
void CRoomAvatar::ShowAura(int32_t index) {
    m_slots[kSlotAura].Stop();
    if (index >= 1 && index <= 15) {
        m_slots[kSlotAura].Play(128 + index, 2, 0);
        m_bAura = 1;
    } else {
        m_bAura = 0;
    }
}

// Setting the kind also restarts its time window, even when the kind is the same as before.
void CRoomAvatar::SetPropEffectKind(int32_t kind) {
    m_nPropKind = kind;
    m_dwPropStart = RoomAvatarNow();
}

// The prop effect and the aura are left running; they have their own ends in UpdateActionEffects
// and ShowAura.
void CRoomAvatar::StopEffects() {
    if (m_bActionEffect) {
        m_slots[kSlotAction].Stop();
        m_bActionEffect = 0;
    }
    if (m_bItemAction) {
        for (int slot = 6; slot <= 8; ++slot)
            m_slots[slot].Stop();
        m_bItemAction = 0;
    }
}

// Runs each frame of an item show: the first effect lasts until 2000, the second pair joins after
// 600 and everything ends after 8000, so both parts overlap for a while. The unsigned difference
// stays right when the clock wraps round.
void CRoomAvatar::UpdateItemShow() {
    const uint32_t t = RoomAvatarNow() - m_dwItemStart;
    const int32_t item = m_nItemId;
    if (m_bItemEffect) {
        if (IsBigItem(item)) {
            PlaceAtBip01(kSlotItemFirst, -80, 30, 0, Vector3(), Vector3(30, 30, 30));
            m_slots[kSlotItemFirst].SetSpin(0, 0.3f, 0);
        } else {
            PlaceAtBip01(kSlotItemFirst, 0, 70, 0, Vector3(), Vector3(8, 5, 8));
        }
    }
    if (t > 2000 && m_bItemEffect) {
        m_bItemEffect = 0;
        m_slots[kSlotItemFirst].Stop();
    }
    // m_bItemSecond makes the pair start only once. It is set for items without a pair too, so
    // they do not come back here each frame.
    if (t > 600 && !m_bItemSecond) {
        auto play = [this](int32_t six, int32_t seven) {
            m_slots[6].Play(six, 2, 0);
            m_slots[7].Play(seven, 2, 0);
        };
        switch (item) {
        case 100928: play(65, 66); break;
        case 100929: play(67, 69); break;
        case 100930: play(68, 69); break;
        case 101150:
        case 101151:
            m_slots[6].Stop();
            m_slots[7].Stop();
            play(182, item == 101150 ? 183 : 184);
            break;
        default: break;
        }
        m_bItemSecond = 1;
    }
    if (m_bItemSecond) {
        // The shown player's own sex sets the height.
        const float h = m_bySex ? 50.0f : 40.0f;
        const Vector3 none;
        switch (item) {
        // Slot 6 sits above slot 7 for the first three items. For 100929 and a nonzero sex, h is
        // 50, so slot 7 is at height 50 and slot 6 at 70.
        case 100928:
            PlaceAtBip01(7, 0, h, 0, none, Vector3(30, 40, 40));
            PlaceAtBip01(6, 0, h + 10, 0, none, Vector3(30, 40, 40));
            break;
        case 100929:
            PlaceAtBip01(7, 0, h, 0, none, Vector3(40, 40, 40));
            PlaceAtBip01(6, 0, h + 20, 0, none, Vector3(30, 30, 30));
            break;
        case 100930:
            PlaceAtBip01(7, 0, h, 0, none, Vector3(40, 40, 40));
            PlaceAtBip01(6, 0, h + 25, 0, none, Vector3(13, 30, 20));
            m_slots[6].SetSpin(0, 0.3f, 0);
            break;
        case 101150:
        case 101151:
            PlaceAtBip01(7, 0, h, -100, none, Vector3(40, 40, 40));
            PlaceAtBip01(6, 0, h, 0, none, Vector3(40, 40, 40));
            break;
        default: break;
        }
    }
    // Slot 5 needs no stop here, as the 2000 mark has already ended it. Clearing m_bItemAction
    // keeps UpdateEffects from calling this again.
    if (t > 8000) {
        for (int slot = 6; slot <= 8; ++slot)
            m_slots[slot].Stop();
        m_bItemAction = 0;
    }
}

// Must run each frame, since the effects follow the avatar only by being placed anew at Bip01.
void CRoomAvatar::UpdateEffects() {
    if (!m_pModel)
        return;
    if (m_bActionEffect) {
        const SActionPlace p = ActionPlace(m_nActionEffect);
        // A spinning effect gets no heading. Index 6 with direction 1 and no spin is turned to 90
        // at height 1.3; with spin it gets angle 0 and height 0.1.
        const float r = !m_nActionSpin && p.heading ? DirectionHeading(m_nDirection) : 0.0f;
        PlaceAtBip01(kSlotAction, 0, m_nActionSpin ? p.spinHeight : p.height, 0, Vector3(0, r, 0),
                     Vector3(p.scale, p.scale, p.scale));
    }
    if (m_bItemAction)
        UpdateItemShow();
    if (m_bAura) {
        const CStateMgr* states = CStateMgr::Get();
        const int state = states ? states->GetCurrentStateId() : -1;
        // A record with a kind-60 item lowers the aura from 70 to 40, except in states 26 and 15.
        // Without a state manager the state is -1, so the lowering applies.
        const bool low = m_pRecord && m_pRecord->m_kind60Item != 0 && state != 26 && state != 15;
        PlaceAtBip01(kSlotAura, -20, low ? 40.0f : 70.0f, 0, Vector3(), Vector3(20, 20, 20));
    }
}

void CRoomAvatar::UpdateActionEffects() {
    if (!m_pModel)
        return;
    const int32_t kind = m_nPropKind;
    // Kinds without a window leave here, so neither the placement nor the stop below touches the
    // prop slot for them.
    if (kind != 16 && kind != 20 && kind != 21 && kind != 22 && kind != 27 && kind != 216)
        return;
    const uint32_t t = RoomAvatarNow() - m_dwPropStart;
    // The effect of emote 16 lasts 7000, the prop actions 5000. The end is exclusive: a prop
    // effect at exactly 5000 is already over.
    const uint32_t window = kind == 216 ? 7000 : 5000;
    if (t > 0 && t < window) {
        switch (kind) {
        case 16: PlaceAtBip01(kSlotProp, 0, 50, 0, Vector3(), Vector3(12, 12, 12)); break;
        case 20: PlaceAtBip01(kSlotProp, 0, 50, 0, Vector3(), Vector3(20, 20, 20)); break;
        // The points are offsets within the right hand's frame, worked out anew on each call so
        // that the prop stays in the hand through the clip.
        case 21: PlaceAtFramePoint(kSlotProp, m_pRightHand, Vector3(18, 11, 2.5f), Vector3(7, 7, 7)); break;
        case 22: PlaceAtFramePoint(kSlotProp, m_pRightHand, Vector3(22, 15, 2.5f), Vector3(10, 10, 10)); break;
        case 27: PlaceAtFramePoint(kSlotProp, m_pRightHand, Vector3(19.5f, 9.5f, 2.5f), Vector3(16.5f, 16.5f, 16.5f)); break;
        default: break; // 216 keeps the place given at its start
        }
        return;
    }
    // Clearing the kind after the stop makes later calls return at the kind test, so the slot is
    // free for other uses, such as the effects of actions 13 and 34.
    if (!m_slots[kSlotProp].IsStopped()) {
        m_slots[kSlotProp].Stop();
        m_nPropKind = 0;
    }
}
