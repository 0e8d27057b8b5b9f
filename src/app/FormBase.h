#pragma once

#include <QWidget>

#include <optional>

#include "WindowKind.h"

class App;

// A window of the program: a top-level widget that is the loaded form of one
// window kind's default instance.
class FormBase : public QWidget {
    Q_OBJECT
public:
    FormBase(App& app, WindowKind kind);

    WindowKind kind() const { return kind_; }
    App& app() const { return app_; }

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    // Whether a button of the window brings the main window back; closing
    // the window by its frame then does so too.
    virtual bool hasReturn() const { return kind_ != WindowKind::Form1; }

    // The place and size of the client area, in twips, as a window is laid out.
    void setClientTwips(int left, int top, int width, int height);

    // Outer place and size in twips, frame and title bar included.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double t);
    void setTop(double t);
    void setWidth(double t);
    void setHeight(double t);

protected:
    // The standard return halves: show the main window, then hide or unload this one.
    void returnAndHide();
    void returnAndUnload();

    // The window manager has framed the window, or changed its frame.
    virtual void frameChanged() {}

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Return or the keypad's Enter, with no other modifier.
    static bool isPlainEnter(const QKeyEvent& event);

private:
    // The frame around the client area: as last known, and a guess while
    // the window manager has not told it for the window as now shown.
    QMargins frame() const;
    QMargins toolkitFrame() const;
    QRect outer() const;
    void askOuter();
    void applyOuter();
    void frameSeen(const QMargins& frame);
    bool outerAsked() const { return outerWidth_ >= 0 || outerHeight_ >= 0 || outerX_ || outerY_; }

    App& app_;
    WindowKind kind_;
    const bool framesTold_;  // by the window manager, not seen by the toolkit
    // The asked outer size (twips) and place (pixels) stand until the window
    // is hidden after they were applied against the real frame, and follow
    // that frame until then.
    double outerWidth_ = -1;
    double outerHeight_ = -1;
    std::optional<int> outerX_;
    std::optional<int> outerY_;
    bool outerMet_ = false;    // applied against the real frame
    bool frameKnown_ = false;  // the real frame of the window as now shown
    QMargins frame_;
    double askedLeft_ = -1e9;  // the last place set, in twips
    double askedTop_ = -1e9;
};
