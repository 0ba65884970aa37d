// The page model of a listing: what text stands where, on which page.

#include "listing.h"
#include "engine/report/fonts.h"
#include "engine/report/paginate.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace report;

namespace {

const QDateTime Printed(QDate(2024, 5, 31), QTime(14, 5, 9));
constexpr double Bottom = 297 - 10;

// The detail rows of a page: the items standing under the code column.
std::vector<const Item *> rowItems(const Document &doc, int page) {
    std::vector<const Item *> out;
    for (const Item &item : doc.pages[size_t(page)].items)
        if (item.kind == ItemKind::Text && item.rect.left() == 10 + 1)
            out.push_back(&item);
    return out;
}

struct Counter : dataset::DataSetObserver {
    int told = 0;
    void dataSetChanged(dataset::DataSet &, Change) override { ++told; }
};

int pageOf(const Document &doc, const QString &text) {
    for (int p = 0; p < doc.pageCount(); ++p)
        if (doc.findText(p, text))
            return p;
    return -1;
}

QStringList texts(const Page &page) {
    QStringList out;
    for (const Item &item : page.items)
        if (item.kind == ItemKind::Text)
            out << item.text;
    return out;
}

} // namespace

class TestReportPages : public QObject {
    Q_OBJECT
private slots:
    // Pages asked for in any order are the same as laid out first to last; the page count, found without
    // laying pages out, agrees; the data set's current record comes back when the stream ends.
    void streamedPagesInAnyOrder_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("forwards") << 1000
                                  << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
        QTest::newRow("last first, then back") << 1000 << QList<int>{22, 0, 21, 9, 9, 1};
        QTest::newRow("summary alone on the last page") << 40 << QList<int>{1, 0, 1};
        QTest::newRow("no rows") << 0 << QList<int>{0};
    }
    void streamedPagesInAnyOrder() {
        QFETCH(int, rows);
        QFETCH(QList<int>, order);
        auto data = listing::rows(rows);
        if (rows > 0)
            data->moveTo(rows / 2);
        const Layout l = listing::layout(data.get());
        const Document whole = paginate(l, Printed);
        {
            PageStream stream(l, Printed);
            QCOMPARE(stream.pageCount(), whole.pageCount());
            for (int p : order) {
                QVERIFY(p < whole.pageCount());
                QCOMPARE(texts(stream.page(p)), whole.texts(p));
            }
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, stream.page(whole.pageCount()));
        }
        QCOMPARE(data->recNo(), rows > 0 ? rows / 2 : -1);
    }

    void longListing() {
        auto data = listing::rows(1000);
        data->moveTo(7);
        Counter views; // a grid showing the set is not told of every row the listing reads
        data->addObserver(&views);
        Layout l = listing::layout(data.get());
        l.setCaption(QStringLiteral("periodo"), QStringLiteral("Do período de 01/05/2024 a 31/05/2024"));
        const Document doc = paginate(l, Printed);
        data->removeObserver(&views);
        QVERIFY(doc.pageCount() > 20);
        QCOMPARE(data->recNo(), 7); // the window's current record is put back
        QVERIFY(views.told <= 1);

        int expected = 1;
        for (int p = 0; p < doc.pageCount(); ++p) {
            // The page header on every page, with its own number beside "Página:".
            const Item *label = doc.findText(p, QStringLiteral("Página:"));
            const Item *number = doc.findText(p, QString::number(p + 1));
            QVERIFY(label && number);
            QCOMPARE(number->rect.topLeft(), QPointF(10 + 178.3, 10 + 0.8));
            QVERIFY(doc.findText(p, QStringLiteral("Do período de 01/05/2024 a 31/05/2024")));
            QVERIFY(doc.findText(p, QStringLiteral("31/05/2024")));
            QCOMPARE(bool(doc.findText(p, QStringLiteral("Primeira página"))), p == 0);

            // Rows below the header (and the title), above the bottom margin, one under the other,
            // every record once and in order.
            double top = 10 + listing::HeaderHeight + (p == 0 ? listing::TitleHeight : 0);
            for (const Item *row : rowItems(doc, p)) {
                QCOMPARE(row->text, listing::code(expected++));
                QVERIFY2(row->rect.top() >= top + 0.5 - 1e-9, qPrintable(row->text));
                QVERIFY2(row->rect.top() - 0.5 + listing::RowHeight <= Bottom + 1e-9, qPrintable(row->text));
                top = row->rect.top() - 0.5 + listing::RowHeight;
            }
        }
        QCOMPARE(expected, 1001);
        const Item *last = doc.findText(doc.pageCount() - 1, QStringLiteral("1.500,00"));
        QVERIFY(last);
        QCOMPARE(last->align, Align::Right);
    }

    // The summary once, after the last row; on a new page (with its header) when it does not fit.
    void summaryPlacement_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("summaryPage");
        // First page: 43 rows of 5 mm under header and title; next pages: 44 under the header.
        QTest::newRow("empty") << 0 << 1 << 0;
        QTest::newRow("few rows") << 10 << 1 << 0;
        QTest::newRow("summary just misses page 1") << 40 << 2 << 1;
        QTest::newRow("page 1 full") << 43 << 2 << 1;
        QTest::newRow("one row on page 2") << 44 << 2 << 1;
        QTest::newRow("long") << 1000 << 23 << 22;
        QTest::newRow("last page full") << 43 + 44 << 3 << 2;
    }
    void summaryPlacement() {
        QFETCH(int, rows);
        QFETCH(int, pages);
        QFETCH(int, summaryPage);
        auto data = listing::rows(rows);
        Layout l = listing::layout(data.get());
        l.setCaption(QStringLiteral("total"), QStringLiteral("  1.234,56"));
        const Document doc = paginate(l, Printed);
        QCOMPARE(doc.pageCount(), pages);
        QCOMPARE(pageOf(doc, QStringLiteral("Total:")), summaryPage);
        int totals = 0;
        for (int p = 0; p < doc.pageCount(); ++p)
            totals += int(doc.texts(p).count(QStringLiteral("  1.234,56")));
        QCOMPARE(totals, 1);

        // The summary stands under the last row of its page, or under the header of a new page.
        const auto pageRows = rowItems(doc, summaryPage);
        const double rowsEnd =
            pageRows.empty() ? 10 + listing::HeaderHeight + (summaryPage == 0 ? listing::TitleHeight : 0)
                             : pageRows.back()->rect.top() - 0.5 + listing::RowHeight;
        const Item *total = doc.findText(summaryPage, QStringLiteral("Total:"));
        QCOMPARE(total->rect.top(), rowsEnd + 2);
        QVERIFY(rowsEnd + listing::SummaryHeight <= Bottom);
        QVERIFY(doc.findText(summaryPage, QStringLiteral("Página:")));
    }

    void emptyListing() {
        auto data = listing::rows(0);
        Layout l = listing::layout(data.get());
        Document doc = paginate(l, Printed);
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(rowItems(doc, 0).empty());
        for (const char *text : {"Loja Exemplo", "Página:", "1", "Primeira página", "Periodo", "Total:"})
            QVERIFY2(doc.findText(0, QString::fromUtf8(text)), text);

        // A detail that does not print when empty: no page at all.
        l.detail.printWhenEmpty = false;
        QCOMPARE(paginate(l, Printed).pageCount(), 0);
        // No data set is an empty one.
        l.detail.printWhenEmpty = true;
        l.detail.data = nullptr;
        QCOMPARE(paginate(l, Printed).pageCount(), 1);
    }

    // The elements a window fills at run time, and those the engine fills.
    void elements() {
        auto data = listing::rows(3);
        Layout l = listing::layout(data.get());
        QVERIFY(l.setCaption(QStringLiteral("total"), QStringLiteral("4,50")));
        QVERIFY(!l.setCaption(QStringLiteral("nenhum"), QStringLiteral("x")));
        l.title->dateTime({120, 1, 60, 5});

        Document doc = paginate(l, Printed);
        QVERIFY(doc.findText(0, QStringLiteral("31/05/2024 14:05:09")));
        QVERIFY(doc.findText(0, QStringLiteral("4,50")));
        QVERIFY(doc.findText(0, QStringLiteral("Produto nº 2")));
        QVERIFY(doc.pictures.empty()); // no logo: the box prints empty

        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(l.setPicture(QStringLiteral("logo"), logo));
        doc = paginate(l, Printed);
        QCOMPARE(doc.pictures.size(), size_t(1));
        const auto &items = doc.pages[0].items;
        const auto picture = std::find_if(items.begin(), items.end(),
                                          [](const Item &i) { return i.kind == ItemKind::Picture; });
        QVERIFY(picture != items.end());
        QCOMPARE(picture->rect, QRectF(10 + 1.9, 10 + 1.1, 39.2, 31.2));
    }

    // A data text of the page header reads another data set at its current record (the company
    // table), on every page; the rows keep reading the detail's set.
    void headerReadsItsOwnDataSet() {
        dataset::MemTable company(QStringLiteral("sistema"),
                                  {{QStringLiteral("fantasia"), sql::ColumnType::Text, 40}});
        company.open();
        for (const char *name : {"Mercado Central", "Filial"}) {
            company.append();
            company.fieldByName(QStringLiteral("fantasia")).setString(QString::fromUtf8(name));
            company.post();
        }
        company.first();
        auto data = listing::rows(60);
        Layout l = listing::layout(data.get());
        l.pageHeader->dataText(QStringLiteral("fantasia"), {44.5, 7.7, 143.1, 5}, {}, Align::Center,
                               &company);
        const Document doc = paginate(l, Printed);
        QCOMPARE(doc.pageCount(), 2);
        for (int p = 0; p < doc.pageCount(); ++p) {
            QVERIFY(doc.findText(p, QStringLiteral("Mercado Central")));
            QVERIFY(!doc.findText(p, QStringLiteral("Filial")));
        }
        QVERIFY(doc.findText(1, QStringLiteral("Produto nº 60")));

        // An empty company table prints the header with blank values.
        company.emptyRows();
        const Document blank = paginate(l, Printed);
        QVERIFY(blank.findText(0, QStringLiteral("Loja Exemplo")));
        QVERIFY(!blank.findText(0, QStringLiteral("Mercado Central")));
    }

    // Landscape widens the band; elements keep the positions they were given.
    void pageSetup_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("band");
        QTest::newRow("A4 portrait") << int(Paper::A4) << int(Orientation::Portrait) << QSizeF(210, 297)
                                     << 190.0;
        QTest::newRow("A4 landscape")
            << int(Paper::A4) << int(Orientation::Landscape) << QSizeF(297, 210) << 277.0;
        QTest::newRow("Letter portrait")
            << int(Paper::Letter) << int(Orientation::Portrait) << QSizeF(215.9, 279.4) << 195.9;
    }
    void pageSetup() {
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(QSizeF, size);
        QFETCH(double, band);
        PageSetup setup;
        setup.paper = Paper(paper);
        setup.orientation = Orientation(orientation);
        QCOMPARE(setup.pageSize(), size);
        QCOMPARE(setup.bandWidth(), band);
    }

    void landscapeKeepsPageNumberPosition() {
        auto data = listing::rows(100);
        const Document doc = paginate(listing::layout(data.get(), Orientation::Landscape), Printed);
        // 210 mm high: fewer rows per page than in portrait.
        QVERIFY(doc.pageCount() > 3);
        for (int p = 0; p < doc.pageCount(); ++p)
            QCOMPARE(doc.findText(p, QString::number(p + 1))->rect.left(), 10 + 178.3);
        for (const Item &item : doc.pages.back().items)
            QVERIFY(item.rect.bottom() <= 210 - 10);
    }

    // The family a layout names where it is installed, else the metric-compatible one it gives: never one
    // the system would pick (the machine's default sans here is DejaVu, wider than Arial).
    void theNamedFontOrItsMetricTwin_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("installed") << "DejaVu Sans"
                                   << "Liberation Sans"
                                   << "DejaVu Sans";
        QTest::newRow("Arial missing") << "Arial"
                                       << "Liberation Sans"
                                       << "Liberation Sans";
        QTest::newRow("Courier New missing") << "Courier New"
                                             << "Liberation Mono"
                                             << "Liberation Mono";
        QTest::newRow("unknown family") << "Fonte Que Não Existe"
                                        << "Liberation Serif"
                                        << "Liberation Serif";
    }
    void theNamedFontOrItsMetricTwin() {
        QFETCH(QString, family);
        QFETCH(QString, fallback);
        QFETCH(QString, drawn);
        if (family == QLatin1String("Arial") || family == QLatin1String("Courier New"))
            if (QFontDatabase::hasFamily(family))
                QSKIP("the family is installed on this machine");
        QCOMPARE(QFontInfo(toQFont({family, 10, false, fallback})).family(), drawn);
    }
    void listingsAskForArial() {
        const QFont font = toQFont({QStringLiteral("Arial"), 8, true});
        QCOMPARE(font.families(), QStringList({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
        QVERIFY(QFontInfo(font).bold());
        QCOMPARE(font.pointSizeF(), 8.0);
    }
};

QTEST_MAIN(TestReportPages)
#include "test_report_pages.moc"
