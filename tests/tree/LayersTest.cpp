// SPDX-License-Identifier: MIT
// Each layer includes only what it may. Every target sees the whole tree
// from the top, as "calc/QuarterWave.h", so the compiler would let the core
// include the window; this reads every source file and fails, naming the
// file and the line, where a layer reaches for one it must not know:
//   calc/ and runtime/ outside runtime/forms/: the Qt-free core, no Qt and
//     nothing of the forms, the window, the tests or the tools;
//   runtime/forms/: the run-time on Qt, nothing of the calculator (its
//     target links the Qt-free run-time alone), the window, tests or tools;
//   ui/: the window, nothing of the tests, tools or benchmarks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace qha::tree {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = QHA_SOURCE_DIR;

struct Layer {
    const char* name;
    const char* folder;                  // its files, with their subfolders
    std::vector<std::string> except;     // subfolders that are another layer
    bool qt;                             // whether it may include Qt
    std::vector<std::string> forbidden;  // folders of the tree it must not include from
};

void PrintTo(const Layer& layer, std::ostream* out) { *out << layer.name; }

bool Under(const fs::path& path, const std::string& folder) {
    const std::string p = path.generic_string();
    return p == folder || p.starts_with(folder + "/");
}

// What an include names, as a path from the top of the tree: a quoted name
// is looked for beside the including file first, as the compiler does.
fs::path Resolved(const fs::path& root, const fs::path& file, const std::string& name) {
    const fs::path beside = file.parent_path() / name;
    if (fs::exists(root / beside)) return beside.lexically_normal();
    return fs::path(name).lexically_normal();
}

bool IsQt(const std::string& name) { return name.starts_with("Q") || name.starts_with("qt"); }

std::vector<std::string> Violations(const fs::path& root, const Layer& layer) {
    std::vector<std::string> found;
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path file = fs::relative(entry.path(), root);
        const std::string extension = file.extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        bool excepted = false;
        for (const std::string& other : layer.except) excepted = excepted || Under(file, other);
        if (excepted) continue;

        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string name = m[2];
            const std::string where = file.generic_string() + ":" + std::to_string(number) + " includes " + name;
            if (m[1] == "<") {
                if (!layer.qt && IsQt(name)) found.push_back(where + ", which is Qt");
                continue;
            }
            const fs::path target = Resolved(root, file, name);
            for (const std::string& folder : layer.forbidden)
                if (Under(target, folder)) found.push_back(where + ", which is " + folder + "/");
        }
    }
    return found;
}

class LayerIncludes : public testing::TestWithParam<Layer> {};

TEST_P(LayerIncludes, OnlyWhatItMay) {
    const std::vector<std::string> violations = Violations(kRoot, GetParam());
    for (const std::string& violation : violations) ADD_FAILURE() << violation;
    EXPECT_TRUE(violations.empty());
}

const std::vector<std::string> kOutsideTheProgram{"tests", "tools", "bench"};

INSTANTIATE_TEST_SUITE_P(
    Tree, LayerIncludes,
    testing::Values(Layer{"Calculator", "calc", {}, false, {"runtime/forms", "ui", "app", "tests", "tools", "bench"}},
                    Layer{"RuntimeCore",
                          "runtime",
                          {"runtime/forms"},
                          false,
                          {"runtime/forms", "ui", "app", "calc", "tests", "tools", "bench"}},
                    Layer{"RuntimeForms", "runtime/forms", {}, true, {"calc", "ui", "app", "tests", "tools", "bench"}},
                    Layer{"Window", "ui", {}, true, kOutsideTheProgram}),
    [](const auto& info) { return std::string(info.param.name); });

// The check itself, on a small tree of its own: a file that includes Qt, or
// a layer it must not know by its path from the top or from beside it, is
// found, each include on its line.
TEST(LayersCheck, FindsPlantedIncludes) {
    const fs::path root = fs::temp_directory_path() /
                          ("qha-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    for (const char* folder : {"calc", "ui", "runtime/forms"}) fs::create_directories(root / folder);
    for (const char* header : {"ui/HelpText.h", "runtime/forms/Form.h", "calc/Module1.h"})
        std::ofstream(root / header) << "";
    std::ofstream(root / "calc" / "Planted.cpp")
        << "#include <QString>\n#include \"ui/HelpText.h\"\n#include \"../runtime/forms/Form.h\"\n"
           "#include \"Module1.h\"\n#include <string>\n";
    const std::vector<std::string> violations = Violations(
        root, {"Calculator", "calc", {}, false, {"runtime/forms", "ui", "tests"}});
    fs::remove_all(root);
    EXPECT_EQ(violations, (std::vector<std::string>{
                              "calc/Planted.cpp:1 includes QString, which is Qt",
                              "calc/Planted.cpp:2 includes ui/HelpText.h, which is ui/",
                              "calc/Planted.cpp:3 includes ../runtime/forms/Form.h, which is runtime/forms/",
                          }));
}

}  // namespace
}  // namespace qha::tree
