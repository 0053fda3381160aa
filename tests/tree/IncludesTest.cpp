// SPDX-License-Identifier: MIT
// Every header of the tree is included by its path from the top, as
// "runtime/forms/controls/ListBox.h", never as a name beside the including
// file ("ListBox.h", "../Form.h") nor as a bare name some target's include
// folder happens to supply ("KnownResults.h"): one spelling a file, which a
// search, an editor and the layer check all find. This reads every source
// file and fails, naming the file, the line and the path it should be,
// where an include of one of the tree's own files is spelt another way.
// Names that are no file of the tree (a header the build writes, such as
// "qha/Version.h", or a moc file) are the build's to find.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace qha::tree {
namespace {

namespace fs = std::filesystem;

// The folders that hold the tree's C++ files.
const std::vector<std::string> kSourceFolders{"app", "bench", "calc", "runtime", "tests", "tools", "ui"};

bool IsSource(const fs::path& file) { return file.extension() == ".h" || file.extension() == ".cpp"; }

std::set<std::string> SourceFiles(const fs::path& root, const std::vector<std::string>& folders) {
    std::set<std::string> files;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                files.insert(fs::relative(entry.path(), root).generic_string());
    }
    return files;
}

// The tree's file a quoted name spelt another way stands for: the one
// beside the including file, as the compiler looks first, else the one
// file whose path ends in the name. Empty when the name is spelt from the
// top or is no file of the tree.
std::string MeantFile(const std::set<std::string>& files, const fs::path& includer, const std::string& name) {
    if (name.find("..") == std::string::npos && files.contains(fs::path(name).lexically_normal().generic_string()))
        return {};
    const std::string beside = (includer.parent_path() / name).lexically_normal().generic_string();
    if (files.contains(beside)) return beside;
    std::string meant;
    for (const std::string& file : files)
        if (file.ends_with("/" + name)) {
            if (!meant.empty()) return {};  // two of that name: the build's include folders decide
            meant = file;
        }
    return meant;
}

std::vector<std::string> IncludesNotFromTheTop(const fs::path& root, const std::vector<std::string>& folders) {
    const std::set<std::string> files = SourceFiles(root, folders);
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const std::string& file : files) {
        std::ifstream in(root / file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string meant = MeantFile(files, file, m[1]);
            if (!meant.empty())
                found.push_back(file + ":" + std::to_string(number) + " includes " + std::string(m[1]) +
                                ", which is \"" + meant + "\"");
        }
    }
    return found;
}

TEST(TreeIncludes, NameTheirFileFromTheTop) {
    const std::vector<std::string> found = IncludesNotFromTheTop(QHA_SOURCE_DIR, kSourceFolders);
    for (const std::string& include : found) ADD_FAILURE() << include;
    EXPECT_TRUE(found.empty());
}

// The check itself, on a small tree of its own: each way of spelling a file
// of the tree other than from the top is found, with the path it should be,
// and the includes spelt from the top, of no file of the tree, or of a name
// two files share are let be.
TEST(TreeIncludesCheck, FindsPlantedSpellings) {
    std::string made = (fs::temp_directory_path() / "qha-includes-XXXXXX").string();
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    const fs::path root = made;
    for (const char* folder : {"calc", "ui", "runtime/forms/controls", "tests/known", "tests/ui"})
        fs::create_directories(root / folder);
    for (const char* file :
         {"calc/Module1.h", "ui/HelpText.h", "runtime/forms/Form.h", "runtime/forms/controls/ListBox.h",
          "tests/known/KnownResults.h", "tests/ui/Fixture.h", "calc/Fixture.h"})
        std::ofstream(root / file) << "";
    const struct {
        const char* include;
        const char* meant;  // "" where it is let be
    } cases[] = {
        {"Module1.h", "calc/Module1.h"},                             // beside the includer
        {"../ui/HelpText.h", "ui/HelpText.h"},                       // up and across
        {"../runtime/forms/./Form.h", "runtime/forms/Form.h"},       // with a dot on the way
        {"controls/ListBox.h", "runtime/forms/controls/ListBox.h"},  // a subfolder's, by an include folder
        {"KnownResults.h", "tests/known/KnownResults.h"},            // by an include folder
        {"calc/Module1.h", ""},                                      // from the top
        {"qha/Version.h", ""},                                       // written by the build
        {"Planted.moc", ""},                                         // written by moc
        {"Fixture.h", "calc/Fixture.h"},                             // the one beside wins, as in the compiler
    };
    {
        std::ofstream planted(root / "calc" / "Planted.cpp");
        planted << "// SPDX-License-Identifier: MIT\n#include <string>\n";
        for (const auto& c : cases) planted << "#include \"" << c.include << "\"\n";
    }
    std::vector<std::string> expected;
    int line = 2;
    for (const auto& c : cases) {
        ++line;
        if (*c.meant)
            expected.push_back("calc/Planted.cpp:" + std::to_string(line) + " includes " + c.include + ", which is \"" +
                               c.meant + "\"");
    }
    // From a folder with no file of that name beside it, a name two files
    // share is the build's to decide.
    std::ofstream(root / "ui" / "Shared.cpp") << "#include \"Fixture.h\"\n";
    const std::vector<std::string> found = IncludesNotFromTheTop(root, {"calc", "ui", "runtime", "tests"});
    fs::remove_all(root);
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace qha::tree
