// Random songs for the room owner: a sky-dance song of a tempo band, or a song of the room's
// level band for a key style. The choice goes to the server as a song request (4000).
#include <string>
#include <vector>

#include "data/DataNet.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomSessionBlocks.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/base/RuntimeRand.h"

namespace {
constexpr uint16_t kMsgSongRequest = 4000;
// SendSongPick adds this to the song id it writes: id 5 travels as 16777220. PickRandomSong writes
// its id without it.
constexpr int32_t kSongRequestOffset = 0xFFFFFF;
// A band that fits songs never needs this many draws; past it the pick gives up.
constexpr int kMaxDraws = 1000000;

// The bands overlap: level 5 fits bands 0 to 4 alike. Level 0, which the pick uses for a null
// song, fits none of bands 0 to 6, while a band above 6 accepts everything.
bool LevelFits(uint8_t band, uint16_t level)
{
    switch (band) {
    case 0: return level >= 1 && level <= 5;
    case 1: return level >= 1 && level <= 9;
    case 2: return level >= 5 && level <= 9;
    case 3: return level > 0;
    case 4: return level >= 5;
    case 5: return level >= 9;
    case 6: return level >= 13;
    default: return true;
    }
}

// The result points into the song manager's own lists, so nothing is copied. Without a keyboard,
// six and seven keys share one list.
const std::vector<SSongRecord*>* ListForStyle(const CSongListMgr& songs, uint8_t keyStyle, bool keyboard)
{
    switch (keyStyle) {
    case KEYS_MOVE_UP: return &songs.m_available[CSongListMgr::MODE_MOVEUP];
    case KEYS_DRUM: return &songs.m_available[CSongListMgr::MODE_DRUM];
    case KEYS_SIX: return &songs.m_sixKeyByKind[keyboard ? 0 : 1];
    case KEYS_SEVEN: return keyboard ? &songs.m_available[CSongListMgr::MODE_PLIMO] : &songs.m_sixKeyByKind[1];
    default: return &songs.m_availableByKind[keyboard ? 0 : 1];
    }
}

// The size must not be 0, since it is the divisor; both picks turn away an empty list before they
// draw.
int Draw(size_t size)
{
    return RuntimeRand() % static_cast<int>(size);
}
} // namespace

// Band 5 draws from all available sky-dance songs, bands 0 to 4 from their own list, and a higher
// band gives null before anything is indexed.
const SMatchSongRecord* CRoomSession::PickRandomSong(uint8_t tempoBand)
{
    CSongListMgr* songs = CSongListMgr::Get();
    if (!songs || tempoBand > 5)
        return nullptr;
    const CInstanceMgr* instance = CInstanceMgr::Get();
    const ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    // Each call seeds the generator anew, so two calls at the same clock value draw the same
    // number. Without a clock the seed is 0.
    RuntimeSrand(clock ? clock->GetTime() : 0);
    const std::vector<SMatchSongRecord*>& list = tempoBand == 5 ? songs->m_matchAvailable : songs->m_matchBands[tempoBand];
    if (list.empty()) {
        LogRoomMsg("CRoomSession::PickRandomSong", "no sky-dance song in tempo band " + std::to_string(tempoBand));
        return nullptr;
    }
    const SMatchSongRecord* song = list[static_cast<size_t>(Draw(list.size()))];
    // Such a pick is returned with no request sent and the stored tempo band unchanged, so a
    // non-null result alone doesn't prove that a request went out.
    if (!song || song->Id() == -1)
        return song;
    vzTempoBand = tempoBand;
    CMsg msg(kMsgSongRequest);
    msg.Write(uint8_t(1)).Write(song->Id()).Write(uint8_t(0)).Write(vzTempoBand);
    DataNetSend(msg, 1);
    return song;
}

const SSongRecord* CRoomSession::PickRandomSongFor(uint8_t, uint8_t keyStyleWanted, uint8_t,
                                                   uint8_t difficultyWanted)
{
    return PickRandomSongForStyle(keyStyleWanted, difficultyWanted);
}

const SSongRecord* CRoomSession::PickRandomSongForStyle(uint8_t keyStyleWanted, uint8_t difficultyWanted)
{
    CSongListMgr* songs = CSongListMgr::Get();
    const std::vector<SSongRecord*>* listPtr = songs ? ListForStyle(*songs, keyStyleWanted, keyboardPlay == 1) : nullptr;
    if (!listPtr || listPtr->empty()) {
        LogRoomMsg("CRoomSession::PickRandomSongForStyle", "no song list for key style " + std::to_string(keyStyleWanted));
        return nullptr;
    }
    const std::vector<SSongRecord*>& list = *listPtr;
    // True for styles 0 to 2 and from 7 up, the same ones that reach the default list in
    // ListForStyle.
    const bool normal = keyStyleWanted < KEYS_MOVE_UP || keyStyleWanted > KEYS_SEVEN;
    const bool firstLevel = keyStyleWanted == KEYS_MOVE_UP || keyStyleWanted == KEYS_DRUM;
    const uint8_t band = levelBand;
    // Band 6 still means level 13 and up for normal songs, but leaves the other styles
    // unrestricted. kNoLevelBand (255) is unrestricted for both.
    const bool anyLevel = normal ? band > 6 : band > 5;
    auto levelOf = [&](const SSongRecord* song, int diff) {
        return song ? song->LevelRating(firstLevel ? 0 : diff) : uint16_t(0);
    };

    // A band that no song (of any difficulty, for normal songs) fits would never end the draws.
    if (!anyLevel) {
        bool any = false;
        for (const SSongRecord* song : list)
            for (int diff = 0; diff < 3 && !any; ++diff) {
                // Only difficulties the draws below can use count here: all three for normal
                // songs, 0 for move-up and drum, the wanted one for six and seven keys.
                if (!normal && diff != (firstLevel ? 0 : difficultyWanted))
                    continue;
                any = LevelFits(band, levelOf(song, diff));
            }
        if (!any) {
            LogRoomMsg("CRoomSession::PickRandomSongForStyle",
                       "no song of key style " + std::to_string(keyStyleWanted) + " fits level band " +
                           std::to_string(band));
            return nullptr;
        }
    }

    const SSongRecord* song = list[static_cast<size_t>(Draw(list.size()))];
    uint8_t diff = difficultyWanted;
    int draws = 1;
    // The first draw is tried at the wanted difficulty. If a normal song misses the band, song and
    // difficulty are both drawn again: in band 6, a song rated 4 is dropped, and one rated 14 at
    // difficulty 2 is sent with difficulty 2. Other styles redraw the song alone.
    if (!anyLevel && !LevelFits(band, levelOf(song, diff))) {
        do {
            if (++draws > kMaxDraws)
                return nullptr;
            song = list[static_cast<size_t>(Draw(list.size()))];
            if (normal)
                diff = static_cast<uint8_t>(RuntimeRand() % 3);
        } while (!LevelFits(band, levelOf(song, diff)));
    }
    if (keyStyleWanted == KEYS_DRUM)
        diff = 0;
    // With an unrestricted band a null list entry can get this far; it is returned without a
    // request.
    if (song)
        SendSongPick(song->Id(), diff);
    return song;
}

void CRoomSession::SendSongPick(int32_t song, uint8_t sentDifficulty) const
{
    // A plimo room's songs travel as kind 2, as a hand-chosen plimo song does; the room class
    // (0 once normalised) would announce the plimo song as a normal one.
    uint8_t kind = playStyle == kPlayStylePlimo ? kPlayStylePlimo : roomClass;
    // Play modes and message kinds are numbered differently: colorful is 4 as a play mode but
    // travels as 3. PLAY_ANGEL has no branch, so it keeps the kind chosen above.
    if (specialMode == PLAY_HUNT)
        kind = 2;
    else if (specialMode == PLAY_SKY_DANCE)
        kind = 1;
    else if (specialMode == PLAY_COLORFUL)
        kind = 3;
    CMsg msg(kMsgSongRequest);
    msg.Write(kind).Write(song + kSongRequestOffset).Write(sentDifficulty).Write(levelBand);
    DataNetSend(msg, 1);
}
