#pragma once
// Answering a modal window from a test: the code under test opens it inside its own event loop, so the
// answer waits for it on a timer.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal window of a class once it is shown and active (the code under test opens
// it inside its own event loop). Destroying the object withdraws an answer not given.
class RespondeModal {
public:
    RespondeModal(const char *classe, std::function<void(QWidget *)> acao)
        : classe_(classe), acao_(std::move(acao)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->inherits(classe_) || !w->isActiveWindow())
                return;
            timer_.stop();
            respondeu = true;
            acao_(w);
        });
        timer_.start();
    }
    bool respondeu = false;

private:
    const char *classe_;
    std::function<void(QWidget *)> acao_;
    QTimer timer_;
};
