// SPDX-License-Identifier: MIT
#include "tests/model/ReferenceModel.h"

#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace qha::model {
namespace {

constexpr mpfr_rnd_t kNearest = MPFR_RNDN;

// MPFR writes a number as 0.1b...b * 2^e. A double has 53 bits; its smallest
// subnormal 2^-1074 has e = -1073 and its largest finite value e = 1024.
// A single has 24 bits, smallest subnormal 2^-149 (e = -148), largest e = 128.
constexpr mpfr_prec_t kDoubleBits = 53;
constexpr mpfr_prec_t kSingleBits = 24;
constexpr mpfr_exp_t kDoubleEmin = -1073;
constexpr mpfr_exp_t kDoubleEmax = 1024;
constexpr mpfr_exp_t kSingleEmin = -148;
constexpr mpfr_exp_t kSingleEmax = 128;

void useDoubleRange() {
    mpfr_set_emin(kDoubleEmin);
    mpfr_set_emax(kDoubleEmax);
}

void useSingleRange() {
    mpfr_set_emin(kSingleEmin);
    mpfr_set_emax(kSingleEmax);
}

void useWidestRange() {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
}

// MPFR keeps its exponent range and flags per thread (Debian builds it with
// thread-local storage). Each entry point sets its own and hands the
// caller's back on the way out, and the machine's floating-point exception
// flags too: MPFR's own code raises some of them (invalid, when it compares
// a NaN), which would mislead a caller that reads <cfenv> around a call.
class CallerMpfrState {
public:
    CallerMpfrState() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save()) {
        std::fegetexceptflag(&fenv_, FE_ALL_EXCEPT);
    }
    ~CallerMpfrState() {
        useWidestRange();  // so that both settings below are accepted in any order
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
        std::fesetexceptflag(&fenv_, FE_ALL_EXCEPT);
    }
    CallerMpfrState(const CallerMpfrState&) = delete;
    CallerMpfrState& operator=(const CallerMpfrState&) = delete;

private:
    mpfr_exp_t emin_, emax_;
    mpfr_flags_t flags_;
    std::fexcept_t fenv_;
};

// Per-thread MPFR variables, so a calculation allocates nothing for its
// arithmetic. Singles are 24-bit variables, doubles 53-bit ones.
struct Workspace {
    // singles
    mpfr_t freq, vf, length, feet, inches, text24, parsed;
    // doubles
    mpfr_t d, m, w, r, text53;
    // the calculator's double constants
    mpfr_t c492, c2, c12, c254, c100;

    Workspace() {
        // The first call on a thread may come with any exponent range.
        CallerMpfrState caller;
        useWidestRange();
        mpfr_inits2(kSingleBits, freq, vf, length, feet, inches, text24, parsed, static_cast<mpfr_ptr>(nullptr));
        mpfr_inits2(kDoubleBits, d, m, w, r, text53, c492, c2, c12, c254, c100, static_cast<mpfr_ptr>(nullptr));
        // 2.54 is the double nearest to 2.54, as the calculator's literal.
        mpfr_set_ui(c492, 492, kNearest);
        mpfr_set_ui(c2, 2, kNearest);
        mpfr_set_ui(c12, 12, kNearest);
        mpfr_set_d(c254, 2.54, kNearest);
        mpfr_set_ui(c100, 100, kNearest);
    }
    ~Workspace() {
        mpfr_clears(freq, vf, length, feet, inches, text24, parsed, d, m, w, r, text53, c492, c2, c12, c254, c100,
                    static_cast<mpfr_ptr>(nullptr));
        // The thread is ending: give back MPFR's per-thread caches and its
        // pool of GMP integers, which formatting and parsing fill.
        mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
};

Workspace& workspace() {
    thread_local Workspace ws;
    return ws;
}

// The error an operation raised, from MPFR's flags (cleared before it).
// MPFR also raises its NaN flag when a NaN merely passes through; IEEE
// arithmetic propagates a quiet NaN without raising invalid, so that case
// is not an error. Underflow and inexact never are.
int raisedError(bool nanOperand) {
    if (mpfr_divby0_p()) return kDivisionByZero;
    if (mpfr_nanflag_p() && !nanOperand) return kOverflow;
    if (mpfr_overflow_p()) return kOverflow;
    return kNoError;
}

using BinaryOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// Runs the calculator's arithmetic in double's range, remembering the first
// exception raised. A check then turns that into the calculation's error.
class Arithmetic {
public:
    explicit Arithmetic(float freq) : freq_(freq) { useDoubleRange(); }

    // r = x (op) y as one IEEE double operation.
    void op(BinaryOp f, mpfr_ptr r, mpfr_srcptr x, mpfr_srcptr y) {
        const bool nanOperand = mpfr_nan_p(x) || mpfr_nan_p(y);
        mpfr_clear_flags();
        const int t = f(r, x, y, kNearest);
        mpfr_subnormalize(r, t, kNearest);
        note(raisedError(nanOperand));
    }

    // r = floor(x) in double; an integer part is always exact.
    void floorOp(mpfr_ptr r, mpfr_srcptr x) {
        const bool nanOperand = mpfr_nan_p(x);
        mpfr_clear_flags();
        const int t = mpfr_rint_floor(r, x, kNearest);
        mpfr_subnormalize(r, t, kNearest);
        note(raisedError(nanOperand));
    }

    // Stores the double x into the single s: rounds to 24 bits (still in
    // double's range, where any such rounding is representable or overflows
    // double too), then brings the result into single's range: beyond it is
    // overflow to an infinity, low results become subnormals or zero with
    // the first rounding's direction taken into account.
    void store(mpfr_ptr s, mpfr_srcptr x) {
        const bool nanOperand = mpfr_nan_p(x);
        mpfr_clear_flags();
        int t = mpfr_set(s, x, kNearest);
        useSingleRange();
        t = mpfr_check_range(s, t, kNearest);
        mpfr_subnormalize(s, t, kNearest);
        useDoubleRange();
        note(raisedError(nanOperand));
    }

    int error() const { return error_; }

    // A NaN result: the NaN frequency passed through (quieted, payload and
    // sign kept, as x86 does), or else a fresh quiet NaN.
    float nanSingle() const {
        if (std::isnan(freq_)) return std::bit_cast<float>(std::bit_cast<std::uint32_t>(freq_) | 0x0040'0000u);
        return std::numeric_limits<float>::quiet_NaN();
    }
    double nanDouble() const {
        // Widening a single NaN keeps its sign and top payload bits.
        if (std::isnan(freq_)) return static_cast<double>(nanSingle());
        return std::numeric_limits<double>::quiet_NaN();
    }

    float single(mpfr_srcptr s) const { return mpfr_nan_p(s) ? nanSingle() : mpfr_get_flt(s, kNearest); }
    double dbl(mpfr_srcptr x) const { return mpfr_nan_p(x) ? nanDouble() : mpfr_get_d(x, kNearest); }

private:
    void note(int e) {
        if (error_ == kNoError) error_ = e;
    }

    float freq_;
    int error_ = kNoError;
};

// Steps shared by both calculations: Freq stored, Length = 492 / Freq * VF / 2
// stored. Leaves Length in ws.length.
void quarterWave(Arithmetic& a, Workspace& ws, float freq, float vf) {
    mpfr_set_flt(ws.freq, freq, kNearest);  // exact
    mpfr_set_flt(ws.vf, vf, kNearest);      // exact
    a.op(mpfr_div, ws.d, ws.c492, ws.freq);
    a.op(mpfr_mul, ws.d, ws.d, ws.vf);
    a.op(mpfr_div, ws.d, ws.d, ws.c2);
    a.store(ws.length, ws.d);
}

// MPFR 4.2's %.7RG and %.15RG follow C's %G: 7 or 15 significant digits,
// trailing zeros and a bare trailing point dropped, plain notation for
// decimal exponents -4 <= X < P of the rounded value, otherwise d.dddE+XX
// with a capital E, a sign and at least two exponent digits; "INF", "-INF",
// "NAN" as glibc (checked against glibc's printf over every single and
// many doubles). Two things differ and are put right here:
//  - MPFR writes the C locale's decimal point, which may be ',' or several
//    bytes; the calculator always shows '.'.
//  - MPFR never gives a NaN a sign; glibc writes "-NAN" for a negative one.
// And the calculator shows negative zero as "0".
std::string formatG(mpfr_srcptr x, const char* format, bool negative) {
    if (mpfr_zero_p(x)) return "0";
    char raw[64];
    const int n = mpfr_snprintf(raw, sizeof raw, format, x);
    std::string text;
    if (mpfr_nan_p(x) && negative) text += '-';
    bool inMark = false;
    for (int i = 0; i < n && i < static_cast<int>(sizeof raw) - 1; ++i) {
        const char c = raw[i];
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-';
        if (plain) {
            text += c;
            inMark = false;
        } else if (!inMark) {
            text += '.';
            inMark = true;
        }
    }
    return text;
}

std::string strR4In(Workspace& ws, float x) {
    mpfr_set_flt(ws.text24, x, kNearest);  // exact
    return formatG(ws.text24, "%.7RG", std::signbit(x));
}

std::string strR8In(Workspace& ws, double x) {
    mpfr_set_d(ws.text53, x, kNearest);  // exact
    return formatG(ws.text53, "%.15RG", std::signbit(x));
}

// The frequency text is checked by a regular expression over its shape:
// each run of Latin digits stands as one 'd', each run of the locale's own
// digits as one 'n' and each run of spaces and tabs as one ' ', so that the
// pattern never repeats over a long run (libstdc++'s regex engine recurses
// once per repetition and a long text would exhaust the stack). Signs, the
// point and e/E stand for themselves, the locale's own mark for 'm', and any
// other character (or byte of malformed UTF-8) as '?', which the pattern
// never accepts.
struct Shape {
    std::string tokens;
    std::vector<std::string_view> pieces;  // the text behind each token
};

// The code point UTF-8 encodes at text[i] and its length; a malformed
// sequence (overlong, surrogate, cut short, beyond U+10FFFF) is 0xFFFFFFFF,
// one byte long.
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view text, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    constexpr std::pair<char32_t, std::size_t> bad{0xFFFFFFFF, 1};
    std::size_t n = 0;
    char32_t cp = 0;
    if (b(i) < 0x80) return {b(i), 1};
    if ((b(i) & 0xE0) == 0xC0) n = 2, cp = b(i) & 0x1F;
    else if ((b(i) & 0xF0) == 0xE0) n = 3, cp = b(i) & 0x0F;
    else if ((b(i) & 0xF8) == 0xF0) n = 4, cp = b(i) & 0x07;
    else return bad;
    if (text.size() - i < n) return bad;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return bad;
        cp = cp << 6 | (b(i + k) & 0x3F);
    }
    const char32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return bad;
    return {cp, n};
}

Shape shapeOf(std::string_view text, Numerals numerals) {
    const auto kindOf = [&](char32_t c) {
        if (c >= U'0' && c <= U'9') return 'd';
        if (numerals.zero != U'0' && c >= numerals.zero && c - numerals.zero <= 9) return 'n';
        if (c == U' ' || c == U'\t') return ' ';
        if (c == numerals.mark && c != U'.') return 'm';
        if (c == U'+' || c == U'-' || c == U'.' || c == U'e' || c == U'E') return static_cast<char>(c);
        return '?';
    };
    Shape shape;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, n] = decodeUtf8(text, i);
        const char token = kindOf(c);
        std::size_t j = i + n;
        if (token == 'd' || token == 'n' || token == ' ') {
            while (j < text.size()) {
                const auto [next, m] = decodeUtf8(text, j);
                if (kindOf(next) != token) break;
                j += m;
            }
        }
        shape.tokens += token;
        shape.pieces.push_back(text.substr(i, j - i));
        i = j;
    }
    return shape;
}

// Groups: 1 sign, 2 integer digits, 3 fraction digits after them, 4 fraction
// digits of a number that starts with the mark, 5 exponent sign, 6 exponent
// digits. One pattern for Latin digits, one for the locale's: a text whose
// digits mix the two matches neither.
const std::regex& numberPattern(bool ownDigits) {
    static const std::regex latin(R"(^ ?([+-]?)(?:(d)(?:[.m](d?))?|[.m](d))(?:[eE]([+-]?)(d))? ?$)");
    static const std::regex own(R"(^ ?([+-]?)(?:(n)(?:[.m](n?))?|[.m](n))(?:[eE]([+-]?)(n))? ?$)");
    return ownDigits ? own : latin;
}

// A run of digits, Latin or the locale's, in Latin digits.
std::string latinDigits(std::string_view run, Numerals numerals) {
    std::string latin;
    for (std::size_t i = 0; i < run.size();) {
        const auto [c, n] = decodeUtf8(run, i);
        latin += static_cast<char>(c <= U'9' ? c : U'0' + (c - numerals.zero));
        i += n;
    }
    return latin;
}

// Rewrites a matched number as an integer significand and a small decimal
// exponent for mpfr_strtofr ("-123e-5"): no decimal mark, whose meaning to
// MPFR would follow the C locale, and no exponent too large for MPFR's
// exponent reader. The exponent text may have any number of digits; GMP
// adds it exactly. Values sure to be beyond the single range, or sure to
// round to zero, become "1e99" or "1e-99" with their sign, which MPFR
// then rounds the same way.
std::string decimalForMpfr(bool negative, std::string_view intDigits, std::string_view fracDigits,
                           bool negativeExponent, std::string_view expDigits) {
    std::string digits;
    digits.reserve(intDigits.size() + fracDigits.size());
    digits.append(intDigits);
    digits.append(fracDigits);

    std::string out = negative ? "-" : "";
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return out + "0";  // zero, whatever the exponent
    const std::size_t last = digits.find_last_not_of('0');
    const std::size_t trailingZeros = digits.size() - 1 - last;
    const std::string_view significand = std::string_view(digits).substr(first, last - first + 1);

    // value = significand * 10^q, q = exponent - fraction digits + trailing zeros.
    mpz_t q;
    mpz_init(q);
    if (!expDigits.empty()) {
        const std::string e(expDigits);
        mpz_set_str(q, e.c_str(), 10);
        if (negativeExponent) mpz_neg(q, q);
    }
    mpz_sub_ui(q, q, static_cast<unsigned long>(fracDigits.size()));
    mpz_add_ui(q, q, static_cast<unsigned long>(trailingZeros));

    // significand has n digits, so 10^(n-1+q) <= |value| < 10^(n+q).
    // 10^39 > 2^128 overflows; 10^-46 < 2^-150 (half the smallest subnormal)
    // rounds to zero.
    mpz_t top;
    mpz_init(top);
    mpz_add_ui(top, q, static_cast<unsigned long>(significand.size()));  // n + q
    if (mpz_cmp_si(top, 40) >= 0) {
        out += "1e99";
    } else if (mpz_cmp_si(top, -46) <= 0) {
        out += "1e-99";
    } else {
        out.append(significand);
        out += 'e';
        // n + q is small here and n fits a long, so q does too.
        out += std::to_string(mpz_get_si(q));
    }
    mpz_clears(q, top, static_cast<mpz_ptr>(nullptr));
    return out;
}

// The text behind a group of one token (or none).
std::string_view group(const Shape& shape, const std::smatch& m, int i) {
    if (!m[i].matched || m[i].length() == 0) return {};
    return shape.pieces[static_cast<std::size_t>(m.position(i))];
}

}  // namespace

Parsed ParseFrequency(std::string_view text, Numerals numerals) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const Shape shape = shapeOf(text, numerals);
    std::smatch m;
    if (!std::regex_match(shape.tokens, m, numberPattern(false)) &&
        !(numerals.zero != U'0' && std::regex_match(shape.tokens, m, numberPattern(true))))
        return {false, nan, kTypeMismatch};

    const std::string intDigits = latinDigits(group(shape, m, 2), numerals);
    const std::string frac = latinDigits(m[3].matched ? group(shape, m, 3) : group(shape, m, 4), numerals);
    const std::string expDigits = latinDigits(group(shape, m, 6), numerals);
    const std::string decimal = decimalForMpfr(group(shape, m, 1) == "-", intDigits, frac, group(shape, m, 5) == "-",
                                               expDigits);

    CallerMpfrState caller;
    Workspace& ws = workspace();
    useSingleRange();
    mpfr_clear_flags();
    char* end = nullptr;
    // Rounded once, from the decimal, to 24 bits in single's range, then
    // to the subnormal precision where the value is that small.
    const int t = mpfr_strtofr(ws.parsed, decimal.c_str(), &end, 10, kNearest);
    mpfr_subnormalize(ws.parsed, t, kNearest);
    if (mpfr_overflow_p()) return {false, nan, kOverflow};
    return {true, mpfr_get_flt(ws.parsed, kNearest), kNoError};
}

Parsed ParseFrequency(std::string_view text, bool commaIsDecimal) {
    return ParseFrequency(text, Numerals{U'0', commaIsDecimal ? U',' : U'.'});
}

std::string StrR4(float x) {
    CallerMpfrState caller;
    useWidestRange();
    return strR4In(workspace(), x);
}

std::string StrR8(double x) {
    CallerMpfrState caller;
    useWidestRange();
    return strR8In(workspace(), x);
}

InchOutcome InchFromFrequency(float freq, float vf) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    InchOutcome out{freq, nan, nan, nan, kNoError, {}, Check::none};
    CallerMpfrState caller;
    Workspace& ws = workspace();
    Arithmetic a(freq);

    quarterWave(a, ws, freq, vf);
    out.length = a.single(ws.length);
    if (a.error() != kNoError) {
        out.error = a.error();
        out.failedCheck = Check::length;
        return out;
    }

    // Feet = floor(Length); Inches = ((double)Length - floor((double)Length)) * 12.
    a.floorOp(ws.d, ws.length);
    a.store(ws.feet, ws.d);
    a.floorOp(ws.d, ws.length);
    a.op(mpfr_sub, ws.d, ws.length, ws.d);
    a.op(mpfr_mul, ws.d, ws.d, ws.c12);
    a.store(ws.inches, ws.d);
    out.feet = a.single(ws.feet);
    out.inches = a.single(ws.inches);
    if (a.error() != kNoError) {
        out.error = a.error();
        out.failedCheck = Check::feetInches;
        return out;
    }

    useWidestRange();
    out.texts = {strR4In(ws, out.feet), strR4In(ws, out.inches), "feet", "inches"};
    return out;
}

MetricOutcome MetricFromFrequency(float freq, float vf) {
    constexpr float nanF = std::numeric_limits<float>::quiet_NaN();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    MetricOutcome out{freq, nanF, nan, nan, nan, kNoError, {}, Check::none};
    CallerMpfrState caller;
    Workspace& ws = workspace();
    Arithmetic a(freq);

    const auto failed = [&](Check which) {
        if (a.error() == kNoError) return false;
        out.error = a.error();
        out.failedCheck = which;
        return true;
    };

    quarterWave(a, ws, freq, vf);
    out.length = a.single(ws.length);
    if (failed(Check::length)) return out;

    a.op(mpfr_mul, ws.m, ws.length, ws.c12);  // m1 = (double)Length * 12
    if (failed(Check::metresTimes12)) return out;
    a.op(mpfr_mul, ws.m, ws.m, ws.c254);  // M = m1 * 2.54 / 100
    a.op(mpfr_div, ws.m, ws.m, ws.c100);
    out.metres = a.dbl(ws.m);
    if (failed(Check::metres)) return out;

    a.floorOp(ws.w, ws.m);  // W = floor(M)
    out.wholeMetres = a.dbl(ws.w);
    a.op(mpfr_sub, ws.r, ws.m, ws.w);  // R = (M - W) * 100
    a.op(mpfr_mul, ws.r, ws.r, ws.c100);
    out.remainderCm = a.dbl(ws.r);
    if (failed(Check::remainder)) return out;

    useWidestRange();
    out.texts = {strR8In(ws, out.wholeMetres), strR8In(ws, out.remainderCm), "meters", "cm"};
    return out;
}

}  // namespace qha::model
