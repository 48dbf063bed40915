/*
 * Lays out the program's name, version and icon, and shows them as a modal dialog with a time
 * limit. ShowAsSplash and ShowAbout differ only in the time they give to ShowFor, whose timer
 * accepts the dialog when it runs out.
 */
#include "app/dialogs/about_box.h"

#include "app/dialogs/form_parts.h"
#include "platform/artwork.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

namespace korvitan {

using namespace std::chrono_literals;

TAboutBox::TAboutBox(QWidget* parent) : Dialog("About Korvitan", parent) {
    constexpr QSize kIconSize(96, 96);

    auto* icon = Named<QLabel>("ProgramIcon");
    icon->setPixmap(LoadIcon("korvitan").pixmap(kIconSize, devicePixelRatio()));
    icon->setMargin(8);

    QLabel* name = Heading("ProductName", "Korvitan");
    QFont large = name->font();
    large.setPointSize(2 * large.pointSize());
    name->setFont(large);

    QDialogButtonBox* buttons = CreateButtons();
    // There is nothing to cancel here, so only the other buttons stay.
    delete buttons->button(QDialogButtonBox::Cancel);

    SetContent(*this, {Row({icon, Column({name, PlainLabel("Version", "Version " + QApplication::applicationVersion()),
                                          PlainLabel("Description", "Plasmid map drawing and restriction mapping")})}),
                       buttons});

    Timer_.setSingleShot(true);
    connect(&Timer_, &QTimer::timeout, this, &QDialog::accept);
}

void TAboutBox::ShowAsSplash() {
    ShowFor(3000ms);
}

void TAboutBox::ShowAbout() {
    ShowFor(64'000ms);
}

void TAboutBox::ShowFor(std::chrono::milliseconds time) {
    Timer_.start(time);
    ShowModal();
    // If the user closed the box early, the timer is still running and would otherwise close the
    // box at its next showing.
    Timer_.stop();
}

} // namespace korvitan
