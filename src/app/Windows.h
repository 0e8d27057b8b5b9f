#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "WindowKind.h"

class App;
class FormBase;

// The registry of default instances: one per window kind.
//
// Any reference loads a window that is not loaded: its widget is created with
// its controls in their design state, then its Form_Load runs. Hiding keeps
// the widget; unloading runs Form_Unload, destroys the widget and forgets it,
// so the next reference loads a new one. State that a window object keeps
// across unloads (its State type, where it has one) lives here, not in the
// widget.
class Windows {
public:
    using Factory = std::function<FormBase*(App&)>;

    explicit Windows(App& app);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    void add(WindowKind kind, Factory factory);

    // Registers W, which names its kind as W::Kind and is built as W(App&), or
    // as W(App&, W::State&) when it keeps state across unloads.
    template <class W>
    void add() {
        if constexpr (requires { typename W::State; }) {
            auto state = std::make_shared<typename W::State>();
            states_[W::Kind] = state;
            add(W::Kind, [state](App& app) -> FormBase* { return new W(app, *state); });
        } else {
            add(W::Kind, [](App& app) -> FormBase* { return new W(app); });
        }
    }

    bool isRegistered(WindowKind kind) const { return factories_.contains(kind); }

    // Loads the window when it is not loaded.
    FormBase& ref(WindowKind kind);
    template <class W>
    W& get() {
        return static_cast<W&>(ref(W::Kind));
    }
    template <class W>
    typename W::State& state() {
        return *std::static_pointer_cast<typename W::State>(states_.value(W::Kind));
    }

    // These ask without loading.
    bool isLoaded(WindowKind kind) const;
    bool isVisible(WindowKind kind) const;
    FormBase* loaded(WindowKind kind) const;

    void show(WindowKind kind);
    void hide(WindowKind kind);
    void unload(WindowKind kind);

    // What the frame's close button of a window does.
    void closedByFrame(WindowKind kind);

private:
    // The program ends when nothing of it is left on screen. Looked at once
    // the event at hand is done: a hand-off may hide or unload one window
    // before it shows the next.
    void checkScreenLater();
    void checkScreen();

    App& app_;
    QHash<WindowKind, Factory> factories_;
    QHash<WindowKind, std::shared_ptr<void>> states_;
    QHash<WindowKind, QPointer<FormBase>> loaded_;
    QObject checks_;  // a pending check goes with the registry
    bool checkPending_ = false;
};
