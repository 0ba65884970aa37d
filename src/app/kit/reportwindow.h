#pragma once
// The base of every report window: created for one use by the menu (or the batch mode), released on
// close. What report windows have in common lives here once: the period pair and its repair, the focus
// colours, the grid key loop, the standard buttons, the listings printed and written as PDF from one
// declaration, the activation steps, the tab order, and a refused filter's alert. A window is its
// controls, its columns, its computation and its listings; see doc/report-window.md.

#include "app/conventions/filterkeys.h"
#include "app/kit/chartspec.h"
#include "app/kit/totals.h"
#include "base/progresso.h"
#include "engine/grid/gridcolumn.h"
#include "engine/report/layout.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <initializer_list>
#include <vector>

class ChartView;
class DataGrid;
class QBoxLayout;
class QHBoxLayout;
class QIODevice;
class FiltroRecusado;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
namespace dataset {
class DataSet;
}

class ReportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget *parent = nullptr);
    ~ReportWindow() override;

    // The period pair, made by makePeriod() (null in a window without one), and the button of its
    // ready-made periods (conventions/periodmenu.h), which the window places beside the pair.
    QLineEdit *edtdti = nullptr, *edtdtf = nullptr;
    QToolButton *btperiodo = nullptr;

    // Runs the report ("&Aplicar"). A refused filter beeps, is alerted with the focus on its control,
    // and leaves the shown result as it was. A click while one runs is ignored.
    void apply();
    // The same for the batch mode, where a refused filter is not alerted but thrown (FiltroRecusado).
    void applyOrThrow();
    // Whatever fills the window's other pages after Apply (the batch mode runs it too).
    virtual void applyOtherPages() {}

    // The activation steps the window declared; the window system's activation runs them (and the batch
    // mode once, as the window is never shown there).
    void activate();

    // The edits that show totals, in the order the batch mode writes them to totais.csv. A window whose
    // totals depend on a filter (a line shown only under it) gives them here.
    virtual QList<QLineEdit *> totalEdits() const { return totals_; }
    // The layouts the window prints (their class names, e.g. "Tqrresumoformas"), the first the default.
    QStringList listings() const;
    // The charts the window declared, in order (the batch mode's --grafico writes each).
    const std::vector<ChartView *> &charts() const { return charts_; }
    // Previews or prints a listing (the default one when none is named), as "F5 - Listagem" does.
    void print(const QString &layout = {});
    // Writes a listing to a PDF file (the batch mode's --pdf); throws when the file cannot be written.
    void printToPdf(const QString &layout, const QString &pdfFile);
    // The same, to a device open for writing; the device tells whether everything reached it.
    void printToPdf(const QString &layout, QIODevice &out);

    // Esc reaching the dialog closes it through the close event, so its layouts are saved too.
    void reject() override;

protected:
    // Apply's own steps: read the controls, run the computation, show the result. May throw
    // FiltroRecusado before it changes anything.
    virtual void aplica() = 0;
    // Called on close: saves grid layouts, closes the data sets the window names.
    virtual void closing() {}
    // True once the window was activated (the steps declared Once have run).
    bool entrou = false;

    // ---- what a window declares ----
    enum class Activation { EveryTime, Once };
    // Steps run on activation: every time, or only the first (the `entrou` rule). Closing one of the
    // window's own dialogs, previews or alerts activates it again: a reset of the period, days or filters
    // is declared Once, so what the manager typed survives them.
    void onActivation(Activation when, std::function<void()> steps);
    // A listing by its layout class and how to build it from the window's state (captions set).
    void declareListing(const QString &layout, std::function<report::Layout()> build);
    // The totals: which edit shows which text of the computation's Totais, bound once (totals.h); the
    // batch mode writes the edits to totais.csv in the order bound (a window with two panels of totals
    // binds them one after the other).
    template <class Totais>
    BoundTotals<Totais> bindTotals(std::vector<typename BoundTotals<Totais>::Binding> bindings) {
        BoundTotals<Totais> bound(std::move(bindings));
        totals_ += bound.edits();
        return bound;
    }
    // A chart beside a grid already in its layout (chartspec.h): F11 switches them, F12 saves the chart.
    ChartView *declareChart(chart::Spec spec);
    // Tab order from one list, first to last.
    void tabOrder(std::initializer_list<QWidget *> chain);

    // ---- the kit's controls ----
    // edtdti and edtdtf, masked "99/99/9999", and btperiodo. A period chosen there leaves the focus where
    // Apply is one key away: the end date where Enter there runs the report, else the Apply button.
    void makePeriod(int width = 82);
    // The period's default: the current month.
    void setMonth();
    // edtdti and edtdtf (made here) under "Dt.Inícial" and "Dt.Final" (btperiodo beside), then `apply`, in a
    // row the window puts on its page (and may add further filters to).
    QHBoxLayout *periodRow(QPushButton *apply);
    // The filter edits' keys (the window's own variant) and the period repair on leaving the date edits or
    // any of `repairedOnExitOf`. `others` are further filter edits with the same keys; `grid` is where
    // Esc goes in the variants that send it there; Enter in the end date clicks btaplicar in those that run.
    void installFilters(const conventions::FilterKeys &keys, QList<QLineEdit *> others = {},
                        QList<QWidget *> repairedOnExitOf = {}, QWidget *grid = nullptr);
    // A grid's keys as a table: each key and what it does there.
    struct GridKey {
        Qt::Key key;
        std::function<void()> action;
    };
    using GridKeys = std::vector<GridKey>;
    // The standard table: Esc to edtdti, F5 prints the default listing.
    static constexpr std::nullopt_t StandardKeys = std::nullopt;
    // A read-only result grid over a data set with its key table (the standard one unless the window
    // names its own; an empty table wires none). A column a number rule shows is never narrower than the
    // rule's widest text. `layoutFile` (a name in the working directory) keeps the grid's column layout:
    // loaded here, saved when the window closes. Right under the grid, the count of its rows (rowcount.h).
    DataGrid *resultGrid(const char *name, std::vector<GridColumn> columns, dataset::DataSet *data,
                         std::optional<GridKeys> keys = StandardKeys, const QString &layoutFile = {});
    // The standard buttons, named and connected: btaplicar (or the name given) runs Apply, btimprimir the
    // default listing, the back button closes the window; an export button writes its grid to the file the
    // user picks.
    QPushButton *applyButton(const QString &caption = QStringLiteral("&Aplicar"),
                             const char *name = "btaplicar");
    QPushButton *printButton();
    QPushButton *backButton(const char *name = "btvolta");
    QToolButton *exportButton(const char *name, const QString &caption, DataGrid *grid, bool flat = false);
    // The row of buttons at the foot of a page, added to `page`: `left` from the left edge, `right` up to
    // the right edge; the push buttons on the right are at least 120 pixels wide.
    QHBoxLayout *buttonRow(QBoxLayout *page, std::initializer_list<QWidget *> left,
                           std::initializer_list<QWidget *> right);
    // The progress bar of a long Apply (named `name`), and the Progresso that moves it: the bar follows
    // the rows, the screen repaints every few tens of milliseconds, and closing the window during the
    // run stops the computation at its next row and then closes.
    QProgressBar *progressBar(const char *name = "barra");
    Progresso &progresso();

    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void refused(const FiltroRecusado &e);

    struct Listing {
        QString layout;
        std::function<report::Layout()> build;
    };
    std::vector<Listing> listings_;
    // The layout of a declared listing; throws when the window prints no such listing.
    report::Layout listing(const QString &layout);
    QList<QLineEdit *> totals_;
    std::vector<ChartView *> charts_;
    std::vector<std::pair<DataGrid *, QString>> layouts_; // each grid and its layout file
    std::vector<std::pair<Activation, std::function<void()>>> activation_;
    QPushButton *apply_ = nullptr; // the button applyButton() made
    bool enterInEndRuns_ = false;  // the filter keys' Enter in the end date runs the report
    bool coloured_ = false;
    bool closingNow_ = false;
    bool running_ = false;   // an Apply is on the stack (its loop lets events in)
    bool stopAsked_ = false; // closing was asked during it
    class BarProgress;
    std::unique_ptr<BarProgress> progress_;
};
