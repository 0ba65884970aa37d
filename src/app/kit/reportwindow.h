#pragma once
// The base of every report window: created for one use by the menu (or the batch mode), released on
// close. A window declares its steps; the menu, the batch mode and the tests drive them.

#include <QDialog>
#include <QList>
#include <QStringList>

class QLineEdit;
class DataGrid;

class ReportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget *parent = nullptr);

    // The activation steps (default period, focus, maybe a first run). Windows whose steps run once
    // check `entrou`; the base runs activate() on every activation, as the window system does.
    virtual void activate() {}
    // Runs the report (the "&Aplicar" button).
    virtual void apply() = 0;
    // Whatever fills the window's other pages after Apply (the batch mode runs it too).
    virtual void applyOtherPages() {}
    // The edits that show totals, in the order the batch mode writes them to totais.csv.
    virtual QList<QLineEdit *> totalEdits() const { return {}; }
    // The layouts the window prints (their class names, e.g. "Tqrresumoformas").
    virtual QStringList listings() const { return {}; }
    // Prints a listing to a PDF file (the batch mode's --pdf); the window's own print button previews or prints.
    virtual void printListingToPdf(const QString & /*layout*/, const QString & /*pdfFile*/) {}
    // Esc reaching the dialog closes it through the close event, so its layouts are saved too.
    void reject() override;

protected:
    bool entrou = false;
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

    // Called on close: saves grid layouts, closes the data sets the window names.
    virtual void closing() {}

private:
    bool closingNow_ = false;
};
