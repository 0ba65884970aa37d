// A listing written as PDF and read back as a user's tools read it (pdftotext, pdfinfo, pdffonts,
// pdfimages), and the writer's own promises: the same bytes for the same pages, a failed write reported,
// memory that does not grow with the pages.

#include "listing.h"
#include "localebr.h"
#include "engine/report/paginate.h"
#include "engine/report/paint.h"
#include "engine/report/pdfwriter.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// The texts of a page in the order they are read, one a line.
QStringList pageLines(const QString &pdf, int page) {
    const QString n = QString::number(page);
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"), n,
                                          QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeAll(QStringLiteral("\f"));
    lines.removeAll(QString());
    return lines;
}

QString writeFile(const QTemporaryDir &dir, const Document &doc, const QString &name) {
    const QString pdf = dir.filePath(name);
    return writePdf(doc, pdf) ? pdf : QString();
}

Item textItem(QRectF rect, const QString &text, Align align = Align::Left, FontSpec font = {}) {
    Item item;
    item.rect = rect;
    item.text = text;
    item.align = align;
    item.font = font;
    return item;
}

// A device that keeps nothing: it counts the bytes, notes the heap in use at each write, and fails from a
// given size on.
class Sink : public QIODevice {
public:
    explicit Sink(qint64 failFrom = -1) : failFrom_(failFrom) { open(QIODevice::WriteOnly); }
    qint64 written = 0;
    size_t peakHeap = 0;

    static size_t heapInUse() {
#ifdef __GLIBC__
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
#else
        return 0;
#endif
    }

protected:
    qint64 readData(char *, qint64) override {
        return -1;
    }
    qint64 writeData(const char *, qint64 size) override {
        if (failFrom_ >= 0 && written + size > failFrom_)
            return -1;
        written += size;
        peakHeap = std::max(peakHeap, heapInUse());
        return size;
    }

private:
    qint64 failFrom_;
};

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
        // The logo on every page, written once: every page shows the same image object.
        const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QSet<QString> logoObjects;
        for (int page = 1; page <= 3; ++page) {
            const auto m =
                QRegularExpression(
                    QStringLiteral(
                        "\\n\\s+%1\\s+\\d+\\s+image\\s+40\\s+30\\s+rgb\\s+3\\s+8\\s+\\w+\\s+\\w+\\s+(\\d+)")
                        .arg(page))
                    .match(images);
            QVERIFY2(m.hasMatch(), qPrintable(images));
            logoObjects << m.captured(1);
        }
        QCOMPARE(logoObjects.size(), 1);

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
    // The sheet of every paper and orientation, on every page.
    void pageSizes_data() {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<Orientation>("orientation");
        QTest::addColumn<QString>("size");
        QTest::newRow("A4") << Paper::A4 << Orientation::Portrait << "595 x 842 pts (A4)";
        QTest::newRow("A4 deitada") << Paper::A4 << Orientation::Landscape << "842 x 595 pts (A4)";
        QTest::newRow("Carta") << Paper::Letter << Orientation::Portrait << "612 x 792 pts (letter)";
        QTest::newRow("Carta deitada") << Paper::Letter << Orientation::Landscape << "792 x 612 pts (letter)";
    }
    void pageSizes() {
        QFETCH(Paper, paper);
        QFETCH(Orientation, orientation);
        QFETCH(QString, size);
        Document doc;
        doc.name = QStringLiteral("folhas");
        doc.page.paper = paper;
        doc.page.orientation = orientation;
        for (const char *text : {"um", "dois", "três"})
            doc.pages.push_back({{textItem({10, 10, 50, 5}, QString::fromUtf8(text))}});
        QTemporaryDir dir;
        const QString pdf = writeFile(dir, doc, QStringLiteral("f.pdf"));
        QVERIFY(!pdf.isEmpty());
        const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("3"), pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        for (int page = 1; page <= 3; ++page)
            QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+%2\\n")
                                                          .arg(page)
                                                          .arg(QRegularExpression::escape(size)))),
                     qPrintable(info));
        QCOMPARE(pageLines(pdf, 3), QStringList{QStringLiteral("três")});
    }

    // Every text comes back in the order it is read, accents and signs included, in regular and bold, and a
    // character the font lacks from the layout's fallback family.
    void textsInOrder() {
        const FontSpec bold{QStringLiteral("Arial"), 12, true};
        const FontSpec withFallback{QStringLiteral("Liberation Sans"), 10, false,
                                    QStringLiteral("DejaVu Sans")};
        Document doc;
        doc.name = QStringLiteral("Tqracentos");
        doc.caption = QStringLiteral("Relação – acentos");
        doc.pages.push_back(
            {{textItem({10, 10, 100, 6}, QStringLiteral("Ação de Graças"), Align::Left, bold),
              textItem({10, 20, 50, 5}, QStringLiteral("Total")),
              textItem({60, 20, 40, 5}, QStringLiteral("R$ 1.234,56"), Align::Right),
              textItem({10, 30, 90, 5}, QStringLiteral("Período: 01/03/2025 – 31/03/2025"), Align::Center),
              textItem({10, 40, 90, 5}, QStringLiteral("Conferido ✓"), Align::Left, withFallback)}});
        doc.pages.push_back({{textItem({10, 10, 100, 5}, QStringLiteral("Descrição: açúcar, café, pão")),
                              textItem({10, 20, 100, 5}, QStringLiteral("ÁÉÍÓÚ ÂÊÔ ÃÕ Ç ü º ª"))}});
        QTemporaryDir dir;
        const QString pdf = writeFile(dir, doc, QStringLiteral("t.pdf"));
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pageLines(pdf, 1), (QStringList{"Ação de Graças", "Total R$ 1.234,56",
                                                 "Período: 01/03/2025 – 31/03/2025", "Conferido ✓"}));
        QCOMPARE(pageLines(pdf, 2), (QStringList{"Descrição: açúcar, café, pão", "ÁÉÍÓÚ ÂÊÔ ÃÕ Ç ü º ª"}));
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Relação – acentos\\n"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Relatórios\\n"))),
                 qPrintable(info));
        // One font file per family and weight, cut down to the glyphs used, with its map to the characters.
        const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
        for (const char *font : {"LiberationSans-Bold", "LiberationSans", "DejaVuSans(-Book)?"})
            QVERIFY2(
                fonts.contains(QRegularExpression(
                    QStringLiteral("\\n[A-Z]{6}\\+%1\\s+CID TrueType\\s+Identity-H\\s+yes\\s+yes\\s+yes\\s")
                        .arg(QLatin1String(font)))),
                qPrintable(fonts));
        QCOMPARE(fonts.count(QStringLiteral("CID TrueType")), 3);
    }

    // Where neither the font nor its fallback has a character, the rest of the text is still written.
    void missingCharacter() {
        Document doc;
        doc.pages.push_back({{textItem({10, 10, 100, 5}, QStringLiteral("Visto ✓ ok"))}});
        QTemporaryDir dir;
        const QString pdf = writeFile(dir, doc, QStringLiteral("m.pdf"));
        QVERIFY(!pdf.isEmpty());
        const QStringList lines = pageLines(pdf, 1);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Visto ")) && lines[0].endsWith(QStringLiteral(" ok")),
                 qPrintable(lines[0]));
    }

    // Accented letters drawn from parts (the letter and its accent, composite glyphs) keep both parts in
    // the font's subset: each draws more ink than its letter alone, alone in its document.
    void accentedLettersWhole() {
        const FontSpec big{QStringLiteral("Arial"), 72, false};
        const auto ink = [&](const QString &text) {
            Document doc;
            doc.pages.push_back({{textItem({20, 20, 100, 30}, text, Align::Left, big)}});
            QTemporaryDir dir;
            const QString pdf = writeFile(dir, doc, QStringLiteral("a.pdf"));
            const QString png = dir.filePath(QStringLiteral("a"));
            run(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), pdf, png});
            const QImage page =
                QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
            int dark = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    dark += page.constScanLine(y)[x] < 128;
            return dark;
        };
        for (const auto &[plain, accented] : {std::pair{"A", "Ã"}, {"C", "Ç"}, {"a", "á"}, {"o", "ô"}}) {
            const int letter = ink(QString::fromUtf8(plain)), whole = ink(QString::fromUtf8(accented));
            QVERIFY2(
                letter > 100 && whole > letter,
                qPrintable(QStringLiteral("%1: %2, %3: %4").arg(plain).arg(letter).arg(accented).arg(whole)));
        }
    }

    // A picture with transparent parts keeps them (a soft mask beside its colours).
    void transparentPicture() {
        QImage picture(20, 10, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                picture.setPixel(x, y, qRgba(200, 0, 0, 255));
        Document doc;
        doc.pictures.push_back(picture);
        Item item;
        item.kind = ItemKind::Picture;
        item.rect = {10, 10, 40, 20};
        item.picture = 0;
        doc.pages.push_back({{item}});
        QTemporaryDir dir;
        const QString pdf = writeFile(dir, doc, QStringLiteral("p.pdf"));
        QVERIFY(!pdf.isEmpty());
        const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY2(images.contains(
                     QRegularExpression(QStringLiteral("\\n\\s+1\\s+\\d+\\s+image\\s+20\\s+10\\s+rgb"))),
                 qPrintable(images));
        QVERIFY2(images.contains(
                     QRegularExpression(QStringLiteral("\\n\\s+1\\s+\\d+\\s+smask\\s+20\\s+10\\s+gray"))),
                 qPrintable(images));
        // Drawn where its item stands: red on the left half of the box, the page's white through the rest.
        const QString png = dir.filePath(QStringLiteral("p"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, png});
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        const double dots = 72 / 25.4;
        QCOMPARE(page.pixelColor(int(20 * dots), int(20 * dots)), QColor(200, 0, 0));
        QCOMPARE(page.pixelColor(int(40 * dots), int(20 * dots)), QColor(Qt::white));
    }

    // The same pages printed at the same time give the same bytes; the time is the PDF's creation date.
    void sameBytes() {
        auto data = listing::rows(100);
        const Layout l = listing::layout(data.get());
        const QDateTime printed(QDate(2024, 6, 3), QTime(9, 0, 5));
        QByteArray first;
        for (int round = 0; round < 2; ++round) {
            PageStream pages(l, printed);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(writePdf(pages, buffer));
            if (round == 0)
                first = buffer.data();
            else
                QVERIFY(buffer.data() == first);
        }
        QVERIFY(first.contains("/CreationDate (D:20240603090005"));
        // The stream and the document of the same pages agree too.
        QBuffer whole;
        whole.open(QIODevice::WriteOnly);
        QVERIFY(writePdf(paginate(l, printed), whole));
        QVERIFY(whole.data() == first);
    }

    // A device that stops taking bytes, at the start, in the pages or at the very end, fails the writing.
    void writeFailure_data() {
        QTest::addColumn<double>("share"); // of the whole file, where the device stops
        QTest::newRow("no começo") << 0.0;
        QTest::newRow("nas páginas") << 0.5;
        QTest::newRow("no fim") << 0.999;
    }
    void writeFailure() {
        QFETCH(double, share);
        auto data = listing::rows(200);
        const Document doc = paginate(listing::layout(data.get()), QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        Sink whole;
        QVERIFY(writePdf(doc, whole));
        Sink failing(qint64(whole.written * share));
        QVERIFY(!writePdf(doc, failing));
        QBuffer closed;
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): device not open");
        QVERIFY(!writePdf(doc, closed));
    }

    // Pages are written as they are laid out: a listing of 2 000 pages takes no more heap than one of 100.
    void memoryFlat() {
#ifndef __GLIBC__
        QSKIP("the heap in use is read from glibc");
#endif
        const auto growth = [](int rowCount) {
            auto data = listing::rows(rowCount);
            // What the data set keeps of the texts it has shown is its own, not the writer's: shown once
            // first.
            for (data->first(); !data->eof(); data->next())
                for (const char *field : {"codigo", "descricao", "valor"})
                    data->fieldByName(QLatin1String(field)).displayText();
            const Layout l = listing::layout(data.get());
            PageStream pages(l, QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
            Sink sink;
            const size_t before = Sink::heapInUse();
            const bool written = writePdf(pages, sink);
            return std::pair{written ? pages.pageCount() : 0, qint64(sink.peakHeap) - qint64(before)};
        };
        const auto [shortPages, shortGrowth] = growth(44 * 100);
        const auto [longPages, longGrowth] = growth(44 * 2000);
        QVERIFY2(shortPages >= 100 && shortPages <= 101 && longPages >= 2000 && longPages <= 2001,
                 qPrintable(QStringLiteral("%1 and %2 pages").arg(shortPages).arg(longPages)));
        // A writer that kept its pages would hold some 10 MB more for the long one.
        QVERIFY2(longGrowth < shortGrowth + 512 * 1024,
                 qPrintable(QStringLiteral("%1 KB for 100 pages, %2 KB for 2000")
                                .arg(shortGrowth / 1024)
                                .arg(longGrowth / 1024)));
    }
};

QTEST_MAIN(TestReportPdf)
#include "test_report_pdf.moc"
