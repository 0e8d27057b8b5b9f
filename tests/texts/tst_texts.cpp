#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>
#include <typeinfo>

#include "Program.h"
#include "TestServices.h"
#include "app/FormBase.h"
#include "app/Windows.h"

Q_DECLARE_METATYPE(WindowKind)

namespace {

// One fixed text as it is drawn: the box it is laid out in, and the pixels it
// inks there in its own font, both in the window's client coordinates.
struct Text {
    QString text;
    QRect box;
    QRect needs;
};

// Where a control's text may be cut, and why.
enum class Allow {
    Nothing,
    RunTime,       // the program writes the text after the window is made; only fixed texts are measured here
    PastRightEdge  // the box itself reaches past the client area's right edge and is cut there as laid out
};

struct Exception {
    WindowKind kind;
    const char* control;
    Allow allow;
};

// clang-format off
constexpr Exception exceptions[] = {
    {WindowKind::Form1,     "Label1",       Allow::RunTime},        // the status line
    {WindowKind::Form1,     "StatusBar1.1", Allow::RunTime},        // time panel
    {WindowKind::Form1,     "StatusBar1.2", Allow::RunTime},        // date panel
    {WindowKind::Form3,     "Label1",       Allow::RunTime},        // the free-space result
    {WindowKind::frmMillen, "Label1",       Allow::RunTime},        // date line
    {WindowKind::frmMillen, "Label6",       Allow::RunTime},        // days line
    {WindowKind::frmMillen, "Label8",       Allow::RunTime},        // time line
    // Tips 2 and 4 are laid out 45 twips wider than the room the window
    // leaves them, so their right edge is cut by the window's.
    {WindowKind::Form17,    "Label3",       Allow::PastRightEdge},
    {WindowKind::Form17,    "Label5",       Allow::PastRightEdge},
};
// clang-format on

Allow allowed(WindowKind kind, const QString& control) {
    for (const Exception& e : exceptions)
        if (e.kind == kind && control == QLatin1String(e.control)) return e.allow;
    return Allow::Nothing;
}

// A control is named by its object name, or by its parent's name and its
// place among its siblings of the same type where it has none.
QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    const QWidget* p = w->parentWidget();
    int index = 0;
    for (const QObject* sibling : p->children()) {
        if (sibling == w) break;
        if (sibling->metaObject() == w->metaObject()) ++index;
    }
    return nameOf(p) + u'.' + QString::number(index);
}

QString show(const QRect& r) {
    return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QRect inWindow(const QWidget* w, const QRect& r) { return r.translated(w->mapTo(w->window(), QPoint(0, 0))); }

// The part of a control's box that its parents leave on screen.
QRect visiblePart(const QWidget* w, QRect box, bool pastRightEdge) {
    const int right = box.right();
    for (const QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        box &= inWindow(p, p->rect());
    if (pastRightEdge) box.setRight(right);
    return box;
}

// Left, centred or right in a box; the label's indent keeps the text off the
// side it is aligned to.
QRect labelBox(const QLabel* l) {
    QRect r = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0) indent = l->fontMetrics().horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        if (l->alignment() & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (l->alignment() & Qt::AlignRight) r.setRight(r.right() - indent);
    }
    return r;
}

// The pixels a text inks when drawn in its box as its control draws it, but
// unclipped. A pixel counts where the glyphs cover at least half of it, as
// a bitmap font would set it.
QRect ink(const QWidget* w, const QString& text, const QRect& box, int flags) {
    const QFontMetrics fm = w->fontMetrics();
    const int pad = fm.height();
    const QRect area = (fm.boundingRect(box, flags, text) | box).adjusted(-pad, -pad, pad, pad);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(w->font());
        p.setPen(Qt::black);
        p.translate(-area.topLeft());
        p.drawText(box, flags | Qt::TextDontClip, text);
    }
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 128) inked |= QRect(x, y, 1, 1);
    }
    return inked.translated(area.topLeft());
}

std::optional<Text> measure(const QWidget* w) {
    const auto text = [w](const QString& s, const QRect& box, int flags) -> std::optional<Text> {
        if (s.isEmpty()) return std::nullopt;
        return Text{s, inWindow(w, box), inWindow(w, ink(w, s, box, flags))};
    };
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return text(l->text(), labelBox(l), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0));
    if (const auto* b = qobject_cast<const QToolButton*>(w)) {
        // The caption stands on one line under the picture.
        QStyleOptionToolButton o;
        o.initFrom(b);
        o.features = b->popupMode() == QToolButton::MenuButtonPopup ? QStyleOptionToolButton::MenuButtonPopup
                                                                     : QStyleOptionToolButton::None;
        o.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        QRect box = b->style()->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButton, b);
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
        box.adjust(frame, frame + b->iconSize().height() + 3, -frame, -frame - 1);
        return text(b->text(), box, Qt::AlignCenter | Qt::TextShowMnemonic);
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        int flags = Qt::AlignLeft | Qt::AlignVCenter;
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton*>(b))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox*>(b))
            contents = QStyle::SE_CheckBoxContents;
        // A plain push button draws its caption on one line; the program's own
        // buttons wrap a long caption as the platform's do.
        else
            flags = Qt::AlignCenter | (typeid(*b) == typeid(QPushButton) ? 0 : Qt::TextWordWrap);
        return text(b->text(), b->style()->subElementRect(contents, &o, b), flags | Qt::TextShowMnemonic);
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The caption is set in the frame's top edge, in a gap of its own width.
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.textAlignment = g->alignment();
        o.lineWidth = 1;
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect gap = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        std::optional<Text> t = text(g->title(), gap, Qt::AlignCenter | Qt::TextShowMnemonic);
        if (t) t->box = inWindow(g, g->rect());
        return t;
    }
    return std::nullopt;
}

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpToolkit(); }
    void init() {
        ctx = std::make_unique<TestContext>();
        registerAllWindows(ctx->app.windows());
    }
    void cleanup() { ctx.reset(); }

    void fixedTextsFitTheirBoxes_data() {
        QTest::addColumn<WindowKind>("kind");
        for (int k = int(WindowKind::Form1); k <= int(WindowKind::frmAbout); ++k)
            // Form11 only carries the main window's popup menu and is never shown.
            if (WindowKind(k) != WindowKind::Form11)
                QTest::newRow(qPrintable(windowKindName(WindowKind(k)))) << WindowKind(k);
    }

    // Every fixed text the window sets in a box shows whole there, wrapped
    // at word boundaries where its control wraps.
    void fixedTextsFitTheirBoxes() {
        QFETCH(WindowKind, kind);
        Windows& w = ctx->app.windows();
        w.show(kind);
        FormBase& f = w.ref(kind);
        QStringList cut;
        int measured = 0;
        for (const QWidget* c : f.findChildren<QWidget*>()) {
            std::optional<Text> t = measure(c);
            if (!t) continue;
            const QString name = nameOf(c);
            const Allow allow = allowed(kind, name);
            if (allow == Allow::RunTime) continue;
            ++measured;
            const QRect room = visiblePart(c, t->box, allow == Allow::PastRightEdge);
            if (!room.contains(t->needs))
                cut << QStringLiteral("%1 \"%2\" inks %3 but has %4").arg(name, t->text, show(t->needs), show(room));
        }
        QVERIFY2(measured > 0, "no fixed text found");
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

private:
    std::unique_ptr<TestContext> ctx;
};

QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
