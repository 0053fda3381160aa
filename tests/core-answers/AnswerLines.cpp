// SPDX-License-Identifier: MIT
#include "tests/core-answers/AnswerLines.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <system_error>

#include "runtime/RuntimeError.h"
#include "runtime/TextToNumber.h"
#include "tests/core-answers/CoreRun.h"
#include "tests/known/VelocityFactors.h"

namespace qha::answers {
namespace {

// A NaN's sign and payload are the machine's choice, and are never shown.
void appendSingle(float x, std::string& out) {
    if (std::isnan(x)) {
        out += "nan";
        return;
    }
    // Room for eight hex digits and the terminator. Bits show what a rounded decimal could hide:
    // 1.0 is 3f800000, and minus zero is 80000000.
    char text[12];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(x)));
    out += text;
}

void appendDouble(double x, std::string& out) {
    if (std::isnan(x)) {
        out += "nan";
        return;
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    out += text;
}

// A dash for an empty optional keeps a value that was not stored apart from a stored zero, which
// shows as 00000000.
void appendStored(const char* name, const std::optional<float>& stored, std::string& out) {
    out += ' ';
    out += name;
    out += '=';
    if (stored) appendSingle(*stored, out);
    else out += '-';
}

// Only a negative number brings the thrown text along, in brackets; a run without error reads "
// error=0".
void appendError(int number, const std::string& thrown, std::string& out) {
    out += " error=" + std::to_string(number);
    if (number < 0) out += "(" + thrown + ")";
}

// Writes one run as one line, its fields in a fixed order. The stored values and the coax pair
// appear even when the run ended in an error; the split and the row's texts follow only when the
// error is 0.
void appendRun(std::uint32_t frequencyBits, const char* calculation, float velocityFactor, const CoreRun& run,
               bool metric, std::string& out) {
    char head[48];
    std::snprintf(head, sizeof head, "%08x %s vf=", static_cast<unsigned>(frequencyBits), calculation);
    out += head;
    appendSingle(velocityFactor, out);
    appendError(run.error, run.thrown, out);
    appendStored("Freq", run.freq, out);
    appendStored("Length", run.length, out);
    appendStored("Feet", run.feet, out);
    appendStored("Inches", run.inches, out);
    out += " coax=";
    appendSingle(run.vf, out);
    out += ',';
    appendSingle(run.coaxIndex, out);
    if (run.error == 0) {
        if (metric) {
            out += " metres=";
            appendDouble(run.split.metres, out);
            out += " whole=";
            appendDouble(run.split.wholeMetres, out);
            out += " cm=";
            appendDouble(run.split.remainderCm, out);
        }
        // Quoted, so that an empty text or a space at either end can be seen in the line.
        for (const std::string* text : {&run.row.whole, &run.row.remainder, &run.row.wholeUnit, &run.row.remainderUnit})
            out += " \"" + *text + "\"";
    }
    out += '\n';
}

// A failed reading becomes part of the line instead of ending the run: a RuntimeError gives its
// number, another standard exception its message. The text is read before appendSingle writes, so
// no half value precedes the error.
void appendReadBack(std::string_view text, runtime::DecimalMark mark, std::string& out) {
    out += mark == runtime::DecimalMark::Point ? " point=" : " comma=";
    try {
        appendSingle(runtime::vbaR4Str(text, mark), out);
    } catch (const runtime::RuntimeError& error) {
        out += "error " + std::to_string(error.Number());
    } catch (const std::exception& other) {
        out += std::string("error (") + other.what() + ")";
    }
}

}  // namespace

// Appends an INCH and a METRIC line for each velocity factor, then one TEXT line; what the string
// already held stays. The frequency comes as bits, so that every float can be named exactly, and
// the same bits open each line.
void AppendAnswerLines(std::uint32_t frequencyBits, std::string& out) {
    const float freq = std::bit_cast<float>(frequencyBits);
    for (const float velocityFactor : known::VelocityFactors()) {
        appendRun(frequencyBits, "INCH", velocityFactor, RunCoreInch(freq, velocityFactor), false, out);
        appendRun(frequencyBits, "METRIC", velocityFactor, RunCoreMetric(freq, velocityFactor), true, out);
    }

    // The same 9 significant digits the comparison with the model reads back.
    char text[32];
    // Precision 8 counts the digits after the mark, so one before it makes nine, enough to bring
    // any finite float back exactly: 1.5 is written as 1.50000000e+00.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, freq, std::chars_format::scientific,
                                                       8);
    char head[16];
    std::snprintf(head, sizeof head, "%08x TEXT ", static_cast<unsigned>(frequencyBits));
    out += head;
    if (written.ec != std::errc{}) {
        out += "unwritable\n";
        return;
    }
    // to_chars writes no terminator, so the end of the text is taken from the pointer it returns.
    std::string typed(text, written.ptr);
    out += typed;
    appendReadBack(typed, runtime::DecimalMark::Point, out);
    // Done after the point form has been written out and read: 1.50000000e+00 is now read a second
    // time as 1,50000000e+00.
    std::replace(typed.begin(), typed.end(), '.', ',');
    appendReadBack(typed, runtime::DecimalMark::PointOrComma, out);
    out += '\n';
}

}  // namespace qha::answers
