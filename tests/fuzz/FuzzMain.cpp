// The one fuzz program: libFuzzer's own main calls the entry points below, which hand each input
// to the target chosen at start-up. The target is named by `-target=<name>` or else by the name
// the program was started under (build/test/fuzz/fuzz_<name> links to it); libFuzzer ignores the
// flag it does not know.
//
// The name fuzz_all runs every target in one process: the first byte of an input chooses the
// target (its value modulo the number of targets) and the rest is that target's input. A bounded
// run of a fixed time then fuzzes all targets, whatever their number, without paying a start and
// an end per target; the coverage of each target guides its own inputs as in a run of its own.
// Targets keep their worlds from one input to the next, but the process has one scene: while one
// target runs, the nodes the others left in the scene are taken out of it, so that a state that
// clears the scene on entry deletes only its own target's nodes, never another target's models.
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzTargetTable.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

namespace {

constexpr const char kAllTargets[] = "fuzz_all";

const QelFuzzTarget* g_target = nullptr;
bool g_all = false;
// While fuzz_all runs an input, the target it went to: a crash names it.
const QelFuzzTarget* g_running = nullptr;
// Some targets set up a folder of their own and change into it; each target gets back the
// current folder it left, so that one target's folder is never another's.
std::vector<std::string> g_folders;
// The scene nodes each target left at the root when another target took its turn, first to last.
// Never destroyed: the worlds outlive the run, and their nodes stay reachable to the leak check
// at exit.
auto& g_sceneNodes = *new std::vector<std::vector<CSceneNode*>>;

CSceneNode* SceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

// Takes the root's children out of the scene and keeps them for the target that left them.
void PutAsideSceneNodes(size_t index)
{
    CSceneNode* root = SceneRoot();
    if (!root)
        return;
    std::vector<CSceneNode*>& kept = g_sceneNodes[index];
    for (CSceneNode* child = root->GetFirstChild(); child; child = child->GetNextSibling())
        kept.push_back(child);
    for (CSceneNode* child : kept)
        root->RemoveChild(child);
}

// Gives a target back its nodes, in their order (a child is linked at the front).
void RestoreSceneNodes(size_t index)
{
    CSceneNode* root = SceneRoot();
    std::vector<CSceneNode*>& kept = g_sceneNodes[index];
    if (!root)
        return;
    for (auto child = kept.rbegin(); child != kept.rend(); ++child)
        root->AddChild(*child);
    kept.clear();
}

const QelFuzzTarget* FindTarget(const std::string& name)
{
    for (size_t i = 0; i < kQelFuzzTargetCount; ++i)
        if (name == kQelFuzzTargets[i].name)
            return &kQelFuzzTargets[i];
    return nullptr;
}

std::string ChosenName(int argc, char** argv)
{
    static constexpr const char kFlag[] = "-target=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0)
            return argv[i] + sizeof kFlag - 1;
    const std::string self = argc > 0 ? argv[0] : "";
    const size_t slash = self.find_last_of('/');
    return slash == std::string::npos ? self : self.substr(slash + 1);
}

std::string CurrentFolder()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

void NameRunningTarget()
{
    if (g_running)
        std::fprintf(stderr, "qel_fuzz: the input ran fuzz target %s (fuzz_all: its first byte chose it)\n",
                     g_running->name);
}

int RunChosenTarget(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t index = data[0] % kQelFuzzTargetCount;
    if (!g_folders[index].empty() && chdir(g_folders[index].c_str()) != 0)
        return 0;
    g_running = &kQelFuzzTargets[index];
    RestoreSceneNodes(index);
    const int result = g_running->run(data + 1, size - 1);
    PutAsideSceneNodes(index);
    g_running = nullptr;
    g_folders[index] = CurrentFolder();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::string name = ChosenName(*argc, *argv);
    if (name == kAllTargets && kQelFuzzTargetCount > 0) {
        g_all = true;
        g_folders.assign(kQelFuzzTargetCount, CurrentFolder());
        g_sceneNodes.assign(kQelFuzzTargetCount, {});
        __sanitizer_set_death_callback(NameRunningTarget);
        return 0;
    }
    g_target = FindTarget(name);
    if (!g_target) {
        std::fprintf(stderr, "qel_fuzz: no fuzz target named \"%s\"; run it as %s or one of:\n", name.c_str(),
                     kAllTargets);
        for (size_t i = 0; i < kQelFuzzTargetCount; ++i)
            std::fprintf(stderr, "  %s\n", kQelFuzzTargets[i].name);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return g_all ? RunChosenTarget(data, size) : g_target->run(data, size);
}
