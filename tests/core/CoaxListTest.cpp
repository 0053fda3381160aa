// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/CoaxList.h"
#include "calc/CoaxTable.h"
#include "calc/Module1.h"

namespace qha::calc {
namespace {

// The one hand-written copy of the coax table, to hold the table to: the
// list texts in list order, unsorted, each with its factor as a single.
// Every other test takes the rows from calc/CoaxTable.h.
TEST(CoaxTable, HoldsTheCoaxTypesInListOrderWithTheirFactors) {
    const std::vector<std::pair<std::string_view, float>> expected{
        {"RG 58", 0.66f}, {"RG 58 foam", 0.79f}, {"RG 8", 0.66f}, {"RG 8 foam", 0.8f}, {"RG 8x mini", 0.75f}};
    // Copying the rows into pairs lets one comparison cover count, order, texts and factors, so a
    // row added, dropped or moved fails here.
    std::vector<std::pair<std::string_view, float>> table;
    for (const CoaxType& coax : CoaxTable) table.emplace_back(coax.listText, coax.velocityFactor);
    EXPECT_EQ(table, expected);
}

TEST(SelectCoax, SetsTheFactorOfTheRowPicked) {
    for (std::size_t row = 0; row < CoaxTable.size(); ++row) {
        // A fresh state for each row keeps a factor left by the previous row from passing for the
        // right one.
        Module1 state;
        SelectCoax(state, static_cast<std::int16_t>(row));
        EXPECT_EQ(state.CoaxIndex, static_cast<float>(row));
        EXPECT_EQ(state.VF, CoaxTable[row].velocityFactor) << CoaxTable[row].listText;
    }
}

TEST(SelectCoax, FactorsAreSinglesNotDecimals) {
    Module1 state;
    SelectCoax(state, 0);
    // Widening a single to double is exact, so this is the full value of the single nearest 0.66.
    // A double 0.66 would differ from the eighth digit on.
    EXPECT_EQ(static_cast<double>(state.VF), 0.660000026226043701171875);
    SelectCoax(state, 3);
    EXPECT_EQ(static_cast<double>(state.VF), 0.800000011920928955078125);
}

TEST(SelectCoax, APositionOutsideTheTableKeepsTheLastFactor) {
    const auto pastTheEnd = static_cast<std::int16_t>(CoaxTable.size());
    // The two positions next to the table, -1 and its size, and both ends of the 16-bit range.
    for (std::int16_t position : {std::int16_t{-1}, pastTheEnd, std::int16_t{-32768}, std::int16_t{32767}}) {
        Module1 state;
        // Row 1 holds 0.79, so neither a reset to 0 nor a fall back to row 0 (0.66) goes
        // unnoticed.
        SelectCoax(state, 1);
        SelectCoax(state, position);
        EXPECT_EQ(state.CoaxIndex, static_cast<float>(position));
        EXPECT_EQ(state.VF, CoaxTable[1].velocityFactor) << "position " << position;
    }
}

TEST(SelectCoax, NoPickLeavesTheFactorZero) {
    Module1 state;
    SelectCoax(state, -1);
    EXPECT_EQ(state.VF, 0.0f);
}

TEST(SelectCoax, TouchesNothingButTheFactorAndThePosition) {
    // The first four values are nonzero and all different, so clearing or swapping one of them
    // shows.
    Module1 state{137.5f, 1.1808f, 1.0f, 2.169601f, 0.66f, 0.0f};
    SelectCoax(state, 4);
    EXPECT_EQ(state.Freq, 137.5f);
    EXPECT_EQ(state.Length, 1.1808f);
    EXPECT_EQ(state.Feet, 1.0f);
    EXPECT_EQ(state.Inches, 2.169601f);
}

}  // namespace
}  // namespace qha::calc
