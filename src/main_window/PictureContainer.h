#pragma once

#include <QFrame>

// Stands in for a container of an embedded picture shown as an icon: the
// icon labelled "Bitmap Image" on light grey. Double-clicking it, or Enter
// while it has the focus, activates it.
class PictureContainer : public QFrame {
    Q_OBJECT
public:
    explicit PictureContainer(QWidget* parent);

signals:
    void activated();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
