#include "ufrmreceitas.h"

#include "app/conventions/controls.h"

#include "app/conventions/activation.h"
#include "app/conventions/banner.h"
#include "app/conventions/beep.h"
#include "app/conventions/codefield.h"
#include "app/conventions/dateedit.h"
#include "app/conventions/digitsonly.h"
#include "app/conventions/filterkeys.h"
#include "app/conventions/focuscolours.h"
#include "app/conventions/focusnav.h"
#include "engine/grid/datagrid.h"
#include "listareceitas.h"
#include "lookup/outrasbuscas.h"
#include "lookup/ufrmbuscacli.h"
#include "ufrmreceita.h"

#include "app/dialogs/errorbox.h"
#include "app/dialogs/ualerta.h"
#include "base/ufuncoes.h"
#include "data/udm.h"
#include "data/udms.h"
#include "output/exportagrid.h"
#include "output/imprime.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

const QString Tfrmreceitas::arquivoLayout = QStringLiteral("gridreceitasrel.cnf");
const QColor Tfrmreceitas::moneyGreen(0xC0, 0xDC, 0xC0);
const QColor Tfrmreceitas::activeCaption(0x0A, 0x24, 0x6A);

namespace {

QLineEdit *edit(const char *name, QWidget *parent, int width) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    return e;
}

// A radio group of three items in three columns; the items' ids follow the order of the choices.
QGroupBox *radioGroup(const char *name, const QString &title, const QStringList &items, int checked,
                      QButtonGroup *&group, QWidget *parent) {
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(8, 2, 8, 2);
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items[i], box);
        r->setChecked(i == checked);
        group->addButton(r, i);
        row->addWidget(r);
    }
    return box;
}

// A label over its control.
QWidget *labelled(const QString &caption, std::initializer_list<QWidget *> controls, QWidget *parent) {
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(new QLabel(caption, w));
    auto *h = new QHBoxLayout;
    h->setSpacing(2);
    v->addLayout(h);
    for (QWidget *c : controls)
        h->addWidget(c);
    return w;
}

// The record a search left current into the code and name edits; a cancelled search leaves the table on
// no record, and nothing is copied.
void copiaEscolha(const dataset::Table &t, QLineEdit *codigo, QLineEdit *nome) {
    if (!t.isActive() || t.isEmpty() || t.fieldByName(QStringLiteral("codigo")).asString().isEmpty())
        return;
    codigo->setText(t.fieldByName(QStringLiteral("codigo")).asString());
    nome->setText(t.fieldByName(QStringLiteral("nome")).asString());
}

bool estornada(const dataset::DataSet &ds) {
    const dataset::Field *f = ds.findField(QStringLiteral("estornado"));
    return f && f->asBoolean();
}

bool aprovada(const dataset::DataSet &ds) {
    const dataset::Field *f = ds.findField(QStringLiteral("Conferencia_Aprovada"));
    return f && f->asBoolean();
}

// The selected cell in white on the active caption colour, except in a cancelled row, whose yellow on red
// stays over the selection.
class SelecaoReceitas : public QStyledItemDelegate {
  public:
    SelecaoReceitas(DataGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

  protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(o, index);
        if (!(o->state & QStyle::State_Selected))
            return;
        const dataset::DataSet *ds = grid_->dataSet();
        if (ds && index.row() < ds->recordCount()) {
            dataset::DataSet::RowScope linha(*ds, ds->rowAt(index.row()));
            if (estornada(*ds)) {
                o->state &= ~QStyle::State_Selected;
                return;
            }
        }
        o->palette.setColor(QPalette::Highlight, Tfrmreceitas::activeCaption);
        o->palette.setColor(QPalette::HighlightedText, Qt::white);
    }

  private:
    DataGrid *grid_;
};

} // namespace

Tfrmreceitas::Tfrmreceitas(QWidget *parent) : ReportWindow(parent), receitas_(*dm, *dms) {
    conventions::fixedDialog(this, "frmreceitas", QStringLiteral("Receitas Realizadas"), {993, 656}, true);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(5);
    page->addWidget(conventions::banner(QStringLiteral("Receitas Realizadas"), this));
    montaFiltros(page);
    montaGrades(page);
    montaTotais(page);
    ligaTeclas();
    dbgridcupom->loadLayout(arquivoLayout);
}

void Tfrmreceitas::montaFiltros(QVBoxLayout *page) {
    edtdti = new conventions::DateEdit(this);
    edtdti->setObjectName(QStringLiteral("edtdti"));
    edtdti->setFixedWidth(82);
    edtdtf = new conventions::DateEdit(this);
    edtdtf->setObjectName(QStringLiteral("edtdtf"));
    edtdtf->setFixedWidth(82);
    edtcodigo = edit("edtcodigo", this, 60);
    btbuscacli = conventions::toolButton("btbuscacli", QStringLiteral("..."), this);
    edtnome = conventions::shownEdit("edtnome", this, 210);
    edtvendedor = edit("edtvendedor", this, 50);
    btbuscavendedor = conventions::toolButton("btbuscavendedor", QStringLiteral("..."), this);
    edtnomevendedor = conventions::shownEdit("edtnomevendedor", this, 170);
    edtterminal = edit("edtterminal", this, 110);
    edtfilial = edit("edtfilial", this, 35);
    edtfilial->setMaxLength(2);

    auto *linha = new QHBoxLayout;
    linha->setSpacing(10);
    page->addLayout(linha);
    linha->addWidget(labelled(QStringLiteral("Dt.Inícial"), {edtdti}, this));
    linha->addWidget(labelled(QStringLiteral("Dt.Final"), {edtdtf}, this));
    linha->addWidget(labelled(QStringLiteral("Cliente"), {edtcodigo, btbuscacli}, this));
    linha->addWidget(labelled(QStringLiteral("Nome do Cliente"), {edtnome}, this));
    linha->addWidget(labelled(QStringLiteral("Vendedor"), {edtvendedor, btbuscavendedor}, this));
    linha->addWidget(labelled(QStringLiteral("Nome do Atendente"), {edtnomevendedor}, this));
    linha->addWidget(labelled(QStringLiteral("Terminal"), {edtterminal}, this));
    linha->addWidget(labelled(QStringLiteral("Filial"), {edtfilial}, this));
    linha->addStretch(1);

    using receitas::Cancelamento;
    using receitas::Conferencia;
    rgconferencia =
        radioGroup("rgconferencia", QStringLiteral("Conferência"),
                   {QStringLiteral("Conferido"), QStringLiteral("Não Conferido"), QStringLiteral("Tudo")},
                   int(Conferencia::Tudo), conferencia_, this);
    rgcancelamento =
        radioGroup("rgcancelamento", QStringLiteral("Estado da venda"),
                   {QStringLiteral("Ativas"), QStringLiteral("Canceladas"), QStringLiteral("Tudo")},
                   int(Cancelamento::Tudo), cancelamento_, this);
    btaplicar = conventions::pushButton("btaplicar", QStringLiteral("&Aplicar"), this);
    btaplicar->setMinimumWidth(110);
    auto *escolhas = new QHBoxLayout;
    escolhas->setSpacing(10);
    page->addLayout(escolhas);
    escolhas->addWidget(rgconferencia);
    escolhas->addWidget(rgcancelamento);
    escolhas->addWidget(btaplicar, 0, Qt::AlignBottom);
    escolhas->addStretch(1);
}

void Tfrmreceitas::montaGrades(QVBoxLayout *page) {
    dbgridcupom = new DataGrid(this);
    dbgridcupom->setObjectName(QStringLiteral("dbgridcupom"));
    dbgridcupom->setColumns(
        {{QStringLiteral("numero"), QStringLiteral("Número"), 60},
         {QStringLiteral("data"), QStringLiteral("Data"), 82},
         {QStringLiteral("hora"), QStringLiteral("Hora"), 66},
         {QStringLiteral("codigo"), QStringLiteral("Código"), 55},
         {QStringLiteral("nome"), QStringLiteral("Nome do Cliente"), 200},
         {QStringLiteral("produtos"), QStringLiteral("Produtos R$"), 90},
         {QStringLiteral("servicos"), QStringLiteral("Serviços R$"), 90},
         {QStringLiteral("encargos"), QStringLiteral("Encargos R$"), 90},
         {QStringLiteral("despesas"), QStringLiteral("Despesas R$"), 90},
         {QStringLiteral("desconto"), QStringLiteral("Desc.Prod.R$ "), 90},
         {QStringLiteral("arredondamento"), QStringLiteral("Arredondamento R$"), 110},
         {QStringLiteral("desconto"), QStringLiteral("Descontos R$"), 90},
         {QStringLiteral("total"), QStringLiteral("Valor R$"), 90},
         {QStringLiteral("nfce_numero"), QStringLiteral("NFCe Nro."), 70},
         {QStringLiteral("filial_geradora_da_receita"), QStringLiteral("Filial"), 45},
         {QStringLiteral("numero_receita_filial"), QStringLiteral("Nro.Receita Filial"), 100},
         {QStringLiteral("Conferente"), QStringLiteral("Conferente"), 70},
         {QStringLiteral("nome_conferente"), QStringLiteral("Nome do Conferente"), 180},
         {QStringLiteral("data_conferencia"), QStringLiteral("Dt.Conferência"), 90},
         {QStringLiteral("hora_conferencia"), QStringLiteral("Hr.Conferência"), 90}});
    dbgridcupom->setDataSet(&dm->qrreceitas());
    // Later rules win: checked, then (in the delegate) the selected cell, then cancelled.
    dbgridcupom->setCellColors([](const dataset::DataSet &ds, int) -> std::optional<CellColors> {
        if (estornada(ds))
            return CellColors{Qt::red, Qt::yellow};
        if (aprovada(ds))
            return CellColors{moneyGreen, QColor(Qt::darkBlue)};
        return std::nullopt;
    });
    dbgridcupom->setItemDelegate(new SelecaoReceitas(dbgridcupom));
    page->addWidget(dbgridcupom, 1);

    DBGridconferencia = new DataGrid(this);
    DBGridconferencia->setObjectName(QStringLiteral("DBGridconferencia"));
    DBGridconferencia->setColumns({{QStringLiteral("codigo"), QStringLiteral("Código"), 46},
                                   {QStringLiteral("nome"), QStringLiteral("Nome do Conferente"), 128},
                                   {QStringLiteral("total"), QStringLiteral("Total R$"), 86},
                                   {QStringLiteral("qtde"), QStringLiteral("Quantidade"), 70}});
    DBGridconferencia->setDataSet(&dms->tblresumoconferente());
    DBGridconferencia->setFixedWidth(340);
}

void Tfrmreceitas::montaTotais(QVBoxLayout *page) {
    auto *baixo = new QHBoxLayout;
    baixo->setSpacing(8);
    page->addLayout(baixo);
    baixo->addWidget(DBGridconferencia);
    DBGridconferencia->setFixedHeight(128);

    // Counts and values of checked, unchecked, cancelled and active receipts, then the number listed.
    auto *contagens = new QGridLayout;
    contagens->setVerticalSpacing(3);
    contagens->setHorizontalSpacing(4);
    baixo->addLayout(contagens);
    const std::tuple<QString, QLineEdit **, const char *, QLineEdit **, const char *> pares[] = {
        {QStringLiteral("Conferido"), &edtconferencias, "edtconferencias", &edtvlconferido, "edtvlconferido"},
        {QStringLiteral("Não conferidas"), &edtnaoconferidas, "edtnaoconferidas", &edtvlnaoconferido,
         "edtvlnaoconferido"},
        {QStringLiteral("Cancelado"), &edtcancelado, "edtcancelado", &edtvlcancelada, "edtvlcancelada"},
        {QStringLiteral("Ativas"), &edtativa, "edtativa", &edtvlativa, "edtvlativa"}};
    int linha = 0;
    for (const auto &[legenda, qtde, nomeQtde, valor, nomeValor] : pares) {
        *qtde = conventions::totalEdit(nomeQtde, this, 50);
        *valor = conventions::totalEdit(nomeValor, this, 90);
        contagens->addWidget(new QLabel(legenda, this), linha, 0);
        contagens->addWidget(*qtde, linha, 1);
        contagens->addWidget(*valor, linha, 2);
        ++linha;
    }
    edtreceitas = conventions::totalEdit("edtreceitas", this, 50);
    contagens->addWidget(new QLabel(QStringLiteral("Qtde. de receitas"), this), linha, 0);
    contagens->addWidget(edtreceitas, linha, 1);
    contagens->setRowStretch(linha + 1, 1);

    // The period's totals, two columns of caption and value.
    auto *totais = new QGridLayout;
    totais->setVerticalSpacing(3);
    totais->setHorizontalSpacing(4);
    baixo->addLayout(totais);
    const std::tuple<QString, QLineEdit **, const char *> campos[] = {
        {QStringLiteral("Produtos R$"), &edtprodutos, "edtprodutos"},
        {QStringLiteral("Serviços R$"), &edtservicos, "edtservicos"},
        {QStringLiteral("Descontos R$"), &edtdescontos, "edtdescontos"},
        {QStringLiteral("Encargos R$"), &edtencargos, "edtencargos"},
        {QStringLiteral("Despesas R$"), &edtdespesas, "edtdespesas"},
        {QStringLiteral("Total R$"), &edttotal, "edttotal"}};
    int i = 0;
    for (const auto &[legenda, campo, nome] : campos) {
        *campo = conventions::totalEdit(nome, this, 92);
        const int l = i % 3, c = 2 * (i / 3);
        totais->addWidget(new QLabel(legenda, this), l, c, Qt::AlignRight);
        totais->addWidget(*campo, l, c + 1);
        ++i;
    }
    totais->setColumnMinimumWidth(2, 85);
    totais->setRowStretch(3, 1);
    baixo->addStretch(1);

    auto *botoes = new QHBoxLayout;
    page->addLayout(botoes);
    btatualiza = conventions::toolButton("btatualiza", QString(), this);
    btatualiza->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btatualiza->setToolTip(QStringLiteral("Atualizar totalizadores dod movimentos"));
    btatualiza->setAutoRaise(true);
    BitBtn1 = conventions::toolButton("BitBtn1", QStringLiteral("Exportar CSV (Excel)"), this);
    btimprimir = conventions::pushButton("btimprimir", QStringLiteral("F5 - Listagem"), this);
    btabrir = conventions::pushButton("btabrir", QStringLiteral("ENTER  - Abrir"), this);
    btvolta = conventions::pushButton("btvolta", QStringLiteral("ESC - Voltar"), this);
    botoes->addWidget(btatualiza);
    botoes->addStretch(1);
    botoes->addWidget(BitBtn1);
    for (QPushButton *b : {btimprimir, btabrir, btvolta}) {
        b->setMinimumWidth(120);
        botoes->addWidget(b);
    }
}

void Tfrmreceitas::ligaTeclas() {
    const QString janela = QStringLiteral("Tfrmreceitas");
    QWidget *ordem[] = {edtdti,    edtdtf,      edtcodigo,     edtvendedor,    edtterminal,       edtfilial,
                        btaplicar, dbgridcupom, rgconferencia, rgcancelamento, DBGridconferencia, btimprimir,
                        btabrir,   btvolta};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    conventions::FilterControls filtros;
    filtros.start = edtdti;
    filtros.end = edtdtf;
    filtros.others = {edtterminal, edtfilial};
    conventions::installFilterKeys(conventions::filterKeysOf(janela), filtros);
    using conventions::CodeKind;
    namespace mensagens = conventions::mensagens;
    new conventions::CodeField(edtcodigo, edtnome,
                               {CodeKind::Client,
                                mensagens::cliente,
                                conventions::focusOn(edtterminal),
                                conventions::codeKeysOf(janela),
                                {}});
    new conventions::CodeField(edtvendedor, edtnomevendedor,
                               {CodeKind::Employee,
                                mensagens::vendedor,
                                conventions::focusOn(btaplicar),
                                conventions::codeKeysOf(janela),
                                {}});
    conventions::installDigitsOnly(edtvendedor);
    conventions::installDigitsOnly(edtfilial);
    conventions::repairPeriodOnExit(edtdti, edtdtf, {edtcodigo, edtvendedor, edtterminal, edtfilial});
    conventions::installFocusColours(this);

    for (DataGrid *g : {dbgridcupom, DBGridconferencia}) {
        g->onKey(Qt::Key_Escape, [this] { edtdti->setFocus(); });
        g->onKey(Qt::Key_F5, [this] { imprimir(); });
        connect(g, &DataGrid::activated, this, &Tfrmreceitas::btabrirClick);
    }
    for (QButtonGroup *g : {conferencia_, cancelamento_})
        connect(g, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
            if (marcado)
                apply();
        });
    connect(btaplicar, &QPushButton::clicked, this, &Tfrmreceitas::apply);
    connect(btimprimir, &QPushButton::clicked, this, &Tfrmreceitas::imprimir);
    connect(btabrir, &QPushButton::clicked, this, &Tfrmreceitas::btabrirClick);
    connect(btvolta, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QToolButton::clicked, this, [this] { exportagrid(*dbgridcupom); });
    connect(btbuscacli, &QToolButton::clicked, this, &Tfrmreceitas::btbuscacliClick);
    connect(btbuscavendedor, &QToolButton::clicked, this, &Tfrmreceitas::btbuscavendedorClick);
    connect(btatualiza, &QToolButton::clicked, this, &Tfrmreceitas::btatualizaClick);
}

void Tfrmreceitas::activate() {
    // Only the first: after the detail window, a search or a preview the window shows what it showed.
    if (!conventions::primeiraativacao(entrou))
        return;
    reabreSistema();
    edtfilial->clear();
    edtdti->setText(primeirodiames());
    edtdtf->setText(ultimodiames());
    repaint();
    apply();
}

receitas::Filtro Tfrmreceitas::filtro() const {
    receitas::Filtro f;
    f.dti = edtdti->text();
    f.dtf = edtdtf->text();
    f.codigo = edtcodigo->text();
    f.vendedor = edtvendedor->text();
    f.terminal = edtterminal->text();
    f.filial = edtfilial->text();
    f.conferencia = receitas::Conferencia(conferencia_->checkedId());
    f.cancelamento = receitas::Cancelamento(cancelamento_->checkedId());
    return f;
}

void Tfrmreceitas::apply() {
    receitas::Totais t;
    try {
        t = receitas_.aplica(filtro());
    } catch (const receitas::FiltroInvalido &e) {
        // Nothing ran: the list and the totals stay those of the last Apply.
        conventions::bipe();
        alerta(QString::fromUtf8(e.what()), 0);
        if (auto *campo = findChild<QLineEdit *>(e.campo))
            campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    mostra(t);
    dbgridcupom->setFocus(Qt::OtherFocusReason);
}

std::vector<std::pair<QLineEdit *, QString receitas::Totais::*>> Tfrmreceitas::totais() const {
    using T = receitas::Totais;
    return {{edtreceitas, &T::receitas},
            {edtprodutos, &T::produtos},
            {edtservicos, &T::servicos},
            {edtdescontos, &T::descontos},
            {edtencargos, &T::encargos},
            {edtdespesas, &T::despesas},
            {edttotal, &T::total},
            {edtconferencias, &T::conferencias},
            {edtvlconferido, &T::vlconferido},
            {edtnaoconferidas, &T::naoconferidas},
            {edtvlnaoconferido, &T::vlnaoconferido},
            {edtcancelado, &T::cancelado},
            {edtvlcancelada, &T::vlcancelada},
            {edtativa, &T::ativa},
            {edtvlativa, &T::vlativa}};
}

QList<QLineEdit *> Tfrmreceitas::totalEdits() const {
    QList<QLineEdit *> edits;
    for (const auto &[edit, texto] : totais())
        edits << edit;
    return edits;
}

void Tfrmreceitas::mostra(const receitas::Totais &t) {
    for (const auto &[edit, texto] : totais())
        edit->setText(t.*texto);
}

receitas::Totais Tfrmreceitas::totaisMostrados() const {
    receitas::Totais t;
    for (const auto &[edit, texto] : totais())
        t.*texto = edit->text();
    return t;
}

void Tfrmreceitas::btabrirClick() {
    dataset::Query &q = dm->qrreceitas();
    if (!q.isActive() || q.isEmpty()) // no receipt under the cursor
        return;
    abreReceita(q.fieldByName(QStringLiteral("numero")).displayText(), this);
}

void Tfrmreceitas::imprimir() {
    reabreSistema();
    report::Layout l = receitas::listagem(*dm, edtdti->text(), edtdtf->text(), totaisMostrados());
    imprime(l, this);
}

void Tfrmreceitas::printListingToPdf(const QString &, const QString &pdfFile) {
    reabreSistema();
    report::Layout l = receitas::listagem(*dm, edtdti->text(), edtdtf->text(), totaisMostrados());
    if (!imprimePdf(l, pdfFile))
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1").arg(pdfFile).toStdString());
}

void Tfrmreceitas::btbuscacliClick() {
    dataset::Table &cli = *dm->shopTable(QStringLiteral("tblcli"));
    {
        Tfrmbuscacli busca(cli, this);
        busca.exec();
    }
    copiaEscolha(cli, edtcodigo, edtnome);
}

void Tfrmreceitas::btbuscavendedorClick() {
    pesquisafuncionario();
    copiaEscolha(*dm->shopTable(QStringLiteral("tblfunc")), edtvendedor, edtnomevendedor);
}

void Tfrmreceitas::btatualizaClick() {
    // No message on success; the list shows the new totals at the next Apply.
    try {
        receitas::atualizaTotaisZerados(*dm);
    } catch (const std::exception &e) {
        mostraerro(QString::fromUtf8(e.what()));
    }
}

void Tfrmreceitas::closing() {
    dbgridcupom->saveLayout(arquivoLayout);
}
