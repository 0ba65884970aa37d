#include "registry.h"

#include <QHash>

namespace {
QHash<QChar, ReportFactory> &factories() {
    static QHash<QChar, ReportFactory> f;
    return f;
}
} // namespace

void registerReport(QChar letter, ReportFactory factory) {
    factories().insert(letter.toUpper(), std::move(factory));
}

ReportWindow *createReport(QChar letter, QWidget *parent) {
    const auto it = factories().constFind(letter.toUpper());
    return it == factories().constEnd() ? nullptr : (*it)(parent);
}

bool hasReport(QChar letter) {
    return factories().contains(letter.toUpper());
}
