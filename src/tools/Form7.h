#pragma once

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <array>

#include "app/FormBase.h"

namespace tools {

constexpr int SystemColourCount = 19;

// The colour of the current scheme that stands for system colour index 0 to
// 18 (scroll bars to button text).
QColor systemColour(int index, const QPalette& palette);

// A picture box whose background is a system colour, looked up each time it
// is painted so that it follows the scheme.
class Swatch : public QFrame {
public:
    Swatch(int index, QWidget* parent);
    int index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
};

}  // namespace tools

// Windows Colors: the nineteen system colours beside their names.
class Form7 : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form7;
    explicit Form7(App& app);

    void Form_Load() override;

    // Where a window starts so that it is centred: the difference taken to the
    // nearest whole twip, then halved toward zero.
    static int centredStart(double screen, double window);

    QGroupBox* Frame = nullptr;
    // Picture1 to Picture19 and their name labels, in the order of the indexes.
    std::array<tools::Swatch*, tools::SystemColourCount> Picture{};
    std::array<QLabel*, tools::SystemColourCount> Names{};
    QPushButton* Command1 = nullptr;

protected:
    void frameChanged() override;

private:
    void centre();
    bool centreOnFrame_ = false;
    void Command1_Click();
};
