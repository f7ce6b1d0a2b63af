/*
 * Chooses the notice for a refused log-in by its result code; a code without a case, such as -6,
 * gets kRefused.
 */
#include "state/login/LoginTexts.h"

namespace logintext {

const char* RefusalText(int32_t result)
{
    switch (result) {
    case -2: return "帐号密码错误 请重新输入!";
    case -3: return "令牌错误或者令牌验证失败";
    case -4: return "此帐号已被封!";
    case -5: return "版本错误 请下载最新客户端!";
    case -11: return "令牌服务器错误";
    case -12: return "矩阵卡服务器错误";
    case -13: return "获取矩阵卡密码对应编号失败";
    case -14: return "矩阵卡密码错误或者验证失败";
    default: return kRefused;
    }
}

} // namespace logintext
