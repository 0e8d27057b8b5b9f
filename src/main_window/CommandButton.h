#pragma once

#include <QPushButton>

// A push button that wraps a caption too long for one line, as the
// platform's buttons do, instead of clipping it.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
