#pragma once
// The community hall's 3D scene behind the server selection: made once (scene 49, kept by the
// state manager), shown through the hall's arrival camera, and kept for the hall when the
// player moves on.
namespace hallscene {

// On entry, unless the player comes from the hall or the family states: a fresh 3D scene with
// the hall scene (made when the manager has none), a light and the arrival camera.
void ShowBehindServerSelection(int previousState);
// On leaving: the hall keeps the scene; any other next state deletes it.
void KeepOrRelease(int nextState);

} // namespace hallscene
