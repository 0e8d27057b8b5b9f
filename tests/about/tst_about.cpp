/*
 * Tests the URLLink control and the About box that holds one. Before each test init() builds a new
 * Context, whose fake services record what the program asks of them, and a link with its default
 * properties. The tests then send real mouse events or set properties, and compare the recorded
 * shell calls, the message boxes, the screen-wide pointer and the labels with what they expect.
 * Functions ending in _data supply the rows for the test of the same name. The override pointer
 * belongs to the whole application, so cleanup() clears it after each test.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

#include "ControlTable.h"
#include "StubWindow.h"
#include "TestServices.h"
#include "about/PropertyBag.h"
#include "about/Register.h"
#include "about/URLLink.h"
#include "about/frmAbout.h"
#include "app/Fonts.h"

namespace {

// Notes the screen-wide pointer while the shell opens, and can fail as the runtime would.
class WatchingPlatform : public FakePlatform {
public:
    platform::HINSTANCE ShellExecuteA(platform::HWND hwnd, const char* op, const char* file, const char* params,
                                      const char* dir, std::int32_t show) override {
        // Read before the call is passed on, because the pointer is expected to change back
        // afterwards. A null result means that no override pointer is set.
        const QCursor* c = QApplication::overrideCursor();
        pointerDuringCall = c ? std::optional<Qt::CursorShape>(c->shape()) : std::nullopt;
        // The fake runs before the throw, so a failed call is recorded too. The error rows of
        // mouseDown rely on this when they expect one call.
        const platform::HINSTANCE result = FakePlatform::ShellExecuteA(hwnd, op, file, params, dir, show);
        if (fails) throw platform::RuntimeError(platform::err::FileNotFound, "File not found");
        return result;
    }
    // Empty until the first call, and empty again after a call made without an override pointer.
    std::optional<Qt::CursorShape> pointerDuringCall;
    bool fails = false;
};

// The services stand before app, so they exist when its constructor takes them and are destroyed
// after it.
struct Context {
    WatchingPlatform platform;
    RecordingMessageBoxes boxes;
    FakeClock clock;
    RecordingExit exit;
    App app{platform, boxes, clock, exit};
};

// Gives the shape by value, so a test can compare it with nullopt for no override at all.
std::optional<Qt::CursorShape> screenPointer() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? std::optional<Qt::CursorShape>(c->shape()) : std::nullopt;
}

// Override pointers form a stack and each restore takes off one, so a test that left several needs
// the loop.
void clearScreenPointer() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// What the test's GoToURL handler does with a click: let it pass, cancel it, or put another
// address in its place.
enum class Handler { None, Cancel, Replace };

}  // namespace

// Lets the type be used as a column of test data. It must stand outside the unnamed namespace,
// because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Handler)
Q_DECLARE_METATYPE(PropertyBag)

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The substitutes and the default font must be in place before
    // init() makes a widget, since several tests compare font families, sizes and text widths.
    void initTestCase() {
        fonts::installSubstitutes();
        QApplication::setFont(fonts::defaultFont());
    }
    void init() {
        ctx = std::make_unique<Context>();
        about::registerWindows(ctx->app.windows());
        registerStubWindows(ctx->app.windows());
        link = std::make_unique<URLLink>(ctx->app);
        // Brings the link to its default values, which is why writeProperties can expect an empty
        // bag at its start.
        link->InitProperties();
    }
    // The link goes first because it was built on the App inside the context. The pointer is
    // cleared last, after anything that could still change it.
    void cleanup() {
        link.reset();
        ctx.reset();
        clearScreenPointer();
    }

    void mouseDown_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<Handler>("handler");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("opened");  // empty: nothing opened
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("pointerKept");  // the pointer set before the click is still there
        const QString url = QStringLiteral("https://example.org/a b");
        const QString other = QStringLiteral("C:\\DOCS\\README.TXT");
        QTest::newRow("left opens") << int(Qt::LeftButton) << Handler::None << false << url << QString() << false;
        QTest::newRow("right: default pointer only")
            << int(Qt::RightButton) << Handler::None << false << QString() << QString() << false;
        QTest::newRow("middle: default pointer only")
            << int(Qt::MiddleButton) << Handler::None << false << QString() << QString() << false;
        // The one row in which the earlier pointer survives: a cancelled click must leave before
        // the control touches the pointer.
        QTest::newRow("cancelled") << int(Qt::LeftButton) << Handler::Cancel << false << QString() << QString()
                                   << true;
        QTest::newRow("address replaced") << int(Qt::LeftButton) << Handler::Replace << false << other << QString()
                                          << false;
        // The address still counts as opened, because the shell is called before the error comes
        // back. The message ends in the number of the run-time error, 53.
        QTest::newRow("run-time error")
            << int(Qt::LeftButton) << Handler::None << true << url
            << QStringLiteral("Unable to load 'https://example.org/a b' : File not found (Error 53)") << false;
        QTest::newRow("run-time error, replaced address")
            << int(Qt::LeftButton) << Handler::Replace << true << other
            << QStringLiteral("Unable to load 'C:\\DOCS\\README.TXT' : File not found (Error 53)") << false;
    }
    void mouseDown() {
        QFETCH(int, button);
        QFETCH(Handler, handler);
        QFETCH(bool, fails);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        QFETCH(bool, pointerKept);
        const QString url = QStringLiteral("https://example.org/a b");
        link->setURL(url);
        ctx->platform.fails = fails;
        int raised = 0;
        // The handler answers through its two reference parameters. It captures locals of this
        // function, which is sound because the signal is raised during the mouse press below, and
        // the link that sends it is gone after cleanup().
        connect(link.get(), &URLLink::GoToURL, this, [&](QString& URL, bool& Cancel) {
            ++raised;
            // By default a failed check leaves only this lambda: the test is marked as failed, but
            // the press and the checks after it still run.
            QCOMPARE(URL, url);
            QVERIFY(!Cancel);
            if (handler == Handler::Cancel) Cancel = true;
            if (handler == Handler::Replace) URL = QStringLiteral("C:\\DOCS\\README.TXT");
        });
        // A pointer that the control would not choose itself, so the end of the test can tell one
        // left alone from one removed.
        QApplication::setOverrideCursor(Qt::CrossCursor);

        // A press without a release: the link must act on the button going down.
        QTest::mousePress(link->lblURL, Qt::MouseButton(button), {}, QPoint(2, 2));

        QCOMPARE(raised, button == Qt::LeftButton ? 1 : 0);
        const auto calls = ctx->platform.callsTo("ShellExecuteA");
        if (opened.isEmpty()) {
            QCOMPARE(calls.size(), size_t(0));
        } else {
            QCOMPARE(calls.size(), size_t(1));
            // The first argument, the window handle, differs from run to run and is left out. The
            // fake records texts in quotes and null pointers as the word null.
            const std::vector<std::string> args(calls[0].args.begin() + 1, calls[0].args.end());
            QCOMPARE(args, (std::vector<std::string>{"\"open\"", "\"" + opened.toStdString() + "\"", "null", "null",
                                                     "1"}));
            QCOMPARE(ctx->platform.pointerDuringCall, std::optional<Qt::CursorShape>(Qt::WaitCursor));
        }
        QCOMPARE(ctx->boxes.boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(ctx->boxes.boxes[0].text, message);
            QCOMPARE(ctx->boxes.boxes[0].title, QStringLiteral("Torvane 3.0"));
            QCOMPARE(ctx->boxes.boxes[0].icon, MsgIcon::None);
        }
        // Except after a cancel no override may remain, neither the cross set above nor the
        // hourglass of the call.
        QCOMPARE(screenPointer(), pointerKept ? std::optional<Qt::CursorShape>(Qt::CrossCursor) : std::nullopt);
        // An address replaced by the handler holds for that one click and does not change the
        // property.
        QCOMPARE(link->URL(), url);
    }

    // After an error the control stays usable.
    void usableAfterError() {
        // The first press fails and the second succeeds, so there are two calls but only one
        // message box.
        ctx->platform.fails = true;
        QTest::mousePress(link->lblURL, Qt::LeftButton, {}, QPoint(2, 2));
        ctx->platform.fails = false;
        QTest::mousePress(link->lblURL, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(ctx->platform.count("ShellExecuteA"), 2);
        QCOMPARE(ctx->boxes.boxes.size(), 1);
        QCOMPARE(screenPointer(), std::nullopt);
    }

    void toolTip_data() {
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("tip");
        QTest::newRow("shown") << true << "file:///readme.txt";
        QTest::newRow("not shown") << false << "";
    }
    // The tooltip is the address exactly while ShowToolTip is set, and a new
    // Text leaves it alone.
    void toolTip() {
        QFETCH(bool, show);
        QFETCH(QString, tip);
        link->setShowToolTip(show);
        link->setURL(QStringLiteral("file:///readme.txt"));
        QCOMPARE(link->lblURL->toolTip(), tip);
        link->setText(QStringLiteral("Another text"));
        QCOMPARE(link->lblURL->toolTip(), tip);
        // Switching the property must change the tooltip at once, without a new address being set.
        link->setShowToolTip(!show);
        QCOMPARE(link->lblURL->toolTip(), show ? QString() : QStringLiteral("file:///readme.txt"));
    }

    // A write of Text puts the label at the corner, sized to the text.
    void textPlacesLabel() {
        // Without InitProperties() the label still has its first text and place, so the move from
        // 8, 8 to the corner can be seen.
        URLLink fresh(ctx->app);
        QCOMPARE(fresh.lblURL->pos(), QPoint(8, 8));
        QCOMPARE(fresh.Text(), QStringLiteral("Label1"));
        fresh.setText(QStringLiteral("Short"));
        QCOMPARE(fresh.lblURL->pos(), QPoint(0, 0));
        const int shortWidth = fresh.lblURL->width();
        const QString longer = QStringLiteral("A much longer text for the link");
        fresh.setText(longer);
        // The expected size comes from the font metrics of the control, so the test does not
        // depend on the pixel widths of a given font.
        QCOMPARE(fresh.lblURL->geometry(), QRect(QPoint(0, 0), fresh.fontMetrics().size(0, longer)));
        QVERIFY(fresh.lblURL->width() > shortWidth);
        QCOMPARE(fresh.Text(), longer);
    }

    void look() {
        QLabel* l = link->lblURL;
        QVERIFY(l->font().underline());
        QCOMPARE(l->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(l->font().pointSizeF(), 8.25);
        QCOMPARE(l->palette().color(QPalette::WindowText), link->palette().color(QPalette::Highlight));
        QCOMPARE(l->cursor().hotSpot(), QPoint(13, 5));
        QVERIFY(!l->cursor().pixmap().isNull());
        // The link colour is the Highlight of the control's palette. A palette set later must
        // reach the label too, or the link would keep the colour of an old scheme.
        QPalette p = link->palette();
        p.setColor(QPalette::Highlight, QColor(0, 128, 0));
        link->setPalette(p);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    }

    // The names are compared as a list, so their order and number count. The last three follow the
    // three setters called here: URL, Text and ShowToolTip.
    void notices() {
        URLLink fresh(ctx->app);
        QSignalSpy spy(&fresh, &URLLink::propertyChanged);
        fresh.InitProperties();
        fresh.setURL(QStringLiteral("x"));
        fresh.setText(QStringLiteral("y"));
        fresh.setShowToolTip(true);
        QStringList names;
        for (const auto& args : spy) names << args.at(0).toString();
        QCOMPARE(names, (QStringList{"Text", "ShowToolTip", "URL", "Text", "ShowToolTip"}));
    }

    // A host that knows the control only by its meta-object reaches the same
    // three properties, with their browser texts.
    void propertiesThroughTheMetaObject() {
        URLLink fresh(ctx->app);
        fresh.InitProperties();
        // setProperty() returns true only for a property that the class declares. For an unknown
        // name it would add a dynamic one and return false, so the check also proves the
        // declaration.
        QVERIFY(fresh.setProperty("URL", QStringLiteral("https://a.example/")));
        QVERIFY(fresh.setProperty("ShowToolTip", true));
        QCOMPARE(fresh.lblURL->toolTip(), QStringLiteral("https://a.example/"));
        QVERIFY(fresh.setProperty("Text", QStringLiteral("Go")));
        QCOMPARE(fresh.property("Text").toString(), QStringLiteral("Go"));
        const QMetaObject* mo = fresh.metaObject();
        // A missing entry has index -1 and gives an empty text, so the comparison fails cleanly
        // and classInfo() is not asked for an invalid index.
        auto info = [mo](const char* name) {
            const int i = mo->indexOfClassInfo(name);
            return i < 0 ? QString() : QString::fromLatin1(mo->classInfo(i).value());
        };
        QCOMPARE(info("ClassName"), QStringLiteral("Project1.URLLink"));
        QCOMPARE(info("Text.Description"), QStringLiteral("Text displayed in control"));
        QCOMPARE(info("URL.Category"), QStringLiteral("Behavior"));
        QCOMPARE(info("ShowToolTip.Description"),
                 QStringLiteral("Determines if the URL is displayed in a tooltip when the mouse is parked over the text"));
    }

    void readProperties_data() {
        QTest::addColumn<PropertyBag>("bag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("show");
        const QString home = URLLink::HomePage();
        const QString dflt = URLLink::DefaultText();
        QTest::newRow("empty") << PropertyBag{} << dflt << home << false;
        // The names in a bag are found whatever their case, here and in the row with TEXT and
        // showtooltip.
        QTest::newRow("text and url, lower case")
            << PropertyBag{{"text", "Go"}, {"url", "http://a.example/"}} << "Go" << "http://a.example/" << false;
        QTest::newRow("all three") << PropertyBag{{"Text", "Go"}, {"URL", "u"}, {"ShowToolTip", true}} << "Go" << "u"
                                   << true;
        QTest::newRow("Boolean as a word")
            << PropertyBag{{"TEXT", "Go"}, {"showtooltip", "true"}} << "Go" << home << true;
        QTest::newRow("Boolean as a number") << PropertyBag{{"ShowToolTip", -1}} << dflt << home << true;
        // One value of the wrong kind discards the whole bag: Text and URL are readable here, yet
        // both fall back to their defaults.
        QTest::newRow("not a Boolean: all defaults")
            << PropertyBag{{"Text", "Go"}, {"URL", "u"}, {"ShowToolTip", "maybe"}} << dflt << home << false;
        QTest::newRow("not a text: all defaults")
            << PropertyBag{{"Text", QVariantMap{{"a", 1}}}, {"URL", "u"}} << dflt << home << false;
    }
    void readProperties() {
        QFETCH(PropertyBag, bag);
        QFETCH(QString, text);
        QFETCH(QString, url);
        QFETCH(bool, show);
        URLLink l(ctx->app);
        l.ReadProperties(bag);
        QCOMPARE(l.Text(), text);
        QCOMPARE(l.URL(), url);
        QCOMPARE(l.ShowToolTip(), show);
        QCOMPARE(l.lblURL->toolTip(), show ? url : QString());
        QCOMPARE(l.lblURL->pos(), QPoint(0, 0));
    }

    // One bag serves the whole test, so each write must also correct what the one before it left.
    // Only values that differ from their defaults are stored.
    void writeProperties() {
        PropertyBag bag;
        link->WriteProperties(bag);
        QCOMPARE(bag.count(), 0);

        link->setText(QStringLiteral("Go"));
        link->setShowToolTip(true);
        link->WriteProperties(bag);
        QCOMPARE(bag.count(), 2);
        QCOMPARE(bag.ReadProperty(QStringLiteral("text")), QVariant(QStringLiteral("Go")));
        QVERIFY(!bag.contains(QStringLiteral("URL")));

        // Back to a default: the stored value goes.
        link->setShowToolTip(false);
        link->WriteProperties(bag);
        QVERIFY(!bag.contains(QStringLiteral("ShowToolTip")));

        // The bag now holds Text and URL but no ShowToolTip, so the copy must take two values from
        // it and the default for the third.
        link->setURL(QStringLiteral("u"));
        link->WriteProperties(bag);
        URLLink copy(ctx->app);
        copy.ReadProperties(bag);
        QCOMPARE(copy.Text(), QStringLiteral("Go"));
        QCOMPARE(copy.URL(), QStringLiteral("u"));
        QVERIFY(!copy.ShowToolTip());
    }

    void aboutLabels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");  // twips
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QColor>("colour");
        const int centre = Qt::AlignHCenter;
        const int left = Qt::AlignLeft;
        QTest::newRow("lblTitle") << "lblTitle" << "Torvane" << QRect(1080, 240, 3285, 480) << "Garamond" << 21.75
                                  << true << centre << QColor(192, 0, 0);
        QTest::newRow("lblVersion") << "lblVersion" << "Version 3.0" << QRect(1080, 780, 3285, 225) << "Garamond"
                                    << 12.0 << true << centre << QColor(Qt::black);
        QTest::newRow("lblDisclaimer")
            << "lblDisclaimer" << "Go ahead and distribute this program to all of your friends!  It's free!"
            << QRect(255, 2625, 3870, 465) << "MS Sans Serif" << 8.25 << false << left << QColor(Qt::black);
        // The text column is empty, which makes aboutLabels skip the comparison of the text and
        // check only the look and the place.
        QTest::newRow("lblDescription") << "lblDescription" << QString() << QRect(1080, 1200, 3285, 1170)
                                        << "MS Sans Serif" << 8.25 << false << left << QColor(Qt::black);
    }
    void aboutLabels() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(QColor, colour);
        auto& about = ctx->app.windows().get<frmAbout>();
        auto* l = about.findChild<QLabel*>(name);
        QVERIFY(l);
        if (!text.isEmpty()) QCOMPARE(l->text(), text);
        // The four numbers are converted one by one: 1080, 240, 3285, 480 becomes 72, 16, 219, 32.
        QCOMPARE(l->geometry(), QRect(px(place.x()), px(place.y()), px(place.width()), px(place.height())));
        QCOMPARE(l->font().family(), family);
        QCOMPARE(l->font().pointSizeF(), points);
        QCOMPARE(l->font().bold(), bold);
        // Only the horizontal part is compared; the vertical alignment is left open.
        QCOMPARE(int(l->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
        // The wrapped texts fit their labels.
        if (!l->wordWrap()) return;
        // Measures the height that the text takes when wrapped to the width of the label. A larger
        // font or a longer text that would be cut off at the bottom fails here.
        const QRect needed = l->fontMetrics().boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap,
                                                            l->text());
        QVERIFY2(needed.height() <= l->height(), qPrintable(name));
    }

    // OK comes first in the tab order, so it holds the focus at the start.
    void aboutControls_data() {
        controls::addColumns();
        controls::row("cmdOK", "OK", {4245, 2880, 1260, 345}, "", 1);
    }
    void aboutControls() { controls::check(&ctx->app.windows().get<frmAbout>()); }

    // Grey above white, one pixel apart, across the window.
    void separator() {
        auto& about = ctx->app.windows().get<frmAbout>();
        auto* grey = about.findChild<QWidget*>(QStringLiteral("Line1(1)"));
        auto* white = about.findChild<QWidget*>(QStringLiteral("Line1(0)"));
        QVERIFY(grey && white);
        // Grey fills pixel row 163 and white starts at 164. Both end at the same x, as 6 + 372 and
        // 7 + 371 are both 378.
        QCOMPARE(grey->geometry(), QRect(6, 163, 372, 1));
        QCOMPARE(white->geometry(), QRect(7, 164, 371, 2));
        QCOMPARE(grey->palette().color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(white->palette().color(QPalette::Window), QColor(255, 255, 255));
        // A plain child widget paints its Window colour only when this is set, so the colours
        // checked above would not show without it.
        QVERIFY(grey->autoFillBackground() && white->autoFillBackground());
    }

    // The link reads its saved layout at each load and opens the home page
    // with the hourglass, the box staying open beside the main window.
    // The About box has no Return: closing it by its frame leaves the main
    // window as it was, even when the main window is hidden.
    void closingTheAboutBoxLeavesTheMainWindowAlone() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        w.show(WindowKind::frmAbout);
        w.show(WindowKind::Form3);
        // Form3 stays visible, so the About box is not the last window on the screen when it
        // closes.
        w.hide(WindowKind::Form1);
        QCloseEvent close;
        // sendEvent() returns only after the close has been handled, so the next lines can check
        // the result. From here on the box is asked for by its kind, since the window itself may
        // be gone.
        QApplication::sendEvent(&w.ref(WindowKind::frmAbout), &close);
        QVERIFY(!w.isLoaded(WindowKind::frmAbout));
        QVERIFY(!w.isVisible(WindowKind::Form1));
        QCOMPARE(ctx->exit.immediateExits, 0);
    }

    void aboutLink() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        w.show(WindowKind::frmAbout);
        auto* l = w.get<frmAbout>().URLLink1;
        QCOMPARE(l->objectName(), QStringLiteral("URLLink1"));
        QCOMPARE(l->geometry(), QRect(px(600), px(3120), px(3375), px(375)));
        QCOMPARE(l->Text(), QStringLiteral("Visit the Torvane Homepage!"));
        QCOMPARE(l->URL(), URLLink::HomePage());
        QVERIFY(!l->ShowToolTip());
        QCOMPARE(l->lblURL->toolTip(), QString());
        QCOMPARE(l->lblURL->pos(), QPoint(0, 0));

        QTest::mouseClick(l->lblURL, Qt::LeftButton, {}, QPoint(2, 2));
        const auto calls = ctx->platform.callsTo("ShellExecuteA");
        QCOMPARE(calls.size(), size_t(1));
        // Argument 0 is the window handle and 1 the verb, so 2 is the address.
        QCOMPARE(calls[0].args[2], "\"" + URLLink::HomePage().toStdString() + "\"");
        QCOMPARE(ctx->platform.pointerDuringCall, std::optional<Qt::CursorShape>(Qt::WaitCursor));
        QVERIFY(w.isVisible(WindowKind::frmAbout));
        QVERIFY(w.isVisible(WindowKind::Form1));

        // The changed text must not outlive the window: OK unloads the box and the next show reads
        // the saved text again. The pointer l belongs to the unloaded box, so the new link is
        // fetched afresh.
        l->setText(QStringLiteral("changed"));
        QTest::mouseClick(w.get<frmAbout>().cmdOK, Qt::LeftButton);
        QVERIFY(!w.isLoaded(WindowKind::frmAbout));
        w.show(WindowKind::frmAbout);
        QCOMPARE(w.get<frmAbout>().URLLink1->Text(), QStringLiteral("Visit the Torvane Homepage!"));
    }

    void openedTwiceIsOneWindow() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::frmAbout);
        FormBase* first = &w.ref(WindowKind::frmAbout);
        w.show(WindowKind::frmAbout);
        QCOMPARE(&w.ref(WindowKind::frmAbout), first);
        int shown = 0;
        // Equal addresses show only that Windows knows one box. Counting the visible top-level
        // widgets would also find a second one that it had lost track of.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmAbout*>(t) && t->isVisible()) ++shown;
        QCOMPARE(shown, 1);
    }

private:
    // Takes 15 twips to the pixel, so 600 twips are 40 pixels.
    static int px(int t) { return qRound(t / 15.0); }

    // Declared before link, so that even without cleanup() the link is destroyed first.
    std::unique_ptr<Context> ctx;
    std::unique_ptr<URLLink> link;
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
