#include "FormBase.h"

#include <QCloseEvent>
#include <QTimer>

#include "App.h"
#include "Twips.h"

FormBase::FormBase(App& app, WindowKind kind) : QWidget(nullptr), app_(app), kind_(kind) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormBase::setClientTwips(int left, int top, int width, int height) {
    setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width), twips::toPixels(height));
}

QMargins FormBase::frame() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A place set in twips reads back as set, fractions included, as long as the
// window has not moved since; pixels hold only whole multiples of 15.
double FormBase::Left() const {
    const int x = frameGeometry().x();
    return x == twips::toPixels(askedLeft_) ? askedLeft_ : twips::fromPixels(x);
}

double FormBase::Top() const {
    const int y = frameGeometry().y();
    return y == twips::toPixels(askedTop_) ? askedTop_ : twips::fromPixels(y);
}
double FormBase::Width() const { return twips::fromPixels(frameGeometry().width()); }
double FormBase::Height() const { return twips::fromPixels(frameGeometry().height()); }

void FormBase::setLeft(double t) {
    askedLeft_ = t;
    move(twips::toPixels(t), frameGeometry().y());
}

void FormBase::setTop(double t) {
    askedTop_ = t;
    move(frameGeometry().x(), twips::toPixels(t));
}

void FormBase::setWidth(double t) {
    outerWidth_ = t;
    applyOuterSize();
}

void FormBase::setHeight(double t) {
    outerHeight_ = t;
    applyOuterSize();
}

void FormBase::applyOuterSize() {
    if (!isVisible()) outerPending_ = true;
    const QMargins m = frame();
    appliedFrame_ = m;
    const int w = outerWidth_ < 0 ? width() : twips::toPixels(outerWidth_) - m.left() - m.right();
    const int h = outerHeight_ < 0 ? height() : twips::toPixels(outerHeight_) - m.top() - m.bottom();
    resize(qMax(w, 1), qMax(h, 1));
}

bool FormBase::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    // The frame's size is known only once the window manager has framed the
    // window, a moment after it is first shown, and the window is not always
    // told; so look again a little later too.
    const QEvent::Type t = e->type();
    if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show) checkFrame();
    if (t == QEvent::Show) {
        QTimer::singleShot(150, this, [this] {
            checkFrame();
            if (outerPending_) {
                outerPending_ = false;
                applyOuterSize();
            }
        });
    }
    return handled;
}

void FormBase::checkFrame() {
    if (!isVisible() || frame() == appliedFrame_) return;
    if (outerPending_) applyOuterSize();
    appliedFrame_ = frame();
    frameChanged();
}

void FormBase::returnAndHide() {
    app_.windows().show(WindowKind::Form1);
    app_.windows().hide(kind_);
}

void FormBase::returnAndUnload() {
    app_.windows().show(WindowKind::Form1);
    app_.windows().unload(kind_);
}

void FormBase::closeEvent(QCloseEvent* e) {
    e->ignore();
    app_.windows().closedByFrame(kind_);
}
