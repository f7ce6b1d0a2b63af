# Library sources compiled alone rather than in a batch with the other sources of their
# directory (docs/ci-cost.md), relative to src/, one a line, in order. A batch is one translation
# unit: a source belongs here when its file-local names (anonymous namespaces, static functions
# and constants, `using namespace`) clash with those of another source of its directory
# ("redefinition of", "is ambiguous"), or when it configures a header with macros
# (stb's *_IMPLEMENTATION). For new code, a name of its own is the better mend.
set(QEL_UNITY_ALONE_SRC
  2DControl/avtshow/AvtShowMotion.cpp
  2DControl/avtshow/AvtShowPet.cpp
  2DControl/buttons/CtlComboBox.cpp
  2DControl/lists/CtlTextList.cpp
  avatar/DancerSteps.cpp
  avatar/DancerVZ.cpp
  avatar/RoomAvatarCompanions.cpp
  avatar/RoomAvatarIcons.cpp
  avatar/RoomAvatarSpirit.cpp
  avatar/RoomAvatarWalk.cpp
  data/FriendNoticeQueue.cpp
  data/HouseTaskTable.cpp
  data/PlayerHonours.cpp
  data/PlayerListMsgs.cpp
  data/RoomSessionMsg.cpp
  data/UserInfoMsg.cpp
  dialog/notice/SuperCallMgr.cpp
  note/JudgeEffectsRender.cpp
  note/JudgeScript.cpp
  note/LongNoteDraw.cpp
  note/NewNoteJudge.cpp
  note/NewNoteJudgeDrum.cpp
  note/NewNoteJudgePass.cpp
  note/NewNoteLoad.cpp
  note/NewNoteOps.cpp
  note/NewNotePlace.cpp
  note/NewNotePlimo.cpp
  note/NewNoteTiming.cpp
  note/NoteSprite.cpp
  note/PlimoSampleLoader.cpp
  note/ReplayRecorder.cpp
  note/ScriptEngine.cpp
  note/ScriptState.cpp
  note/SongListFiles.cpp
  note/SongListMgr.cpp
  platform/gfx/ImageFile.cpp
  platform/gfx/ImageHeader.cpp
  system/SysRoot.cpp
  system/WindowWnd.cpp
  system/files/DomTable.cpp
  system/motion/Hierarchy.cpp
  system/motion/Motion.cpp
  system/render/HwBufferMgrD3D.cpp
  system/render/RenderStateBatchMgrD3D.cpp
  system/render/RenderSysD3D.cpp
  system/render/Texture.cpp
  system/render/TextureMgr.cpp
  system/render/UIPicMgr.cpp
  system/scene/MeshFile.cpp
  system/stage/LampShow.cpp
  system/stage/StageSceneBuilds.cpp
  system/stage/StageWallpaper.cpp
)
