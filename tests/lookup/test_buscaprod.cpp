// The product search offscreen with real keys on SQLite and PostgreSQL shops: the word pattern, the
// search that moves or filters, the orders, the similar products and their Esc, the layout files, and
// the cancel that leaves no product for the caller.
#include "lojabuscas.h"
#include "testdb.h"

#include "lookup/buscaprod.h"
#include "engine/grid/datagrid.h"
#include "lookup/palavras.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// The default order (description), used as the expected list whenever the search only moves the
// current row.
const QList<int> todos{5, 3, 6, 4, 1, 2}; // in description order
}

class TestBuscaProd : public QObject {
    Q_OBJECT
    LojasBuscas lojas;
    LojaBuscas *loja = nullptr;
    // Kept as a member so cleanup can delete a dialog that a test left open. It is null once a
    // dialog has closed itself, and deleting a null pointer does nothing.
    QPointer<Tfrmbuscaprod> d;

    dataset::Table &prod() { return loja->tabela("tblprod"); }
    dataset::Table &similar() { return loja->tabela("tblsimilar"); }

    // Stores the new dialog in d instead of returning it, so every test and cleanup share the same
    // pointer.
    void abre() {
        d = new Tfrmbuscaprod(prod(), similar());
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
    }
    // "<" is Backspace, "#" is F12, "7", "8", "9" are F7, F8, F9; the rest is typed as it is.
    void digita(QWidget *onde, const QString &teclas) {
        for (const QChar c : teclas) {
            if (c == '<')
                QTest::keyClick(onde, Qt::Key_Backspace);
            else if (c == '#')
                QTest::keyClick(onde, Qt::Key_F12);
            else if (c >= '7' && c <= '9')
                QTest::keyClick(onde, Qt::Key(Qt::Key_F7 + (c.unicode() - '7')));
            else
                QTest::keyClicks(onde, QString(c));
            QCoreApplication::processEvents(); // the grid follows its data set at the end of a turn
        }
    }
    // Like digita, this lets events run after the key so that the grid has caught up with the data
    // set before anything is checked.
    void tecla(QWidget *onde, Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(onde, k, m);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase_data() { testdb::addEngineRows(); }
    void cleanupTestCase() { lojas.fecha(); }
    void init() {
        QFETCH_GLOBAL(QString, engine);
        loja = &lojas.de(engine);
    }
    void cleanup() { delete d; }

    void pattern_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        // Each word gets a trailing star. Stars the user typed are removed first, so "PN*EU*"
        // becomes "PNEU*".
        QTest::newRow("three words") << "PNEU ARO 13"
                                     << "PNEU* ARO* 13*";
        QTest::newRow("one word") << "PNEU"
                                  << "PNEU*";
        QTest::newRow("star typed dropped") << "PN*EU*"
                                            << "PNEU*";
        // The blank before the first word leaves a lone "*", which any text matches.
        QTest::newRow("blanks at the ends") << " ARO "
                                            << "* ARO*";
        QTest::newRow("quote kept") << "D'AGUA"
                                    << "D'AGUA*";
        // Empty text gives an empty pattern, not a lone star.
        QTest::newRow("empty") << ""
                               << "";
    }
    void pattern() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QCOMPARE(busca::padraoPalavras(text), pattern);
    }

    void captionsAndActivation() {
        abre();
        QCOMPARE(d->windowTitle(), QString("Pesquisa de produtos"));
        // The dialog has no title-bar close button, so it can only be left through Esc, Enter, a
        // double click or the Back button.
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d->rgp->title(), QString("Ordenação"));
        QStringList itens;
        // The checked radio button is marked with a star, which shows that description is the
        // default order.
        for (auto *r : d->rgp->findChildren<QRadioButton *>())
            itens << r->text() + (r->isChecked() ? "*" : "");
        QCOMPARE(itens, (QStringList{"F8 - Descrição*", "F7 - Referência", "F9 - Marca"}));
        QCOMPARE(d->btcancela->text(), QString("ESC - Voltar"));
        QCOMPARE(QApplication::focusWidget(), d->dbgridrefs);
        QCOMPARE(codigos(prod()), todos);
        QCOMPARE(d->dbgridrefs->columns().size(), size_t(17));
        QCOMPARE(d->dbgridsimilar->columns().at(5).title, QString("Descrição do Produto"));
        if (const QString png = qEnvironmentVariable("LOOKUP_PNG_DIR"); !png.isEmpty())
            QVERIFY(d->grab().save(png + "/buscaprod.png"));
    }

    // The keys typed in the product list, then the search text, the products listed and the current one.
    void search_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<int>("current");
        QTest::newRow("prefix found moves only") << "PNEU ARO 14"
                                                 << "PNEU ARO 14" << todos << 2;
        QTest::newRow("lower case typed upper") << "pneu"
                                                << "PNEU" << todos << 1;
        // No description starts with ARO 13, so the list is filtered to products matching every
        // word, codes 3 and 1.
        QTest::newRow("no prefix filters by words") << "ARO 13"
                                                    << "ARO 13" << QList<int>{3, 1} << 3;
        QTest::newRow("words in any order") << "13 ARO"
                                            << "13 ARO" << QList<int>{3, 1} << 3;
        // Every word must match, but these two match no single product, so nothing is listed and
        // codigoAtual gives -1.
        QTest::newRow("words of one column only") << "PIRELLI RADIAL"
                                                  << "PIRELLI RADIAL" << QList<int>{} << -1;
        QTest::newRow("brand column") << "PIRELLI"
                                      << "PIRELLI" << QList<int>{3, 1} << 3;
        QTest::newRow("application column") << "PNEUMAT"
                                            << "PNEUMAT" << QList<int>{4} << 4;
        QTest::newRow("reference column") << "FA-13"
                                          << "FA-13" << QList<int>{6} << 6;
        QTest::newRow("a quote is text") << "D'AGUA"
                                         << "D'AGUA" << QList<int>{5} << 5;
        QTest::newRow("a quote in a prefix") << "BOMBA D'"
                                             << "BOMBA D'" << todos << 5;
        QTest::newRow("double quote discarded") << "BO\"MBA"
                                                << "BOMBA" << todos << 5;
        QTest::newRow("signs are text") << "50% OFF; --"
                                        << "50% OFF; --" << QList<int>{} << -1;
        // F12 clears the search and restores the whole list, with the first product in description
        // order, code 5, current.
        QTest::newRow("F12 restores all") << "ARO 13#"
                                          << "" << todos << 5;
        // -2 tells search() not to check the current product.
        QTest::newRow("backspace to empty restores all") << "XY<<"
                                                         << "" << todos << -2;
        QTest::newRow("backspace searches again") << "PIRELLIX<"
                                                  << "PIRELLI" << QList<int>{3, 1} << 3;
        // The 7 key switches to reference order (F7); A2 then begins a reference, so the current
        // product moves to 2 in the unfiltered list.
        QTest::newRow("reference order moves") << "7A2"
                                               << "A2" << QList<int>{1, 2, 3, 4, 5, 6} << 2;
        QTest::newRow("brand order") << "9GOOD"
                                     << "GOOD" << QList<int>{5, 4, 2, 6, 1, 3} << 2;
        // Filtered by its words in reference order, then looked up within the filter by description.
        QTest::newRow("order again searches in the filter") << "7PNEU8"
                                                            << "PNEU" << QList<int>{4, 1, 2} << 1;
    }
    void search() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QList<int>, listed);
        QFETCH(int, current);
        abre();
        digita(d->dbgridrefs, keys);
        QCOMPARE(d->edtbusca->text(), text);
        QCOMPARE(codigos(prod()), listed);
        if (current != -2) // -2: wherever it was
            QCOMPARE(codigoAtual(prod()), current);
        // The grid must show exactly the rows of the data set, so a filter is reflected on screen
        // as well as in the table.
        QCOMPARE(d->dbgridrefs->model()->rowCount(), listed.size());
    }

    // The similar list follows the current product; Enter there chooses the similar product, even one
    // the word filter hides; Esc there goes back to the product list and cancels nothing.
    void similarProducts() {
        abre();
        digita(d->dbgridrefs, "ARO 13");
        // After the filter, the list is 3, 1, so Down makes product 1 current, and the similar
        // list follows it.
        tecla(d->dbgridrefs, Qt::Key_Down); // CAMARA -> PNEU ARO 13
        QCOMPARE(codigoAtual(prod()), 1);
        QCOMPARE(codigos(similar()), (QList<int>{1, 2, 6}));
        // F2 moves the focus to the similar grid. Esc there returns to the product list without
        // closing the dialog or dropping the filter.
        tecla(d->dbgridrefs, Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), d->dbgridsimilar);
        tecla(d->dbgridsimilar, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QCOMPARE(QApplication::focusWidget(), d->dbgridrefs);
        QCOMPARE(codigos(prod()), (QList<int>{3, 1}));
        if (const QString png = qEnvironmentVariable("LOOKUP_PNG_DIR"); !png.isEmpty())
            QVERIFY(d->grab().save(png + "/buscaprod_filtro.png"));
        tecla(d->dbgridrefs, Qt::Key_F2);
        // Ctrl+End moves to similar product 6. Enter then makes 6 the chosen product, although the
        // filter shows only 3 and 1.
        tecla(d->dbgridsimilar, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(codigoAtual(similar()), 6);
        tecla(d->dbgridsimilar, Qt::Key_Return);
        QTRY_VERIFY(!d);
        QCOMPARE(codigoAtual(prod()), 6);
    }

    void similarOfAProductWithoutOneIsEmpty() {
        abre();
        // OLEO selects product 4, which has no similar products, so the similar list is empty.
        digita(d->dbgridrefs, "OLEO");
        QCOMPARE(codigoAtual(prod()), 4);
        QCOMPARE(codigos(similar()), QList<int>{});
    }

    void cancelLeavesNoProductEnterKeepsTheCurrent_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("codigo");
        QTest::newRow("esc in the product list") << "esc" << -1;
        QTest::newRow("back button") << "back" << -1;
        QTest::newRow("enter") << "enter" << 6;
        QTest::newRow("double click") << "double" << 6;
    }
    void cancelLeavesNoProductEnterKeepsTheCurrent() {
        QFETCH(QString, how);
        QFETCH(int, codigo);
        abre();
        digita(d->dbgridrefs, "FILTRO");
        if (how == "esc")
            tecla(d->dbgridrefs, Qt::Key_Escape);
        else if (how == "back")
            QTest::mouseClick(d->btcancela, Qt::LeftButton);
        else if (how == "enter")
            tecla(d->dbgridrefs, Qt::Key_Return);
        else {
            const QRect r = d->dbgridrefs->visualRect(d->dbgridrefs->model()->index(2, 1));
            QTest::mouseDClick(d->dbgridrefs->viewport(), Qt::LeftButton, {}, r.center());
        }
        QTRY_VERIFY(!d);
        QCOMPARE(codigoAtual(prod()), codigo);
        QCOMPARE(prod().isEmpty(), codigo < 0);
    }

    // Closing writes both layouts; the next dialog opens with them; without the files, the design.
    void layoutFiles() {
        abre();
        QHeaderView *h = d->dbgridrefs->horizontalHeader();
        h->moveSection(3, 0); // the description first
        h->resizeSection(3, 123);
        d->dbgridsimilar->horizontalHeader()->hideSection(0);
        // The columns are copied before closing so that the reopened dialog can be compared with
        // them.
        const auto refs = d->dbgridrefs->columns();
        const auto similares = d->dbgridsimilar->columns();
        tecla(d->dbgridrefs, Qt::Key_Return);
        QTRY_VERIFY(!d);
        // Both layout files are written in the current directory when the dialog closes.
        QVERIFY(QFile::exists(QDir::current().filePath("gridbuscaprod.cnf")));
        QVERIFY(QFile::exists(QDir::current().filePath("gridbuscaprodsimilar.cnf")));

        abre();
        QCOMPARE(d->dbgridrefs->columns(), refs);
        QCOMPARE(d->dbgridrefs->columns().front().field, QString("descricao"));
        QCOMPARE(d->dbgridrefs->columns().front().width, 123);
        QCOMPARE(d->dbgridsimilar->columns(), similares);
        QVERIFY(!d->dbgridsimilar->columns().front().visible);
        tecla(d->dbgridrefs, Qt::Key_Escape);
        QTRY_VERIFY(!d);

        // The files are removed through the dialog's own path functions. The next dialog then
        // opens with the designed layout: qtde first and the first similar column visible.
        QVERIFY(QFile::remove(Tfrmbuscaprod::arquivoGrade()));
        QVERIFY(QFile::remove(Tfrmbuscaprod::arquivoGradeSimilar()));
        abre();
        QCOMPARE(d->dbgridrefs->columns().front().field, QString("qtde"));
        QVERIFY(d->dbgridsimilar->columns().front().visible);
    }
};

QTEST_MAIN(TestBuscaProd)
#include "test_buscaprod.moc"
