#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

enum class MsgIcon { None, Information, Exclamation };

// Modal message boxes with an OK button.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* owner, const QString& text, const QString& title, MsgIcon icon) = 0;
};

// The current date and time of day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// How the program ends.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    // The immediate exit: ends the program at once, running no window's unload step.
    virtual void exitNow() = 0;
    // The last loaded window has been unloaded.
    virtual void lastWindowUnloaded() = 0;
};

// The services the program uses when it runs for real.
class QtMessageBoxes : public MessageBoxes {
public:
    void show(QWidget* owner, const QString& text, const QString& title, MsgIcon icon) override;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class EventLoopExit : public ProgramExit {
public:
    void exitNow() override;
    void lastWindowUnloaded() override;
};
