/*
 * Shows two grids: the products, and below them the products sharing the current product's similar
 * value, that table kept as a detail of the product table through setMaster. Searching and
 * ordering belong to the ProcuraProduto member procura. Typed keys build the text in edtbusca,
 * setTexto passes each change to procura.procura, and the order buttons (or F7, F8, F9) call
 * procura.ordena with the current text. Column layouts are read from files in the current
 * directory when the dialog is built and written back on every close through done.
 */
#include "buscaprod.h"

#include "janelabusca.h"
#include "palavras.h"

#include "engine/dataset/table.h"
#include "engine/grid/datagrid.h"
#include "app/conventions/keychain.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// These are the default columns; a saved layout file, when present, is loaded over them in the
// constructor.
std::vector<GridColumn> colunasProdutos() {
    auto c = [](const char *campo, const char *titulo, int largura) {
        return GridColumn{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
    };
    // vendal and desc_tipo_produto are not fields of the product record: their columns stay empty.
    return {c("qtde", "Qtde", 50),
            c("codigo", "Código", 60),
            c("ref", "Referência", 90),
            c("descricao", "Descrição da aplicação do produto", 280),
            c("venda", "Preço R$", 70),
            c("prateleira", "Prateleira", 70),
            c("box", "Box", 50),
            c("barra", "Cod. Barras", 110),
            c("vendal", "Preço minimo", 90),
            c("desc_tipo_produto", "Tipo de Produto", 110),
            c("ref1", "Referência", 90),
            c("ref2", "Referência", 90),
            c("ref3", "Referência", 90),
            c("ref4", "Referência", 90),
            c("marca", "Fábrica/Marca", 110),
            c("linha", "Linha / Grupo", 110),
            c("custo", "* * *", 60)};
}

std::vector<GridColumn> colunasSimilares() {
    auto c = [](const char *campo, const char *titulo, int largura) {
        return GridColumn{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
    };
    return {c("qtde", "Qtde", 50),
            c("codigo", "Código", 60),
            c("ref", "Referência", 90),
            c("venda", "Preço R$", 70),
            c("marca", "Fábrica/Marca", 110),
            c("descricao", "Descrição do Produto", 280),
            c("linha", "Linha / Grupo", 110),
            c("barra", "Cod.Barras", 110),
            c("prateleira", "Prateleira", 70),
            c("box", "Box", 50)};
}

} // namespace

// Resolved against the current directory at each call, so loading and saving reach the same file
// only while that directory does not change.
QString Tfrmbuscaprod::arquivoGrade() {
    return QDir::current().filePath(QStringLiteral("gridbuscaprod.cnf"));
}
QString Tfrmbuscaprod::arquivoGradeSimilar() {
    return QDir::current().filePath(QStringLiteral("gridbuscaprodsimilar.cnf"));
}

Tfrmbuscaprod::Tfrmbuscaprod(dataset::Table &tblprod, dataset::Table &tblsimilar, QWidget *parent)
    : DialogoBusca(tblprod, BotaoFechar::Cancela, parent), procura(tblprod), tblprod_(tblprod),
      tblsimilar_(tblsimilar) {
    setObjectName(QStringLiteral("frmbuscaprod"));
    setWindowTitle(QStringLiteral("Pesquisa de produtos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // No close button: the dialog ends by its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The similar products: every product sharing the current product's `similar`, itself included; a
    // product without one has none (the products without a family are no family).
    if (tblsimilar_.master() != &tblprod_) {
        // Done only when the similar table is not yet a detail of this product table, so a table
        // already linked is not closed and linked again.
        tblsimilar_.close();
        tblsimilar_.setMaster(&tblprod_, {QStringLiteral("similar")}, {QStringLiteral("similar")},
                              dataset::DataSet::NullKey::MatchesNothing);
    }

    JanelaBusca j(this, QStringLiteral("Pesquisa no cadastro de produtos"));
    dbgridrefs = j.grade(QStringLiteral("dbgridrefs"), tblprod_, colunasProdutos());
    j.rotulo(QStringLiteral("F2 - PRODUTOS SIMILARES"));
    dbgridsimilar = j.grade(QStringLiteral("dbgridsimilar"), tblsimilar_, colunasSimilares());

    rgp = new QGroupBox(QStringLiteral("Ordenação"), this);
    rgp->setObjectName(QStringLiteral("rgp"));
    auto *linha = new QHBoxLayout(rgp);
    ordens_ = new QButtonGroup(this);
    const char *itens[] = {"F8 - Descrição", "F7 - Referência", "F9 - Marca"};
    // The ids 0, 1 and 2 are read back as ProcuraProduto::Ordem values in abre and ordena, so the
    // label order must follow that enum: Descricao, Referencia, Marca.
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(itens[i]), rgp);
        // Without focus the buttons never take keys from the grids, where F7, F8 and F9 are
        // handled.
        r->setFocusPolicy(Qt::NoFocus);
        ordens_->addButton(r, i);
        linha->addWidget(r);
    }
    ordens_->button(ProcuraProduto::Descricao)->setChecked(true);
    j.rodape(rgp);
    edtbusca = j.procura();
    btok = j.botao(QStringLiteral("btok"), QStringLiteral("ENTER - Ok"));
    btcancela = j.botao(QStringLiteral("btcancela"), QStringLiteral("ESC - Voltar"));
    j.fim();
    resize(900, 600);

    // Only an existing file is loaded; otherwise the default columns stay.
    if (QFile::exists(arquivoGrade()))
        dbgridrefs->loadLayout(arquivoGrade());
    if (QFile::exists(arquivoGradeSimilar()))
        dbgridsimilar->loadLayout(arquivoGradeSimilar());

    connect(btok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btcancela, &QPushButton::clicked, this, &DialogoBusca::reject);
    connect(dbgridrefs, &DataGrid::activated, this, &QDialog::accept);
    connect(ordens_, &QButtonGroup::idClicked, this, &Tfrmbuscaprod::ordena);
    conventions::KeyChain::of(dbgridrefs).addAction([this](QKeyEvent &e) { return teclaProdutos(e); });
    conventions::KeyChain::of(dbgridsimilar).addAction([this](QKeyEvent &e) { return teclaSimilares(e); });
}

void Tfrmbuscaprod::abre() {
    // The search starts in the order whose button is checked, Descricao unless another was chosen.
    procura.ativa(ProcuraProduto::Ordem(ordens_->checkedId()));
    tblsimilar_.setFiltered(false);
    tblsimilar_.setIndexName(QStringLiteral("similar"));
    tblsimilar_.open();
    dbgridrefs->setFocus(Qt::OtherFocusReason);
}

bool Tfrmbuscaprod::teclaProdutos(QKeyEvent &e) {
    switch (e.key()) {
    case Qt::Key_F2:
        dbgridsimilar->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_F7:
        ordens_->button(ProcuraProduto::Referencia)->click();
        return true;
    case Qt::Key_F8:
        ordens_->button(ProcuraProduto::Descricao)->click();
        return true;
    case Qt::Key_F9:
        ordens_->button(ProcuraProduto::Marca)->click();
        return true;
    case Qt::Key_F12:
        setTexto(QString());
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return caractere(e);
    }
}

bool Tfrmbuscaprod::teclaSimilares(QKeyEvent &e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        escolheSimilar();
        return true;
    case Qt::Key_Escape:
        // Back to the product list; only there does Esc cancel the search.
        dbgridrefs->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return caractere(e);
    }
}

// The keys both lists share: Enter chooses, the search text grows and shrinks.
bool Tfrmbuscaprod::caractere(QKeyEvent &e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Backspace:
        // Drops the last character; on an empty field the text is unchanged and setTexto returns
        // without searching.
        setTexto(edtbusca->text().chopped(qMin<qsizetype>(1, edtbusca->text().size())));
        return true;
    default:
        break;
    }
    // A double quote is taken as handled but never added to the search text.
    if (e.text() == QLatin1String("\""))
        return true;
    // A null QChar means no accepted character, so the key is left unhandled.
    const QChar c = busca::caractereDigitado(e.text(), 255);
    if (c.isNull())
        return false;
    setTexto(edtbusca->text() + c);
    return true;
}

void Tfrmbuscaprod::setTexto(const QString &texto) {
    // An unchanged text runs no search, so F12 with nothing typed does nothing.
    if (texto == edtbusca->text())
        return;
    edtbusca->setText(texto);
    procura.procura(texto);
}

void Tfrmbuscaprod::ordena(int item) {
    procura.ordena(ProcuraProduto::Ordem(item), edtbusca->text());
}

// The product table on the similar product (outside the word filter if need be), then chosen.
void Tfrmbuscaprod::escolheSimilar() {
    // With no similar product under the cursor, the product table stays where it is and its
    // current product is chosen.
    if (tblsimilar_.isActive() && !tblsimilar_.isEmpty()) {
        const QVariant codigo = tblsimilar_.fieldByName(QStringLiteral("codigo")).value();
        // The similar product may lie outside the rows the search text leaves. Clearing the text
        // widens the product table, and the locate is tried again; accept follows whether or not
        // it succeeds.
        if (!tblprod_.locate(QStringLiteral("codigo"), codigo)) {
            setTexto(QString());
            tblprod_.locate(QStringLiteral("codigo"), codigo);
        }
    }
    accept();
}

// Every close, accepted or rejected, passes through done, so both grids' layouts are saved before
// the dialog closes, for the constructor to load next time.
void Tfrmbuscaprod::done(int r) {
    dbgridrefs->saveLayout(arquivoGrade());
    dbgridsimilar->saveLayout(arquivoGradeSimilar());
    QDialog::done(r);
}
