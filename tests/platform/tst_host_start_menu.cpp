#include <QListWidget>
#include <QtTest>

#include <memory>

#include "HostFixture.h"
#include "TestServices.h"
#include "platform/host/DosPaths.h"
#include "tools/frmShortCuts.h"

// The Start Menu folders window on the host stand-in, with a prefix of its own.
class TestHostStartMenu : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fx = std::make_unique<HostFixture>();
        host = fx->platform();
        programs = host->prefix() + "/drive_c/WINDOWS/Start Menu/Programs";
        app = std::make_unique<App>(*host, boxes, clock, exit);
        window = std::make_unique<frmShortCuts>(*app);
    }
    void cleanup() {
        window.reset();
        app.reset();
        host.reset();
        fx.reset();
    }

    // A click asks for the attributes of each sub-folder by a path in
    // capitals; the folders on that path are not listed again for each.
    void clickListsEachFolderOnce() {
        for (int i = 0; i < 100; ++i) QDir().mkpath(programs + QString("/Group %1").arg(i));
        for (int i = 0; i < 60; ++i) QDir().mkpath(programs + QString("/Office Tools/Tool %1").arg(i));
        window->Form_Load();
        const int loaded = window->GroupList->count();
        QCOMPARE(loaded, 2 + QDir(programs).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());

        const auto before = host::pathWork().listings;
        click("  \\Office Tools");
        click("  \\Group 7");
        QCOMPARE(window->GroupList->count(), loaded + 60);
        // WINDOWS, Start Menu and Programs, each at most twice: before
        // and after its time stamps are sure.
        const auto listed = host::pathWork().listings - before;
        QVERIFY2(listed <= 2 * 3, qPrintable(QString("%1 listings").arg(listed)));
    }

    // Names holding the runtime's wildcards are names like any other here.
    void foldersNamedWithWildcards() {
        QDir().mkpath(programs + "/a*b/x?y");
        QDir().mkpath(programs + "/what?");
        window->Form_Load();
        QVERIFY(entries().contains("  \\A*b"));
        QVERIFY(entries().contains("  \\What?"));
        click("  \\A*b");
        const int row = int(entries().indexOf("  \\A*b"));
        QCOMPARE(window->GroupList->item(row + 1)->text(), QString("    \\X?y"));
    }

private:
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < window->GroupList->count(); ++i) out << window->GroupList->item(i)->text();
        return out;
    }
    void click(const QString& entry) {
        const int row = int(entries().indexOf(entry));
        QVERIFY2(row >= 0, qPrintable(entry));
        window->GroupList->setCurrentRow(row);
        QCOMPARE(window->CurGroup->text(), entry.section('\\', 1));
    }

    std::unique_ptr<HostFixture> fx;
    std::unique_ptr<host::HostPlatform> host;
    QString programs;
    RecordingMessageBoxes boxes;
    FakeClock clock;
    RecordingExit exit;
    std::unique_ptr<App> app;
    std::unique_ptr<frmShortCuts> window;
};

QTEST_MAIN(TestHostStartMenu)
#include "tst_host_start_menu.moc"
