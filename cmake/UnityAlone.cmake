# Library sources (src/, tests/support) compiled alone rather than in a batch with the other
# sources of their directory (docs/ci-cost.md), relative to the top folder, one a line, in order.
# A batch is one translation unit: a source belongs here when its file-local names (anonymous
# namespaces, static functions and constants, `using namespace`) clash with those of another
# source of its directory ("redefinition of", "is ambiguous"), or when it configures a header
# with macros (stb's *_IMPLEMENTATION). For new code, a name of its own is the better mend.
set(QEL_UNITY_ALONE_SRC
  src/2DControl/avtshow/AvtShowMotion.cpp
  src/2DControl/avtshow/AvtShowPet.cpp
  src/2DControl/buttons/CtlComboBox.cpp
  src/2DControl/lists/CtlTextList.cpp
  src/avatar/DancerSteps.cpp
  src/avatar/DancerVZ.cpp
  src/avatar/RoomAvatarCompanions.cpp
  src/avatar/RoomAvatarIcons.cpp
  src/avatar/RoomAvatarSpirit.cpp
  src/avatar/RoomAvatarWalk.cpp
  src/data/FriendNoticeQueue.cpp
  src/data/HouseTaskTable.cpp
  src/data/PlayerHonours.cpp
  src/data/PlayerListMsgs.cpp
  src/data/RoomSessionMsg.cpp
  src/data/UserInfoMsg.cpp
  src/dialog/results/StatisticDlgVZ.cpp
)
