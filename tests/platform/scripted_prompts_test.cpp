// The scripted user of the tests: a prompt that nobody answered, and an answer that nobody asked for, fail the test.
#include "support/scripted_prompts.h"

#include <QDialog>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(ScriptedPrompts, APromptWithoutAnAnswerFailsTheTestAndIsCancelled) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"question", [] { EXPECT_EQ(Prompt().Ask({.Text = "Save?", .OffersCancel = true}), Answer::Cancel); }},
        {"input line", [] { EXPECT_EQ(Prompt().InputLine("T", "Which?", "1"), std::nullopt); }},
        {"file dialog", [] { EXPECT_EQ(Prompt().ChooseFileToOpen({}), std::nullopt); }},
        {"dialog",
         [] {
             QDialog dialog;
             EXPECT_FALSE(Prompt().Execute(dialog));
         }},
    };
    for (const auto& [prompt, ask] : cases) {
        SCOPED_TRACE(prompt);
        const ScriptedPrompts user;
        // The macro wants exactly one failure, and it must contain this text. The check inside the
        // call would add a second one if the prompt returned anything but a cancel, so both the
        // complaint and the result are tested.
        EXPECT_NONFATAL_FAILURE(ask(), "Nobody scripted an answer");
    }
}

TEST(ScriptedPrompts, AnAnswerNobodyAskedForFailsTheTest) {
    // The inner braces end the life of the user within the checked statement, so a complaint made
    // at its end is still caught by the macro.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts user;
            user.Files = {"a.kvx"};
        },
        "1 scripted file names never asked for");
}

TEST(ScriptedPrompts, AScriptedCancelIsNoFailure) {
    ScriptedPrompts user;
    // A scripted cancel is an answer like others: the three prompts below use up one entry from
    // each list, which leaves nothing to complain about.
    user.Files = {ScriptedPrompts::kCancel};
    user.Answers = {Answer::Cancel};
    user.Dialogs = {ScriptedPrompts::CancelDialog};
    EXPECT_EQ(Prompt().ChooseFileToSave({}), std::nullopt);
    EXPECT_EQ(Prompt().Ask({.Text = "Save?", .OffersCancel = true}), Answer::Cancel);
    QDialog dialog;
    EXPECT_FALSE(Prompt().Execute(dialog));
}

} // namespace
} // namespace korvitan
