// The surface as a widget: its life among the other surfaces, its tool, layout and painting.
#include "drawing/surface/draw_surface.h"
#include "drawing/surface/surface_mouse.h"
#include "drawing/tools/tool.h"
#include "platform/error.h"
#include "platform/painter_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>

namespace korvitan {
namespace {

std::vector<TCustomDrawSurface*>& Surfaces() {
    static std::vector<TCustomDrawSurface*> list;
    return list;
}

/// Runs the command from the event loop, ahead of any paint that is waiting there.
void Defer(QObject& context, const std::function<void()>& command) {
    QMetaObject::invokeMethod(
        &context, [command] { Guarded(command); }, Qt::QueuedConnection);
}

/// What the objects cover. One that was never given a place, such as a document's record, does not count.
TRect ContentRect(const DrawObjectList& objects) {
    TRect content;
    for (const auto& object : objects)
        if (object->Bounds != TRect{})
            content = UnionRect(content, object->GetInvalidRect());
    return content;
}

} // namespace

TCustomDrawSurface::TCustomDrawSurface(QWidget* parent)
    : ScrollView(parent), Mouse_(std::make_unique<SurfaceMouse>(*this)) {
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    Surfaces().insert(Surfaces().begin(), this);
}

TCustomDrawSurface::~TCustomDrawSurface() {
    ClearDocument();
    std::erase(Surfaces(), this);
}

const std::vector<TCustomDrawSurface*>& TCustomDrawSurface::SurfaceList() {
    return Surfaces();
}

void TCustomDrawSurface::Activate() {
    std::erase(Surfaces(), this);
    Surfaces().push_back(this);
}

void TCustomDrawSurface::SetOptions(const TDrawSurfaceOptions& options) {
    Options_ = options;
    Invalidate();
}

void TCustomDrawSurface::SetGrid(const TGrid& grid) {
    Grid_ = grid;
    Invalidate();
}

void TCustomDrawSurface::SetFenceInterval(int milliseconds) {
    Mouse_->SetFenceInterval(milliseconds);
}

TTool* TCustomDrawSurface::CurrentTool() {
    if (!CurrentTool_)
        CurrentTool_ = TTool::PressedTool();
    return CurrentTool_;
}

void TCustomDrawSurface::SetCurrentTool(TTool* tool) {
    CurrentTool_ = tool;
}

void TCustomDrawSurface::SelectPointerTool() {
    CurrentTool_ = TTool::PointerTool();
    if (CurrentTool_)
        CurrentTool_->Click();
}

void TCustomDrawSurface::BeginPlacing(std::unique_ptr<TDrawObject> picture) {
    Mouse_->BeginPlacing(std::move(picture));
}

bool TCustomDrawSurface::PlaceMode() const {
    return Mouse_->PlaceMode();
}

void TCustomDrawSurface::SetModeCursor(std::optional<Qt::CursorShape> shape) {
    Mouse_->SetModeCursor(shape);
}

void TCustomDrawSurface::SuppressContextMenu() {
    Mouse_->SuppressContextMenu();
}

void TCustomDrawSurface::SkipPress() {
    Mouse_->SkipPress();
}

void TCustomDrawSurface::Invalidate() {
    // What the layout itself changes is covered by the paint that was asked for together with it.
    if (LayingOut_ || std::exchange(LayoutPending_, true))
        return;
    Defer(*this, [this] { UpdateLayout(); });
    viewport()->update();
}

void TCustomDrawSurface::UpdateLayout() {
    if (!std::exchange(LayoutPending_, false))
        return;
    LayingOut_ = true;
    const QScopeGuard done([this] { LayingOut_ = false; });
    for (TDrawObject& object : Objects())
        object.Layout();
    SetContentRect(ContentRect(ObjectList_));
}

void TCustomDrawSurface::PaintObjects(Canvas& canvas) const {
    for (const auto& object : ObjectList_)
        object->Paint(canvas);
}

void TCustomDrawSurface::Paint(Canvas& canvas, const TRect& area) const {
    if (OnPaint)
        OnPaint(canvas);
    if (Options_.doUseGrid)
        Grid_.Paint(canvas, area);
    for (const auto& object : ObjectList_)
        if (RectsIntersect(object->GetInvalidRect().Grown(object->HalfHandle), area))
            object->Paint(canvas);
    Mouse_->PaintFeedback(canvas);
}

void TCustomDrawSurface::paintEvent(QPaintEvent* event) {
    try {
        UpdateLayout();
        const QRect exposed = event->rect();
        QPainter painter(viewport());
        painter.setClipRect(exposed); // Qt then draws lines that reach far beyond it in half the time.
        painter.fillRect(exposed, ToQColor(Color));
        painter.translate(ToViewport({}));
        PainterCanvas canvas(painter);
        Paint(canvas, TRect::At(FromViewport(exposed.topLeft()), exposed.width(), exposed.height()));
    } catch (...) {
        // A message box cannot open during a paint, and closing it causes the next one: so later, and only once.
        if (!std::exchange(PaintFailed_, true))
            Defer(*this, [failure = std::current_exception()] { std::rethrow_exception(failure); });
    }
}

bool TCustomDrawSurface::viewportEvent(QEvent* event) {
    return Mouse_->HandleEvent(*event) || ScrollView::viewportEvent(event);
}

void TCustomDrawSurface::focusInEvent(QFocusEvent* event) {
    Activate();
    ScrollView::focusInEvent(event);
}

} // namespace korvitan
