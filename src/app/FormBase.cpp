#include "FormBase.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "App.h"
#include "Twips.h"

FormBase::FormBase(App& app, WindowKind kind)
    : QWidget(nullptr), app_(app), kind_(kind), framesTold_(app.windowManager().reportsFrames()) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Where a window manager frames the windows, only its word makes a frame
    // real: the toolkit sees none for a moment after a window is shown.
    connect(&app.windowManager(), &WindowManager::frameReported, this, [this](QWidget* w, const QMargins& m) {
        if (w == this && isVisible() && !m.isNull()) frameSeen(m);
    });
}

void FormBase::setClientTwips(int left, int top, int width, int height) {
    setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width), twips::toPixels(height));
}

QMargins FormBase::toolkitFrame() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QMargins FormBase::frame() const { return framesTold_ ? frame_ : toolkitFrame(); }

QRect FormBase::outer() const { return geometry().marginsAdded(frame()); }

// A place set in twips reads back as set, fractions included, as long as the
// window has not moved since; pixels hold only whole multiples of 15.
double FormBase::Left() const {
    const int x = outer().x();
    return x == twips::toPixels(askedLeft_) ? askedLeft_ : twips::fromPixels(x);
}

double FormBase::Top() const {
    const int y = outer().y();
    return y == twips::toPixels(askedTop_) ? askedTop_ : twips::fromPixels(y);
}

// An asked size reads back as asked until the frame is known: it is the size
// the window will have.
double FormBase::Width() const {
    if (!outerMet_ && outerWidth_ >= 0) return twips::fromPixels(twips::toPixels(outerWidth_));
    return twips::fromPixels(outer().width());
}

double FormBase::Height() const {
    if (!outerMet_ && outerHeight_ >= 0) return twips::fromPixels(twips::toPixels(outerHeight_));
    return twips::fromPixels(outer().height());
}

void FormBase::setLeft(double t) {
    askedLeft_ = t;
    outerX_ = twips::toPixels(t);
    askOuter();
}

void FormBase::setTop(double t) {
    askedTop_ = t;
    outerY_ = twips::toPixels(t);
    askOuter();
}

void FormBase::setWidth(double t) {
    outerWidth_ = t;
    askOuter();
}

void FormBase::setHeight(double t) {
    outerHeight_ = t;
    askOuter();
}

void FormBase::askOuter() {
    outerMet_ = false;
    applyOuter();
}

// Against the frame as known, or as last seen until the real one is told.
// The client area is placed, not the frame: the toolkit places a frame by
// the frame it has seen, which may be none for a moment.
void FormBase::applyOuter() {
    const QMargins m = frame();
    if (frameKnown_) outerMet_ = true;
    const int w = outerWidth_ < 0 ? width() : twips::toPixels(outerWidth_) - m.left() - m.right();
    const int h = outerHeight_ < 0 ? height() : twips::toPixels(outerHeight_) - m.top() - m.bottom();
    const QSize size(qMax(w, 1), qMax(h, 1));
    if (!outerX_ && !outerY_) {
        resize(size);
        return;
    }
    const QPoint at(outerX_ ? *outerX_ + m.left() : geometry().x(), outerY_ ? *outerY_ + m.top() : geometry().y());
    setGeometry(QRect(at, size));
}

void FormBase::frameSeen(const QMargins& m) {
    const bool changed = m != frame_;
    frameKnown_ = true;
    frame_ = m;
    // A manager's report always places the window again; a frame seen by
    // the toolkit only when it changed or the asked size is not met yet.
    if (outerAsked() && (framesTold_ || changed || !outerMet_)) {
        applyOuter();
        // The toolkit holds this geometry, yet what it asked may not have
        // reached the window; a report may also be a late one of the
        // window's last showing.
        if (framesTold_) app_.windowManager().place(*this, geometry());
    }
    if (changed) frameChanged();
}

bool FormBase::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    // Shown or hidden by the program; a minimised window stays framed.
    const bool own = !e->spontaneous();
    switch (e->type()) {
    case QEvent::Show:
        if (!own) break;
        // A window shown again waits for its frame anew: the manager lets go
        // of a hidden window and frames it again when it comes back.
        frameKnown_ = false;
        if (!framesTold_) frameSeen(toolkitFrame());
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!framesTold_ && isVisible()) frameSeen(toolkitFrame());
        break;
    case QEvent::Hide:
        if (!own) break;
        frameKnown_ = false;
        if (outerMet_) {
            outerWidth_ = outerHeight_ = -1;
            outerX_.reset();
            outerY_.reset();
        }
        break;
    default: break;
    }
    return handled;
}

void FormBase::returnAndHide() {
    app_.windows().show(WindowKind::Form1);
    app_.windows().hide(kind_);
}

void FormBase::returnAndUnload() {
    app_.windows().show(WindowKind::Form1);
    app_.windows().unload(kind_);
}

// Enter presses the button that has the focus, as Space does; the toolkit
// leaves that to buttons in dialogs. In a text box Enter does nothing.
bool FormBase::isPlainEnter(const QKeyEvent& e) {
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) &&
           (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void FormBase::keyPressEvent(QKeyEvent* e) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (isPlainEnter(*e) && button && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FormBase::closeEvent(QCloseEvent* e) {
    e->ignore();
    app_.windows().closedByFrame(kind_);
}
