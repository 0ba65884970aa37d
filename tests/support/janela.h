#pragma once
// Window tests: a window opened as the menu leaves it (shown and active), kept weakly and deleted at the
// end of the test even when a check fails half-way; keys typed where the keyboard focus is; the return to
// a window after a modal one closed. Modal windows are answered with modal.h.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <cstdlib>
#include <utility>

// The widget with the keyboard focus, and keys typed there as a user types them.
inline QWidget *foco() {
    return QApplication::focusWidget();
}
inline void digita(const QString &texto) {
    QTest::keyClicks(foco(), texto);
}
inline void tecla(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(foco(), key, mods);
}

// True when the edit shows its whole text: with the cursor at either end nothing scrolls, so the two
// cursor positions lie the text's width apart.
inline bool mostraInteiro(QLineEdit *e) {
    e->setCursorPosition(0);
    e->grab();
    const int inicio = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    e->setCursorPosition(int(e->text().size()));
    e->grab();
    const int fim = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    return std::abs(fim - inicio - e->fontMetrics().horizontalAdvance(e->text())) <= 1;
}

// Shown and active; false when the platform did not activate it.
inline bool mostraAtiva(QWidget *w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Back to the window after a modal one closed, as a window manager does (offscreen has none).
inline bool volta(QWidget *w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// A window of the test: made with its arguments, shown and active; deleted with the holder unless
// it was released (closed) before.
template <class W> class Janela {
public:
    template <class... A> explicit Janela(A &&...args) : w(new W(std::forward<A>(args)...)) {
        if (!mostraAtiva(w))
            qWarning("window not active");
    }
    ~Janela() { delete w; }
    Janela(const Janela &) = delete;
    Janela &operator=(const Janela &) = delete;

    W *operator->() const { return w; }
    W *get() const { return w; }
    // True once the window was released (a report window deletes itself on close).
    bool liberada() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }

    QPointer<W> w;
};
