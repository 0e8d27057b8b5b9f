#pragma once

#include <QString>
#include <QWidget>

class App;
class PropertyBag;
class QLabel;

// A text shown as a hyperlink; a left click opens its address through the shell.
class URLLink : public QWidget {
    Q_OBJECT
public:
    static QString DefaultText() { return QStringLiteral("Brackwater Home Page"); }
    static QString HomePage() { return QStringLiteral("https://torvane.example/"); }

    URLLink(App& app, QWidget* parent = nullptr);

    QString Text() const;
    void setText(const QString& sText);
    QString URL() const { return url_; }
    void setURL(const QString& sURL);
    bool ShowToolTip() const { return showToolTip_; }
    void setShowToolTip(bool bShowToolTip);

    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    QLabel* lblURL = nullptr;

signals:
    // Raised before the address is opened; a handler may change URL for this
    // click or set Cancel. Connect directly: the arguments are references.
    void GoToURL(QString& URL, bool& Cancel);
    void propertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateToolTip();
    void lblURL_MouseDown(Qt::MouseButtons Button);
    void applyLinkColour();

    App& app_;
    QString url_;
    bool showToolTip_ = false;
};
