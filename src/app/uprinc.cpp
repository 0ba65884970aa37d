/*
 * Builds the program's main menu: a title band over four columns of buttons laid out from the
 * itensMenu table. Each button, and its letter key, calls a click slot that hands the letter to
 * createReport() and runs the window modally. The start-up steps run once, on the first show or
 * the first activation, whichever comes first: the relatorios folder, the password setting, the
 * versioned title, the login, and opening tblsistema. A refused login, or an error before one was
 * accepted, closes the menu. pedesenha() records the logged-in user in the menu through the global
 * frmprinc, and a 5000 ms timer calls liberamemoria().
 */
#include "uprinc.h"

#include "data/acesso.h"

#include "base/version.h"
#include "data/udm.h"
#include "dialogs/errorbox.h"
#include "app/kit/registry.h"
#include "app/kit/reportwindow.h"
#include "dialogs/ualerta.h"
#include "base/platform.h"
#include "base/ufuncoes.h"
#include "usenha.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

// Read by registraUsuario(); while it is null, a login records no user.
Tfrmprinc *frmprinc = nullptr;

namespace {

// The values index coluna[] in the constructor and cabecalhos[], so the header order follows this
// enum.
enum Coluna { Vendas, Compras, Diversos, Servicos };

struct ItemMenu {
    char letra;
    const char *botao;
    const char *legenda;
    Coluna coluna;
    // The slot that both the button's click and the letter key call.
    void (Tfrmprinc::*click)();
};

// In each column's order from top to bottom.
const ItemMenu itensMenu[] = {
    {'A', "btvendasdoc", "A - Receitas realizadas", Vendas, &Tfrmprinc::btvendasdocClick},
    {'B', "btvendasprod", "B - Analítico de produtos", Vendas, &Tfrmprinc::btvendasprodClick},
    {'C', "btresumoprodvenda", "C - Sintético de produtos", Vendas, &Tfrmprinc::btresumoprodvendaClick},
    {'F', "btcomissao", "F - Comissionamento", Vendas, &Tfrmprinc::btcomissaoClick},
    {'D', "btcomprasdoc", "D - Documentos", Compras, &Tfrmprinc::btcomprasdocClick},
    {'E', "btcomprasprod", "E - Produtos", Compras, &Tfrmprinc::btcomprasprodClick},
    {'P', "btestoque", "P - Previsão de estoque", Diversos, &Tfrmprinc::btestoqueClick},
    {'Q', "btinventarios", "Q - Inventários", Diversos, &Tfrmprinc::btinventariosClick},
    {'R', "btformas", "R - Formasdepagamento", Diversos, &Tfrmprinc::btformasClick},
    {'S', "btresumofiscal", "S - Resumo de venda fiscal", Diversos, &Tfrmprinc::btresumofiscalClick},
    {'T', "btvendacfop", "T - Vendas por CFOP", Diversos, &Tfrmprinc::btvendacfopClick},
    {'G', "btmonitoramento", "G - Monitoramento", Diversos, &Tfrmprinc::btmonitoramentoClick},
    {'M', "btmo", "M - Relação de serviços", Servicos, &Tfrmprinc::btmoClick},
};

struct CabecalhoColuna {
    const char *nome;
    const char *texto;
};
const CabecalhoColuna cabecalhos[] = {
    {"lbvendas", "Vendas"}, {"lbcompras", "Compras"}, {"lbdiversos", "Diversos"}, {"lbservicos", "Serviços"}};

const QColor corFaixa(0x1F, 0x4E, 0x79);

QLabel *faixaTitulo(QWidget *parent) {
    auto *titulo = new QLabel(QStringLiteral("RELATÓRIOS"), parent);
    titulo->setObjectName(QStringLiteral("lbtitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setAutoFillBackground(true);
    titulo->setFixedHeight(78);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(24);
    fonte.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    titulo->setFont(fonte);
    QPalette p = titulo->palette();
    p.setColor(QPalette::Window, corFaixa);
    p.setColor(QPalette::WindowText, Qt::white);
    titulo->setPalette(p);
    return titulo;
}

QLabel *cabecalho(QWidget *parent, const CabecalhoColuna &c) {
    auto *lb = new QLabel(QString::fromUtf8(c.texto), parent);
    lb->setObjectName(QString::fromLatin1(c.nome));
    lb->setAlignment(Qt::AlignCenter);
    lb->setFixedHeight(36);
    QFont fonte = lb->font();
    fonte.setBold(true);
    fonte.setPointSize(14);
    lb->setFont(fonte);
    QPalette p = lb->palette();
    p.setColor(QPalette::WindowText, corFaixa);
    lb->setPalette(p);
    return lb;
}

} // namespace

Tfrmprinc::Tfrmprinc(QWidget *parent) : QWidget(parent) {
    setAlertOwner(this); // alerts centre on the menu
    setObjectName(QStringLiteral("frmprinc"));
    setWindowTitle(QStringLiteral("Relatórios"));
    // Fixed border with the minimise and system-menu buttons only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(985, 585);

    auto *colunas = new QHBoxLayout;
    colunas->setContentsMargins(20, 18, 20, 24);
    colunas->setSpacing(16);
    // Each column gets its header, then its buttons in table order, then a stretch that keeps them
    // at the top.
    QVBoxLayout *coluna[4];
    for (int c = 0; c < 4; ++c) {
        coluna[c] = new QVBoxLayout;
        coluna[c]->setSpacing(10);
        coluna[c]->addWidget(cabecalho(this, cabecalhos[c]));
        colunas->addLayout(coluna[c], 1);
    }
    for (const ItemMenu &item : itensMenu) {
        auto *bt = new QPushButton(QString::fromUtf8(item.legenda), this);
        bt->setObjectName(QString::fromLatin1(item.botao));
        bt->setFixedHeight(52);
        QFont fonte = bt->font();
        fonte.setPointSize(11);
        bt->setFont(fonte);
        bt->setAutoDefault(false);
        connect(bt, &QPushButton::clicked, this, item.click);
        coluna[item.coluna]->addWidget(bt);
        // Keyed by the upper-case letter, which botao() looks up.
        botoes_.insert(QChar::fromLatin1(item.letra), bt);
    }
    for (QVBoxLayout *c : coluna)
        c->addStretch();

    // The monitoring window is reached by its key only.
    QPushButton *btmonitoramento = botoes_.value(u'G');
    btmonitoramento->setEnabled(false);
    btmonitoramento->setToolTip(QStringLiteral("Função indisponível"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(faixaTitulo(this));
    layout->addLayout(colunas, 1);

    // Every 5000 ms, for as long as the menu lives, liberamemoria() trims memory and lets events
    // in.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(5000);
    connect(Timer, &QTimer::timeout, this, [] { liberamemoria(); });
    Timer->start();
}

QPushButton *Tfrmprinc::botao(QChar letra) const {
    // Either case is accepted; the result is null for a letter with no button in the table, such
    // as 'H'.
    return botoes_.value(letra.toUpper());
}

void Tfrmprinc::btvendasdocClick() {
    abrerelatorio(u'A');
}
void Tfrmprinc::btvendasprodClick() {
    abrerelatorio(u'B');
}
void Tfrmprinc::btresumoprodvendaClick() {
    abrerelatorio(u'C');
}
void Tfrmprinc::btcomprasdocClick() {
    abrerelatorio(u'D');
}
void Tfrmprinc::btcomprasprodClick() {
    abrerelatorio(u'E');
}
void Tfrmprinc::btcomissaoClick() {
    abrerelatorio(u'F');
}
void Tfrmprinc::btmonitoramentoClick() {
    abrerelatorio(u'G');
}
void Tfrmprinc::btmoClick() {
    abrerelatorio(u'M');
}
void Tfrmprinc::btestoqueClick() {
    abrerelatorio(u'P');
}
void Tfrmprinc::btinventariosClick() {
    abrerelatorio(u'Q');
}
void Tfrmprinc::btformasClick() {
    abrerelatorio(u'R');
}
void Tfrmprinc::btresumofiscalClick() {
    abrerelatorio(u'S');
}
void Tfrmprinc::btvendacfopClick() {
    abrerelatorio(u'T');
}

void Tfrmprinc::abrerelatorio(QChar letra) {
    // QPointer: the window deletes itself when closed inside exec(), since ReportWindow sets
    // WA_DeleteOnClose, and this pointer then reads null.
    QPointer<ReportWindow> janela = createReport(letra, this);
    // A letter with no registered factory opens nothing.
    if (!janela)
        return;
    janela->exec();
    // A window releases itself on close; one that did not is released here.
    if (janela)
        janela->deleteLater();
}

void Tfrmprinc::keyPressEvent(QKeyEvent *e) {
    const QString texto = e->text();
    // Only a single typed character without Ctrl or Alt counts; Shift is allowed, and toUpper()
    // makes 'b' and 'B' both open B.
    if (texto.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar letra = texto.at(0).toUpper();
        // The click action itself, not the button's click: the disabled G button still opens its window.
        for (const ItemMenu &item : itensMenu)
            if (letra == QChar::fromLatin1(item.letra)) {
                (this->*item.click)();
                return;
            }
    }
    // Keys that match no item, or that carry modifiers, get the default handling.
    QWidget::keyPressEvent(e);
}

void Tfrmprinc::showEvent(QShowEvent *e) {
    // Centred only once: the frame's centre is moved onto the centre of the available area of the
    // window's screen.
    if (!centrada) {
        centrada = true;
        if (QScreen *tela = screen())
            move(tela->availableGeometry().center() - frameGeometry().center() + pos());
    }
    QWidget::showEvent(e);
    // The start-up steps (the login among them) must run even where no window manager ever activates
    // the window; whichever comes first, the shown window or its activation, runs them once.
    QTimer::singleShot(0, this, [this] { primeiraAtivacao(); });
}

bool Tfrmprinc::event(QEvent *e) {
    // The base handles the event first; the start-up steps then run on the first WindowActivate,
    // unless the queued call from showEvent() already ran them.
    const bool tratado = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate)
        primeiraAtivacao();
    return tratado;
}

void Tfrmprinc::primeiraAtivacao() {
    // entrou makes the two triggers run FormActivate() only once between them.
    if (entrou)
        return;
    entrou = true;
    FormActivate();
}

void Tfrmprinc::FormActivate() {
    // Set only after the login is accepted; the catch uses it to tell whether an error came before
    // that.
    bool liberado = false;
    try {
        // Creates the relatorios folder under the working directory; a folder that already exists
        // is kept.
        QDir::current().mkpath(QStringLiteral("relatorios"));

        // Whether to ask at all: false makes pedesenha() accept the automatic user without a
        // dialog.
        pedirsenha = pedeSenhaConfigurada(*dm);

        setWindowTitle(QStringLiteral("Relatórios v. ") + versaoarquivo());

        if (pedesenha(acessoRelatorios, pedirsenha)) {
            liberado = true;
            // The user that pedesenha() recorded becomes both the one who did and the one who
            // entered.
            quemfez = quem;
            quementrou = quem;
            nomequemfez = nomequem;
            nomequementrou = nomequem;
        } else {
            QApplication::beep();
            alerta(QStringLiteral("Usuário não autorizado a realizar a operação !"), 0);
            close();
        }

        dm->shopTable(QStringLiteral("tblsistema"))->open();
    } catch (const std::exception &erro) {
        // The engine's message in the error box. Before a login was accepted the menu must not stay
        // usable: after the message the program ends, as a refused login does.
        mostraerro(QString::fromUtf8(erro.what()));
        if (!liberado)
            close();
    }
}

namespace {
// Copies the user into the menu; without a menu (frmprinc null), nothing is kept.
void registraUsuario(int quem, const QString &nomequem) {
    if (!frmprinc)
        return;
    frmprinc->quem = quem;
    frmprinc->nomequem = nomequem;
}
} // namespace

bool pedesenha(int acesso, bool pergunta) {
    // No question is asked: user 1, AUTOMATICO, is recorded and the access is granted.
    if (!pergunta) {
        registraUsuario(1, QStringLiteral("AUTOMATICO"));
        return true;
    }
    // Parented to the menu. QPointer because the dialog may be deleted while exec() runs; then
    // access is refused and no user is recorded.
    QPointer<Tfrmsenha> frmsenha = new Tfrmsenha(frmprinc);
    frmsenha->acesso = acesso;
    frmsenha->exec();
    if (!frmsenha)
        return false;
    // Copied also when the login failed.
    registraUsuario(frmsenha->quem, frmsenha->nomequem);
    // Read before the delete, which ends the dialog's fields.
    const bool autorizado = frmsenha->autorizado;
    delete frmsenha;
    return autorizado;
}

// The version text built into the program, shown in the title.
QString versaoarquivo() {
    return QString::fromLatin1(versaoPrograma);
}

void liberamemoria() {
    // Memory is trimmed first, then pending events are let in.
    platform::trimMemory();
    QCoreApplication::processEvents();
}
