#pragma once

#include <QString>
#include <QWidget>

class App;
class PropertyBag;
class QLabel;

// A text shown as a hyperlink; a left click opens its address through the shell.
class URLLink : public QWidget {
    Q_OBJECT
    // What a designer's property browser shows of the control.
    Q_CLASSINFO("ClassName", "Project1.URLLink")
    Q_CLASSINFO("Text.Description", "Text displayed in control")
    Q_CLASSINFO("Text.Category", "Text")
    Q_CLASSINFO("Text.DispId", "-517")
    Q_CLASSINFO("URL.Description",
                "URL loaded when mouse is clicked over text. May also be a data file that has an extension registered "
                "by an application on your system.")
    Q_CLASSINFO("URL.Category", "Behavior")
    Q_CLASSINFO("ShowToolTip.Description",
                "Determines if the URL is displayed in a tooltip when the mouse is parked over the text")
    Q_CLASSINFO("ShowToolTip.Category", "Behavior")
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(bool ShowToolTip READ ShowToolTip WRITE setShowToolTip)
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
