/*
 * Drives a modal dialog from a script and checks when it closes. ShowModal blocks, so the test
 * first queues a function in ScriptedPrompts that types and clicks while the dialog is open.
 * Messages and help requests are collected there and compared afterwards.
 */
#include "platform/dialog.h"
#include "platform/numbers.h"
#include "support/controls.h"
#include "support/printers.h"
#include "support/scripted_prompts.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace korvitan {
namespace {

class SizeDialog : public Dialog {
    Q_OBJECT

public:
    SizeDialog() : Dialog("Size") {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Named<QLineEdit>("Size"));
        layout->addWidget(CreateButtons("sizes"));
    }

private:
    // Refuse runs only for numbers below one and keeps the dialog open. Text that is no number
    // never gets that far, because StrToInt reports it first.
    bool OKBtnClick() override { return StrToInt(TextOf(*this, "Size")) > 0 || Refuse("Too small"); }
};

TEST(Dialog, StaysOpenUntilItsInputIsTaken) {
    ScriptedPrompts prompts;
    prompts.Dialogs.emplace_back([](QDialog& dialog) {
        Click(dialog, "HelpBtn");
        for (const char* text : {"α", "0", "5"}) {
            // Checked before each entry, so it proves that "α" and "0" left the dialog open; only
            // "5" may close it.
            EXPECT_TRUE(dialog.isVisible());
            Type(dialog, "Size", text);
            QTest::keyClick(&Find<QLineEdit>(dialog, "Size"), Qt::Key_Return);
        }
    });
    SizeDialog dialog;
    EXPECT_TRUE(dialog.ShowModal());
    EXPECT_THAT(prompts.Messages, testing::ElementsAre("'α' is not a valid integer value", "Too small"));
    EXPECT_THAT(prompts.HelpTopics, testing::ElementsAre("sizes"));
    prompts.Dialogs.emplace_back(ScriptedPrompts::CancelDialog);
    EXPECT_FALSE(dialog.ShowModal()) << "the last result lingers";
}

} // namespace
} // namespace korvitan

#include "dialog_test.moc"
