#pragma once
// Builds song list fixtures: 756-byte song records, Songlist.dat images and the deciphered and
// enciphered forms of serverconfig.dat.
#include <cstdint>
#include <string>
#include <vector>

#include "note/chart/SongRecord.h"

namespace testsupport {

SSongRecord MakeSongRecord(const char* fileName, int32_t id, int32_t catalogue = 1, float tempo = 120.0f,
                           const char* title = "", const char* dance = "");
std::vector<uint8_t> SongListFile(const std::vector<SSongRecord>& records, int declaredCount = -1);

struct SServerConfigSpec {
    std::string tag = "ServerConfig0073";
    int32_t value = 7;
    std::vector<int32_t> idLists[8];
    uint16_t switches[20] = {};
    std::vector<SServerSongEntry> entries[7];
    std::vector<std::pair<int32_t, int32_t>> pairs;
};
SServerSongEntry Entry(int32_t id, bool hidden = false, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0, uint8_t d = 0);
// The deciphered configuration, padded with zeros to whole 8-byte blocks.
std::vector<uint8_t> ServerConfigPlain(const SServerConfigSpec& spec);
// The file: a 4-byte header, then the configuration enciphered with the 8-byte key.
std::vector<uint8_t> ServerConfigFile(const SServerConfigSpec& spec, const char* key8);

} // namespace testsupport
