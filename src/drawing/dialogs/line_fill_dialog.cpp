/*
 * Builds a dialog whose controls write straight into the pen and brush of a sample ellipse.
 * Whether a colour goes to the line or to the fill depends on LineButton_ at the moment of the
 * choice. The constructor creates the controls before CreateSample sets SampleShape_, so none of
 * their callbacks may run until the constructor is through.
 */
#include "drawing/dialogs/line_fill_dialog.h"

#include "drawing/dialogs/brush_grid.h"
#include "drawing/dialogs/color_grid.h"
#include "drawing/objects/ellipse.h"
#include "drawing/surface/draw_surface.h"
#include "platform/error.h"
#include "platform/prompts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace korvitan {
namespace {

constexpr QSize kSmallestSize(409, 324);
constexpr QSize kColorGridSize(148, 112);
constexpr QSize kBrushGridSize(164, 56);
constexpr QSize kSampleSize(177, 145);
constexpr int kSampleMargin = 20;

QToolButton* CreateSpeedButton(const char* objectName, const QString& caption, QWidget* parent) {
    auto* button = Named<QToolButton>(objectName, parent);
    button->setText(caption);
    return button;
}

} // namespace

TLineFillDlg::TLineFillDlg(QWidget* parent) : Dialog("Line and Fill", parent) {
    auto* choices = new QVBoxLayout;
    // The labels are given no parent here; they get the dialog as their parent once these layouts
    // join the one installed on it.
    choices->addWidget(Named<QLabel>("Label1", "Colors"));
    choices->addLayout(CreateColorControls());
    choices->addStretch();
    choices->addWidget(Named<QLabel>("Label2", "Line Thickness"));
    choices->addWidget(CreateLineThickness(), 0, Qt::AlignLeft);
    choices->addStretch();
    choices->addWidget(Named<QLabel>("Label4", "Fill styles"));
    choices->addWidget(CreateBrushGrid());

    QDialogButtonBox* buttons = CreateButtons({}, {.Ok = "BitBtn1", .Cancel = "BitBtn2"});
    buttons->setOrientation(Qt::Vertical);
    auto* result = new QVBoxLayout;
    result->addWidget(Named<QLabel>("Label3", "Sample"));
    result->addWidget(CreateSample());
    result->addStretch(1);
    result->addWidget(buttons, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(choices);
    layout->addStretch();
    layout->addLayout(result);
    // Takes the larger value in each dimension: a hint of 380 by 350 gives 409 by 350. This has to
    // follow the last addition, since the hint comes from the layout's contents.
    setFixedSize(sizeHint().expandedTo(kSmallestSize));
}

QLayout* TLineFillDlg::CreateColorControls() {
    ColorGrid_ = Named<ColorGrid>("ColorGrid1", this);
    ColorGrid_->setFixedSize(kColorGridSize);
    ColorGrid_->OnChange = [this](TColor color) { SetSampleColor(color); };

    QToolButton* fillButton = CreateSpeedButton("FillButton", "Fill", this);
    LineButton_ = CreateSpeedButton("LineButton", "Line", this);
    auto* targets = new QButtonGroup(this);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    for (QAbstractButton* target : std::initializer_list<QAbstractButton*>{fillButton, LineButton_}) {
        target->setCheckable(true);
        // A button group is exclusive by default, so once one of the two is checked, one stays
        // down.
        targets->addButton(target);
        row->addWidget(target);
    }
    fillButton->setChecked(true);
    // Switching between Fill and Line moves the mark to the colour which that part has now.
    // ShowColor does not call OnChange, so the sample is not altered by it.
    connect(targets, &QButtonGroup::buttonClicked, this, [this] { ColorGrid_->ShowColor(SampleColor()); });

    QToolButton* moreButton = CreateSpeedButton("MoreButton", "More", this);
    connect(moreButton, &QToolButton::clicked, this, [this] { Guarded([this] { MoreButtonClick(); }); });
    row->addStretch();
    row->addWidget(moreButton);

    auto* controls = new QVBoxLayout;
    controls->addWidget(ColorGrid_);
    controls->addLayout(row);
    return controls;
}

QWidget* TLineFillDlg::CreateLineThickness() {
    auto* thickness = Named<QSpinBox>("LineThickness", this);
    thickness->setRange(0, INT16_MAX); // All that a document can hold.
    // Runs on a change of the value alone, so a width that the user does not touch stays as the
    // caller set it.
    connect(thickness, &QSpinBox::valueChanged, this, [this](int width) {
        SampleShape_->DrawPen.Width = width;
        SampleShape_->Invalidate();
    });
    return thickness;
}

QWidget* TLineFillDlg::CreateBrushGrid() {
    auto* grid = Named<TtvBrushGrid>("tvBrushGrid1", this);
    grid->setFixedSize(kBrushGridSize);
    // The grid is captured because no field holds it. The callback belongs to the grid and so does
    // not outlive it.
    grid->OnCellChange = [this, grid] {
        SampleShape_->DrawBrush.Style = grid->BrushStyle();
        SampleShape_->Invalidate();
    };
    return grid;
}

QWidget* TLineFillDlg::CreateSample() {
    auto* surface = Named<TDrawSurface>("DrawSurface1", this);
    surface->FileExtension = "drw";
    surface->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    surface->setFixedSize(kSampleSize);
    surface->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    surface->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    surface->setAttribute(Qt::WA_TransparentForMouseEvents); // It is only to be looked at.
    surface->setFocusPolicy(Qt::NoFocus);

    // Read after the frame and the fixed size are set, since both determine it: the two-pixel
    // WinPanel frame leaves 173 by 141, and the margin then makes the ellipse 133 by 101.
    const QSize room = surface->contentsRect().size();
    TEllipse sampleObject;
    const TRect bounds = TRect::At({}, room.width(), room.height()).Grown(-kSampleMargin);
    // The local template ends with this method, so the field points to the object that the surface
    // returns.
    SampleShape_ = &surface->CreateObjectFromTemplate(sampleObject, bounds, false);
    return surface;
}

TColor TLineFillDlg::SampleColor() const {
    return LineButton_->isChecked() ? SampleShape_->DrawPen.Color : SampleShape_->DrawBrush.Color;
}

void TLineFillDlg::SetSampleColor(TColor color) {
    if (LineButton_->isChecked())
        SampleShape_->DrawPen.Color = color;
    else
        SampleShape_->DrawBrush.SetColor(color);
    SampleShape_->Invalidate();
}

void TLineFillDlg::MoreButtonClick() {
    // Without a chosen colour the sample stays as it is.
    if (const std::optional<TColor> color = Prompt().ChooseColor(SampleColor()))
        SetSampleColor(*color);
}

} // namespace korvitan
