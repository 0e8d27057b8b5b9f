#include "TipWindow.h"

#include <QIcon>
#include <algorithm>
#include <iterator>

#include "ReturnButton.h"

namespace {

struct Box {
    int left, top, width, height;
};

enum class OnReturn { Hide, Unload };

struct TipShape {
    WindowKind kind;
    const char* caption;
    Box client;
    Box returnButton;
    const char* returnTip;
    OnReturn onReturn;
};

// clang-format off
constexpr TipShape shapes[] = {
    {WindowKind::Form8, "Remove My Documents", {1305, 2235, 6765, 2805}, {2640, 1320, 1095, 375}, "Go Back", OnReturn::Hide},
    {WindowKind::Form9, "Remove Favorites", {1305, 2115, 6840, 2865}, {2640, 1440, 1095, 375}, "Go Back", OnReturn::Hide},
    {WindowKind::Form10, "Customize the Start Menu", {1275, 2085, 6930, 2895}, {2880, 1440, 1215, 375}, "", OnReturn::Hide},
    {WindowKind::Form12, "Remove Log Off", {1410, 2205, 6780, 2655}, {2760, 1200, 1215, 375}, "", OnReturn::Hide},
    {WindowKind::Form13, "Rename or delete Recycle Bin", {1185, 2235, 7140, 2760}, {2880, 1320, 1215, 375}, "", OnReturn::Hide},
    {WindowKind::Form14, "Put program in Recycle Bin's context menu", {1230, 1845, 7080, 3015}, {2880, 1560, 1215, 375}, "", OnReturn::Unload},
    {WindowKind::Form15, "Change shell folders", {1230, 1950, 7245, 2670}, {2880, 1200, 1215, 375}, "", OnReturn::Unload},
    {WindowKind::Form16, "InfoTips", {1710, 2115, 6270, 3075}, {2400, 1680, 1335, 375}, "", OnReturn::Unload},
    {WindowKind::Form17, "Tips and Tricks for Windows 98", {420, 525, 8850, 5970}, {6120, 5400, 1095, 375}, "Go Back", OnReturn::Unload},
};
// clang-format on

const TipShape& shapeOf(WindowKind kind) {
    const auto* it =
        std::find_if(std::begin(shapes), std::end(shapes), [kind](const TipShape& s) { return s.kind == kind; });
    Q_ASSERT_X(it != std::end(shapes), "TipWindow", "no shape for this window kind");
    return *it;
}

}  // namespace

TipWindow::TipWindow(App& app, WindowKind kind) : FormBase(app, kind) {
    const TipShape& shape = shapeOf(kind);
    unloadOnReturn_ = shape.onReturn == OnReturn::Unload;
    setWindowTitle(QString::fromUtf8(shape.caption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tip.png")));
    setClientTwips(shape.client.left, shape.client.top, shape.client.width, shape.client.height);
    const Box& b = shape.returnButton;
    Command1 = tools::makeReturnButton(this, QStringLiteral("Command1"), b.left, b.top, b.width, b.height);
    Command1->setToolTip(QString::fromUtf8(shape.returnTip));
    connect(Command1, &QPushButton::clicked, this, &TipWindow::Command1_Click);
}

void TipWindow::Command1_Click() {
    if (unloadOnReturn_)
        returnAndUnload();
    else
        returnAndHide();
}
