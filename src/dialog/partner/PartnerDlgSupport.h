#pragma once
// What both partner team dialogs share: their notices and questions, and texts with a name.
#include <cstdint>
#include <functional>
#include <string>

namespace partnerdlg {

constexpr int kNoticeOk = 1;
constexpr int kNoticeConfirm = 3;
constexpr int kAnswerOk = 1;
// The longest question or notice text; longer ones are cut on a whole character.
constexpr size_t kTextBytes = 259;

constexpr const char* kEmptyName = "队伍名称不能为空！";
constexpr const char* kBadName = "您所输入的队伍名称不合法，请重新输入！";

// A notice with only its OK button.
void Tell(const std::string& text);
// A question with OK and cancel; `answer` receives the button's code.
void Ask(const std::string& text, std::function<void(int)> answer);
// A notice with OK whose dismissal calls `closed` with its code.
void TellThen(const std::string& text, std::function<void(int)> closed);
// A request without a body (the flag as the network handler takes it).
void Send(uint16_t id, int flag);
// The format (the program's own, with one %s) filled with the text, cut to kTextBytes.
std::string Fill(const char* format, const std::string& text);

} // namespace partnerdlg
