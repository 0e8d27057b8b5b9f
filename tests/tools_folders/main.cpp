/*
 * Runs three test groups in turn under one QApplication and returns the sum of their results as
 * exit code.
 */
#include <QApplication>

int runModShortCutsTests(int argc, char** argv);
int runShortCutsWindowTests(int argc, char** argv);
int runTipWindowTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    failed += runModShortCutsTests(argc, argv);
    failed += runShortCutsWindowTests(argc, argv);
    failed += runTipWindowTests(argc, argv);
    return failed;
}
