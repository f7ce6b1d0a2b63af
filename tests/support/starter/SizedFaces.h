#pragma once
// One look of a dialog at each size its controls show it. A control draws its picture at the
// picture's own size, so a face larger than its button sticks out past the part that takes the
// clicks and a smaller one leaves part of it bare; a panel larger than its window covers what
// lies beside it. A layout writer asks for a look at a control's size as it writes the control;
// the pictures are the sizes asked for, in the order first asked.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

struct SFaceLook {
    const char* stem; // the picture is "<stem>_<w>x<h>"
    uint32_t top, bottom;
};

class CSizedFaces {
public:
    explicit CSizedFaces(const char* folder) : m_folder(folder) {}
    // The picture's name; the first call for a look and size adds the picture.
    std::string At(const SFaceLook& look, int w, int h)
    {
        const std::string name = std::string(look.stem) + "_" + std::to_string(w) + "x" + std::to_string(h);
        if (m_asked.insert(name).second) {
            // The list holds the name's characters: they stay in the set as long as the program.
            const char* kept = Kept().insert(name).first->c_str();
            m_pictures.push_back({m_folder, kept, uint32_t(w), uint32_t(h), look.top, look.bottom});
        }
        return name;
    }
    const std::vector<SFrontDoorPicture>& Pictures() const { return m_pictures; }

private:
    static std::set<std::string>& Kept()
    {
        static std::set<std::string> names;
        return names;
    }
    const char* m_folder;
    std::set<std::string> m_asked;
    std::vector<SFrontDoorPicture> m_pictures;
};

} // namespace testsupport
