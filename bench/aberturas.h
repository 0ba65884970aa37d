#pragma once
// A window's openings timed as the manager meets them: made, shown, activated (its activation steps run)
// and painted, from its creation; wall clock and processor time of the whole process (reading threads
// included). The first opening is given apart (it warms the caches), then the median of the others.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

struct Aberturas {
    std::vector<double> ms, cpu;

    static double cpuMs() {
        timespec ts;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
    }

    // The window `cria` makes, shown and painted, its time recorded; null when it was not made or never
    // became active.
    QWidget *abre(const std::function<QWidget *()> &cria) {
        QElapsedTimer t;
        const double c0 = cpuMs();
        t.start();
        QWidget *w = cria();
        if (!w)
            return nullptr;
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return nullptr;
        QCoreApplication::processEvents(); // the grids painted
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - c0);
        return w;
    }

    // "<what>: primeira abertura N ms, processador N ms", then the others' medians and ranges.
    void imprime(const QByteArray &oque) const {
        if (ms.empty())
            return;
        std::printf("%s: primeira abertura %.1f ms, processador %.1f ms\n", oque.constData(), ms[0], cpu[0]);
        if (ms.size() < 2)
            return;
        std::vector<double> m(ms.begin() + 1, ms.end()), c(cpu.begin() + 1, cpu.end());
        std::sort(m.begin(), m.end());
        std::sort(c.begin(), c.end());
        std::printf("as seguintes (%zu): mediana %.1f ms (%.1f a %.1f), processador %.1f ms (%.1f a %.1f)\n",
                    m.size(), m[m.size() / 2], m.front(), m.back(), c[c.size() / 2], c.front(), c.back());
    }
};
