// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <algorithm>

namespace qha::monkey {

// A one-line text box as the user edits it: its text, the cursor and the
// other end of the selection (the same place when nothing is selected).
// It holds at most 32767 UTF-16 units; whatever goes beyond is dropped.
struct LineEditModel {
    static constexpr int kMaxLength = 32767;

    QString text;
    int cursor = 0;
    int anchor = 0;

    bool HasSelection() const { return cursor != anchor; }
    int SelectionStart() const { return HasSelection() ? std::min(cursor, anchor) : -1; }
    int SelectionLength() const { return std::abs(cursor - anchor); }

    void MoveTo(int position) { cursor = anchor = position; }
    void SelectAll() {
        anchor = 0;
        cursor = int(text.size());
    }
    // Tabbing in selects all of it with the cursor at the start, so that
    // the line shows the start of a number too long for the box.
    void SelectAllFromTheStart() {
        anchor = int(text.size());
        cursor = 0;
    }

    // Typing or pasting: replaces the selection, then fills up to the limit.
    void Insert(const QString& typed) {
        RemoveSelection();
        const QString kept = typed.left(kMaxLength - int(text.size()));
        text.insert(cursor, kept);
        MoveTo(cursor + int(kept.size()));
    }

    // Removes the selection, or the character before the cursor: both
    // halves of a character beyond the basic plane.
    void Backspace() {
        if (HasSelection()) {
            RemoveSelection();
            return;
        }
        if (cursor == 0) return;
        int from = cursor - 1;
        if (from > 0 && text[from].isLowSurrogate() && text[from - 1].isHighSurrogate()) --from;
        text.remove(from, cursor - from);
        MoveTo(from);
    }

    // What a program's setText does: the text cut to the limit, the cursor
    // at its end. The box cannot show a line break: those at the end go,
    // each one inside (CR LF, CR or LF) becomes a space.
    void Set(const QString& newText) {
        QString cut = newText.left(kMaxLength);
        while (cut.endsWith(u'\n') || cut.endsWith(u'\r')) cut.chop(1);
        text.clear();
        for (int i = 0; i < cut.size(); ++i) {
            if (cut[i] == u'\r' && i + 1 < cut.size() && cut[i + 1] == u'\n') continue;  // the LF stands for both
            text += cut[i] == u'\r' || cut[i] == u'\n' ? QChar(u' ') : cut[i];
        }
        MoveTo(int(text.size()));
    }

private:
    void RemoveSelection() {
        if (!HasSelection()) return;
        const int from = std::min(cursor, anchor);
        text.remove(from, SelectionLength());
        MoveTo(from);
    }
};

}  // namespace qha::monkey
