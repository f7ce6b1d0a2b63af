// The own player's information (2001): read whole into a body record, then applied to the
// stored record, so that a body that ends early changes nothing.
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "data/BodyReader.h"
#include "data/items/PetBlocks.h"
#include "data/player/PlayerNames.h"
#include "data/DataNet.h"
#include "data/player/FamilyData.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarData.h"
#include "data/items/WornSlots.h"
#include "system/services/RecommendClient.h"

namespace {
constexpr const char* kUserInfoMsgLog = ".\\data\\UserInfoMsg";
constexpr uint16_t kMsgFamilyName = 7545;
constexpr uint16_t kMsgFamilyId = 7549;
// Smallest pet block: four empty texts cost their two length bytes.
constexpr size_t kPetBlockMin = 4 + 2 + 4 + 2 + 1 + 1 + 4 + 2 + 2 + 2 + 1 + 13 * 4 + 1 + 4 + 4;
} // namespace

// Holds everything one message carries until it has been read to the end. `ApplyUserInfo` copies
// from it member by member instead of assigning `fields` whole, so values that the message does
// not carry keep what the stored record has.
struct SUserInfoBody {
    int32_t result = 0;
    int32_t ownId = 0;
    char name[17] = {};
    CPlayerInfo fields; // #1 to #73 land in their record fields; pets and baby stay below
    std::vector<int32_t> worn;
    // The count as sent, while `pets` holds at most `kMaxPets`: for 20 pets this is 20 and `pets`
    // has 16 entries. `OnUserInfo` compares it with the limit to log the dropped ones.
    int32_t petCountRead = 0;
    std::vector<CPetInfo> pets;
    bool hasBaby = false;
    CBabyInfo baby;
    // The own partner team: id (0 none), name, points, whether the own player leads, the two
    // exchange counters.
    struct {
        int32_t teamId = 0;
        char teamName[18] = {};
        uint16_t points = 0;
        uint16_t exchange1 = 0;
        uint16_t exchange2 = 0;
    } team;
    // Non-zero when the own player is the team's captain, 0 when the partner is.
    uint8_t orderFlag = 0;
    char partnerName[17] = {};
    std::vector<std::pair<int32_t, uint8_t>> typed;
};

namespace {
// The id comes before the shared pet block and three more values after it, so the block reader
// alone would not consume a whole pet.
void ReadPet(CBodyReader& r, CPetInfo& pet)
{
    r >> pet.m_id;
    ReadPetBlock(r, pet);
    r >> pet.m_byte2 >> pet.m_value3 >> pet.m_value4;
}

// False with the reason when the body cannot be read whole.
bool ParseUserInfo(CMsg& msg, SUserInfoBody& b, std::string& why)
{
    CBodyReader r(msg);
    CPlayerInfo& f = b.fields;
    r >> b.result;
    if (!r.Ok()) {
        why = "the body ends before its result";
        return false;
    }
    // A refusal counts as a successful parse with the remaining members left at their defaults;
    // the caller must test `result` before it applies anything.
    if (b.result != 0)
        return true;
    // From here the order of the reads is the layout of the message. Adding, dropping or swapping
    // one shifts every later field.
    r >> b.ownId;
    r.Text(b.name);
    r >> f.m_gender >> f.m_loverRing;
    r.Text(f.m_loverName);
    r >> f.m_closeFriendRing;
    r.Text(f.m_closeFriendName);
    r >> f.m_profileValue1 >> f.m_listFlag >> f.m_experience >> f.m_wins >> f.m_losses >> f.m_pkWins >>
        f.m_pkLosses >> f.m_charmLevel >> f.m_mvpLevel;
    r >> f.m_statValues[2] >> f.m_statValues[3] >> f.m_statValues[5] >> f.m_statValues[6];
    r >> f.m_gCoins >> f.m_mCoins >> f.m_listShort1 >> f.m_listShort2 >> f.m_points2 >> f.m_bodyShape >>
        f.m_bodyVariant >> f.m_listValue;
    r >> f.m_profileByte3 >> f.m_baseParts[1] >> f.m_baseParts[2] >> f.m_baseParts[3] >> f.m_baseParts[5];
    const int32_t wornCount = r.Get<int32_t>();
    // Checked before the `resize`, at four bytes an id: 30 worn items need 120 more bytes in the
    // body. The test also catches a body that ended in any of the fields above.
    if (!r.Ok() || !r.CanHold(wornCount, 4)) {
        why = "worn-item count " + std::to_string(wornCount) + " does not fit the body";
        return false;
    }
    b.worn.resize(static_cast<size_t>(wornCount));
    for (int32_t& id : b.worn)
        r >> id;
    r.Text(f.m_familyName);
    // The family fields are in the body only when the name is not empty. Reading them for a player
    // without a family would eat the values that follow.
    if (f.m_familyName[0]) {
        r >> f.m_familyId >> f.m_familyEmblem >> f.m_familyRole >> f.m_familyValue >> f.m_familyLevel;
        r.Text(f.m_familyText);
        r >> f.m_familyByte;
    }
    r >> f.m_thirdPoints >> f.m_extraValue2 >> f.m_extraShort >> f.m_extraValue1;
    for (uint16_t& value : f.m_extraShorts)
        r >> value;
    r >> f.m_luck >> f.m_currentPetId;
    const uint8_t petCount = r.Get<uint8_t>();
    // Each pet must have room for at least `kPetBlockMin` bytes, which bounds the loop below
    // before any pet is read.
    if (!r.Ok() || !r.CanHold(petCount, kPetBlockMin)) {
        why = "pet count " + std::to_string(petCount) + " does not fit the body";
        return false;
    }
    b.petCountRead = petCount;
    for (int i = 0; i < petCount; ++i) {
        CPetInfo pet;
        ReadPet(r, pet);
        if (i < CPlayerInfo::kMaxPets) // the rest is read to keep later fields in place
            b.pets.push_back(pet);
    }
    r >> f.m_babyId;
    // -1 stands for no baby, and then no baby block follows the id.
    if (f.m_babyId != -1) {
        b.hasBaby = true;
        b.baby.m_id = f.m_babyId;
        ReadBabyBlock(r, b.baby);
    }
    r >> f.m_zodiac >> f.m_onlineTimeHidden >> f.m_onlineMinutes >> f.m_byte59 >> f.m_famePoints >> f.m_values2[7] >>
        f.m_values2[4] >> f.m_values2[5];
    r >> b.team.teamId;
    // A team id of 0 ends the team part at once; the name, points, order flag and exchange
    // counters exist only for a real team.
    if (b.team.teamId != 0) {
        r.Text(b.team.teamName);
        r >> b.team.points >> b.orderFlag >> b.team.exchange1 >> b.team.exchange2;
        // The partner's id is used only to tell whether a name follows; -1 means that there is no
        // partner, and `partnerName` stays empty.
        if (r.Get<int32_t>() != -1)
            r.Text(b.partnerName);
    }
    r >> f.m_promoterState >> f.m_listByte1 >> f.m_listByte2 >> f.m_starCount >> f.m_heartCount >> f.m_angelPoints >>
        f.m_angelLevel >> f.m_hunterPoints;
    const int32_t typedCount = r.Get<int32_t>();
    // One typed value takes five bytes, four for the value and one for its kind.
    if (!r.Ok() || !r.CanHold(typedCount, 5)) {
        why = "typed-value count " + std::to_string(typedCount) + " does not fit the body";
        return false;
    }
    b.typed.resize(static_cast<size_t>(typedCount));
    for (auto& [value, kind] : b.typed)
        r >> value >> kind;
    r >> f.m_points1 >> f.m_points3;
    // This one test covers every read since the typed-value count, the typed values included.
    // Nothing has reached a stored record yet, so failing this late costs nothing.
    if (!r.Ok()) {
        why = "the body ends early";
        return false;
    }
    return true;
}
} // namespace

void CPlayerInfoMgr::OnUserInfo(CMsg* msg)
{
    if (!msg)
        return;
    auto body = std::make_unique<SUserInfoBody>();
    std::string why;
    if (!ParseUserInfo(*msg, *body, why)) {
        DataLogWarning(kUserInfoMsgLog, "CPlayerInfoMgr::OnUserInfo", "user information 2001 refused: " + why);
        return;
    }
    // A refusal by the server is not an error of the message, so it ends here without a log line.
    if (body->result != 0)
        return;
    if (body->petCountRead > CPlayerInfo::kMaxPets)
        DataLogWarning(kUserInfoMsgLog, "CPlayerInfoMgr::OnUserInfo",
                       "user information 2001 lists " + std::to_string(body->petCountRead) +
                           " pets; the pets after the sixteenth are dropped");
    ApplyUserInfo(*body);
}

// Runs only on a body that was read whole with result 0. It makes sure that the own player has a
// record and then fills it. Derived values are renewed after the values they depend on, so the
// order of the blocks matters.
void CPlayerInfoMgr::ApplyUserInfo(const SUserInfoBody& b)
{
    const CPlayerInfo& f = b.fields;
    m_ownId = b.ownId;
    CPlayerInfo* p = FindPlayer(b.name);
    // First information about this name: an empty record is stored as the own one, then looked up
    // again because the fields below must go into the stored record and not into the local
    // `fresh`.
    if (!p) {
        CPlayerInfo fresh;
        fresh.m_placeholder = 0;
        std::memcpy(fresh.m_name, b.name, sizeof(fresh.m_name));
        AddOrUpdatePlayer(fresh, true, true);
        p = FindPlayer(b.name);
        RequestPlayerExtra(b.name);
        if (CSuperStarData* stars = CSuperStarData::Get())
            stars->RequestMyStars();
        if (!p)
            return;
    } else if (!m_pOwnInfo) {
        // 2001 always describes the own player. Another list (a family's members, a player
        // list arriving after a state emptied the records) may have stored that name first as
        // somebody else's record; it becomes the own record, or the state waiting on the own
        // record (its bag, its panel) would wait forever.
        const CPlayerInfo known = *p;
        // The copy is handed back under the same name with both flags set, just as for a fresh own
        // record. The pointer is then looked up anew instead of trusting the one from before the
        // update.
        AddOrUpdatePlayer(known, true, true);
        p = FindPlayer(b.name);
        if (CSuperStarData* stars = CSuperStarData::Get())
            stars->RequestMyStars();
        if (!p)
            return;
    }
    CPlayerInfo& d = *p;

    // Done only while the recommendation client is not logged in, so later user information does
    // not start another login. The id text is written first because the record handed to the
    // client is built from it, and the thread starts last.
    if (CRecommendClient* recommend = CRecommendClient::Get(); recommend && !recommend->IsLoggedIn()) {
        std::snprintf(d.m_idText, sizeof(d.m_idText), "%d", b.ownId);
        recommend->SetPlayerRecord(std::vector<uint8_t>(d.m_idText, d.m_idText + sizeof(d.m_idText)));
        recommend->StartLoginThread();
    }

    d.m_gender = f.m_gender;
    d.m_loverRing = f.m_loverRing;
    std::memcpy(d.m_loverName, f.m_loverName, sizeof(d.m_loverName));
    d.m_closeFriendRing = f.m_closeFriendRing;
    std::memcpy(d.m_closeFriendName, f.m_closeFriendName, sizeof(d.m_closeFriendName));
    d.m_profileValue1 = f.m_profileValue1;
    d.m_listFlag = f.m_listFlag;
    d.m_experience = f.m_experience;
    d.m_wins = f.m_wins;
    d.m_losses = f.m_losses;
    d.m_pkWins = f.m_pkWins;
    d.m_pkLosses = f.m_pkLosses;
    d.m_charmLevel = f.m_charmLevel;
    d.m_mvpLevel = f.m_mvpLevel;
    // The message carries only these four of the statistics values; the other indices are left
    // alone.
    for (int i : {2, 3, 5, 6})
        d.m_statValues[i] = f.m_statValues[i];
    d.m_gCoins = f.m_gCoins;
    d.m_mCoins = f.m_mCoins;
    d.m_listShort1 = f.m_listShort1;
    d.m_listShort2 = f.m_listShort2;
    // The second of the two capacities (wardrobe, item bag) is the item bag's.
    d.m_bagCapacity = f.m_listShort2;
    d.m_points2 = f.m_points2;
    d.m_bodyShape = f.m_bodyShape;
    d.m_bodyVariant = f.m_bodyVariant;
    d.m_listValue = f.m_listValue;
    // Called only now that the new experience is in the record.
    d.UpdateLevel();
    d.m_loverRingCopy = d.m_loverRing;

    d.m_profileByte3 = f.m_profileByte3;
    for (int i : {1, 2, 3, 5})
        d.m_baseParts[i] = f.m_baseParts[i];
    // The base parts are set before the worn items go on, and `FillDefaultDress` further down runs
    // after both.
    ApplyWornItems(d, b.worn);

    std::memcpy(d.m_familyName, f.m_familyName, sizeof(d.m_familyName));
    // With an empty name the other family fields are not in the message, so the stored ones are
    // not overwritten. The empty name is what marks a player without a family, here and at the
    // requests below.
    if (d.m_familyName[0]) {
        d.m_familyId = f.m_familyId;
        d.m_familyEmblem = f.m_familyEmblem;
        d.m_familyRole = f.m_familyRole;
        d.m_familyValue = f.m_familyValue;
        d.m_familyLevel = f.m_familyLevel;
        std::memcpy(d.m_familyText, f.m_familyText, sizeof(d.m_familyText));
        d.m_familyByte = f.m_familyByte;
    }
    d.m_thirdPoints = f.m_thirdPoints;
    d.m_extraValue2 = f.m_extraValue2;
    d.m_extraShort = f.m_extraShort;
    d.m_extraValue1 = f.m_extraValue1;
    std::memcpy(d.m_extraShorts, f.m_extraShorts, sizeof(d.m_extraShorts));
    d.m_luck = f.m_luck;
    // Called after `m_thirdPoints` has its new value.
    d.UpdateThirdLevel();

    d.m_currentPetId = f.m_currentPetId;
    // The number of pets kept, at most `kMaxPets`, so it fits the pet array even when the message
    // listed more.
    d.m_petCount = static_cast<uint8_t>(b.pets.size());
    // Cleared before the loop, because the pet it points to may be one of those deleted there. It
    // stays null when no pet in the list is out.
    d.m_pCurrentPet = nullptr;
    for (size_t i = 0; i < b.pets.size(); ++i) {
        // The record owns its pets: the old one in the slot is freed before the new copy takes its
        // place.
        delete d.m_pets[i];
        d.m_pets[i] = new CPetInfo(b.pets[i]);
        // If several pets claim to be out, the last one in the list wins.
        if (d.m_pets[i]->m_isOut == 1)
            d.m_pCurrentPet = d.m_pets[i];
        // The highest level only rises here: with 30 stored and pets of level 12 and 25 it stays
        // 30.
        if (d.m_pets[i]->m_level > d.m_maxPetLevel)
            d.m_maxPetLevel = d.m_pets[i]->m_level;
    }

    d.m_babyId = f.m_babyId;
    // The baby object is replaced only when the message brought one; the record owns it, so the
    // old one is freed first.
    if (b.hasBaby) {
        delete d.m_pBaby;
        d.m_pBaby = new CBabyInfo(b.baby);
    }

    d.m_zodiac = f.m_zodiac;
    d.m_onlineTimeHidden = f.m_onlineTimeHidden;
    d.m_onlineMinutes = f.m_onlineMinutes;
    d.m_byte59 = f.m_byte59;
    d.m_famePoints = f.m_famePoints;
    for (int i : {7, 4, 5})
        d.m_values2[i] = f.m_values2[i];
    // The partner team manager starts over and takes the own team of this record.
    if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get()) {
        // Reset even when the team id is 0, so that a team from earlier information does not
        // outlive a message that reports none.
        team->Reset();
        if (b.team.teamId != 0) {
            PartnerTeamRecord& rec = team->GetTeam();
            rec.teamId = b.team.teamId;
            std::memcpy(rec.teamName, b.team.teamName, sizeof rec.teamName);
            rec.points = b.team.points;
            rec.exchange1 = b.team.exchange1;
            rec.exchange2 = b.team.exchange2;
            // The order flag decides which side the own name goes to. With flag 1 the own player
            // is `captain` and the partner `member`; with flag 0 it is the other way round.
            CopyGbkField(b.orderFlag ? rec.captain : rec.member, sizeof rec.captain, d.m_name);
            // A captain without a partner leaves `member` as the reset left it. When the own
            // player is the member, the captain's name is written even if it is empty.
            if (!b.orderFlag || b.partnerName[0])
                CopyGbkField(b.orderFlag ? rec.member : rec.captain, sizeof rec.member, b.partnerName);
        }
    }

    d.m_promoterState = f.m_promoterState;
    d.m_listByte1 = f.m_listByte1;
    d.m_listByte2 = f.m_listByte2;
    d.m_starCount = f.m_starCount;
    d.m_heartCount = f.m_heartCount;
    d.m_angelPoints = f.m_angelPoints;
    d.m_angelLevel = f.m_angelLevel;
    // Has to follow the base parts and the worn items, whose final state it completes.
    d.FillDefaultDress();

    // For a player with a family, the family's data is requested by name and by id. The member
    // list held so far is emptied, so members of an earlier family do not remain in it.
    if (d.m_familyName[0]) {
        CMsg name(kMsgFamilyName);
        name << d.m_familyName;
        DataNetSend(name, 1);
        if (CFamilyData* family = CFamilyData::Get())
            family->m_myFamily.m_members.clear();
        CMsg id(kMsgFamilyId);
        id.Write(d.m_familyId);
        DataNetSend(id, 1);
    }

    d.m_hunterPoints = f.m_hunterPoints;
    if (!b.typed.empty())
        d.m_hasKindValues = 1;
    // Kinds count from 1 and the array from 0: kind 3 goes to `m_kindValues[2]`. Kinds outside 1
    // to 6 are skipped, and a kind sent twice keeps its last value.
    for (const auto& [value, kind] : b.typed)
        if (kind >= 1 && kind <= 6)
            d.m_kindValues[kind - 1] = value;
    d.m_points1 = f.m_points1;
    d.m_points3 = f.m_points3;
}
