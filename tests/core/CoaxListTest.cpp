// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/CoaxList.h"
#include "calc/Module1.h"

namespace qha::calc {
namespace {

// A list that records what it was told.
class RecordingList : public runtime::ItemList {
public:
    std::vector<std::string> items{"left over"};
    std::int16_t selected = -1;

    void Clear() override { items.clear(); }
    void AddItem(std::string_view text) override { items.emplace_back(text); }
    std::int16_t ListIndex() const override { return selected; }
};

TEST(FillCoaxList, EmptiesTheListThenAppendsTheFiveTypesInTableOrder) {
    RecordingList list;
    FillCoaxList(list);
    EXPECT_EQ(list.items, (std::vector<std::string>{"RG 58", "RG 58 foam", "RG 8", "RG 8 foam", "RG 8x mini"}));
    EXPECT_EQ(list.ListIndex(), -1);
}

struct Pick {
    std::int16_t position;
    float velocityFactor;
};

class SelectCoaxPick : public testing::TestWithParam<Pick> {};

TEST_P(SelectCoaxPick, SetsTheFactorOfThatRow) {
    Module1 state;
    SelectCoax(state, GetParam().position);
    EXPECT_EQ(state.CoaxIndex, static_cast<float>(GetParam().position));
    EXPECT_EQ(state.VF, GetParam().velocityFactor);
}

INSTANTIATE_TEST_SUITE_P(EachRow, SelectCoaxPick, testing::Values(
    Pick{0, 0.66f}, Pick{1, 0.79f}, Pick{2, 0.66f}, Pick{3, 0.8f}, Pick{4, 0.75f}));

TEST(SelectCoax, FactorsAreSinglesNotDecimals) {
    Module1 state;
    SelectCoax(state, 0);
    EXPECT_EQ(static_cast<double>(state.VF), 0.660000026226043701171875);
    SelectCoax(state, 3);
    EXPECT_EQ(static_cast<double>(state.VF), 0.800000011920928955078125);
}

TEST(SelectCoax, APositionOutsideTheTableKeepsTheLastFactor) {
    for (std::int16_t position : {std::int16_t{-1}, std::int16_t{5}, std::int16_t{-32768}, std::int16_t{32767}}) {
        Module1 state;
        SelectCoax(state, 1);
        SelectCoax(state, position);
        EXPECT_EQ(state.CoaxIndex, static_cast<float>(position));
        EXPECT_EQ(state.VF, 0.79f) << "position " << position;
    }
}

TEST(SelectCoax, NoPickLeavesTheFactorZero) {
    Module1 state;
    SelectCoax(state, -1);
    EXPECT_EQ(state.VF, 0.0f);
}

TEST(SelectCoax, TouchesNothingButTheFactorAndThePosition) {
    Module1 state{137.5f, 1.1808f, 1.0f, 2.169601f, 0.66f, 0.0f};
    SelectCoax(state, 4);
    EXPECT_EQ(state.Freq, 137.5f);
    EXPECT_EQ(state.Length, 1.1808f);
    EXPECT_EQ(state.Feet, 1.0f);
    EXPECT_EQ(state.Inches, 2.169601f);
}

}  // namespace
}  // namespace qha::calc
