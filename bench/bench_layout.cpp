// Layout speed: reading and building a window layout of 500 nodes (target <= 10 ms), with the
// parse of the file and the creation of every control.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "2DControl/CtlStatic.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "support/files/LayoutNames.h"
#include "support/files/LayoutWriter.h"
#include "support/TempFolder.h"
#include "system/files/Package.h"

namespace bench_layout {

namespace {

// The inner loop of LayoutText adds three each of three kinds of control, so a group is 1 + 9 = 10
// nodes and 50 groups make 500; the root window comes on top of that.
constexpr int kGroups = 50; // each a window and nine controls: 500 nodes

std::string Num(int v) { return std::to_string(v); }

// Every name is unique: group 3, index 1 gives Label3_1, Button3_1 and Edit3_1.
std::string LayoutText() {
    testsupport::LayoutWriter w("Window");
    for (int g = 0; g < kGroups; ++g) {
        w.Open("Window", {{"name", "Group" + Num(g)}, {"x", Num(g)}, {"y", Num(g)}, {"w", "300"}, {"h", "200"}});
        for (int i = 0; i < 3; ++i) {
            const std::string n = Num(g) + "_" + Num(i);
            w.Leaf("Label", {{"name", "Label" + n}, {"x", Num(i * 10)}, {"y", "5"}, {"w", "80"}, {"h", "16"},
                             {"labeltext", "Text " + n}, {"color", "ff102030"}, {"align", "left"}});
            w.Leaf("Button", {{"name", "Button" + n}, {"x", Num(i * 10)}, {"y", "30"}, {"w", "60"}, {"h", "24"},
                              {"bgnormal", "btn.png"}, {"labeltext", "OK"}, {"fontheight", "12"}});
            w.Leaf("EditBox", {{"name", "Edit" + n}, {"x", Num(i * 10)}, {"y", "60"}, {"w", "120"}, {"h", "20"},
                               {"limittext", "16"}, {"ispassword", "0"}});
        }
        w.Close();
    }
    return w.Str();
}

void BM_LayoutOf500Nodes(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; those calls share one folder.
    static TempFolder folder("bench_layout");
    const std::filesystem::path file = folder.Path() / "Datas" / "UI" / "Bench" / "layout.xml";
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed before the parser opens it.
    std::ofstream(file, std::ios::binary) << LayoutText();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    SaveStartDirectory();
    SetCurrentPackage("Datas\\UI.bin");

    testsupport::LayoutNames names;
    Ctl2D::CXMLInterfacePharse parser(&names);
    bool ok = true;
    for (auto _ : state) {
        // Made inside the loop: each pass fills an empty parent, and freeing the built controls is
        // timed too.
        auto parent = std::make_unique<Ctl2D::CCtlStatic>();
        names.Clear();
        // The call stands left of &&, so it still runs after a failure, and one failed pass keeps
        // ok false.
        ok = parser.LoadWindow(parent.get(), "Bench\\layout.xml") && ok;
        benchmark::DoNotOptimize(parent.get());
    }
    // The names are cleared in each pass, so this counts the last pass alone.
    state.counters["nodes"] = static_cast<double>(names.controls.size());
    if (!ok)
        state.SkipWithError("the layout did not build");
    ResetCurrentPackage();
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_LayoutOf500Nodes)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_layout
