// SPDX-License-Identifier: MIT
#include "tests/monkey/Action.h"

#include <cstdio>
#include <random>

#include "calc/CoaxTable.h"
#include "tests/monkey/LineEditModel.h"

namespace qha::monkey {
namespace {

// std::mt19937_64's sequence is fixed by the C++ standard, and the draws
// below use only its raw output, so a start number means the same actions
// with every standard library.
class Random {
public:
    explicit Random(std::uint64_t start) : engine_(start) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int n) { return Below(n) == 0; }
    template <class T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(Below(int(N)))];
    }

private:
    std::mt19937_64 engine_;
};

// Frequencies as people type them, right and nearly right, and the texts
// at the edges of the single range and of the grammar.
// clang-format off
constexpr std::array<const char*, 52> kTypedWords{
    "137.5", "137.500", "145", "145.5", "435", "1", "0", "-0", "+0", "0.0", "00137.5", "-145", "+145",
    "1e39", "1E39", "3.4028235e38", "3.4028236e38", "340282350000000000000000000000000000000", "1e-45",
    "1.4e-45", "7e-46", "1e-46", "1E-30", "1e-38", ".5", "5.", ".", "e5", "1e", "1e+", "1e-", "2.5E+2",
    "145,5", "1,5", "1.5,5", "1,,5", "1..5", "1 5", "inf", "NaN", "&H1F", "1d3", "0x10", "137.5 MHz",
    "--1", "+-1", "1e+-2", "1e2.5", "12345678901234567890", "0.000000000000000000000000000000000000000001",
    "1_000", "1'000"};
// clang-format on

// Characters a keyboard can type: everything printable, much of it from
// beyond ASCII (each a whole character of its own, no combining marks).
// clang-format off
constexpr std::array<char16_t, 46> kTypedChars{
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'.', u',', u'+', u'-', u'e', u'E',
    u' ', u'a', u'x', u'H', u'&', u'd', u'D', u'f', u'%', u'$', u'\'', u'"', u'#', u'(',
    u'\u00e9',  // é
    u'\u00df',  // ß
    u'\u00b5',  // micro sign
    u'\u00bd',  // one half
    u'\u00a0',  // no-break space, not a space to the conversion
    u'\u2212',  // minus sign
    u'\u066b',  // Arabic decimal separator
    u'\u0663',  // Arabic-Indic three
    u'\uff11',  // fullwidth one
    u'\uff0e',  // fullwidth full stop
    u'\u2009',  // thin space
    u'\u00b7',  // middle dot
    u'\u0416',  // Cyrillic Zhe
    u'\u05d0',  // Hebrew alef, right to left
    u'\u4e00',  // CJK one
    u'\u2163'}; // Roman numeral four

// What only a paste brings: control characters, tabs and line breaks,
// characters beyond the basic plane, marks that combine, direction marks.
constexpr std::array<const char16_t*, 12> kPastedOnly{
    u"\t", u"\n", u"\r\n", u"\0", u"\x01", u"\x7f", u"\U0001D7CF" /* mathematical bold one */,
    u"\U0001F4E1" /* satellite antenna */, u"\u0301" /* combining acute */, u"\u200f" /* right-to-left mark */,
    u"\ufeff" /* byte order mark */, u"\ufffd"};
// clang-format on

QString Char(char16_t c) { return QString(QChar(c)); }

QString TypedNumber(Random& random) {
    QString text;
    if (random.OneIn(4)) text += random.OneIn(2) ? u'-' : u'+';
    const int digits = random.Between(0, 8);
    for (int i = 0; i < digits; ++i) text += QChar(u'0' + random.Below(10));
    if (random.OneIn(2)) {
        text += random.OneIn(4) ? u',' : u'.';
        const int decimals = random.Between(0, 8);
        for (int i = 0; i < decimals; ++i) text += QChar(u'0' + random.Below(10));
    }
    if (random.OneIn(4)) {
        text += random.OneIn(2) ? u'e' : u'E';
        if (random.OneIn(2)) text += random.OneIn(2) ? u'-' : u'+';
        const int exponent = random.Between(0, 3);
        for (int i = 0; i < exponent; ++i) text += QChar(u'0' + random.Below(10));
    }
    return text;
}

// A text to type: mostly numbers, some nearly numbers, some anything.
QString TypedText(Random& random) {
    QString text;
    switch (random.Below(10)) {
        case 0:
        case 1:
        case 2: text = TypedNumber(random); break;
        case 3:
        case 4: text = QString::fromUtf8(random.Pick(kTypedWords)); break;
        case 5: {  // a number with one character put in, taken out or changed
            text = TypedNumber(random);
            const int at = random.Below(int(text.size()) + 1);
            switch (random.Below(3)) {
                case 0: text.insert(at, Char(random.Pick(kTypedChars))); break;
                case 1:
                    if (at < text.size()) text.remove(at, 1);
                    break;
                default:
                    if (at < text.size()) text[at] = QChar(random.Pick(kTypedChars));
            }
            break;
        }
        case 6: {  // anything typeable
            const int length = random.Between(1, 12);
            for (int i = 0; i < length; ++i) text += Char(random.Pick(kTypedChars));
            break;
        }
        case 7:
            text = QString(random.Between(1, 3), u' ') + TypedNumber(random) + QString(random.Between(0, 3), u' ');
            break;
        case 8: text = QString::number(random.Between(1, 3000)); break;
        default: {  // a long typed run, now and then
            const int length = random.OneIn(10) ? random.Between(200, 600) : random.Between(13, 60);
            const QString unit = random.OneIn(2) ? QStringLiteral("0") : TypedNumber(random);
            while (text.size() < length) text += unit.isEmpty() ? QStringLiteral("9") : unit;
            break;
        }
    }
    return text;
}

// A blob as a paste brings it: short or long, often around a line edit's
// 32767-character limit, where what is cut off decides the number.
QString PastedText(Random& random) {
    int length = 0;
    const int roll = random.Below(40);
    if (roll < 26) {
        length = random.Between(0, 80);
    } else if (roll < 38) {
        length = random.Between(200, 1500);
    } else {  // a long line edit is slow to lay out: the limit now and then is enough
        length = random.Between(32700, 33000);
    }
    QString text;
    switch (random.Below(6)) {
        case 0:  // zeros, then a number that may or may not survive the cut
            text = QString(std::max(0, length - 6), u'0') + TypedNumber(random);
            break;
        case 1:  // spaces and tabs round a number
            while (text.size() < length / 2) text += random.OneIn(3) ? u'\t' : u' ';
            text += TypedNumber(random);
            while (text.size() < length) text += random.OneIn(3) ? u'\t' : u' ';
            break;
        case 2:  // a number's digits, past any exponent the single range has
            text = QString::fromUtf8(random.OneIn(2) ? "1" : "0.");
            while (text.size() < length) text += QChar(u'0' + random.Below(10));
            break;
        default:  // a mix of everything
            while (text.size() < length) {
                switch (random.Below(4)) {
                    case 0: {
                        const char16_t* piece = random.Pick(kPastedOnly);
                        text += *piece == u'\0' ? QString(QChar(u'\0')) : QString::fromUtf16(piece);
                        break;
                    }
                    case 1: text += QString::fromUtf8(random.Pick(kTypedWords)); break;
                    default: text += Char(random.Pick(kTypedChars));
                }
            }
            break;
    }
    return text;
}

// Short texts for the boxes that are not read: help, captions, results.
QString OtherBoxText(Random& random) {
    constexpr std::array<const char*, 8> kWords{"77", "yards", "x", "", "12.5", "feet", "\u00e9t\u00e9", "0"};
    if (random.OneIn(2)) return QString::fromUtf8(random.Pick(kWords));
    QString text;
    const int length = random.Between(1, 8);
    for (int i = 0; i < length; ++i) text += Char(random.Pick(kTypedChars));
    return text;
}

constexpr std::array<Control, 7> kOtherBoxes{Control::Text1, Control::Text2, Control::Text4, Control::Text5,
                                             Control::Text6, Control::Text7, Control::Text8};

Action Make(Action::Kind kind, Control box = Control::Text3, Key key = Key::Enter) {
    Action action;
    action.kind = kind;
    action.box = box;
    action.key = key;
    return action;
}

Action MakeAction(Random& random) {
    using Kind = Action::Kind;
    const int roll = random.Below(100);
    Action action;
    if (roll < 22) {
        action = Make(Kind::TypeInto, Control::Text3);
        action.overAll = random.OneIn(2);
        action.text = TypedText(random);
    } else if (roll < 25) {
        action = Make(Kind::SetText, Control::Text3);
        action.text = PastedText(random);
    } else if (roll < 29) {
        action = Make(Kind::ClickBox, Control::Text3);
    } else if (roll < 37) {
        action = Make(Kind::BoxKey, Control::Text3,
                      random.Pick(std::array{Key::Home, Key::End, Key::SelectAll, Key::Backspace, Key::Backspace}));
    } else if (roll < 47) {
        action = Make(Kind::ClickRow);
        action.row = random.Below(static_cast<int>(calc::CoaxTable.size()));
        action.ctrl = random.Below(10) < 3;
    } else if (roll < 49) {
        action = Make(Kind::ClickBelowRows);
        action.ctrl = random.OneIn(3);
    } else if (roll < 57) {
        action = Make(Kind::ListKey, Control::List1,
                      random.Pick(std::array{Key::Up, Key::Down, Key::Down, Key::Home, Key::End}));
    } else if (roll < 72) {
        action = Make(Kind::PressByMouse, random.OneIn(2) ? Control::Command1 : Control::Command2);
    } else if (roll < 78) {
        action = Make(Kind::PressBySpace, random.OneIn(2) ? Control::Command1 : Control::Command2);
    } else if (roll < 88) {
        action = Make(Kind::KeyAnywhere, Control::Text3,
                      random.Pick(std::array{Key::Enter, Key::Escape, Key::Tab, Key::Tab, Key::Backtab}));
    } else if (roll < 92) {
        action = Make(Kind::ClickBox, random.OneIn(5) ? Control::Picture1 : random.Pick(kOtherBoxes));
    } else if (roll < 96) {
        action = Make(Kind::TypeInto, random.Pick(kOtherBoxes));
        action.text = OtherBoxText(random);
    } else if (roll < 98) {
        action = Make(Kind::BoxKey, random.Pick(kOtherBoxes),
                      random.Pick(std::array{Key::SelectAll, Key::Backspace, Key::End}));
    } else {
        action = Make(Kind::Resize);
        action.width = random.OneIn(8) ? random.Between(1, 60) : random.Between(200, 1400);
        action.height = random.OneIn(8) ? random.Between(1, 60) : random.Between(150, 1000);
    }
    return action;
}

// The text of an action, readable: escapes for what does not print, long
// texts cut in the middle with their length.
std::string Quote(const QString& text) {
    std::string out = "\"";
    auto add = [&](QChar c) {
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c.unicode());
        } else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            out += char(c.unicode());
        } else {
            char escape[12];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c.unicode()));
            out += escape;
        }
    };
    if (text.size() <= 60) {
        for (QChar c : text) add(c);
    } else {
        for (QChar c : text.first(28)) add(c);
        out += "...";
        for (QChar c : text.last(28)) add(c);
    }
    out += '"';
    if (text.size() > 60) out += " (" + std::to_string(text.size()) + " UTF-16 units)";
    return out;
}

}  // namespace

const char* NameOf(Key key) {
    switch (key) {
        case Key::Home: return "Home";
        case Key::End: return "End";
        case Key::SelectAll: return "Ctrl+A";
        case Key::Backspace: return "Backspace";
        case Key::Up: return "Up";
        case Key::Down: return "Down";
        case Key::Enter: return "Enter";
        case Key::Escape: return "Escape";
        case Key::Tab: return "Tab";
        case Key::Backtab: return "Shift+Tab";
        case Key::Space: return "Space";
    }
    return "?";
}

std::string Describe(const Action& action) {
    using Kind = Action::Kind;
    const std::string box = NameOf(action.box);
    switch (action.kind) {
        case Kind::TypeInto: return "type " + Quote(action.text) + (action.overAll ? " over all of " : " into ") + box;
        case Kind::SetText: return "set " + box + " to " + Quote(action.text) + " at once";
        case Kind::ClickBox: return "click into " + box;
        case Kind::BoxKey: return std::string(NameOf(action.key)) + " in " + box;
        case Kind::ClickRow:
            return std::string(action.ctrl ? "Ctrl+click" : "click") + " list row " + std::to_string(action.row);
        case Kind::ClickBelowRows:
            return std::string(action.ctrl ? "Ctrl+click" : "click") + " the list below its rows";
        case Kind::ListKey: return std::string(NameOf(action.key)) + " in List1";
        case Kind::PressByMouse: return "click " + box;
        case Kind::PressBySpace: return "Space on " + box;
        case Kind::KeyAnywhere: return std::string(NameOf(action.key)) + " where the focus is";
        case Kind::Resize:
            return "resize the window to " + std::to_string(action.width) + "x" + std::to_string(action.height);
    }
    return "?";
}

std::vector<Action> MakeActions(std::uint64_t start, int count) {
    Random random(start);
    random.Below(3);  // the locale's draw, see UsesDecimalComma
    std::vector<Action> actions;
    actions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) actions.push_back(MakeAction(random));
    // A run must press once on a frequency box filled to its limit. Pastes
    // that long are rare, and a CR LF inside one shrinks it to a space, so
    // a drawn run could miss that rule: one such pair, at a drawn place,
    // makes sure of it.
    if (count >= 2) {
        const auto at = static_cast<std::size_t>(random.Below(count - 1));
        actions[at] = Make(Action::Kind::SetText, Control::Text3);
        actions[at].text = QStringLiteral("1") + QString(LineEditModel::kMaxLength, u'0');
        actions[at + 1] = Make(Action::Kind::PressByMouse, Control::Command1);
    }
    return actions;
}

bool UsesDecimalComma(std::uint64_t start) { return Random(start).Below(3) == 0; }

}  // namespace qha::monkey
