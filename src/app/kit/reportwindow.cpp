#include "reportwindow.h"

#include "app/conventions/beep.h"
#include "app/conventions/controls.h"
#include "app/conventions/dateedit.h"
#include "app/conventions/focuscolours.h"
#include "app/dialogs/ualerta.h"
#include "base/filtrorecusado.h"
#include "base/ufuncoes.h"
#include "engine/grid/datagrid.h"
#include "output/exportagrid.h"
#include "output/imprime.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <stdexcept>

ReportWindow::ReportWindow(QWidget *parent) : QDialog(parent) {
    // Nothing of a report window survives its close.
    setAttribute(Qt::WA_DeleteOnClose);
}

void ReportWindow::apply() {
    try {
        aplica();
    } catch (const FiltroRecusado &e) {
        refused(e);
    }
}

void ReportWindow::applyOrThrow() { aplica(); }

void ReportWindow::refused(const FiltroRecusado &e) {
    // Nothing ran: the list and the totals stay those of the last Apply.
    conventions::bipe();
    alerta(e.mensagem(), 0);
    if (auto *control = findChild<QWidget *>(e.controle))
        control->setFocus(Qt::OtherFocusReason);
}

void ReportWindow::activate() {
    const bool first = !entrou;
    entrou = true;
    for (const auto &[when, steps] : activation_)
        if (when == Activation::EveryTime || first)
            steps();
}

void ReportWindow::onActivation(Activation when, std::function<void()> steps) {
    activation_.emplace_back(when, std::move(steps));
}

QStringList ReportWindow::listings() const {
    QStringList names;
    for (const Listing &l : listings_)
        names << l.layout;
    return names;
}

void ReportWindow::declareListing(const QString &layout, std::function<report::Layout()> build) {
    listings_.push_back({layout, std::move(build)});
}

void ReportWindow::print(const QString &layout) {
    for (const Listing &l : listings_) {
        if (layout.isEmpty() || l.layout == layout) {
            report::Layout pages = l.build();
            imprime(pages, this);
            return;
        }
    }
}

void ReportWindow::printToPdf(const QString &layout, const QString &pdfFile) {
    for (const Listing &l : listings_) {
        if (l.layout != layout)
            continue;
        report::Layout pages = l.build();
        if (!imprimePdf(pages, pdfFile))
            throw std::runtime_error(
                QStringLiteral("Não foi possível gravar o arquivo %1").arg(pdfFile).toStdString());
        return;
    }
    throw std::invalid_argument(QStringLiteral("A janela não imprime %1.").arg(layout).toStdString());
}

void ReportWindow::tabOrder(std::initializer_list<QWidget *> chain) {
    QWidget *previous = nullptr;
    for (QWidget *w : chain) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

void ReportWindow::makePeriod(int width) {
    auto *start = new conventions::DateEdit(this);
    start->setObjectName(QStringLiteral("edtdti"));
    auto *end = new conventions::DateEdit(this);
    end->setObjectName(QStringLiteral("edtdtf"));
    for (QLineEdit *e : {static_cast<QLineEdit *>(start), static_cast<QLineEdit *>(end)})
        e->setFixedWidth(width);
    edtdti = start;
    edtdtf = end;
}

void ReportWindow::setMonth() {
    edtdti->setText(primeirodiames());
    edtdtf->setText(ultimodiames());
}

void ReportWindow::installFilters(const conventions::FilterKeys &keys, QList<QLineEdit *> others,
                                  QList<QWidget *> repairedOnExitOf, QWidget *grid) {
    conventions::FilterControls controls;
    controls.start = edtdti;
    controls.end = edtdtf;
    controls.others = std::move(others);
    controls.grid = grid;
    controls.apply = findChild<QPushButton *>(QStringLiteral("btaplicar"));
    conventions::installFilterKeys(keys, controls);
    if (edtdti && edtdtf)
        conventions::repairPeriodOnExit(edtdti, edtdtf, repairedOnExitOf);
}

DataGrid *ReportWindow::resultGrid(const char *name, std::vector<GridColumn> columns, dataset::DataSet *data) {
    auto *g = new DataGrid(this);
    g->setObjectName(QString::fromLatin1(name));
    g->setColumns(std::move(columns));
    g->setDataSet(data);
    g->onKey(Qt::Key_Escape, [this] {
        if (edtdti)
            edtdti->setFocus();
    });
    g->onKey(Qt::Key_F5, [this] { print(); });
    return g;
}

QPushButton *ReportWindow::applyButton(const QString &caption) {
    QPushButton *b = conventions::pushButton("btaplicar", caption, this);
    connect(b, &QPushButton::clicked, this, &ReportWindow::apply);
    return b;
}

QPushButton *ReportWindow::printButton() {
    QPushButton *b = conventions::pushButton("btimprimir", QStringLiteral("F5 - Listagem"), this);
    connect(b, &QPushButton::clicked, this, [this] { print(); });
    return b;
}

QPushButton *ReportWindow::backButton(const char *name) {
    QPushButton *b = conventions::pushButton(name, QStringLiteral("ESC - Voltar"), this);
    connect(b, &QPushButton::clicked, this, &QWidget::close);
    return b;
}

QToolButton *ReportWindow::exportButton(const char *name, const QString &caption, DataGrid *grid, bool flat) {
    QToolButton *b = conventions::toolButton(name, caption, this, flat);
    connect(b, &QToolButton::clicked, this, [grid] { exportagrid(*grid); });
    return b;
}

bool ReportWindow::event(QEvent *e) {
    if (e->type() == QEvent::Polish && !coloured_) {
        // Before the first show, when every control exists (the batch mode never shows the window).
        coloured_ = true;
        conventions::installFocusColours(this);
    }
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(e);
}

void ReportWindow::closeEvent(QCloseEvent *e) {
    closingNow_ = true;
    closing();
    QDialog::closeEvent(e); // hides the dialog through reject()
    closingNow_ = false;
}

void ReportWindow::reject() {
    if (closingNow_)
        QDialog::reject();
    else
        close();
}
