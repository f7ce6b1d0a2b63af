#pragma once
// A control draws its picture at the picture's own size, so a look (a stem such as "shop_button")
// shown at several sizes needs a picture for each: `<stem>_<w>x<h>`. A layout writer asks for the
// name of each size as it places its controls; its picture list then makes one picture of each
// size asked for.
#include <set>
#include <string>
#include <tuple>

namespace testsupport {

class CSizedLooks {
public:
    using SLook = std::tuple<std::string, int, int>; // stem, width, height

    // The picture of look `stem` at w x h, remembered for the picture list.
    std::string Name(const std::string& stem, int w, int h)
    {
        m_looks.insert({stem, w, h});
        return NameOf(stem, w, h);
    }
    static std::string NameOf(const std::string& stem, int w, int h)
    {
        return stem + "_" + std::to_string(w) + "x" + std::to_string(h);
    }
    static std::string NameOf(const SLook& look)
    {
        return NameOf(std::get<0>(look), std::get<1>(look), std::get<2>(look));
    }
    const std::set<SLook>& All() const { return m_looks; }

private:
    std::set<SLook> m_looks;
};

} // namespace testsupport
