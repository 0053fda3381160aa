// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/Module1.h"
#include "runtime/forms/MsgBox.h"
#include "ui/LAMBDORA.h"

namespace qha::test {

// Catches every message box of the program through the run-time's seam, in
// place of a modal dialog, for as long as it lives. What WhileOpen gives runs
// while a box is open, as a user or an assistive technology would act behind it.
class MsgBoxRecorder {
public:
    MsgBoxRecorder()
        : previous_(runtime::forms::SetMsgBoxPresenter([this](const runtime::forms::MsgBoxCall& call) {
              calls_.push_back(call);
              if (whileOpen_) whileOpen_();
          })) {}
    ~MsgBoxRecorder() { runtime::forms::SetMsgBoxPresenter(std::move(previous_)); }
    MsgBoxRecorder(const MsgBoxRecorder&) = delete;
    MsgBoxRecorder& operator=(const MsgBoxRecorder&) = delete;

    const std::vector<runtime::forms::MsgBoxCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    void WhileOpen(std::function<void()> action) { whileOpen_ = std::move(action); }

private:
    std::vector<runtime::forms::MsgBoxCall> calls_;
    std::function<void()> whileOpen_;
    runtime::forms::MsgBoxPresenter previous_;
};

// Runs `open`, which opens a message box, with the real modal dialog behind
// the seam: `whileOpen` gets the box as a user sees it, then its OK is
// pressed. Returns whether a box was open.
inline bool WithTheRealMessageBox(const std::function<void()>& open,
                                  const std::function<void(QMessageBox&)>& whileOpen) {
    const runtime::forms::MsgBoxPresenter previous = runtime::forms::SetMsgBoxPresenter({});  // the real one
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        opened = true;
        whileOpen(*box);
        if (box->buttons().isEmpty()) {
            box->done(QMessageBox::Ok);  // a box without buttons fails the test, not hangs it
        } else {
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        }
    });
    open();
    runtime::forms::SetMsgBoxPresenter(previous);
    return opened;
}

// The form as the run-time starts it: created, loaded, shown and active,
// with its own calculator state.
class LambdoraFixture : public ::testing::Test {
public:
    void SetUp() override {
        form = std::make_unique<ui::LAMBDORA>(module1);
        form->Load();
        form->Show();
        QApplication::setActiveWindow(&form->Widget());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form->Widget()));
    }

    QWidget& W(const char* name) const {
        auto* widget = form->Widget().findChild<QWidget*>(QString::fromLatin1(name));
        if (!widget) ADD_FAILURE() << "no widget named " << name;
        return widget ? *widget : form->Widget();
    }
    template <class T>
    T& As(const char* name) const {
        T* widget = qobject_cast<T*>(&W(name));
        if (!widget) throw std::runtime_error(std::string(name) + " is not a " + T::staticMetaObject.className());
        return *widget;
    }

    // The form's typed member of that name, for a table of cases that names
    // its box; a name the form lacks, or of another kind, fails the test.
    template <class Kind>
    Kind& Member(std::string_view name) const {
        const std::pair<std::string_view, runtime::forms::Control*> members[] = {
            {"Text1", &form->Text1},       {"Text2", &form->Text2},       {"Text3", &form->Text3},
            {"Command1", &form->Command1}, {"Command2", &form->Command2}, {"List1", &form->List1},
            {"Text4", &form->Text4},       {"Text5", &form->Text5},       {"Text6", &form->Text6},
            {"Picture1", &form->Picture1}, {"Text7", &form->Text7},       {"Text8", &form->Text8}};
        for (const auto& [memberName, member] : members)
            if (memberName == name && member->Kind() == Kind::kKind) return static_cast<Kind&>(*member);
        throw std::runtime_error("LAMBDORA has no member " + std::string(name) + " of that kind");
    }

    std::string FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : std::string("(none)");
    }

    calc::Module1 module1;
    std::unique_ptr<ui::LAMBDORA> form;
};

}  // namespace qha::test
