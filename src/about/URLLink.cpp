/*
 * Shows a label as a link and turns a left press on it into a shell call. The label's mouse events
 * arrive through an event filter, GoToURL lets a handler alter or cancel the address, and the
 * platform then opens it. Text lives in the label itself, while the address and the tooltip switch
 * are fields that UpdateToolTip combines. Saved settings pass through a PropertyBag, with one set
 * of defaults for reading and writing.
 */
#include "URLLink.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <optional>

#include "PropertyBag.h"
#include "app/App.h"
#include "app/Fonts.h"
#include "app/Twips.h"
#include "platform/Platform.h"

namespace {

// The screen-wide pointer back to the default, whatever was set before.
void defaultScreenPointer() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// A Boolean as the runtime converts one: a truth value, a number (not 0 is
// True) or the words True and False; anything else does not convert.
std::optional<bool> toBoolean(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return v.toDouble() != 0;
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
        // Other text counts as a number if all of it parses: "2" gives true, "0" gives false, and
        // "abc" or an empty string gives no value.
        bool ok = false;
        const double n = s.toDouble(&ok);
        if (ok) return n != 0;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<QString> toText(const QVariant& v) {
    // Spelled out because QVariant would turn a Boolean into lower-case "true" or "false".
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (!v.canConvert<QString>()) return std::nullopt;
    return v.toString();
}

}  // namespace

URLLink::URLLink(App& app, QWidget* parent) : QWidget(parent), app_(app), url_(HomePage()) {
    resize(twips::toPixels(4800), twips::toPixels(3600));

    lblURL = twips::make<QLabel>(this, "lblURL", "Label1", 120, 120, 1575, 615);
    lblURL->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblURL->setFont(fonts::make(QStringLiteral("MS Sans Serif"), 8.25, false, true));
    // The pointer's hot spot is 13 pixels across and 5 down in the picture.
    lblURL->setCursor(QCursor(QPixmap(QStringLiteral(":/cursors/hand.png")), 13, 5));
    applyLinkColour();
    lblURL->installEventFilter(this);
}

void URLLink::applyLinkColour() {
    QPalette p = lblURL->palette();
    // Takes the highlight colour from the control's palette, not the label's, and changes only the
    // label, so the change does not come back to changeEvent.
    p.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    lblURL->setPalette(p);
}

// The link colour follows the colour scheme.
void URLLink::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) applyLinkColour();
    QWidget::changeEvent(event);
}

QString URLLink::Text() const { return lblURL->text(); }

void URLLink::setText(const QString& sText) {
    lblURL->setText(sText);
    // Moves the label to the corner and sizes it by the text, so a press elsewhere in the control
    // is not one on the link.
    lblURL->setGeometry(QRect(QPoint(0, 0), fontMetrics().size(0, sText)));
    emit propertyChanged(QStringLiteral("Text"));
}

void URLLink::setURL(const QString& sURL) {
    url_ = sURL;
    UpdateToolTip();
    emit propertyChanged(QStringLiteral("URL"));
}

void URLLink::setShowToolTip(bool bShowToolTip) {
    showToolTip_ = bShowToolTip;
    UpdateToolTip();
    emit propertyChanged(QStringLiteral("ShowToolTip"));
}

void URLLink::UpdateToolTip() { lblURL->setToolTip(showToolTip_ ? url_ : QString()); }

bool URLLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblURL && event->type() == QEvent::MouseButtonPress) {
        lblURL_MouseDown(static_cast<QMouseEvent*>(event)->button());
        // Returning true consumes the press, so the label does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void URLLink::lblURL_MouseDown(Qt::MouseButtons Button) {
    if (!(Button & Qt::LeftButton)) {
        defaultScreenPointer();
        return;
    }
    // A handler gets this copy, so its change lasts for one click and url_ stays as set.
    QString address = url_;
    bool cancel = false;
    emit GoToURL(address, cancel);
    // Leaves before the wait pointer is set, so there is nothing to restore.
    if (cancel) return;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Held in a named string so that the pointer from c_str() stays valid during the call.
        const std::string file = toPlatform(address);
        app_.platform().ShellExecuteA(static_cast<platform::HWND>(effectiveWinId()), "open", file.c_str(), nullptr,
                                      nullptr, platform::SW_SHOWNORMAL);
    } catch (const platform::RuntimeError& e) {
        app_.msgBox(this, QStringLiteral("Unable to load '") + address + QStringLiteral("' : ") +
                              fromPlatform(e.description()) + QStringLiteral(" (Error ") +
                              QString::number(e.number()) + QLatin1Char(')'));
    }
    // Reached after success and after a reported RuntimeError alike, so the wait pointer does not
    // stay on.
    defaultScreenPointer();
}

void URLLink::InitProperties() {
    setText(DefaultText());
    // Set directly, without a propertyChanged for URL; setShowToolTip then refreshes the tooltip,
    // so it has to come after.
    url_ = HomePage();
    setShowToolTip(false);
}

void URLLink::ReadProperties(const PropertyBag& bag) {
    const std::optional<QString> text = toText(bag.ReadProperty(QStringLiteral("Text"), DefaultText()));
    // A value that does not convert resets all three properties, including those already read: a
    // bad ShowToolTip also discards the Text and URL just loaded.
    if (!text) return InitProperties();
    setText(*text);
    const std::optional<QString> url = toText(bag.ReadProperty(QStringLiteral("URL"), HomePage()));
    if (!url) return InitProperties();
    url_ = *url;
    const std::optional<bool> show = toBoolean(bag.ReadProperty(QStringLiteral("ShowToolTip"), false));
    if (!show) return InitProperties();
    setShowToolTip(*show);
}

// Passing the defaults keeps unchanged properties out of the bag and drops older entries for them;
// ReadProperties supplies the same defaults when they are absent.
void URLLink::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Text"), Text(), DefaultText());
    bag.WriteProperty(QStringLiteral("URL"), url_, HomePage());
    bag.WriteProperty(QStringLiteral("ShowToolTip"), showToolTip_, false);
}
