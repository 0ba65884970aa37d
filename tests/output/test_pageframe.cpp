// The printed page frame: the company block read from `sistema`, the title block, the column titles, the
// landscape widths with the portrait positions, the variants, and the logo of the working directory.
#include "output/pageframe.h"

#include "lojadb.h"

#include "engine/report/paginate.h"

#include <QImage>
#include <QTest>

namespace {

const QDateTime printedAt(QDate(2024, 6, 3), QTime(9, 5, 7));

// An empty row set: the listing prints its frame alone.
std::unique_ptr<dataset::MemTable> noRows() {
    auto t = std::make_unique<dataset::MemTable>("linhas", std::vector<dataset::FieldSpec>{{"x", sql::ColumnType::Text, 5}});
    t->open();
    return t;
}

report::Document pages(const pageframe::Frame &frame, dataset::DataSet &sistema) {
    auto rows = noRows();
    return report::paginate(pageframe::build(frame, sistema, rows.get()), printedAt);
}

// The item's left edge from the band's (the sheet's left margin is 10 mm).
double bandLeft(const report::Item *item) { return item ? item->rect.left() - 10 : -1; }

} // namespace

class TestPageFrame : public QObject {
    Q_OBJECT
private slots:
    void standardFrame_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("sheetWidth");
        QTest::newRow("portrait") << int(report::Orientation::Portrait) << 210.0;
        QTest::newRow("landscape") << int(report::Orientation::Landscape) << 297.0;
    }
    void standardFrame() {
        QFETCH(int, orientation);
        QFETCH(double, sheetWidth);
        LojaDb l("sqlite");
        l.shop->execute("INSERT INTO sistema (codigo, fantasia, razao, endereco, cidade, uf, email) VALUES "
                        "(1, 'CASA DO CONSTRUTOR', 'Casa do Construtor Ltda', 'Rua A, 1', 'Campinas', 'SP', 'a@b.br')");
        dataset::Table &sistema = *l.dm->shopTable("tblsistema");
        sistema.open();
        pageframe::Frame f;
        f.layoutName = "Tqrteste";
        f.title = "Relação de teste";
        f.orientation = report::Orientation(orientation);
        f.columns = {{"Código", 0, 20}, {"Descrição", 20, 80}};
        const report::Document doc = pages(f, sistema);
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.page.pageSize().width(), sheetWidth);
        for (const char *text : {"CASA DO CONSTRUTOR", "Casa do Construtor Ltda", "Rua A, 1", "Campinas", "SP",
                                 "a@b.br", "Relação de teste", "Data:", "03/06/2024", "Periodo", "Código",
                                 "Descrição", "Endereço", "Bairro", "Fone(s)", "E-Mail"})
            QVERIFY2(doc.findText(0, text), text);
        // The page number keeps its portrait place, well short of a landscape band's end.
        QCOMPARE(bandLeft(doc.findText(0, "Página:")), 167.0);
        QCOMPARE(bandLeft(doc.findText(0, "1")), 178.3);
        // The column titles in their boxes, 46.8 mm down the page header.
        const double titleTop = doc.findText(0, "Descrição")->rect.top() - 10;
        QVERIFY2(titleTop > 46.8 && titleTop < 46.8 + 4.8 / 2, qPrintable(QString::number(titleTop)));
        // The boxes widen to the band: the company box and the title box end at its right edge.
        double rightmost = 0;
        for (const report::Item &item : doc.pages[0].items)
            if (item.kind == report::ItemKind::Frame)
                rightmost = std::max(rightmost, item.rect.right());
        QCOMPARE(rightmost, sheetWidth - 10);
    }

    void emptyCompanyPrintsBlankValues() {
        LojaDb l("sqlite");
        dataset::Table &sistema = *l.dm->shopTable("tblsistema");
        sistema.open();
        pageframe::Frame f;
        f.title = "Relação";
        const report::Document doc = pages(f, sistema);
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.findText(0, "Endereço"));
        QVERIFY(doc.findText(0, "Relação"));
    }

    void variants() {
        LojaDb l("sqlite");
        l.shop->execute("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'CASA')");
        dataset::Table &sistema = *l.dm->shopTable("tblsistema");
        sistema.open();
        pageframe::Frame f;
        f.title = "Relação de monitoramento";
        f.variant = pageframe::Variant::Monitoring;
        report::Layout monitoring = pageframe::build(f, sistema, nullptr);
        QVERIFY(monitoring.setCaption("qrtitulo", "Relação de monitoramento - Do periodp de 01/05/2024 a 31/05/2024"));
        QVERIFY(!monitoring.setCaption("periodo", "x"));

        f.variant = pageframe::Variant::ServiceList;
        f.title = "Lista de Serviços";
        const report::Document services = pages(f, sistema);
        QVERIFY(services.findText(0, "Emitido em"));
        QVERIFY(services.findText(0, "03/06/2024 09:05:07"));
        QVERIFY(!services.findText(0, "Data:"));

        // Purchase documents: Letter, the title band on the first page only, no page number nor columns.
        f.variant = pageframe::Variant::PurchaseDocuments;
        f.title = "Listagem de compras";
        f.columns = {{"Nota", 0, 20}};
        auto rows = std::make_unique<dataset::MemTable>("linhas", std::vector<dataset::FieldSpec>{{"x", sql::ColumnType::Text, 5}});
        rows->open();
        for (int i = 0; i < 80; ++i) {
            rows->append();
            rows->field(0).setString(QString::number(i));
            rows->post();
        }
        report::Layout documents = pageframe::build(f, sistema, rows.get());
        documents.detail.height = 5;
        documents.detail.dataText("x", {0, 0, 20, 4});
        QVERIFY(documents.setCaption("data", "De 01/05/2024 à 31/05/2024    Emitido em:"));
        const report::Document doc = report::paginate(documents, printedAt);
        QCOMPARE(doc.page.pageSize(), QSizeF(215.9, 279.4));
        QVERIFY(doc.pageCount() >= 2);
        QVERIFY(doc.findText(0, "Listagem de compras"));
        QVERIFY(doc.findText(0, "De 01/05/2024 à 31/05/2024    Emitido em:"));
        QVERIFY(!doc.findText(1, "Listagem de compras"));
        QVERIFY(!doc.findText(0, "Página:"));
        QVERIFY(!doc.findText(0, "Nota"));
        QVERIFY(!doc.findText(0, "E-Mail"));
    }

    void logoFromTheDirectory() {
        QTemporaryDir dir;
        pageframe::Frame f;
        LojaDb l("sqlite");
        report::Layout layout = pageframe::build(f, *l.dm->shopTable("tblsistema"), nullptr);
        QVERIFY(!pageframe::loadLogo(layout, dir.path())); // missing: the box prints empty
        QFile broken(dir.filePath("logo.bmp"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QVERIFY(!pageframe::loadLogo(layout, dir.path()));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath("logo.bmp"), "BMP"));
        QVERIFY(pageframe::loadLogo(layout, dir.path()));
        l.dm->shopTable("tblsistema")->open();
        const report::Document doc = report::paginate(layout, printedAt);
        QCOMPARE(doc.pictures.size(), size_t(1));
        QCOMPARE(doc.pictures[0].pixelColor(0, 0), QColor(Qt::red));
    }
};

QTEST_MAIN(TestPageFrame)
#include "test_pageframe.moc"
