#pragma once
// Pictures draw at their own size: a look (a stem such as "shop_button") has a picture for each
// size a control shows it at, named "<stem>_<w>x<h>". A layout writer asks for the name of each
// size it writes; its picture list then makes one picture of each size asked for.
#include <set>
#include <string>
#include <tuple>

namespace testsupport {

class CSizedLooks {
public:
    using SLook = std::tuple<std::string, int, int>; // stem, width, height

    std::string Name(const std::string& stem, int w, int h)
    {
        m_looks.insert({stem, w, h});
        return NameOf({stem, w, h});
    }
    static std::string NameOf(const SLook& look)
    {
        return std::get<0>(look) + "_" + std::to_string(std::get<1>(look)) + "x" + std::to_string(std::get<2>(look));
    }
    const std::set<SLook>& All() const { return m_looks; }

private:
    std::set<SLook> m_looks;
};

} // namespace testsupport
