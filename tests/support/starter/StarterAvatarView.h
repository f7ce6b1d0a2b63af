#pragma once
// The avatar preview's screen (state 30) in the starter set: the avatar show "AvatarShow" and the
// three lists "Gender", "PartType" and "PartModel" the state fills.
#include <string>

namespace testsupport {

// Member name in the archive (the client asks for "Datas\UI\avatar.xml").
constexpr const char* kStarterAvatarViewMember = "UI\\avatar.xml";

std::string StarterAvatarViewLayout();

} // namespace testsupport
