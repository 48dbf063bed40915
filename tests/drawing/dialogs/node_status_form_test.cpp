/*
 * Checks which boxes the form for a curve node offers, how a click on one changes the others, and
 * where the form is placed. The state of all four boxes is folded into a string of four
 * characters, so one comparison covers both checks and enabling.
 */
#include "drawing/dialogs/node_status_form.h"
#include "support/controls.h"

#include <QCheckBox>
#include <QScreen>

#include <gtest/gtest.h>

namespace korvitan {
namespace {

/// One character for each box, from the top: "x" checked, "o" unchecked; when disabled, "#" checked, "-" unchecked.
std::string Boxes(const TNodeStatusForm& form) {
    std::string boxes;
    for (const char* name : {"CurveBeforeCheck", "CurveAfterCheck", "SameLengthCheck", "SameAngleCheck"}) {
        const auto& box = Find<QCheckBox>(form, name);
        boxes += (box.isEnabled() ? "ox" : "-#")[box.isChecked() ? 1 : 0];
    }
    return boxes;
}

TEST(NodeStatusForm, OffersWhatTheNodeCanHave) {
    // A side that the node lacks disables its curve box and shows it unchecked, even where the
    // type passed in has that curve. Likewise "curved only after" asks for same length and angle
    // but shows neither, as one curve is missing.
    const struct {
        const char* Name;
        NodeType Type;
        NodeSides Sides;
        const char* Boxes;
    } cases[] = {
        {"corner", {}, {}, "oo--"},
        {"smooth", {true, true, true, true}, {}, "xxxx"},
        {"first node", {.CurveBefore = true}, {.Before = false}, "-o--"},
        {"last node", {.CurveAfter = true}, {.After = false}, "o---"},
        {"curved only after", {false, true, true, true}, {}, "ox--"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Boxes(TNodeStatusForm(row.Type, row.Sides)), row.Boxes) << row.Name;
}

TEST(NodeStatusForm, SameNeedsBothCurvesAndSameLengthBringsSameAngle) {
    TNodeStatusForm form({}, {});
    form.show();
    // The clicks build on each other. Same length checks same angle and locks it; taking it back
    // frees the angle but leaves it checked. Dropping a curve then disables both, and the angle
    // keeps its check, which Type still reports.
    const std::pair<const char*, const char*> clicks[] = {
        {"CurveBeforeCheck", "xo--"}, {"CurveAfterCheck", "xxoo"}, {"SameLengthCheck", "xxx#"},
        {"SameLengthCheck", "xxox"},  {"CurveAfterCheck", "xo-#"},
    };
    for (const auto& [box, boxes] : clicks) {
        Click(form, box);
        EXPECT_EQ(Boxes(form), boxes) << box;
    }
    EXPECT_EQ(form.Type(), (NodeType{.CurveBefore = true, .SameAngle = true}));
}

TEST(NodeStatusForm, StaysOnTheScreenNearItsEdge) {
    TNodeStatusForm form({}, {});
    const QRect screen = form.screen()->availableGeometry();
    form.MoveNear(screen.bottomRight());
    form.show();
    EXPECT_TRUE(screen.contains(form.frameGeometry()));
}

} // namespace
} // namespace korvitan
