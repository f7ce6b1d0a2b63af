#pragma once
// Buttons whose look comes from what the client writes over them (a room row's texts, a server's
// name, a song's name) each have a face of their own, so that they can be told apart: pictures
// named after a stem and the control's number ("room_back0" .. "room_back5").
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace testsupport {

// The names stem + first .. stem + (first + count - 1). They live as long as the program, since
// the picture lists hold their names' characters.
inline const std::vector<std::string>& NumberedFaces(const std::string& stem, int count, int first = 0)
{
    static std::mutex lock;
    static std::map<std::tuple<std::string, int, int>, std::vector<std::string>> made;
    const std::lock_guard<std::mutex> hold(lock);
    std::vector<std::string>& names = made[{stem, count, first}];
    if (names.empty())
        for (int i = 0; i < count; ++i)
            names.push_back(stem + std::to_string(first + i));
    return names;
}

} // namespace testsupport
