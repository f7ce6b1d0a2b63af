#pragma once
// The texts of a lover application's result that the channel lobby and the community hall show
// alike (the close friends' texts differ between them).
#include <cstdint>

namespace relationtexts {

// The text of a refused lover application by its code; "未知错误。" for a code without one.
const char* LoverApplyText(int32_t code);

} // namespace relationtexts
