// SPDX-License-Identifier: MIT
#include "tests/monkey/FormUnderTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace qha::monkey {
namespace {

// Does each action to the real window through Qt's test events and then tells the model of it, so
// that the two can be compared. Do picks the steps for an action; the small helpers below it each
// move form and model together, the form first. The model's focus decides whether a click or a Tab
// is needed, while keys go to the widget that really has the focus. Message boxes gather in a list
// until Differences compares them, along with variables, boxes, focus and list rows, and empties
// the list for the next action.
Qt::Key QtKeyOf(Key key) {
    switch (key) {
        case Key::Home: return Qt::Key_Home;
        case Key::End: return Qt::Key_End;
        case Key::SelectAll: return Qt::Key_A;
        case Key::Backspace: return Qt::Key_Backspace;
        case Key::Up: return Qt::Key_Up;
        case Key::Down: return Qt::Key_Down;
        case Key::Enter: return Qt::Key_Return;
        case Key::Escape: return Qt::Key_Escape;
        case Key::Tab: return Qt::Key_Tab;
        case Key::Backtab: return Qt::Key_Backtab;
        case Key::Space: return Qt::Key_Space;
    }
    return Qt::Key_unknown;
}

// Nine significant digits tell any two floats apart; the bits beside them also tell one NaN from
// another.
std::string Show(float x) {
    char out[64];
    std::snprintf(out, sizeof out, "%.9g (0x%08x)", double(x), unsigned(std::bit_cast<std::uint32_t>(x)));
    return out;
}

// Equal to the last bit, so 0 and -0 differ; two NaNs count as the same whatever their bits.
bool Same(float program, float model) {
    return (std::isnan(program) && std::isnan(model)) ||
           std::bit_cast<std::uint32_t>(program) == std::bit_cast<std::uint32_t>(model);
}

// Keeps a report readable when a box holds a pasted text of thousands of units: the first 40, then
// the full size.
std::string Short(const QString& text) {
    std::string out = text.left(40).toStdString();
    if (text.size() > 40) out += "... (" + std::to_string(text.size()) + " units)";
    return "\"" + out + "\"";
}

// Keeps a prompt of several lines on one line of the report.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + out + "\"";
}

}  // namespace

// The presenter is set before the form is made, so a message box raised as early as Load is
// recorded too. This rests on the order of the members in the class, which is the order they are
// initialised in: `shown_` exists before the presenter that fills it, and `module1_` before the
// form that is given it.
FormUnderTest::FormUnderTest(bool decimalComma, ProgramModel::PlantedFault fault)
    : model_(decimalComma, fault),
      previousPresenter_(runtime::forms::SetMsgBoxPresenter(
          [this](const runtime::forms::MsgBoxCall& call) { shown_.push_back(call); })),
      form_(std::make_unique<ui::LAMBDORA>(module1_)) {
    form_->Load();
    form_->Show();
    QApplication::setActiveWindow(&form_->Widget());
    windowActive_ = QTest::qWaitForWindowActive(&form_->Widget());
}

// The form goes first, while the presenter and the `shown_` it writes to still exist. Only then
// does the earlier presenter come back, as the one set here holds `this`.
FormUnderTest::~FormUnderTest() {
    form_.reset();
    runtime::forms::SetMsgBoxPresenter(std::move(previousPresenter_));
}

// The result of the wait in the constructor, not the state of the window now.
bool FormUnderTest::Shown() const { return windowActive_; }

const ProgramModel::Tally& FormUnderTest::tally() const { return model_.tally(); }

// Finds the widget by its object name, which must equal the control's name. A missing one ends the
// process, since no action could be carried out on it.
QWidget& FormUnderTest::Widget(Control control) const {
    auto* widget = form_->Widget().findChild<QWidget*>(QString::fromLatin1(NameOf(control)));
    if (!widget) qFatal("the form has no widget named %s", NameOf(control));
    return *widget;
}

// Null for a control that is not a line edit, such as Picture1; callers that may be given one
// check for it.
QLineEdit* FormUnderTest::LineEdit(Control control) const { return qobject_cast<QLineEdit*>(&Widget(control)); }

QListWidget& FormUnderTest::List() const { return *qobject_cast<QListWidget*>(&Widget(Control::List1)); }

// With no focus widget, keys go to the form itself, and Differences then reports the form's name
// as the focus.
QWidget& FormUnderTest::Focused() const {
    QWidget* focus = QApplication::focusWidget();
    return focus ? *focus : form_->Widget();
}

void FormUnderTest::ClickInto(Control box) {
    QTest::mouseClick(&Widget(box), Qt::LeftButton);
    // Where a click puts the cursor depends on font and layout, which the model does not know. It
    // is handed the real position, or none for a control without a cursor.
    std::optional<int> cursor;
    if (QLineEdit* edit = LineEdit(box)) cursor = edit->cursorPosition();
    model_.ClickedInto(box, cursor);
}

// A box that has the focus is not clicked again, because a click would move the cursor and drop
// the selection.
void FormUnderTest::EnsureFocus(Control box) {
    if (model_.focus() != box) ClickInto(box);
}

// By the shorter way round the tab order.
void FormUnderTest::TabTo(Control control) {
    // Steps forward, wrapped into 0 to 11. From List1 (5) to Command1 (3) it is (3 - 5 + 12) % 12
    // = 10, more than 6, so two Backtabs are sent instead of ten Tabs. The step limit below ends
    // the loop should the model's focus never arrive.
    const int ahead = (static_cast<int>(control) - static_cast<int>(model_.focus()) + kControlCount) % kControlCount;
    const Key key = ahead <= kControlCount / 2 ? Key::Tab : Key::Backtab;
    for (int step = 0; step < kControlCount && model_.focus() != control; ++step) SendKey(key);
}

void FormUnderTest::SendKey(Key key) {
    // Ctrl+A is the one key here that needs a modifier; Key_Backtab moves the focus back without
    // Shift.
    const Qt::KeyboardModifiers modifiers = key == Key::SelectAll ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(&Focused(), QtKeyOf(key), modifiers);
    model_.KeyInFocus(key);
}

// One key with this character as its text, as a keyboard layout sends it.
void FormUnderTest::TypeCharacter(QChar c) {
    const char16_t u = c.unicode();
    Qt::Key code = Qt::Key_unknown;
    if (u == u' ') {
        code = Qt::Key_Space;
    } else if (u > 0x20 && u < 0x100) {
        // Qt names a letter key by its capital: 'a' (0x61) is sent as Key_A (0x41), with "a" still
        // as the text. Characters from 0x100 up keep Key_unknown and are carried by their text
        // alone.
        code = static_cast<Qt::Key>(c.toUpper().unicode());  // Qt's key codes for Latin-1
    }
    QTest::sendKeyEvent(QTest::Click, &Focused(), code, QString(c), Qt::NoModifier);
    model_.Typed(c);
}

// Scrolled to the end, the list shows its last row at the bottom, or some
// room under it; the click goes to the lowest line of the list's inside.
void FormUnderTest::ClickBelowRows(bool ctrl) {
    QListWidget& list = List();
    list.scrollToBottom();
    QWidget* inside = list.viewport();
    const QRect last = list.visualItemRect(list.item(list.count() - 1));
    const int y = inside->height() - 1;
    if (y <= last.bottom()) {
        // No room below the rows: the click lands on the list's frame under its inside.
        QTest::mouseClick(&list, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint(list.width() / 2, list.height() - 1));
    } else {
        QTest::mouseClick(inside, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint(inside->width() / 2, y));
    }
    // Told the same for both places of the click, with or without Ctrl.
    model_.ClickBelowRows();
}

void FormUnderTest::Do(const Action& action) {
    using Kind = Action::Kind;
    switch (action.kind) {
        case Kind::TypeInto:
            EnsureFocus(action.box);
            // The first character typed then replaces the whole text; with an empty action text,
            // the old one just stays selected.
            if (action.overAll) SendKey(Key::SelectAll);
            for (QChar c : action.text) TypeCharacter(c);
            break;
        case Kind::SetText:
            // Set directly, without a click or key, so the focus stays where it was.
            if (QLineEdit* edit = LineEdit(action.box)) edit->setText(action.text);
            model_.SetText(action.box, action.text);
            break;
        case Kind::ClickBox: ClickInto(action.box); break;
        case Kind::BoxKey:
            EnsureFocus(action.box);
            SendKey(action.key);
            break;
        case Kind::ClickRow: {
            QListWidget& list = List();
            QListWidgetItem* item = list.item(action.row);
            // The row must be scrolled into view first: its rectangle is in the viewport's
            // coordinates, and a row out of view has its centre outside the widget.
            list.scrollToItem(item);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, action.ctrl ? Qt::ControlModifier : Qt::NoModifier,
                              list.visualItemRect(item).center());
            model_.ClickRow(action.row, action.ctrl);
            break;
        }
        case Kind::ClickBelowRows: ClickBelowRows(action.ctrl); break;
        case Kind::ListKey:
            TabTo(Control::List1);
            SendKey(action.key);
            break;
        case Kind::PressByMouse:
            QTest::mouseClick(&Widget(action.box), Qt::LeftButton);
            // In the order of a real click: the button takes the focus on the press and fires on
            // the release.
            model_.FocusTo(action.box, FocusReason::Mouse);
            model_.Press(action.box);
            break;
        case Kind::PressBySpace:
            TabTo(action.box);
            SendKey(Key::Space);
            break;
        case Kind::KeyAnywhere: SendKey(action.key); break;
        case Kind::Resize: form_->Widget().resize(action.width, action.height); break;
    }
    // What a user's event loop does between two actions: layout, painting.
    QCoreApplication::processEvents();
}

// Call it once after each action: it takes the messages from both sides, so a second call would no
// longer see them.
std::vector<std::string> FormUnderTest::Differences() {
    std::vector<std::string> out;
    auto differ = [&](const std::string& what, const std::string& program, const std::string& model) {
        out.push_back(what + ": the program has " + program + ", the model " + model);
    };

    const Variables& want = model_.variables();
    // In each pair the program's value comes first, then the model's.
    const std::pair<const char*, std::pair<float, float>> variables[] = {
        {"Freq", {module1_.Freq, want.Freq}}, {"Length", {module1_.Length, want.Length}},
        {"Feet", {module1_.Feet, want.Feet}}, {"Inches", {module1_.Inches, want.Inches}},
        {"VF", {module1_.VF, want.VF}},       {"CoaxIndex", {module1_.CoaxIndex, want.CoaxIndex}},
    };
    for (const auto& [name, values] : variables)
        if (!Same(values.first, values.second)) differ(name, Show(values.first), Show(values.second));

    for (Control box : {Control::Text3, Control::Text5, Control::Text6, Control::Text7, Control::Text8}) {
        const LineEditModel& model = *model_.lineEdit(box);
        const QLineEdit& edit = *LineEdit(box);
        const std::string name = NameOf(box);
        if (edit.text() != model.text) {
            differ(name + " text", Short(edit.text()), Short(model.text));
            // Cursor and selection mean little in a different text, so only the text is reported
            // for this box.
            continue;
        }
        if (edit.cursorPosition() != model.cursor)
            differ(name + " cursor", std::to_string(edit.cursorPosition()), std::to_string(model.cursor));
        if (edit.selectionStart() != model.SelectionStart() || edit.selectionLength() != model.SelectionLength())
            differ(name + " selection (start, length)",
                   std::to_string(edit.selectionStart()) + ", " + std::to_string(edit.selectionLength()),
                   std::to_string(model.SelectionStart()) + ", " + std::to_string(model.SelectionLength()));
    }

    const std::string focus = Focused().objectName().toStdString();
    if (focus != NameOf(model_.focus())) differ("focus", focus, NameOf(model_.focus()));

    QListWidget& list = List();
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    const int selectedRow = selected.isEmpty() ? -1 : selected.front().row();
    if (selectedRow != model_.selectedRow())
        differ("List1 selected row", std::to_string(selectedRow), std::to_string(model_.selectedRow()));
    // Compared apart from the selected row, since Qt can keep a row current after its selection is
    // cleared. -1 stands for none in both.
    const int currentRow = list.currentIndex().isValid() ? list.currentIndex().row() : -1;
    if (currentRow != model_.currentRow())
        differ("List1 current row", std::to_string(currentRow), std::to_string(model_.currentRow()));

    const std::vector<Message> expected = model_.TakeMessages();
    std::vector<Message> seen;
    for (const auto& call : shown_) {
        seen.push_back({call.style == runtime::forms::MsgBoxStyle::Critical, call.prompt});
        // A Message holds only the style and the prompt, so title and owner are checked here, call
        // by call.
        if (call.title != "Project1") differ("message title", Escaped(call.title), "\"Project1\"");
        if (call.owner != &form_->Widget()) differ("message owner", "another widget", "the form");
    }
    shown_.clear();
    // Number and order count too: the same two messages the other way round are a difference.
    if (seen != expected) {
        auto list_of = [](const std::vector<Message>& messages) {
            std::string text = std::to_string(messages.size()) + " message(s)";
            for (const Message& m : messages)
                text += std::string(m.critical ? " [critical " : " [information ") + Escaped(m.prompt) + "]";
            return text;
        };
        differ("messages", list_of(seen), list_of(expected));
    }

    if (!form_->Widget().isVisible()) out.push_back("the window is gone");
    return out;
}

}  // namespace qha::monkey
