/*
 * Runs the three test suites one after another under a single QApplication and returns the sum of
 * their results.
 */
#include <QApplication>

int runSystemTests(int argc, char** argv);
int runReportTests(int argc, char** argv);
int runDriveWindowTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    failed += runSystemTests(argc, argv);
    failed += runReportTests(argc, argv);
    failed += runDriveWindowTests(argc, argv);
    return failed;
}
