#pragma once
// The log-in's notice texts: the refusal text of each 1001 result and the connection texts.
#include <cstdint>

namespace logintext {

constexpr const char* kEmpty = "帐号密码为空,请重新输入";
constexpr const char* kConnectFailed = "无法连接服务器";
constexpr const char* kConnectionLost = "无法登录服务器";
constexpr const char* kTimeout = "连接超时……";
constexpr const char* kVersionMismatch = "服务器与客户端版本不匹配!";
constexpr const char* kWaiting = "登录中……";
constexpr const char* kRefused = "无法登录!";

// The text of a non-zero result ("无法登录!" for any result without its own text).
const char* RefusalText(int32_t result);

} // namespace logintext
