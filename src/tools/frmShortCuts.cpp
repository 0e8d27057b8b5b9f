#include "frmShortCuts.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/App.h"
#include "app/Fonts.h"
#include "app/Twips.h"
#include "modShortCuts.h"
#include "platform/Platform.h"

using modShortCuts::AfterBackslash;
using modShortCuts::ProperCase;

void ClickableLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

QItemSelectionModel::SelectionFlags OneSelectedList::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

frmShortCuts::frmShortCuts(App& app) : FormBase(app, Kind) {
    setWindowTitle(QStringLiteral("Start Menu folders on your computer"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/folders.png")));
    setClientTwips(2010, 1080, 4710, 5205);
    const QFont garamond = fonts::make(QStringLiteral("Garamond"), 9.75, true);

    Label1 = twips::make<QLabel>(this, "Label1", "Start Menu folders on your computer:", 0, 210, 3090, 210);
    Label1->setFont(garamond);
    Label1->adjustSize();

    GroupList = twips::make<OneSelectedList>(this, "GroupList", 0, 420, 4635, 3570);
    GroupList->setSelectionMode(QAbstractItemView::SingleSelection);
    GroupList->setSortingEnabled(false);
    // A list box scrolls down only; a long name is cut at its right edge.
    GroupList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Frame1 = twips::make<QGroupBox>(this, "Frame1", 0, 3990, 4635, 1170);
    Label2 = twips::make<QLabel>(Frame1, "Label2", "Group Selected:", 105, 210, 1905, 225);
    Label2->setFont(garamond);
    CurGroup =
        twips::make<ClickableLineEdit>(Frame1, "CurGroup", "123456789012345678901234567890", 1440, 210, 3165, 285);
    Command1 = twips::make<QPushButton>(Frame1, "Command1", "Return", 3120, 720, 1410, 345);

    // A new selection by mouse or keys is a click; so is a click on the entry
    // that is already selected, which changes nothing.
    connect(GroupList, &QListWidget::itemSelectionChanged, this, &frmShortCuts::GroupList_selectionChanged);
    connect(GroupList, &QListWidget::itemPressed, this, &frmShortCuts::GroupList_pressed);
    GroupList->viewport()->installEventFilter(this);
    connect(CurGroup, &ClickableLineEdit::clicked, this, &frmShortCuts::CurGroup_Click);
    connect(Command1, &QPushButton::clicked, this, &frmShortCuts::Command1_Click);
}

QStringList frmShortCuts::folders(const QString& path) {
    platform::Platform& p = app().platform();
    QStringList names;
    try {
        for (QString name = fromPlatform(p.Dir(toPlatform(path), platform::vbDirectory)); !name.isEmpty();
             name = fromPlatform(p.DirNext())) {
            if (name.startsWith(QLatin1Char('.'))) continue;
            try {
                if (p.GetAttr(toPlatform(path + name)) & platform::vbDirectory) names << name;
            } catch (const platform::RuntimeError&) {
                // Gone since it was listed: not a folder to show.
            }
        }
    } catch (const platform::RuntimeError&) {
        // A drive that cannot be read has no folders to show.
    }
    return names;
}

void frmShortCuts::Form_Load() {
    GroupList->clear();
    GroupList->addItem(QStringLiteral("Start Menu"));
    GroupList->addItem(QStringLiteral(" \\Programs"));
    const QString base = modShortCuts::WindowsDir(app().platform()) + QStringLiteral("\\Start Menu\\Programs\\");
    for (const QString& name : folders(base)) {
        QString entry = QStringLiteral("  \\") + name;
        GroupList->addItem(ProperCase(entry));
    }
    QString programs = GroupList->item(1)->text();
    CurGroup->setText(AfterBackslash(ProperCase(programs)));
}

void frmShortCuts::GroupList_Click() {
    int idx = GroupList->currentRow();
    if (idx < 0) return;
    const QString selected = GroupList->item(idx)->text();
    CurGroup->setText(AfterBackslash(selected));
    // The same scan that AfterBackslash makes: one past the first backslash,
    // or the length when none stands before the last character.
    const int k = int(selected.size() - AfterBackslash(selected).size()) + 1;
    const QString group = (modShortCuts::WindowsDir(app().platform()) + QLatin1Char('\\') + GroupList->item(0)->text() +
                           QLatin1Char('\\') + AfterBackslash(GroupList->item(1)->text()) + QLatin1Char('\\') +
                           CurGroup->text() + QLatin1Char('\\'))
                              .toUpper();
    for (QString name : folders(group)) {
        ++idx;
        GroupList->insertItem(idx, QString(k, QLatin1Char(' ')) + QLatin1Char('\\') + ProperCase(name));
    }
}

void frmShortCuts::GroupList_selectionChanged() {
    // The list emptied by Load leaves no entry to click.
    const QListWidgetItem* item = GroupList->currentItem();
    if (item && item->isSelected()) GroupList_Click();
}

void frmShortCuts::GroupList_pressed(QListWidgetItem* item) {
    if (GroupList->row(item) == selectedBeforePress_) GroupList_Click();
}

bool frmShortCuts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GroupList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QListWidgetItem* current = GroupList->currentItem();
        const bool selected = current && current->isSelected();
        selectedBeforePress_ = mouse->button() == Qt::LeftButton && selected ? GroupList->currentRow() : -1;
    }
    return FormBase::eventFilter(watched, event);
}

void frmShortCuts::CurGroup_Click() { CurGroup->setSelection(0, 65000); }

// Command1 is the cancel button: Esc anywhere in the window presses it.
void frmShortCuts::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        Command1->click();
        return;
    }
    FormBase::keyPressEvent(event);
}

void frmShortCuts::Command1_Click() {
    // Unlike the other windows, this one hides before the main window shows.
    app().windows().hide(Kind);
    app().windows().show(WindowKind::Form1);
}
