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

// Checks how FpStatus notes the exceptions of double arithmetic and of stores to single, and how
// Check turns them into a RuntimeError. Each table row runs one operation on a fresh FpStatus and
// looks at what is pending, without a Check. The tests after the tables follow the returned values
// and longer sequences: operations return their IEEE result and carry on, the first exception
// wins, and a Check clears the status even when it throws. The last test covers vbaFPInt, which
// needs no status.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

// The operation is a callable rather than a pair of operands, so one test body serves two-operand
// arithmetic and the one-operand store. The name becomes part of the test's name, so it must be
// unique within its suite and hold only letters and digits.
struct Operation {
    const char* name;
    std::function<void(FpStatus&)> run;
    FpException expected;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// raw bytes.
void PrintTo(const Operation& row, std::ostream* out) { *out << row.name; }

class RaisedException : public testing::TestWithParam<Operation> {};

TEST_P(RaisedException, IsTheOneTheOperationRaises) {
    FpStatus status;
    GetParam().run(status);
    EXPECT_EQ(status.Pending(), GetParam().expected);
}

// Only a finite nonzero number over zero counts as a division by zero. 0/0 and infinity/infinity
// have no defined value and are invalid, while infinity/0 is exactly infinity. The largest double
// over 0.5 is twice the range, so it overflows; 1e-300/1e300 would be 1e-600, which becomes 0
// without an error.
INSTANTIATE_TEST_SUITE_P(Division, RaisedException, testing::Values(
    Operation{"NonZeroByZero", [](FpStatus& s) { s.Divide(492, 0.0); }, FpException::DivisionByZero},
    Operation{"NonZeroByNegativeZero", [](FpStatus& s) { s.Divide(492, -0.0); }, FpException::DivisionByZero},
    Operation{"ZeroByZeroIsInvalid", [](FpStatus& s) { s.Divide(0.0, 0.0); }, FpException::InvalidOperation},
    Operation{"InfinityByZeroIsExact", [](FpStatus& s) { s.Divide(kInf, 0.0); }, FpException::None},
    Operation{"InfinityByInfinityIsInvalid", [](FpStatus& s) { s.Divide(kInf, kInf); }, FpException::InvalidOperation},
    Operation{"NaNByZeroRaisesNothing", [](FpStatus& s) { s.Divide(kNaN, 0.0); }, FpException::None},
    Operation{"TinyDivisorOverflows", [](FpStatus& s) { s.Divide(kMax, 0.5); }, FpException::Overflow},
    Operation{"UnderflowIsNoError", [](FpStatus& s) { s.Divide(1e-300, 1e300); }, FpException::None},
    Operation{"OrdinaryQuotient", [](FpStatus& s) { s.Divide(492, 137.5); }, FpException::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Overflow needs finite operands whose result is too large, such as the largest double less its
// own negative, which doubles it. An infinity that comes in as an operand is carried through
// exactly.
INSTANTIATE_TEST_SUITE_P(MultiplyAndSubtract, RaisedException, testing::Values(
    Operation{"InfinityTimesZeroIsInvalid", [](FpStatus& s) { s.Multiply(kInf, 0.0); }, FpException::InvalidOperation},
    Operation{"InfinityTimesFactorIsExact", [](FpStatus& s) { s.Multiply(kInf, 0.66); }, FpException::None},
    Operation{"NaNOperandRaisesNothing", [](FpStatus& s) { s.Multiply(kNaN, 0.0); }, FpException::None},
    Operation{"FiniteProductOverflows", [](FpStatus& s) { s.Multiply(kMax, 2.0); }, FpException::Overflow},
    Operation{"InfinityLessInfinityIsInvalid", [](FpStatus& s) { s.Subtract(kInf, kInf); }, FpException::InvalidOperation},
    Operation{"FiniteDifferenceOverflows", [](FpStatus& s) { s.Subtract(kMax, -kMax); }, FpException::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit lies half-way between the largest single, 0x1.fffffep127, and 2^127 * 2. The double
// just below that point still rounds down to the largest single; the point itself is a tie, and
// even is the upper side, so it overflows.
INSTANTIATE_TEST_SUITE_P(SingleStore, RaisedException, testing::Values(
    Operation{"LargestSingleFits", [](FpStatus& s) { s.StoreSingle(std::numeric_limits<float>::max()); }, FpException::None},
    Operation{"JustBelowHalfUlpRoundsDown", [](FpStatus& s) { s.StoreSingle(0x1.fffffefffffffp127); }, FpException::None},
    Operation{"HalfUlpAboveLargestTiesToInfinity", [](FpStatus& s) { s.StoreSingle(0x1.ffffffp127); }, FpException::Overflow},
    Operation{"BeyondSingleRange", [](FpStatus& s) { s.StoreSingle(-1e39); }, FpException::Overflow},
    Operation{"InfinityStoresWithoutNewException", [](FpStatus& s) { s.StoreSingle(kInf); }, FpException::None},
    Operation{"NaNStoresWithoutNewException", [](FpStatus& s) { s.StoreSingle(kNaN); }, FpException::None},
    Operation{"TinyUnderflowsToZeroWithoutError", [](FpStatus& s) { s.StoreSingle(1e-50); }, FpException::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleStore, RoundsOnceToNearestEven) {
    FpStatus status;
    // Singles just above 1 are 2^-23 apart, so both of these sums lie exactly between two of them.
    // Doubles hold the sums exactly, which leaves the store as the only rounding.
    EXPECT_EQ(status.StoreSingle(1.0 + 0x1p-24), 1.0f);                    // tie, down to even
    EXPECT_EQ(status.StoreSingle(1.0 + 3 * 0x1p-24), 1.0f + 0x1p-22f);     // tie, up to even
    // An overflowing store returns an infinity with the sign of its operand and does not throw;
    // the error waits for a Check.
    EXPECT_EQ(status.StoreSingle(0x1.ffffffp127 * -1), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(status.StoreSingle(0x1.fffffefffffffp127), std::numeric_limits<float>::max());
}

TEST(Check, ReportsTheFirstExceptionSinceTheLastCheck) {
    // A frequency of 0 with no coax picked: 492/0 divides by zero, then
    // infinity times 0 is invalid; the division by zero is the one reported.
    FpStatus status;
    const double quotient = status.Divide(492, 0.0);
    status.Multiply(quotient, 0.0);
    try {
        status.Check();
        FAIL() << "the check raised nothing";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), kDivisionByZero);
        EXPECT_EQ(error.Description(), "Division by zero");
    }
    // The invalid multiplication is dropped along with the division: it is not kept back for the
    // next Check.
    EXPECT_NO_THROW(status.Check()) << "a check starts afresh";
}

TEST(Check, NamesInvalidOperationAndOverflowAsOverflow) {
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and the braced list needs a single one.
    for (auto operation : {+[](FpStatus& s) { s.Multiply(kInf, 0.0); },
                           +[](FpStatus& s) { s.StoreSingle(1e39); }}) {
        FpStatus status;
        operation(status);
        try {
            status.Check();
            // Unlike FAIL, this does not leave the test, so the second operation is still tried.
            ADD_FAILURE() << "the check raised nothing";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), kOverflow);
            EXPECT_EQ(error.Description(), "Overflow");
        }
    }
}

TEST(WholeNumberPart, RoundsDown) {
    // Rounding is toward minus infinity, not toward zero: -1.25 gives -2, and even -1e-20 gives
    // -1.
    EXPECT_EQ(vbaFPInt(-1.25f), -2.0f);
    EXPECT_EQ(vbaFPInt(1.75f), 1.0f);
    EXPECT_EQ(vbaFPInt(-0.0f), 0.0f);
    EXPECT_EQ(vbaFPInt(-1e-20), -1.0);
    // A single this large has no fraction and lies far beyond a 64-bit integer, so it must come
    // back unchanged.
    EXPECT_EQ(vbaFPInt(1.6236e32f), 1.6236e32f);
    EXPECT_EQ(vbaFPInt(56.2356), 56.0);
}

}  // namespace
}  // namespace qha::runtime
