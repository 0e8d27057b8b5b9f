#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormBase.h"

// Drive Free space: the free bytes of the drive whose letter the user types.
class Form3 : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form3;
    explicit Form3(App& app);

    void Form_Load() override;
    // Free bytes of the drive named by the first non-blank character of
    // DrivePath, written into Label1; -1 when the query fails.
    double DiskSpace(const QString& DrivePath);

    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void Command1_Click();
    void Command2_Click();
};
