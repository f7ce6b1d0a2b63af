#pragma once
// The picture folders of a family state: its own folder and the super-call dialog's, loaded as it
// enters; on leaving the state manager's super-call dialog goes before its folder does.
void LoadFamilyStatePics(const char* folder);
void UnloadFamilyStatePics(const char* folder);
