#pragma once
// The current package of each thread and the path helpers around it. A package name such as
// "Datas\UI.bin" stands for the folder "Datas\UI\", which is put in front of relative data
// paths opened by that thread, so that the main thread and a loading thread can read from
// different packages at the same time.
#include <string>

// Stores the current directory as the start directory (after CArcFile::StartArc).
void SaveStartDirectory();
const std::string& GetStartDirectory();

// Sets the calling thread's package (for example "Datas\UI.bin", "Datas.bin").
void SetCurrentPackage(const char* name);
// Sets the calling thread's package to the start directory itself (plain disk paths under it).
void ResetCurrentPackage();
// The calling thread's package; false when it has none.
bool GetCurrentPackage(std::string& name);

// The path that CDataFile::Open looks up for a name; empty when the thread has no package.
std::string ResolveDataPath(const char* name);

// "Datas\UI.bin" -> "Datas\UI\": the text up to the last dot and a backslash; "" without a dot.
// The output buffer holds at least 260 bytes; longer results are cut.
void PackageToFolder(const char* package, char* output);
std::string PackageToFolder(const std::string& package);
// The part of a path up to and including its last '/' or '\'; "" when it has neither.
void GetPathFolder(const char* path, char* output);
std::string GetFolderOfPath(const char* path);

// Pushes the current directory, then changes it for `path` (see Package.cpp); PopDirectory goes
// back to the last pushed one.
void PushDirectory(const char* path);
void PopDirectory();
