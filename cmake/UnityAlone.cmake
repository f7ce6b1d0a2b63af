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
  src/dialog/chat/ChatSysMgrSend.cpp
  src/dialog/chat/ExpressionPanel.cpp
  src/dialog/notice/SuperCallMgr.cpp
  src/dialog/popups/EventInquiresDlg.cpp
  src/dialog/results/StatisticDlgVZ.cpp
  src/note/JudgeEffectsRender.cpp
  src/note/JudgeScript.cpp
  src/note/LongNoteDraw.cpp
  src/note/NewNoteJudge.cpp
  src/note/NewNoteJudgeDrum.cpp
  src/note/NewNoteJudgePass.cpp
  src/note/NewNoteLoad.cpp
  src/note/NewNoteOps.cpp
  src/note/NewNotePlace.cpp
  src/note/NewNotePlimo.cpp
  src/note/NewNoteTiming.cpp
  src/note/NoteSprite.cpp
  src/note/NotesShowLoad.cpp
  src/note/PlimoPanelDraw.cpp
  src/note/PlimoSampleLoader.cpp
  src/note/ReplayRecorder.cpp
  src/note/ScriptEngine.cpp
  src/note/ScriptState.cpp
  src/note/SongListFiles.cpp
  src/note/SongListMgr.cpp
  src/state/lobby/StateLobbyPet.cpp
)
