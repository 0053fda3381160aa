// SPDX-License-Identifier: MIT
// Every document that lists the coax types lists exactly the coax table's,
// in list order, and with the same factors where it gives them: a new coax
// is one row in calc/CoaxTable.h, and this names each document still to
// tell of it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/CoaxTable.h"

namespace qha::calc {
namespace {

using Listing = std::vector<std::pair<std::string, std::string>>;  // list text, factor as written ("" if none)

std::string Read(const std::string& relative) {
    std::ifstream in(std::string(QHA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    if (!in) ADD_FAILURE() << "cannot read " << relative;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The README's table: "| Coax | Velocity factor |", its rule, then one row each.
Listing ReadmeTable(const std::string& text) {
    Listing out;
    const std::regex row(R"(^\|([^|]*)\|([^|]*)\|\s*$)");
    bool inTable = false;
    for (const std::string& line : Lines(text)) {
        std::smatch cells;
        const bool isRow = std::regex_match(line, cells, row);
        if (!inTable) {
            inTable = isRow && Trimmed(cells[1]) == "Coax";
            continue;
        }
        if (!isRow) break;
        if (Trimmed(cells[1]).starts_with("---")) continue;
        out.emplace_back(Trimmed(cells[1]), Trimmed(cells[2]));
    }
    return out;
}

// The manual page's tagged paragraphs: ".TP", the list text, the factor;
// from the first ".TP 14" to the ".PD" that ends the list.
Listing ManualPageList(const std::string& text) {
    Listing out;
    const std::vector<std::string> lines = Lines(text);
    bool inList = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(".TP 14")) inList = true;
        if (!inList) continue;
        if (lines[i] == ".PD") break;
        if (lines[i].starts_with(".TP") && i + 2 < lines.size()) out.emplace_back(lines[i + 1], lines[i + 2]);
    }
    return out;
}

// A sentence that names them in passing: "pick the coax (A, B, ... or E;",
// wrapped over lines however the format wraps.
Listing NamedInPassing(const std::string& text) {
    const std::string flat = std::regex_replace(text, std::regex(R"(\s+)"), " ");
    std::smatch found;
    if (!std::regex_search(flat, found, std::regex(R"(pick the coax \(([^;)]*)[;)])"))) return {};
    const std::string names = std::regex_replace(found[1].str(), std::regex(" or "), ", ");
    Listing out;
    std::size_t start = 0;
    for (std::size_t comma; (comma = names.find(", ", start)) != std::string::npos; start = comma + 2)
        out.emplace_back(names.substr(start, comma - start), "");
    out.emplace_back(names.substr(start), "");
    return out;
}

struct Document {
    const char* path;
    Listing (*listing)(const std::string&);
    bool factors;  // whether it gives each factor
};

void PrintTo(const Document& document, std::ostream* out) { *out << document.path; }

class CoaxTypesListed : public testing::TestWithParam<Document> {};

TEST_P(CoaxTypesListed, AreTheCoaxTablesInListOrder) {
    const Document& document = GetParam();
    const Listing listed = document.listing(Read(document.path));
    std::vector<std::string> names;
    for (const auto& [name, factor] : listed) names.push_back(name);
    std::vector<std::string> table;
    for (const CoaxType& coax : CoaxTable) table.emplace_back(coax.listText);
    ASSERT_EQ(names, table) << document.path << " does not list the coax table's types";
    if (!document.factors) return;
    for (std::size_t row = 0; row < listed.size(); ++row) {
        // The factor as written, read as the single the table holds.
        EXPECT_EQ(std::strtof(listed[row].second.c_str(), nullptr), CoaxTable[row].velocityFactor)
            << document.path << ": " << listed[row].first << " is given the factor " << listed[row].second;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, CoaxTypesListed, testing::Values(
    Document{"README.md", ReadmeTable, true},
    Document{"app/man/qha-balun.1.in", ManualPageList, true},
    Document{"app/desktop/io.github.qha_balun.qha_balun.metainfo.xml.in", NamedInPassing, false},
    Document{"debian/control", NamedInPassing, false}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.path)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace qha::calc
