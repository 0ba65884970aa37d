// A listing written as PDF and read back as a user's tools read it (pdftotext, pdfinfo, pdffonts).

#include "listing.h"
#include "localebr.h"
#include "engine/report/paginate.h"
#include "engine/report/paint.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

namespace {

QString run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pageText(const QString &pdf, int page) {
    const QString n = QString::number(page);
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), n,
                                             QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
}

} // namespace

class TestReportPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QString falta = localeDoAmbienteFalta();
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }
    void pdfHoldsTheTexts() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Tqrlistagem.pdf"));
        auto data = listing::rows(120);
        Layout l = listing::layout(data.get());
        l.setCaption(QStringLiteral("periodo"), QStringLiteral("Do período de 01/05/2024 a 31/05/2024"));
        l.setCaption(QStringLiteral("total"), QStringLiteral("10.890,00"));
        QImage logo(40, 30, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        l.setPicture(QStringLiteral("logo"), logo);
        const Document doc = paginate(l, QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        QCOMPARE(doc.pageCount(), 3);
        QVERIFY(writePdf(doc, pdf));

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("595 x 842 pts (A4)")), qPrintable(info));
        // The title users see, not the layout's own name.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Relação de testes\\n"))),
                 qPrintable(info));
        // Arial is drawn and embedded as Liberation Sans.
        const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
        QVERIFY2(!fonts.contains(QStringLiteral("DejaVu")), qPrintable(fonts));
        // The logo on every page.
        const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        for (int page = 1; page <= 3; ++page)
            QVERIFY2(images.contains(QRegularExpression(
                         QStringLiteral("\\n\\s+%1\\s+\\d+\\s+image\\s+40\\s+30").arg(page))),
                     qPrintable(images));

        struct Expect {
            int page;
            QStringList texts;
        };
        const Expect expected[] = {
            {1,
             {"Loja Exemplo", "Relação de Produtos", "Do período de 01/05/2024 a 31/05/2024",
              "Data:", "03/06/2024", "Código", "Descrição", "Valor", "Primeira página", "00001",
              "Produto nº 1", "1,50", "00043"}},
            {2, {"Loja Exemplo", "Produto nº 44", "66,00", "00087"}},
            {3, {"Loja Exemplo", "00088", "Produto nº 120", "180,00", "Total:", "10.890,00"}},
        };
        for (const Expect &e : expected) {
            const QString text = pageText(pdf, e.page);
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Página:\\s+%1\\n").arg(e.page))),
                     qPrintable(text));
            for (const QString &t : e.texts)
                QVERIFY2(text.contains(t), qPrintable(QStringLiteral("page %1: %2").arg(e.page).arg(t)));
        }
        QVERIFY(!pageText(pdf, 2).contains(QStringLiteral("Primeira página")));
        QVERIFY(!pageText(pdf, 2).contains(QStringLiteral("Total:")));
    }

    // A page range, as the print dialog may ask: pages 2 and 3 of 3, laid out as they are painted.
    void pageRange() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("range.pdf"));
        auto data = listing::rows(120);
        const Layout l = listing::layout(data.get());
        PageStream pages(l, QDateTime::currentDateTime());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QPdfWriter writer(&file);
        QVERIFY(paint(pages, writer, 2, 5));
        file.close();
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
        QVERIFY(pageText(pdf, 1).contains(QStringLiteral("Produto nº 44")));
        QVERIFY(pageText(pdf, 2).contains(QStringLiteral("Total:")));
    }

    // Right-aligned values end at their box's right edge, on the PDF as in the page model.
    void landscapeAndAlignment() {
        auto data = listing::rows(2);
        const Document doc =
            paginate(listing::layout(data.get(), Orientation::Landscape), QDateTime::currentDateTime());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writePdf(doc, buffer));
        QVERIFY(buffer.data().startsWith("%PDF"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
        QVERIFY(writePdf(doc, pdf));
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("842 x 595 pts (A4)")));
        // pdftotext's bounding boxes: the value "3,00" ends near 10 + 141 + 48 mm.
        const QString boxes =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression word(
            QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>3,00<"));
        const auto m = word.match(boxes);
        QVERIFY2(m.hasMatch(), qPrintable(boxes.left(2000)));
        const double rightMm = m.captured(2).toDouble() * 25.4 / 72;
        QVERIFY2(std::abs(rightMm - 199) < 1, qPrintable(QString::number(rightMm)));
    }

    // A text marked to elide ends in "…" within its box on paper; the page model keeps it whole.
    void elidedText() {
        const QString nome = QStringLiteral("CONSTRUTORA DO VALE DO PARAIBA LTDA");
        Layout l;
        Band header;
        header.height = 20;
        header.label({0, 0, 20, 5}, nome).elide = true;
        header.label({0, 10, 20, 5}, nome); // runs past its box
        l.pageHeader = header;
        const Document doc = paginate(l, QDateTime::currentDateTime());
        QCOMPARE(doc.texts(0), (QStringList{nome, nome}));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("e.pdf"));
        QVERIFY(writePdf(doc, pdf));
        const QString text = pageText(pdf, 1);
        QCOMPARE(text.count(QStringLiteral("PARAIBA")), 1);
        QVERIFY2(text.contains(QStringLiteral("CONSTRU")) && text.contains(QStringLiteral("…")),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestReportPdf)
#include "test_report_pdf.moc"
