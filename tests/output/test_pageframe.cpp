// The printed page frame: the company block read from `sistema`, the title block, the column titles, the
// landscape widths with the portrait positions, the variants, and the logo of the working directory.
#include "output/pageframe.h"

#include "lojadb.h"

#include "engine/report/fonts.h"
#include "engine/report/paginate.h"

#include <QFontMetricsF>

#include <QImage>
#include <QTest>

namespace {

// A fixed printing time, passed to every paginate call, so the printed date can be compared as
// text: "03/06/2024" in the title block and "03/06/2024 09:05:07" in the service list.
const QDateTime printedAt(QDate(2024, 6, 3), QTime(9, 5, 7));

// An empty row set: the listing prints its frame alone.
std::unique_ptr<dataset::MemTable> noRows() {
    // A one-column text table ("x", size 5), opened but never appended to. The caller owns it and
    // must keep it alive while build and paginate use the raw pointer.
    auto t = std::make_unique<dataset::MemTable>(
        "linhas", std::vector<dataset::FieldSpec>{{"x", sql::ColumnType::Text, 5}});
    t->open();
    return t;
}

// Builds the frame over `sistema` and an empty row set, then paginates at printedAt. `rows` lives
// until paginate has returned, so the pointer handed to build stays valid for the whole run.
report::Document pages(const pageframe::Frame &frame, dataset::DataSet &sistema) {
    auto rows = noRows();
    return report::paginate(pageframe::build(frame, sistema, rows.get()), printedAt);
}

// The item's left edge from the band's (the sheet's left margin is 10 mm).
double bandLeft(const report::Item *item) {
    // Subtracts the 10 mm sheet margin, so an item at 177 mm on the sheet reads 167 mm in the
    // band. A null item gives -1, so a missing text fails the comparison instead of crashing.
    return item ? item->rect.left() - 10 : -1;
}

} // namespace

class TestPageFrame : public QObject {
    Q_OBJECT
private slots:
    // The orientation travels as an int because the data column is typed int. The expected widths
    // are A4 portrait (210 mm) and landscape (297 mm).
    void standardFrame_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("sheetWidth");
        QTest::newRow("portrait") << int(report::Orientation::Portrait) << 210.0;
        QTest::newRow("landscape") << int(report::Orientation::Landscape) << 297.0;
    }
    // One company row, a two-column frame and no listing rows: the result must be a single page
    // whose frame fits the sheet of the chosen orientation.
    void standardFrame() {
        QFETCH(int, orientation);
        QFETCH(double, sheetWidth);
        LojaDb l("sqlite");
        l.shop->execute(
            "INSERT INTO sistema (codigo, fantasia, razao, endereco, cidade, uf, email) VALUES "
            "(1, 'CASA DO CONSTRUTOR', 'Casa do Construtor Ltda', 'Rua A, 1', 'Campinas', 'SP', 'a@b.br')");
        // The table is opened after the INSERT, so the row above is there when the frame reads it.
        dataset::Table &sistema = *l.dm->shopTable("tblsistema");
        sistema.open();
        pageframe::Frame f;
        f.layoutName = "Tqrteste";
        f.title = "Relação de teste";
        f.orientation = report::Orientation(orientation);
        // Each column is its title, its left edge and its width, so "Descrição" covers 20 to 100
        // mm of the band.
        f.columns = {{"Código", 0, 20}, {"Descrição", 20, 80}};
        const report::Document doc = pages(f, sistema);
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.page.pageSize().width(), sheetWidth);
        // Named by its class in files, called by its title where users see it (preview, PDF, print job).
        QCOMPARE(doc.name, QStringLiteral("Tqrteste"));
        QCOMPARE(report::DocumentPages(doc).caption(), QStringLiteral("Relação de teste"));
        // Captions such as "Bairro" and "Fone(s)" must print even though the inserted row leaves
        // those values empty. The date is printedAt as dd/MM/yyyy. QVERIFY2 names whichever text
        // is missing.
        for (const char *text : {"CASA DO CONSTRUTOR", "Casa do Construtor Ltda", "Rua A, 1", "Campinas",
                                 "SP", "a@b.br", "Relação de teste", "Data:", "03/06/2024", "Periodo",
                                 "Código", "Descrição", "Endereço", "Bairro", "Fone(s)", "E-Mail"})
            QVERIFY2(doc.findText(0, text), text);
        // The page number keeps its portrait place, well short of a landscape band's end.
        QCOMPARE(bandLeft(doc.findText(0, "Página:")), 167.0);
        // Both rows expect the same 167 and 178.3 mm, so the page number does not move to the end
        // of a landscape band.
        QCOMPARE(bandLeft(doc.findText(0, "1")), 178.3);
        // The column titles in their boxes, 46.8 mm down the page header.
        const double titleTop = doc.findText(0, "Descrição")->rect.top() - 10;
        // The title must start just below 46.8 mm, in the upper half of the 4.8 mm box: 46.8 < top
        // < 49.2.
        QVERIFY2(titleTop > 46.8 && titleTop < 46.8 + 4.8 / 2, qPrintable(QString::number(titleTop)));
        // The boxes widen to the band: the company box and the title box end at its right edge.
        double rightmost = 0;
        // The right edge of every frame is scanned. The widest must end at the band's edge: 210 −
        // 10 = 200 mm in portrait, 297 − 10 = 287 mm in landscape.
        for (const report::Item &item : doc.pages[0].items)
            if (item.kind == report::ItemKind::Frame)
                rightmost = std::max(rightmost, item.rect.right());
        QCOMPARE(rightmost, sheetWidth - 10);
    }

    // The company block's captions keep clear of their values, the 8-point values stand on their 10-point
    // captions' baseline, and the column-title boxes keep clear of the title box (the payment forms' tall
    // boxes and the monitoring variant's low title box included), inside the header band.
    void captionsValuesAndColumnBoxes_data() {
        // Each row sets the column boxes' height, their font size in points and their top in the
        // header. "payment forms" keeps the standard variant but uses taller 5.6 mm boxes and
        // 10-point titles.
        QTest::addColumn<int>("variant");
        QTest::addColumn<double>("boxHeight");
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("columnsTop");
        QTest::newRow("standard") << int(pageframe::Variant::Standard) << 4.8 << 7.0 << 46.8;
        QTest::newRow("payment forms") << int(pageframe::Variant::Standard) << 5.6 << 10.0 << 46.8;
        QTest::newRow("monitoring") << int(pageframe::Variant::Monitoring) << 5.3 << 8.0 << 41.5;
    }
    void captionsValuesAndColumnBoxes() {
        QFETCH(int, variant);
        QFETCH(double, boxHeight);
        QFETCH(double, points);
        QFETCH(double, columnsTop);
        LojaDb l("sqlite");
        // Every caption in `pairs` below gets a value here, so each caption can be measured
        // against its value.
        l.shop->execute(
            "INSERT INTO sistema (codigo, fantasia, endereco, bairro, cidade, uf, telefone, email, pagina) "
            "VALUES (1, 'CASA', 'AV. JOHN BOYD DUNLOP', 'JARDIM', 'CAMPINAS', 'SP', '(19) 3232-4455', "
            "'contato@casa.com.br', 'www.casa.com.br')");
        dataset::Table &sistema = *l.dm->shopTable("tblsistema");
        sistema.open();
        pageframe::Frame f;
        f.title = "Resumo";
        f.variant = pageframe::Variant(variant);
        f.columnsHeight = boxHeight;
        f.columnsPoints = points;
        f.columnsTop = columnsTop;
        // The columns start at 31.2 mm, not at the band's edge, so the boxes are checked away from
        // the left margin.
        f.columns = {{"Forma de Pagamento", 31.2, 66.1}, {"Entrada R$", 97.9, 31.2}};
        auto rows = noRows();
        // One posted row makes the detail band print. Its text "linha" marks where the rows begin,
        // and the column boxes must end above it.
        rows->append();
        rows->field(0).setString("linha");
        rows->post();
        report::Layout layout = pageframe::build(f, sistema, rows.get());
        // The detail band is set up after build, with a 5 mm height and one 4 mm-high text bound
        // to field "x", so the row's value is drawn.
        layout.detail.height = 5;
        layout.detail.dataText("x", {0, 0, 20, 4});
        const report::Document doc = report::paginate(layout, printedAt);

        // Widths and ascents in millimetres, from the drawn font's own metrics.
        auto em = [](const report::FontSpec &spec) {
            QFont font = report::toQFont(spec);
            font.setPixelSize(1000);
            return std::pair{QFontMetricsF(font), spec.points * 25.4 / 72 / 1000};
        };
        const std::pair<const char *, const char *> pairs[] = {{"Endereço", "AV. JOHN BOYD DUNLOP"},
                                                               {"Bairro", "JARDIM"},
                                                               {"Cidade", "CAMPINAS"},
                                                               {"UF", "SP"},
                                                               {"Fone(s)", "(19) 3232-4455"},
                                                               {"E-Mail", "contato@casa.com.br"},
                                                               {"Página", "www.casa.com.br"}};
        for (const auto &[caption, value] : pairs) {
            const report::Item *c = doc.findText(0, caption);
            const report::Item *v = doc.findText(0, value);
            QVERIFY2(c && v, caption);
            const auto [cm, cscale] = em(c->font);
            // Taking the caption's end as its left edge plus its drawn width assumes the caption
            // is left-aligned.
            const double captionEnd = c->rect.left() + cm.horizontalAdvance(c->text) * cscale;
            // A centred value starts half its drawn width left of its box's centre. Any other
            // alignment is taken to start at the box's left edge.
            const double valueStart =
                v->align == report::Align::Center
                    ? v->rect.center().x() -
                          em(v->font).first.horizontalAdvance(v->text) * em(v->font).second / 2
                    : v->rect.left();
            // A gap under 1.5 mm between a caption's end and its value's start fails, and the
            // message gives the caption and the gap.
            QVERIFY2(valueStart - captionEnd >= 1.5,
                     qPrintable(QStringLiteral("%1: %2 mm").arg(caption).arg(valueStart - captionEnd)));
            const auto [vm, vscale] = em(v->font);
            // Baseline is top plus ascent. The 8-point value and the 10-point caption must share
            // it within 0.05 mm, so the value's box sits lower to make up the smaller ascent.
            const double captionBaseline = c->rect.top() + cm.ascent() * cscale;
            const double valueBaseline = v->rect.top() + vm.ascent() * vscale;
            QVERIFY2(
                std::abs(captionBaseline - valueBaseline) < 0.05,
                qPrintable(QStringLiteral("%1: %2 mm").arg(caption).arg(valueBaseline - captionBaseline)));
        }

        // The title box is the widest frame that starts 33.9 mm down the band; the column boxes lie below it.
        double titleBottom = 0;
        // The title box is found by its top, 33.9 mm below the band's top. Every frame is scanned,
        // so if several match, the last one found wins. qFuzzyCompare works here because neither
        // value is zero.
        for (const report::Item &item : doc.pages[0].items)
            if (item.kind == report::ItemKind::Frame && qFuzzyCompare(item.rect.top() - 10, 33.9))
                titleBottom = item.rect.bottom();
        // Zero means no frame started at 33.9 mm.
        QVERIFY(titleBottom > 0);
        const report::Item *row = doc.findText(0, "linha");
        QVERIFY(row);
        int boxes = 0;
        // Only frames starting below the title box count as column boxes. Each must clear the
        // title box by 0.5 mm, have the row's box height, and end no lower than the first row;
        // 1e-9 absorbs floating-point noise.
        for (const report::Item &item : doc.pages[0].items) {
            if (item.kind != report::ItemKind::Frame || item.rect.top() <= titleBottom)
                continue;
            ++boxes;
            QVERIFY2(item.rect.top() - titleBottom >= 0.5,
                     qPrintable(QString::number(item.rect.top() - titleBottom)));
            QCOMPARE(item.rect.height(), boxHeight);
            QVERIFY(item.rect.bottom() <= row->rect.top() + 1e-9); // the rows start below them
        }
        // Exactly one box per declared column.
        QCOMPARE(boxes, 2);
    }

    // A two-line title stacks its lines in the middle of its box; a one-line title keeps its place.
    void twoLineColumnTitles() {
        LojaDb l("sqlite");
        dataset::Table &sistema = *l.dm->shopTable("tblsistema");
        sistema.open();
        pageframe::Frame f;
        f.title = "Previsão";
        f.orientation = report::Orientation::Landscape;
        // 9.5 mm leaves room for two stacked lines.
        f.columnsHeight = 9.5;
        // The "\n" splits the first title into two text items, each found on its own; "Código"
        // stays on one line.
        f.columns = {{"Qtde.\nVendida", 0, 20}, {"Código", 20, 20}};
        const report::Document doc = pages(f, sistema);
        const report::Item *upper = doc.findText(0, "Qtde."), *lower = doc.findText(0, "Vendida");
        QVERIFY(upper && lower);
        // The lower line may touch the upper one but must not overlap it; both keep the column's
        // left edge.
        QVERIFY(lower->rect.top() >= upper->rect.bottom() - 1e-9);
        QCOMPARE(upper->rect.left(), lower->rect.left());
        const report::Item *box = nullptr;
        // The first column's box is the 9.5 mm frame at the band's left edge, 10 mm on the sheet.
        for (const report::Item &item : doc.pages[0].items)
            if (item.kind == report::ItemKind::Frame && qFuzzyCompare(item.rect.height(), 9.5) &&
                qFuzzyCompare(item.rect.left(), 10.0))
                box = &item;
        QVERIFY(box);
        // The midpoint of the two lines must be within 0.3 mm of the box's vertical centre.
        QVERIFY(std::abs((upper->rect.top() + lower->rect.bottom()) / 2 - box->rect.center().y()) < 0.3);
        // The one-line title is not pulled up to the box's top.
        QVERIFY(doc.findText(0, "Código")->rect.top() > box->rect.top());
    }

    // No company row is inserted, yet the page still prints, with its captions and title.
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
        // A null row set is passed because this layout is only queried for captions. setCaption
        // reports whether the name exists: "qrtitulo" does in this variant, "periodo" does not.
        report::Layout monitoring = pageframe::build(f, sistema, nullptr);
        QVERIFY(monitoring.setCaption("qrtitulo",
                                      "Relação de monitoramento - Do periodp de 01/05/2024 a 31/05/2024"));
        QVERIFY(!monitoring.setCaption("periodo", "x"));
        // Its date of printing ends inside the title box, right of "Data:".
        const report::Document monitoringPages = pages(f, sistema);
        const report::Item *date = monitoringPages.findText(0, "03/06/2024");
        const report::Item *caption = monitoringPages.findText(0, "Data:");
        QVERIFY(date && caption);
        // 200 mm is the band's right edge on the 210 mm portrait sheet. The date must stay left of
        // it and start at or after the end of "Data:".
        QVERIFY(date->rect.right() < 210 - 10);
        QVERIFY(caption->rect.right() <= date->rect.left());

        // `f` is reused, so its columns and orientation carry over; only the variant and title
        // change. This variant prints "Emitido em" with the full printedAt time, seconds included,
        // and no "Data:".
        f.variant = pageframe::Variant::ServiceList;
        f.title = "Lista de Serviços";
        const report::Document services = pages(f, sistema);
        QVERIFY(services.findText(0, "Emitido em"));
        QVERIFY(services.findText(0, "03/06/2024 09:05:07"));
        QVERIFY(!services.findText(0, "Data:"));

        // Purchase documents: Letter, the title band on the first page only, no page number nor columns.
        f.variant = pageframe::Variant::PurchaseDocuments;
        f.title = "Listagem de compras";
        // A column is declared only so the test can show that this variant leaves it out.
        f.columns = {{"Nota", 0, 20}};
        auto rows = std::make_unique<dataset::MemTable>(
            "linhas", std::vector<dataset::FieldSpec>{{"x", sql::ColumnType::Text, 5}});
        rows->open();
        // 80 rows of 5 mm take 400 mm, more than one 279.4 mm Letter page, which forces a second
        // page.
        for (int i = 0; i < 80; ++i) {
            rows->append();
            rows->field(0).setString(QString::number(i));
            rows->post();
        }
        report::Layout documents = pageframe::build(f, sistema, rows.get());
        documents.detail.height = 5;
        documents.detail.dataText("x", {0, 0, 20, 4});
        // The "data" label exists in this variant and is overwritten with the period text.
        QVERIFY(documents.setCaption("data", "De 01/05/2024 à 31/05/2024    Emitido em:"));
        const report::Document doc = report::paginate(documents, printedAt);
        // Letter is 215.9 × 279.4 mm.
        QCOMPARE(doc.page.pageSize(), QSizeF(215.9, 279.4));
        QVERIFY(doc.pageCount() >= 2);
        QVERIFY(doc.findText(0, "Listagem de compras"));
        QVERIFY(doc.findText(0, "De 01/05/2024 à 31/05/2024    Emitido em:"));
        QVERIFY(!doc.findText(1, "Listagem de compras"));
        QVERIFY(!doc.findText(0, "Página:"));
        QVERIFY(!doc.findText(0, "Nota"));
        QVERIFY(!doc.findText(0, "E-Mail"));
    }

    void periodWordings_data() {
        QTest::addColumn<int>("wording");
        QTest::addColumn<QString>("text");
        QTest::newRow("accented") << int(pageframe::Wording::Accented)
                                  << "Do período de 01/05/2024 a 31/05/2024";
        QTest::newRow("plain") << int(pageframe::Wording::Plain) << "Do periodo de 01/05/2024 a 31/05/2024";
        QTest::newRow("misspelt") << int(pageframe::Wording::Misspelt)
                                  << "Do periodp de 01/05/2024 a 31/05/2024";
        QTest::newRow("documents") << int(pageframe::Wording::Documents) << "De 01/05/2024 à 31/05/2024";
    }
    void periodWordings() {
        QFETCH(int, wording);
        QFETCH(QString, text);
        // Each wording joins the same two dates in its own way; only the "documents" wording drops
        // "Do período de".
        QCOMPARE(pageframe::period(pageframe::Wording(wording), "01/05/2024", "31/05/2024"), text);
    }

    // A listing declared as data: a value under its column's title (inset within the box), values in
    // boxes of their own cut as declared, several lines with captions, the summary's totals with their
    // values, and the period in its label.
    void listingAsData() {
        LojaDb l("sqlite");
        dataset::Table &sistema = *l.dm->shopTable("tblsistema");
        sistema.open();
        auto rows = std::make_unique<dataset::MemTable>(
            "linhas", std::vector<dataset::FieldSpec>{{"codigo", sql::ColumnType::Text, 10},
                                                      {"nome", sql::ColumnType::Text, 80},
                                                      {"obs", sql::ColumnType::Text, 80},
                                                      {"forma", sql::ColumnType::Text, 80},
                                                      {"valor", sql::ColumnType::Text, 20}});
        rows->open();
        rows->append();
        // The repeated text is far wider than any 30 mm box, so whether it is cut shows in
        // `elide`.
        const QString longo = QString("NOME MUITO COMPRIDO ").repeated(4);
        // The fields are filled by index, in the order they were declared above.
        for (auto [i, text] : {std::pair{0, QString("C1")},
                               {1, "N" + longo},
                               {2, "O" + longo},
                               {3, "F" + longo},
                               {4, QString("1.234,56")}})
            rows->field(i).setString(text);
        rows->post();

        pageframe::Listing listing;
        listing.frame.title = "Relação";
        // "Código" is bound to field "codigo" and centred. With the 0.5 mm inset, its value's box
        // runs from 0.5 mm and is 20 − 2 × 0.5 = 19 mm wide.
        listing.frame.columns = {{"Código", 0, 20, "codigo", report::Align::Center}, {"Nome", 20, 40}};
        listing.detail.inset = 0.5;
        // The second line of each row is drawn 4 mm below the first.
        listing.detail.lineStep = 4;
        listing.fields = {{"nome", 21, 30, report::Align::Left},
                          {.name = "obs",
                           .left = 60,
                           .width = 30,
                           .align = report::Align::Center,
                           .cut = pageframe::Cut::Always},
                          {.name = "forma", .left = 100, .width = 30, .cut = pageframe::Cut::Never},
                          {.name = "valor",
                           .left = 40,
                           .width = 20,
                           .align = report::Align::Right,
                           .points = 9,
                           .line = 1,
                           .caption = "Valor",
                           .captionLeft = 20,
                           .captionWidth = 18}};
        // A 9 mm detail band holds both lines, since the second starts 4 mm down.
        listing.detail.height = 9;
        // The summary prints "TOTAIS" and "Total R$", with the value "9.876,54" at 71 mm of the
        // band.
        listing.summary = {
            7, 0.5, {{"TOTAIS", 0, 30, 1}, {"Total R$", 40, 30, 1, "total", 71, 25, "9.876,54"}}};
        // The plain wording is expected in the period label.
        listing.period = pageframe::period(pageframe::Wording::Plain, "01/05/2024", "31/05/2024");
        const report::Document doc =
            report::paginate(pageframe::build(listing, sistema, rows.get()), printedAt);

        const report::Item *codigo = doc.findText(0, "C1");
        QVERIFY(codigo);
        // The 0.5 mm inset from the column's left edge at 0.
        QCOMPARE(bandLeft(codigo), 0.5);
        QCOMPARE(codigo->rect.width(), 19.0);
        QVERIFY(!codigo->elide);
        const report::Item *nome = doc.findText(0, "N" + longo);
        QVERIFY(nome && nome->elide); // left-aligned: cut at its box
        const report::Item *obs = doc.findText(0, "O" + longo);
        QVERIFY(obs && obs->elide); // centred, but declared to be cut
        const report::Item *forma = doc.findText(0, "F" + longo);
        QVERIFY(forma && !forma->elide);
        const report::Item *valor = doc.findText(0, "1.234,56");
        const report::Item *caption = doc.findText(0, "Valor");
        QVERIFY(valor && caption);
        QCOMPARE(valor->font.points, 9.0);
        QVERIFY(caption->font.bold);
        // The gap between the two lines equals lineStep.
        QCOMPARE(valor->rect.top() - nome->rect.top(), 4.0); // the second line of the row
        // The caption sits on the same line as its value, at the same top.
        QCOMPARE(caption->rect.top(), valor->rect.top());

        QVERIFY(doc.findText(0, "TOTAIS"));
        const report::Item *total = doc.findText(0, "9.876,54");
        QVERIFY(total && total->font.bold);
        QCOMPARE(bandLeft(total), 71.0);
        QVERIFY(doc.findText(0, "Total R$"));
        QVERIFY(doc.findText(0, "Do periodo de 01/05/2024 a 31/05/2024"));
    }

    void logoFromTheDirectory() {
        QTemporaryDir dir;
        pageframe::Frame f;
        LojaDb l("sqlite");
        report::Layout layout = pageframe::build(f, *l.dm->shopTable("tblsistema"), nullptr);
        // An empty directory has no logo, so loading fails.
        QVERIFY(!pageframe::loadLogo(layout, dir.path())); // missing: the box prints empty
        QFile broken(dir.filePath("logo.bmp"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Bytes that are not an image also make loading fail.
        broken.write("not a picture");
        broken.close();
        QVERIFY(!pageframe::loadLogo(layout, dir.path()));
        // A 40 × 30 solid red image saved as BMP is accepted.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath("logo.bmp"), "BMP"));
        QVERIFY(pageframe::loadLogo(layout, dir.path()));
        // The company table is opened before paginating, as the other tests open it before
        // building.
        l.dm->shopTable("tblsistema")->open();
        const report::Document doc = report::paginate(layout, printedAt);
        // The document carries exactly one picture, and its first pixel is red, so the picture is
        // the file just loaded.
        QCOMPARE(doc.pictures.size(), size_t(1));
        QCOMPARE(doc.pictures[0].pixelColor(0, 0), QColor(Qt::red));
    }
};

// QTEST_MAIN creates the GUI application object that the font metrics and QFont calls above
// require.
QTEST_MAIN(TestPageFrame)
#include "test_pageframe.moc"
