// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "runtime/FloatingPoint.h"
#include "runtime/RuntimeError.h"

namespace qha::runtime {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

struct Operation {
    const char* name;
    std::function<void(FpStatus&)> run;
    FpException expected;
};
void PrintTo(const Operation& row, std::ostream* out) { *out << row.name; }

class RaisedException : public testing::TestWithParam<Operation> {};

TEST_P(RaisedException, IsTheOneTheOperationRaises) {
    FpStatus status;
    GetParam().run(status);
    EXPECT_EQ(status.pending(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Division, RaisedException, testing::Values(
    Operation{"NonZeroByZero", [](FpStatus& s) { s.divide(492, 0.0); }, FpException::DivisionByZero},
    Operation{"NonZeroByNegativeZero", [](FpStatus& s) { s.divide(492, -0.0); }, FpException::DivisionByZero},
    Operation{"ZeroByZeroIsInvalid", [](FpStatus& s) { s.divide(0.0, 0.0); }, FpException::InvalidOperation},
    Operation{"InfinityByZeroIsExact", [](FpStatus& s) { s.divide(kInf, 0.0); }, FpException::None},
    Operation{"InfinityByInfinityIsInvalid", [](FpStatus& s) { s.divide(kInf, kInf); }, FpException::InvalidOperation},
    Operation{"NaNByZeroRaisesNothing", [](FpStatus& s) { s.divide(kNaN, 0.0); }, FpException::None},
    Operation{"TinyDivisorOverflows", [](FpStatus& s) { s.divide(kMax, 0.5); }, FpException::Overflow},
    Operation{"UnderflowIsNoError", [](FpStatus& s) { s.divide(1e-300, 1e300); }, FpException::None},
    Operation{"OrdinaryQuotient", [](FpStatus& s) { s.divide(492, 137.5); }, FpException::None}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(MultiplyAndSubtract, RaisedException, testing::Values(
    Operation{"InfinityTimesZeroIsInvalid", [](FpStatus& s) { s.multiply(kInf, 0.0); }, FpException::InvalidOperation},
    Operation{"InfinityTimesFactorIsExact", [](FpStatus& s) { s.multiply(kInf, 0.66); }, FpException::None},
    Operation{"NaNOperandRaisesNothing", [](FpStatus& s) { s.multiply(kNaN, 0.0); }, FpException::None},
    Operation{"FiniteProductOverflows", [](FpStatus& s) { s.multiply(kMax, 2.0); }, FpException::Overflow},
    Operation{"InfinityLessInfinityIsInvalid", [](FpStatus& s) { s.subtract(kInf, kInf); }, FpException::InvalidOperation},
    Operation{"FiniteDifferenceOverflows", [](FpStatus& s) { s.subtract(kMax, -kMax); }, FpException::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(SingleStore, RaisedException, testing::Values(
    Operation{"LargestSingleFits", [](FpStatus& s) { s.storeSingle(std::numeric_limits<float>::max()); }, FpException::None},
    Operation{"JustBelowHalfUlpRoundsDown", [](FpStatus& s) { s.storeSingle(0x1.fffffefffffffp127); }, FpException::None},
    Operation{"HalfUlpAboveLargestTiesToInfinity", [](FpStatus& s) { s.storeSingle(0x1.ffffffp127); }, FpException::Overflow},
    Operation{"BeyondSingleRange", [](FpStatus& s) { s.storeSingle(-1e39); }, FpException::Overflow},
    Operation{"InfinityStoresWithoutNewException", [](FpStatus& s) { s.storeSingle(kInf); }, FpException::None},
    Operation{"NaNStoresWithoutNewException", [](FpStatus& s) { s.storeSingle(kNaN); }, FpException::None},
    Operation{"TinyUnderflowsToZeroWithoutError", [](FpStatus& s) { s.storeSingle(1e-50); }, FpException::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleStore, RoundsOnceToNearestEven) {
    FpStatus status;
    EXPECT_EQ(status.storeSingle(1.0 + 0x1p-24), 1.0f);                    // tie, down to even
    EXPECT_EQ(status.storeSingle(1.0 + 3 * 0x1p-24), 1.0f + 0x1p-22f);     // tie, up to even
    EXPECT_EQ(status.storeSingle(0x1.ffffffp127 * -1), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(status.storeSingle(0x1.fffffefffffffp127), std::numeric_limits<float>::max());
}

TEST(Check, ReportsTheFirstExceptionSinceTheLastCheck) {
    // A frequency of 0 with no coax picked: 492/0 divides by zero, then
    // infinity times 0 is invalid; the division by zero is the one reported.
    FpStatus status;
    const double quotient = status.divide(492, 0.0);
    status.multiply(quotient, 0.0);
    try {
        status.check();
        FAIL() << "the check raised nothing";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), kDivisionByZero);
        EXPECT_EQ(error.description(), "Division by zero");
    }
    EXPECT_NO_THROW(status.check()) << "a check starts afresh";
}

TEST(Check, NamesInvalidOperationAndOverflowAsOverflow) {
    for (auto operation : {+[](FpStatus& s) { s.multiply(kInf, 0.0); },
                           +[](FpStatus& s) { s.storeSingle(1e39); }}) {
        FpStatus status;
        operation(status);
        try {
            status.check();
            ADD_FAILURE() << "the check raised nothing";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), kOverflow);
            EXPECT_EQ(error.description(), "Overflow");
        }
    }
}

TEST(WholeNumberPart, RoundsDown) {
    EXPECT_EQ(vbaFPInt(-1.25f), -2.0f);
    EXPECT_EQ(vbaFPInt(1.75f), 1.0f);
    EXPECT_EQ(vbaFPInt(-0.0f), 0.0f);
    EXPECT_EQ(vbaFPInt(-1e-20), -1.0);
    EXPECT_EQ(vbaFPInt(1.6236e32f), 1.6236e32f);
    EXPECT_EQ(vbaFPInt(56.2356), 56.0);
}

}  // namespace
}  // namespace qha::runtime
