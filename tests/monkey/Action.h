// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qha::monkey {

// LAMBDORA's twelve controls, in tab order.
enum class Control { Text1, Text2, Text3, Command1, Command2, List1, Text4, Text5, Text6, Picture1, Text7, Text8 };
inline constexpr int kControlCount = 12;

inline constexpr std::array<const char*, kControlCount> kControlNames{"Text1",    "Text2",    "Text3", "Command1",
                                                                      "Command2", "List1",    "Text4", "Text5",
                                                                      "Text6",    "Picture1", "Text7", "Text8"};

inline const char* NameOf(Control control) { return kControlNames[static_cast<int>(control)]; }

enum class Key { Home, End, SelectAll, Backspace, Up, Down, Enter, Escape, Tab, Backtab, Space };

const char* NameOf(Key key);

// One thing a user does. Each action brings about what it needs itself
// (typing into a box clicks into it first unless it has the focus, a key
// for the list tabs to it), so any subset of a run still replays.
struct Action {
    enum class Kind {
        TypeInto,        // box, text: typed key by key, over the whole text with overAll
        SetText,         // box, text: a paste-sized blob set at once
        ClickBox,        // box: a mouse click into a text box or the drawing
        BoxKey,          // box, key: Home, End, Ctrl+A or Backspace in a text box
        ClickRow,        // row, ctrl: a click on a row of the list
        ClickBelowRows,  // ctrl: a click in the list below its last row
        ListKey,         // key: Up, Down, Home or End with the list focused
        PressByMouse,    // box (Command1 or Command2): a mouse click on the button
        PressBySpace,    // box: Space with the button focused (tabbed to first)
        KeyAnywhere,     // key: Enter, Escape, Tab or Shift+Tab where the focus is
        Resize,          // width, height of the window
    };

    Kind kind = Kind::KeyAnywhere;
    Control box = Control::Text3;
    Key key = Key::Enter;
    int row = 0;
    bool ctrl = false;
    bool overAll = false;  // TypeInto: Ctrl+A first
    int width = 0, height = 0;
    QString text;
};

std::string Describe(const Action& action);

// The run of a start number: `count` actions, the same on every machine.
std::vector<Action> MakeActions(std::uint64_t start, int count);

// Whether a run's window uses the decimal comma (its locale is de_DE then, C otherwise).
bool UsesDecimalComma(std::uint64_t start);

}  // namespace qha::monkey
