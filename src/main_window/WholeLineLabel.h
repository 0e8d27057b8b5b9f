#pragma once

#include <QLabel>

// A label that wraps its text at word boundaries and draws only the lines
// that fit whole in its height, as the platform's labels do: a text too long
// for the label loses its last lines instead of showing the top of one.
class WholeLineLabel : public QLabel {
public:
    explicit WholeLineLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
