// The couple bonds of both houses (see HouseCouples.h). The ring names and the texts are the
// ones the hall shows (state/CoupleTexts).
#include "state/HouseCouples.h"

#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/CoupleTexts.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/RelationTexts.h"
#include "data/DataNet.h"
#include "system/base/TextCopy.h"

namespace housecouples {

namespace {

constexpr int kAccept = 3;
constexpr int kRefuse = 4;
constexpr uint16_t kMsgApplyAnswer = 6504;
constexpr uint16_t kMsgRingAnswer = 6510;
// The question's text is made in a buffer of this size (a long name and vow are cut).
constexpr size_t kQuestion = 200;

// A text of the server cut to a record field on a character; a cut is logged.
void ReadText(CMsg& msg, char* field, size_t size, const char* source, const char* function)
{
    std::string raw;
    msg.ReadString(raw);
    if (!msg.HasError())
        CopyGbkFieldLogged(field, size, raw, source, function);
}

void Notice(const std::string& text)
{
    if (!text.empty())
        lobbyui::Notice(1, text);
}

// The question's text cut to its buffer on a character.
std::string Cut(const std::string& text, size_t size)
{
    std::string out(size, '\0');
    CopyTextCut(out.data(), size, text.c_str());
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

bool MiniGameActive()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr && mgr->GetMiniGameFlag();
}

} // namespace

void AskApplication(CMsg& msg, SHouseCouple& couple, const char* source, const char* function, Answer answer)
{
    // A worm or plant game on screen keeps the question away.
    if (MiniGameActive())
        return;
    uint8_t kind = 0;
    int32_t flag = 0;
    msg.Read(kind);
    if (msg.HasError())
        return;
    couple.kind = kind;
    msg.Read(flag);
    if (msg.HasError() || flag != 1)
        return;
    // Read into a copy: a cut message leaves the record as it was.
    SHouseCouple read = couple;
    ReadText(msg, read.name, sizeof read.name, source, function);
    msg.Read(read.ring);
    ReadText(msg, read.vow, sizeof read.vow, source, function);
    if (msg.HasError())
        return;
    couple = read;
    if (kind > 1)
        return;
    // The name and the vow are arguments of the text, never its format.
    lobbyui::Notice(6, Cut(lobbyui::Format(coupletexts::ApplyQuestion(kind == 0), couple.name, couple.vow), kQuestion));
    lobbyui::OnNoticeResult(std::move(answer));
}

void SendApplicationAnswer(const SHouseCouple& couple, int code)
{
    CMsg reply(kMsgApplyAnswer);
    if (code == kAccept || code == kRefuse) {
        reply.Write(uint8_t(code == kAccept ? 1 : 0)).WriteString(couple.name).Write(couple.ring);
        reply.Write(couple.kind).WriteString(couple.vow);
    }
    StateNetSend(reply, 1);
}

void ShowApplicationResult(CMsg& msg, SHouseCouple& couple, const char* source, const char* function)
{
    uint8_t answer = 0, kind = 0;
    int32_t result = 0;
    msg.Read(answer).Read(kind).Read(result);
    if (msg.HasError())
        return;
    couple.kind = kind;
    const bool lovers = kind == 0;
    if (result == 1 && kind <= 1) {
        char other[SHouseCouple::kText] = {};
        ReadText(msg, other, sizeof other, source, function);
        // An answer other than 0 and 1 has no text: nothing is shown.
        if (!msg.HasError() && answer <= 1)
            Notice(lobbyui::Format(coupletexts::ApplyAnsweredText(lovers, answer == 1), other));
    } else if (result != 0 && kind == 0) {
        Notice(relationtexts::LoverApplyText(result));
    } else if (result != 0 && kind == 1) {
        const char* text = coupletexts::FriendApplyRefusal(result);
        Notice(text ? text : coupletexts::kUnknownError);
    }
}

void AskRingChange(CMsg& msg, SHouseCouple& couple, RingName ringName, Answer answer)
{
    int32_t flag = 0;
    msg.Read(flag);
    if (msg.HasError() || flag != 1)
        return;
    uint8_t kind = 0, ring = 0;
    msg.Read(kind).Read(ring);
    if (msg.HasError())
        return;
    couple.kind = kind;
    couple.changeRing = ring;
    lobbyui::Notice(6, lobbyui::Format(coupletexts::kRingChangeQuestion, ringName(kind == 0, ring)));
    lobbyui::OnNoticeResult(std::move(answer));
}

void SendRingAnswer(const SHouseCouple& couple, int code)
{
    CMsg reply(kMsgRingAnswer);
    if (code == kAccept || code == kRefuse)
        reply.Write(uint8_t(code == kAccept ? 1 : 0)).Write(couple.changeRing).Write(couple.kind);
    StateNetSend(reply, 1);
}

void ShowRingChangeResult(CMsg& msg, RingName ringName)
{
    uint8_t kind = 0, answer = 0;
    int32_t result = 0;
    msg.Read(kind).Read(answer).Read(result);
    if (msg.HasError() || kind > 1)
        return;
    const bool lovers = kind == 0;
    if (result == -1) {
        Notice(coupletexts::RingChangeApartText(lovers));
    } else if (result == 1) {
        uint8_t ring = 0;
        msg.Read(ring);
        if (!msg.HasError() && answer == 1) {
            Notice(lobbyui::Format(coupletexts::RingChangedText(lovers), ringName(lovers, ring)));
            CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr; own && !lovers)
                own->m_closeFriendRing = ring;
        } else if (!msg.HasError() && answer == 0) {
            Notice(coupletexts::kRingChangeRefused);
        }
    } else if (result != 0) {
        Notice(coupletexts::kUnknownError);
    }
}

} // namespace housecouples
