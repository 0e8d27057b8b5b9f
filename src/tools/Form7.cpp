/*
 * Shows the system colours as swatches in two columns, each beside its name, in a window centred
 * on its screen. The rows table and systemColour() share one index order: row i names the colour
 * that swatch i paints, so an entry moved in one must move in the other. The constructor builds
 * the controls, then Form_Load() shows the window, centres it and arms centreOnFrame_. The next
 * frameChanged() centres it once more and disarms the flag.
 */
#include "Form7.h"

#include <QIcon>
#include <QPainter>
#include <QScreen>

#include <cmath>

#include "app/App.h"
#include "app/Twips.h"

namespace tools {

// An index outside 0 to 18 gives an invalid QColor. Index 17 reads the Disabled group, because the
// grey of text is a state of the Text role and not a role of its own.
QColor systemColour(int index, const QPalette& palette) {
    using P = QPalette;
    const auto active = [&](P::ColorRole role) { return palette.color(P::Active, role); };
    switch (index) {
    case 0: return active(P::Button);           // scroll bars
    case 1: return QColor(0, 128, 128);         // desktop: the toolkit has none
    case 2: return active(P::Highlight);        // active title bar
    case 3: return active(P::Dark);             // inactive title bar
    case 4: return active(P::Button);           // menu bar
    case 5: return active(P::Base);             // window background
    case 6: return active(P::Shadow);           // window frame
    case 7: return active(P::ButtonText);       // menu text
    case 8: return active(P::Text);             // window text
    case 9: return active(P::HighlightedText);  // title bar text
    case 10: return active(P::Button);          // active border
    case 11: return active(P::Button);          // inactive border
    case 12: return active(P::Mid);             // workspace
    case 13: return active(P::Highlight);       // highlight
    case 14: return active(P::HighlightedText); // highlighted text
    case 15: return active(P::Button);          // button face
    case 16: return active(P::Dark);            // button shadow
    case 17: return palette.color(P::Disabled, P::Text);  // gray text
    case 18: return active(P::ButtonText);      // button text
    default: return {};
    }
}

Swatch::Swatch(int index, QWidget* parent) : QFrame(parent), index_(index) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void Swatch::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before QFrame::paintEvent() opens its own, since a
        // widget takes one active painter at a time. The frame is drawn last, around the filled
        // contents.
        QPainter p(this);
        p.fillRect(contentsRect(), systemColour(index_, palette()));
    }
    QFrame::paintEvent(event);
}

}  // namespace tools

namespace {

struct ColourRow {
    const char* label;
    const char* caption;
    int labelWidth;
};

constexpr std::array<ColourRow, tools::SystemColourCount> rows{{
    {"Label2", "Scroll Bars", 1095},
    {"Label3", "Desktop", 855},
    {"Label4", "Active Title Bar", 1455},
    {"Label5", "Inactive Title Bar", 1575},
    {"Label9", "Menu Bar", 855},
    {"Label10", "Window Background", 1815},
    {"Label11", "Window Frame", 1335},
    {"Label12", "Menu Text", 975},
    {"Label13", "Window Text", 1215},
    {"Label14", "Title Bar Text", 1215},
    {"Label15", "Active Border", 1215},
    {"Label16", "Inactive Border", 1335},
    {"Label17", "Workspace", 975},
    {"Label18", "Highlight", 855},
    {"Label19", "Highlighted Text", 1215},
    {"Label20", "Button Face", 1095},
    {"Label21", "Button Shadow", 1335},
    {"Label22", "Gray Text", 855},
    {"Label23", "Button Text", 1095},
}};

constexpr int LeftColumnRows = 10;

}  // namespace

Form7::Form7(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Windows Colors"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/monitor.png")));
    setClientTwips(2235, 1290, 4830, 4575);

    Frame = twips::make<QGroupBox>(this, "Frame", 0, 0, 4695, 3975);

    for (int i = 0; i < tools::SystemColourCount; ++i) {
        const bool left = i < LeftColumnRows;
        // Both columns start at 240 with a step of 360: index 9 stands at 3480, index 10 opens the
        // right column at 240 and index 18 ends it at 3120.
        const int top = 240 + 360 * (left ? i : i - LeftColumnRows);

        Names[i] = twips::make<QLabel>(Frame, rows[i].label, rows[i].caption, left ? 120 : 2520, top,
                                       rows[i].labelWidth, 255);
        Names[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        Picture[i] = twips::make<tools::Swatch>(Frame, QStringLiteral("Picture%1").arg(i + 1), left ? 1680 : 3840, top,
                                                735, 255, i);
    }

    Command1 = twips::make<QPushButton>(this, "Command1", "Return", 1680, 4080, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
}

// Integer division does the halving: 1000 and 1005 give -5, then -2 and not -3.
int Form7::centredStart(double screen, double window) {
    return static_cast<int>(std::lround(screen - window)) / 2;
}

void Form7::Form_Load() {
    // The outer size counts the frame, which is known only once the window
    // is shown, and on some desktops a moment later still.
    app().windows().show(Kind);
    centre();
    centreOnFrame_ = true;
}

void Form7::frameChanged() {
    if (!centreOnFrame_) return;
    // Cleared before the move, so that a frame change reported while centre() runs does not start
    // another one.
    centreOnFrame_ = false;
    centre();
}

// The screen's own origin is added, so the window stays on its screen when that one does not start
// at 0, 0.
void Form7::centre() {
    const QRect area = screen()->geometry();
    setLeft(twips::fromPixels(area.x()) + centredStart(twips::fromPixels(area.width()), Width()));
    setTop(twips::fromPixels(area.y()) + centredStart(twips::fromPixels(area.height()), Height()));
}

void Form7::Command1_Click() { returnAndHide(); }
