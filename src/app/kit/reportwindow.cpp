/*
 * Implements the base every report window derives from. Its helpers make the period pair, result
 * grids, standard buttons and progress bar, and record what the window declares (listings, charts,
 * activation steps, grid layout files) in member lists that later calls walk. apply() wraps the
 * subclass's aplica() in a running flag that the close event and the progress object share:
 * closing during a run only sets stopAsked_, the next progress step reports a stop, and apply()
 * closes the window once aplica() returns. The first Polish installs the focus colours and places
 * the row counts, and each activation runs the declared steps.
 */
#include "reportwindow.h"

#include "app/kit/chartview.h"
#include "app/conventions/beep.h"
#include "app/conventions/controls.h"
#include "app/conventions/dateedit.h"
#include "app/conventions/focuscolours.h"
#include "app/conventions/numberwidth.h"
#include "app/conventions/periodmenu.h"
#include "app/kit/rowcount.h"
#include "dialogs/ualerta.h"
#include "base/filtrorecusado.h"
#include "base/ufuncoes.h"
#include "data/displayrules.h"
#include "engine/grid/datagrid.h"
#include "output/exportagrid.h"
#include "output/imprime.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <stdexcept>

// Moves the window's progress bar and lets the event loop run now and then, not after every row.
class ReportWindow::BarProgress : public Progresso {
public:
    BarProgress(ReportWindow &w, QProgressBar *bar) : w_(w), bar_(bar) {}
    void inicio(int total) override {
        if (bar_) {
            bar_->setMaximum(total);
            bar_->setValue(0);
        }
        clock_.start();
    }
    // Events are let in only after at least 40 ms since the last time, so a run of 10,000 rows
    // that takes one second repaints about 25 times; the last row still fills the bar inside that
    // gap. Returning false once a close was asked is what stops the computation.
    bool passo(int posicao) override {
        if (clock_.elapsed() >= 40) {
            if (bar_)
                bar_->setValue(posicao);
            QCoreApplication::processEvents();
            clock_.restart();
        } else if (bar_ && posicao == bar_->maximum()) {
            bar_->setValue(posicao);
        }
        return !w_.stopAsked_;
    }

private:
    ReportWindow &w_;
    QPointer<QProgressBar> bar_;
    QElapsedTimer clock_;
};

ReportWindow::ReportWindow(QWidget *parent) : QDialog(parent) {
    // Nothing of a report window survives its close.
    setAttribute(Qt::WA_DeleteOnClose);
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::apply() {
    // processEvents in the progress steps lets a second click reach here while a run is on the
    // stack; that click is ignored.
    if (running_)
        return;
    running_ = true;
    stopAsked_ = false;
    try {
        aplica();
    } catch (const FiltroRecusado &e) {
        running_ = false;
        refused(e);
        return;
    } catch (...) {
        running_ = false; // the error box shows it; the window stays for the user to close
        throw;
    }
    running_ = false;
    // Only a chart on show redraws here.
    for (ChartView *c : charts_)
        if (c->showing())
            c->redraw();
    // A close that closeEvent() ignored during the run is carried out now that running_ is false.
    if (stopAsked_)
        close();
}

void ReportWindow::applyOrThrow() {
    // No running_ guard, no alert and no chart redraw: a FiltroRecusado or any other exception
    // goes straight to the batch caller.
    aplica();
}

QProgressBar *ReportWindow::progressBar(const char *name) {
    auto *bar = new QProgressBar(this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setTextVisible(false);
    // Each call replaces the window's progress object, so progresso() moves the last bar made.
    progress_ = std::make_unique<BarProgress>(*this, bar);
    return bar;
}

Progresso &ReportWindow::progresso() {
    // Without a bar the steps still let events in and still stop on close.
    if (!progress_)
        progress_ = std::make_unique<BarProgress>(*this, nullptr);
    return *progress_;
}

void ReportWindow::refused(const FiltroRecusado &e) {
    // Nothing ran: the list and the totals stay those of the last Apply.
    conventions::bipe();
    alerta(e.mensagem(), 0);
    // The refused control is found by its object name; when none matches, the focus stays where it
    // was.
    if (auto *control = findChild<QWidget *>(e.controle))
        control->setFocus(Qt::OtherFocusReason);
}

void ReportWindow::activate() {
    // Read before entrou is set, so the Once steps run on the first call only; all steps run in
    // the order declared.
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
        // An empty name takes the first declared listing; a name that no listing has prints
        // nothing and reports nothing.
        if (layout.isEmpty() || l.layout == layout) {
            report::Layout pages = l.build();
            imprime(pages, this);
            return;
        }
    }
}

void ReportWindow::printToPdf(const QString &layout, const QString &pdfFile) {
    // Unlike print(), a name that matches no declared layout throws here, and an empty name picks
    // no default.
    report::Layout pages = listing(layout);
    if (!imprimePdf(pages, pdfFile))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1")
                                     .arg(QDir::toNativeSeparators(pdfFile))
                                     .toStdString());
}

void ReportWindow::printToPdf(const QString &layout, QIODevice &out) {
    report::Layout pages = listing(layout);
    imprimePdf(pages, out);
}

report::Layout ReportWindow::listing(const QString &layout) {
    for (const Listing &l : listings_)
        if (l.layout == layout)
            return l.build();
    throw std::invalid_argument(QStringLiteral("A janela não imprime %1.").arg(layout).toStdString());
}

ChartView *ReportWindow::declareChart(chart::Spec spec) {
    // The window parents the view; charts_ only keeps it, in declaration order, for apply() and
    // charts().
    charts_.push_back(new ChartView(std::move(spec), this));
    return charts_.back();
}

void ReportWindow::tabOrder(std::initializer_list<QWidget *> chain) {
    QWidget *previous = nullptr;
    // Links each widget to the next: {a, b, c} sets a then b, and b then c; a list of one or none
    // changes nothing.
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
    // The lambda reads enterInEndRuns_ and apply_ when a period is chosen, not now, so
    // installFilters() and applyButton() may run after makePeriod().
    btperiodo = conventions::periodMenu(
        start, end,
        [this]() -> QWidget * {
            if (enterInEndRuns_)
                return edtdtf;
            return apply_;
        },
        "btperiodo", this);
}

QHBoxLayout *ReportWindow::periodRow(QPushButton *apply) {
    // The pair is made here, so a window that uses this row does not call makePeriod() itself.
    makePeriod();
    auto *row = new QHBoxLayout;
    row->addWidget(conventions::labelled(QStringLiteral("Dt.Inícial"), {edtdti}, this));
    row->addWidget(conventions::labelled(QStringLiteral("Dt.Final"), {edtdtf, btperiodo}, this));
    row->addWidget(apply, 0, Qt::AlignBottom);
    row->addStretch(1);
    return row;
}

QHBoxLayout *ReportWindow::buttonRow(QBoxLayout *page, std::initializer_list<QWidget *> left,
                                     std::initializer_list<QWidget *> right) {
    auto *row = new QHBoxLayout;
    page->addLayout(row);
    for (QWidget *w : left)
        row->addWidget(w);
    row->addStretch(1);
    for (QWidget *w : right) {
        if (qobject_cast<QPushButton *>(w))
            w->setMinimumWidth(120);
        row->addWidget(w);
    }
    return row;
}

void ReportWindow::setMonth() {
    edtdti->setText(primeirodiames());
    edtdtf->setText(ultimodiames());
}

void ReportWindow::installFilters(const conventions::FilterKeys &keys, QList<QLineEdit *> others,
                                  QList<QWidget *> repairedOnExitOf, QWidget *grid) {
    enterInEndRuns_ = keys.enterInEnd == conventions::FilterKeys::EnterInEnd::RunReport;
    conventions::FilterControls controls;
    // edtdti and edtdtf are read now, so makePeriod() or periodRow() comes first; if either edit
    // is null, the period repair below is skipped.
    controls.start = edtdti;
    controls.end = edtdtf;
    controls.others = std::move(others);
    controls.grid = grid;
    // Found by object name: an Apply button with a name other than btaplicar is not the one Enter
    // clicks.
    controls.apply = findChild<QPushButton *>(QStringLiteral("btaplicar"));
    conventions::installFilterKeys(keys, controls);
    if (edtdti && edtdtf)
        conventions::repairPeriodOnExit(edtdti, edtdtf, repairedOnExitOf);
}

DataGrid *ReportWindow::resultGrid(const char *name, std::vector<GridColumn> columns, dataset::DataSet *data,
                                   std::optional<GridKeys> keys, const QString &layoutFile) {
    auto *g = new DataGrid(this);
    g->setObjectName(QString::fromLatin1(name));
    g->setColumns(std::move(columns));
    g->setDataSet(data);
    // A column whose field a number rule shows is wide enough for the rule's widest text.
    g->setColumnMinimum([g, object = data ? data->name() : QString()](const QString &field) {
        return displayrules::regraDoCampo(object, field) == displayrules::Regra::Padrao
                   ? 0
                   : conventions::numberCellWidth(g);
    });
    // Only a missing table becomes the standard one; an empty vector stays empty and wires no key.
    if (!keys)
        keys = GridKeys{{Qt::Key_Escape,
                         [this] {
                             if (edtdti)
                                 edtdti->setFocus();
                         }},
                        {Qt::Key_F5, [this] { print(); }}};
    for (GridKey &k : *keys)
        g->onKey(k.key, std::move(k.action));
    if (!layoutFile.isEmpty()) {
        g->loadLayout(layoutFile);
        // Remembered so closeEvent() saves the layout to the same file.
        layouts_.emplace_back(g, layoutFile);
    }
    new RowCount(g, this); // put under the grid when the window is laid out (event())
    return g;
}

QPushButton *ReportWindow::applyButton(const QString &caption, const char *name) {
    QPushButton *b = conventions::pushButton(name, caption, this);
    connect(b, &QPushButton::clicked, this, &ReportWindow::apply);
    // Remembered for the period menu, which hands the focus to it when Enter in the end date does
    // not run the report.
    apply_ = b;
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
    // Polish can arrive again; coloured_ limits this work to the first one.
    if (e->type() == QEvent::Polish && !coloured_) {
        // Before the first show, when every control exists (the batch mode never shows the window).
        coloured_ = true;
        conventions::installFocusColours(this);
        // The grids stand in their layouts now: each count goes right under its grid.
        for (RowCount *count : findChildren<RowCount *>())
            count->placeUnderGrid();
    }
    // The activation steps run before the dialog's own handling of the event.
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(e);
}

void ReportWindow::closeEvent(QCloseEvent *e) {
    if (running_) {
        // The running Apply stops at its next row and the window closes after it.
        stopAsked_ = true;
        e->ignore();
        return;
    }
    // closingNow_ makes the reject() that QDialog::closeEvent calls hide the dialog, instead of
    // calling close() again, which would loop.
    closingNow_ = true;
    // Layouts are saved before closing(), which may close the data sets the grids show.
    for (const auto &[grid, file] : layouts_)
        grid->saveLayout(file);
    closing();
    QDialog::closeEvent(e); // hides the dialog through reject()
    closingNow_ = false;
}

void ReportWindow::reject() {
    // Outside a close already in progress, Esc and any other reject go through close(), so
    // closeEvent() saves the layouts and stops a running Apply first.
    if (closingNow_)
        QDialog::reject();
    else
        close();
}
