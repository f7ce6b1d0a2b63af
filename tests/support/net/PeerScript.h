#pragma once
// Text scripts for the test peer, one step a line (docs/test-peer.md), so that a session with
// the client can be scripted without compiling.
#include <string>

class CTestPeer;

// Appends the steps of `text` to `peer`. False, with "line N: reason" in `error`, at the first
// line that cannot be read (the steps before it stay appended).
bool LoadPeerScript(const std::string& text, CTestPeer& peer, std::string& error);
bool LoadPeerScriptFile(const std::string& path, CTestPeer& peer, std::string& error);
