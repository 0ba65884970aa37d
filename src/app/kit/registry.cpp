/*
 * Holds two process-wide tables: report factories keyed by menu letter, and follow-ups keyed by
 * batch name. Keys are stored and looked up in upper case, so case never matters, and a second
 * registration under a key replaces the first. Function-local statics create each table on its
 * first use.
 */
#include "registry.h"

#include <QHash>

namespace {
QHash<QChar, ReportFactory> &factories() {
    static QHash<QChar, ReportFactory> f;
    return f;
}
QHash<QString, FollowUp> &followUps() {
    static QHash<QString, FollowUp> f;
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

void registerFollowUp(const QString &name, QChar from, FollowUpFactory next) {
    followUps().insert(name.toUpper(), {from.toUpper(), std::move(next)});
}

const FollowUp *followUp(const QString &name) {
    const auto it = followUps().constFind(name.toUpper());
    // The pointer stays valid only until the table changes.
    return it == followUps().constEnd() ? nullptr : &*it;
}
