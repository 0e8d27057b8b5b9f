/*
 * Builds a tile of icon and caption and turns a left double-click or Enter into the activated
 * signal, leaving the reaction to whoever connects to it.
 */
#include "PictureContainer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

PictureContainer::PictureContainer(QWidget* parent) : QFrame(parent) {
    // Without this the Window colour set below would not be painted.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    // Lets a click or Tab give the frame the focus, which keyPressEvent needs to receive Enter.
    setFocusPolicy(Qt::StrongFocus);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16));
    icon->setAlignment(Qt::AlignCenter);
    auto* caption = new QLabel(QStringLiteral("Bitmap Image"), this);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->setSpacing(0);
    layout->addWidget(icon);
    layout->addWidget(caption);
}

void PictureContainer::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit activated();
}

void PictureContainer::keyPressEvent(QKeyEvent* event) {
    // Key_Enter is the one on the keypad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit activated();
    else
        QFrame::keyPressEvent(event);
}
