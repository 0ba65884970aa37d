#pragma once
// The text of a PDF as a user's tools read it (pdftotext, keeping the layout); a failure comes back as
// a text that names it, so the test's message shows it.

#include <QProcess>
#include <QString>

inline QString textoDoPdf(const QString &pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falhou: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}
