#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "app/FormBase.h"

// Drives and types: every drive letter the platform names a drive of a known type.
class Form4 : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form4;
    explicit Form4(App& app);

    // The list as the last click wrote it, with its CR LF line breaks.
    const QString& listText() const { return list_; }

    QPlainTextEdit* txtalldrives = nullptr;
    QPushButton* cmdgetdrives = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void cmdgetdrives_Click();
    void Command2_Click();

    QString list_;
};
