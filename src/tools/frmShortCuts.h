#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/FormBase.h"

// A text box that reports a click: a left button pressed and let go over it.
class ClickableLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A list with one entry selected at a time that keeps it selected: neither a
// click beside the entries nor Ctrl takes the selection away.
class OneSelectedList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
};

// Start Menu folders: lists the program groups of the Start Menu.
class frmShortCuts : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::frmShortCuts;
    explicit frmShortCuts(App& app);

    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QListWidget* GroupList = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    ClickableLineEdit* CurGroup = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GroupList_Click();
    void CurGroup_Click();
    void Command1_Click();

    void GroupList_selectionChanged();
    void GroupList_pressed(QListWidgetItem* item);
    // The names of the folders directly inside a path that ends in a backslash.
    QStringList folders(const QString& path);

    int selectedBeforePress_ = -1;
};
