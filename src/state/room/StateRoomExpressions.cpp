// The expression pictures over the seats: each of the sixteen overhead plates (which the seat's
// dancer keeps over its head) holds a monkey and a kitty picture, hidden until the server names a player for one (3039, 3054); the picture then
// plays once from the `Expressions\` folder over every seat of that player and the per-frame
// step hides it when it has played.
#include <cstdio>
#include <string>

#include "2DControl/CtlStatic.h"
#include "net/Msg.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/room/OverlayControls.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "ui/PicFolder.h"

namespace roomexpressions {

constexpr const char* kFolder = "Expressions\\";
// Over the dancer's head, above the plate's item row, centred on the head (the plate's left edge
// lies 70 to the left of it).
constexpr Ctl2D::SRectI kPictureRect{38, -170, 102, -106};
constexpr int32_t kPlayOnce = 1;

} // namespace roomexpressions

void CStateRoom::CreateExpressionPictures()
{
    using namespace roomexpressions;
    for (int seat = 0; seat < kSeats; ++seat) {
        Ctl2D::CCtlBase* plate = m_plates[seat].plate;
        for (int kind = EXPRESSION_MONKEY; kind <= EXPRESSION_KITTY; ++kind) {
            auto* made = plate ? new Ctl2D::CCtlStatic : nullptr;
            if (made && !made->Create("empty.an", &kPictureRect, plate, kPlayOnce)) {
                delete made;
                made = nullptr;
            }
            if (made)
                made->SetVisible(false);
            m_expressionPics[kind][seat] = made;
        }
    }
}

void CStateRoom::ShowExpression(int kind, const std::string& name, const char* picture)
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room || name.empty())
        return;
    Ctl2D::CPicFolderScope folder(roomexpressions::kFolder);
    for (int seat = 0; seat < kSeats; ++seat) {
        const CPlayerInfo* player = room->seatPlayers[seat];
        auto* shown = dynamic_cast<Ctl2D::CCtlStatic*>(m_expressionPics[kind][seat]);
        if (!player || !m_seatActors[seat] || !shown || name != player->m_name)
            continue;
        shown->SetAnimationName(picture);
        shown->RestartAnimation();
        shown->SetVisible(true);
    }
}

void CStateRoom::OnMonkeyExpression(CMsg* msg)
{
    int32_t result = -1;
    std::string name;
    uint8_t first = 0, second = 0;
    if (!msg || msg->Read(result).HasError() || result != 0)
        return;
    if (msg->ReadString(name).Read(first).Read(second).HasError()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateRoom::OnMonkeyExpression", "the message ends early: nothing shown");
        return;
    }
    char picture[40];
    std::snprintf(picture, sizeof picture, "Monkey_Expression%d%d.an", first, second);
    ShowExpression(EXPRESSION_MONKEY, name, picture);
}

void CStateRoom::OnKittyExpression(CMsg* msg)
{
    int32_t result = -1;
    std::string name;
    uint8_t number = 0;
    if (!msg || msg->Read(result).HasError() || result != 0)
        return;
    if (msg->ReadString(name).Read(number).HasError()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateRoom::OnKittyExpression", "the message ends early: nothing shown");
        return;
    }
    char picture[40];
    std::snprintf(picture, sizeof picture, "HelloKitty_Expression%d.an", number);
    ShowExpression(EXPRESSION_KITTY, name, picture);
}
