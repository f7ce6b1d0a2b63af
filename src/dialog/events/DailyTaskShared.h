#pragma once
// What the daily task and the award exchange dialogs share: the day's reward and its names, the
// reading of the submit answer (12107) with its refusals, the requests after a success, the own
// record's stars and hearts, and numbered control names.
#include <cstdint>
#include <string>

class CMsg;
namespace Ctl2D {
class CCtlBase;
}

namespace dailytask {

constexpr uint16_t kMsgTaskList = 12102, kMsgOwnRecord = 2000;
constexpr int kNoticeOk = 1;
constexpr float kRewardIconScale = 0.8f;
constexpr const char* kStarName = "Quorin之星";
constexpr const char* kHeartName = "丘比之心";

// The day's reward kind kept by the player information manager (0 star, 1 heart, else none).
uint8_t DayRewardKind();
// The reward's name of a kind: 1 the heart, any other the star.
const char* RewardName(uint8_t kind);
// The own record's stars and hearts (0 without a record); its sex byte (1 without a record).
int OwnStars();
int OwnHearts();
uint8_t OwnSex();

// 12107 (i32 result, u8 reward kind): the refusals (1 not done, 2 already finished) in a box;
// true with the kind for a success. A body cut short is logged and dropped.
bool ReadSubmitSuccess(CMsg& msg, const char* reader, uint8_t& kind);
// After a success: the notice window with the reward of the kind, and the accepted tasks and
// the own record asked for again.
void ShowSubmitDone(Ctl2D::CCtlBase* notice, uint8_t kind);

void SendTaskId(uint16_t id, int32_t taskId);
Ctl2D::CCtlBase* Numbered(const char* format, int n);
// Scales a picture about its top left corner.
void Scale(Ctl2D::CCtlBase* control, float factor);
void Log(int line, const char* function, const std::string& text);

} // namespace dailytask
