#pragma once
// What the results dialogs need from the state that owns them (the gameplay states): the song's
// room values that the room session does not keep as fields of its own, the 3D effects and
// avatar heads that live in the owner's scene, and the services of other subsystems that fill
// their entries once they exist (an empty entry skips its extra).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CPlayerInfo;

namespace Ctl2D {
class CCtlBase;
}

// Channel kinds of the room session's line kind.
enum EStatisticChannel : uint16_t {
    kChannelMatch = 5,
    kChannelStageMatch = 6,
    kChannelPartnerTeam = 7,
};

struct SStatisticRoom {
    static constexpr int kStages = 5;
    static constexpr int kPrizeNameSize = 12;

    uint8_t teamFlag = 0;        // teams play (won counts the teams)
    uint8_t eventByte = 0;       // the results message's event byte: 0 lets `ok` on
    uint8_t eventKind = 0;       // the options' festival event: 1 red bags, 2 chocolates, 3 roses
    uint8_t extraMode = 0;       // the session's extra-mode byte
    uint8_t coupleMode = 0;
    uint8_t bossFlag = 0;        // the player information manager's boss flag
    uint8_t bonusMode = 0;       // nonzero: the bonus panel is hidden and places read 8
    // Present state of the festival events.
    uint8_t presentFlag = 0;
    uint8_t priceKind = 0;       // 0 G coins, 1 M coins, 2 points, 3 rose stock
    uint8_t priceIndex = 0;      // 0..3
    int32_t roseStock = 0;
    // Item drop.
    uint8_t dropJoined = 0;
    uint8_t hitFlag = 0;
    // Notice acts and the jar.
    uint8_t noticeAct = 255;     // 0..2 shows `Noticeact1..3`
    uint8_t jarFlag = 0;
    // Stage match: the stage of the stage-match record and the prize names of the stages.
    uint8_t stageIndex = 0;
    char stagePrizes[kStages][kPrizeNameSize] = {};
    uint8_t roomMasterSeat = 255;
    // Bytes the dialog clears or sets.
    uint8_t partnerTeam = 0;     // set to the dialog's partner-team flag at creation
    uint8_t keyCount = 0;        // cleared when the local row arrives
    uint8_t cameraShow = 0;      // cleared at creation
    uint8_t messageFlag = 0;     // set by the leave of special mode 3
};

class IStatisticOwner {
public:
    virtual ~IStatisticOwner() = default;
    virtual SStatisticRoom& StatisticRoom() = 0;
    // The local player's key-press count to the server (sent once the local row arrives).
    virtual void SendKeyPressCount() = 0;
    // The camera manager's active camera is dropped before the fade-out.
    virtual void ClearActiveCamera() = 0;
    // A 3D effect on one of the dialog's effect slots (below); `fixedCamera` uses the 800 x 600
    // camera at z -1000 instead of the scene's. Stopping an idle slot does nothing.
    virtual void PlayEffect3D(int slot, int effect, const float pos[3], const float rot[3], float scale,
                              bool fixedCamera) = 0;
    virtual void StopEffect3D(int slot) = 0;
    // The avatar head of a row: the seat player's avatar with a looping motion of category 21.
    virtual void ShowPlayerHead(Ctl2D::CCtlBase* view, const CPlayerInfo& seatPlayer) = 0;
};

// Effect slots of IStatisticOwner::PlayEffect3D.
enum EStatisticEffectSlot {
    kSlotStar0 = 0, // nine match stars: 0..8
    kSlotDegree = 9,
    kSlotCertification = 10,
    kSlotHunterWin = 11,
    kSlotHunterLoss = 12,
};

// Entries that other subsystems fill (docs/service-hooks.md); empty ones skip their extra.
struct SStatisticLinks {
    // The family data's active family effect ids.
    std::function<std::vector<int>()> familyEffects;
    // The partner team: leader's name and level; false without a team.
    std::function<bool(std::string* leader, uint16_t* level)> partnerTeam;
    // The monster-hunting service's points needed for the bar.
    std::function<int32_t()> huntPointsNeeded;
    // The value of the first deferred event of kind 0; false when there is none.
    std::function<bool(int32_t* value)> deferredEvent;
};
SStatisticLinks& StatisticLinks();
