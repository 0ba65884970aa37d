#include "gridxlsx.h"

#include "engine/grid/datagrid.h"
#include "runfiles.h"
#include "xlsxlib.h"

#include "base/oserror.h"
#include "base/ufuncoes.h"
#include "engine/dataset/dataset.h"
#include "engine/dataset/quietwalk.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTabWidget>

#include <array>
#include <cerrno>
#include <clocale>
#include <string>
#include <stdexcept>

namespace {

constexpr int MaxSheetName = 31;
// The longest text a cell holds.
constexpr int MaxCellText = 32767;
// Excel counts days from 30/12/1899 and takes 1900 for a leap year: its serials agree with the
// calendar from 01/03/1900 (serial 61) on. Earlier dates are written as their text.
const qint64 SerialEpoch = QDate(1899, 12, 30).toJulianDay();
constexpr double FirstTrueSerial = 61;

const xlsxlib::Functions &lxw() {
    return xlsxlib::functions();
}

// libxlsxwriter writes numbers with printf, which takes the decimal separator from the C library's
// locale; the toolkit sets that locale from the environment, and under pt_BR.UTF-8 the cells would hold
// "101696,15" (a file some readers refuse and others read without the cents). While a workbook is
// written the C library writes numbers in the C locale, and the setting it had comes back after. Qt's
// own number texts do not depend on it; everything runs on the user-interface thread.
class CNumbers {
public:
    CNumbers() {
        if (const char *current = std::setlocale(LC_NUMERIC, nullptr))
            previous_ = current;
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumbers() {
        if (!previous_.empty())
            std::setlocale(LC_NUMERIC, previous_.c_str());
    }
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    std::string previous_;
};

[[noreturn]] void fail(const QString &fileName, const QString &why) {
    throw std::runtime_error(
        (QStringLiteral("Não foi possível gravar o arquivo ") + fileName + QStringLiteral(": ") + why)
            .toStdString());
}

// How a column's cells are written, decided once per column from its field.
// Shown: the number its text shows when the text is one with decimals, else the text (a code keeps its
// zeros). ShownNumber: a calculated number, whatever decimals its text shows.
enum class CellKind { None, Shown, ShownNumber, Integer, Float, Date, Time, DateTime, Text };

bool isNumberType(sql::ColumnType t) {
    return t == sql::ColumnType::Integer || t == sql::ColumnType::Float;
}

CellKind kindOf(const dataset::Field *f) {
    if (!f)
        return CellKind::None;
    if (f->kind() == dataset::FieldKind::Calculated && isNumberType(f->type()))
        return CellKind::ShownNumber;
    // A display rule or a calculated text: the number is the one the text shows.
    if (f->hasDisplayRule() || f->kind() == dataset::FieldKind::Calculated)
        return CellKind::Shown;
    if (f->kind() == dataset::FieldKind::Lookup) {
        // A lookup shows its source field's text: it is written as that field is.
        const dataset::LookupDef &l = f->lookup();
        const dataset::Field *r =
            l.source && l.source->isActive() ? l.source->findField(l.resultField) : nullptr;
        return r ? kindOf(r) : CellKind::Text;
    }
    switch (f->type()) {
    case sql::ColumnType::Integer:
        return CellKind::Integer;
    case sql::ColumnType::Float:
        return CellKind::Float;
    case sql::ColumnType::Date:
        return CellKind::Date;
    case sql::ColumnType::Time:
        return CellKind::Time;
    case sql::ColumnType::DateTime:
        return CellKind::DateTime;
    default:
        return CellKind::Text; // booleans as their True/False text
    }
}

// The decimals of a number text as the display rules write it (blanks, an optional minus, digits
// grouped by ".", a "," and the decimals), 0 for a whole number (no ","), or -1 for any other text.
int shownDecimals(QStringView t) {
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    if (i < t.size() && t[i] == u'-')
        ++i;
    int digits = 0;
    for (; i < t.size() && t[i] != u','; ++i) {
        if (t[i].isDigit())
            ++digits;
        else if (t[i] != u'.' || digits == 0)
            return -1;
    }
    if (digits == 0)
        return -1;
    if (i == t.size())
        return 0;
    const qsizetype comma = i++;
    for (; i < t.size(); ++i)
        if (!t[i].isDigit())
            return -1;
    const int decimals = int(t.size() - comma - 1);
    return decimals > 0 && decimals <= 15 ? decimals : -1;
}

class Workbook {
public:
    Workbook(const QString &fileName, const QString &tempName) : fileName_(fileName) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.use_zip64 = LXW_TRUE;
        wb_ = lxw().workbook_new_opt(QFile::encodeName(tempName).constData(), &options);
        if (!wb_)
            fail(fileName_, QStringLiteral("memória insuficiente"));
        bold_ = lxw().workbook_add_format(wb_);
        lxw().format_set_bold(bold_);
        integer_ = numberFormat("0");
        date_ = numberFormat("dd/mm/yyyy");
        time_ = numberFormat("hh:mm:ss");
        dateTime_ = numberFormat("dd/mm/yyyy hh:mm:ss");
    }
    ~Workbook() {
        if (wb_)
            lxw().lxw_workbook_free(wb_);
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    lxw_worksheet *addSheet(const QString &name) {
        lxw_worksheet *ws = lxw().workbook_add_worksheet(wb_, name.toUtf8().constData());
        if (!ws)
            fail(fileName_, QStringLiteral("não foi possível criar a planilha ") + name);
        return ws;
    }
    // Writes the file; the workbook is gone afterwards, whatever the outcome.
    void close() {
        errno = 0;
        const lxw_error e = lxw().workbook_close(wb_);
        const int cause = errno;
        wb_ = nullptr;
        // The library's own text says which step failed; the system's error says why (a full disk).
        if (e != LXW_NO_ERROR && cause != 0)
            fail(fileName_, osErrorText(cause));
        check(e);
    }
    void check(lxw_error e) const {
        if (e != LXW_NO_ERROR)
            fail(fileName_, QString::fromUtf8(lxw().lxw_strerror(e)));
    }

    lxw_format *bold() const { return bold_; }
    lxw_format *integer() const { return integer_; }
    lxw_format *date() const { return date_; }
    lxw_format *time() const { return time_; }
    lxw_format *dateTime() const { return dateTime_; }
    // "#,##0.00" for two decimals, and so on; made when first asked for.
    lxw_format *decimals(int n) {
        lxw_format *&f = decimals_[size_t(n)];
        if (!f)
            f = numberFormat(("#,##0." + std::string(size_t(n), '0')).c_str());
        return f;
    }

private:
    lxw_format *numberFormat(const char *code) {
        lxw_format *f = lxw().workbook_add_format(wb_);
        lxw().format_set_num_format(f, code);
        return f;
    }

    QString fileName_;
    lxw_workbook *wb_ = nullptr;
    lxw_format *bold_, *integer_, *date_, *time_, *dateTime_;
    std::array<lxw_format *, 16> decimals_{};
};

// One column of the sheet: its field and how its cells are written.
struct SheetColumn {
    const dataset::Field *field;
    CellKind kind;
};

class SheetWriter {
public:
    SheetWriter(Workbook &wb, const std::vector<GridColumn> &columns, const std::vector<SheetColumn> &cells,
                QString name, int rowsPerSheet)
        : wb_(wb), columns_(columns), cells_(cells), name_(std::move(name)), rowsPerSheet_(rowsPerSheet) {
        startSheet();
    }

    void row() {
        if (row_ == lxw_row_t(rowsPerSheet_)) {
            finishSheet();
            startSheet();
        }
        ++row_;
        for (size_t c = 0; c < cells_.size(); ++c)
            cell(lxw_col_t(c), cells_[c]);
    }

    // Ends the last sheet; the number of sheets written.
    int finish() {
        finishSheet();
        return sheets_;
    }

private:
    void startSheet() {
        ++sheets_;
        ws_ = wb_.addSheet(
            xlsxSheetName(name_, sheets_ > 1 ? QLatin1Char(' ') + QString::number(sheets_) : QString()));
        row_ = 0;
        for (size_t c = 0; c < columns_.size(); ++c) {
            if (columns_[c].width > 0)
                wb_.check(lxw().worksheet_set_column_pixels(ws_, lxw_col_t(c), lxw_col_t(c),
                                                            uint32_t(columns_[c].width), nullptr));
            if (!columns_[c].title.isEmpty())
                text(lxw_col_t(c), columns_[c].title, wb_.bold());
        }
        lxw().worksheet_freeze_panes(ws_, 1, 0);
    }
    void finishSheet() {
        if (!columns_.empty())
            wb_.check(lxw().worksheet_autofilter(ws_, 0, 0, row_, lxw_col_t(columns_.size() - 1)));
    }

    void number(lxw_col_t c, double v, lxw_format *format) {
        wb_.check(lxw().worksheet_write_number(ws_, row_, c, v, format));
    }
    void text(lxw_col_t c, const QString &t, lxw_format *format = nullptr) {
        wb_.check(
            lxw().worksheet_write_string(ws_, row_, c, t.left(MaxCellText).toUtf8().constData(), format));
    }
    // A date as Excel's serial number; a date before 01/03/1900 (which Excel miscounts) as its text.
    bool date(lxw_col_t c, const QDate &d, double timeFraction, lxw_format *format) {
        const double serial = double(d.toJulianDay() - SerialEpoch);
        if (!d.isValid() || serial < FirstTrueSerial)
            return false;
        number(c, serial + timeFraction, format);
        return true;
    }

    void cell(lxw_col_t c, const SheetColumn &col) {
        const dataset::Field *f = col.field;
        if (col.kind == CellKind::None)
            return;
        // A shown value is what its text shows, a null one too ("0,00" is the number 0): the text decides.
        if (col.kind != CellKind::Shown && col.kind != CellKind::ShownNumber && f->isNull())
            return;
        switch (col.kind) {
        case CellKind::Shown:
        case CellKind::ShownNumber: {
            const QString t = f->displayText();
            const int decimals = shownDecimals(t);
            // A whole number with no decimal comma is a number only where the field says it is one: a
            // code ("0012") stays a text.
            if (decimals > 0)
                number(c, valortexto(t), wb_.decimals(decimals));
            else if (decimals == 0 && col.kind == CellKind::ShownNumber)
                number(c, valortexto(t), wb_.integer());
            else if (!t.isEmpty())
                text(c, t);
            return;
        }
        case CellKind::Integer:
            return number(c, double(f->asInteger()), wb_.integer());
        case CellKind::Float:
            return number(c, f->asFloat(), nullptr);
        case CellKind::Date:
            if (!date(c, f->asDate(), 0, wb_.date()))
                text(c, f->displayText());
            return;
        case CellKind::Time:
            return number(c, f->asTime().msecsSinceStartOfDay() / 86400000.0, wb_.time());
        case CellKind::DateTime: {
            const QDateTime dt = f->asDateTime();
            if (!date(c, dt.date(), dt.time().msecsSinceStartOfDay() / 86400000.0, wb_.dateTime()))
                text(c, f->displayText());
            return;
        }
        case CellKind::Text:
        case CellKind::None: {
            const QString t = f->displayText();
            if (!t.isEmpty())
                text(c, t);
            return;
        }
        }
    }

    Workbook &wb_;
    const std::vector<GridColumn> &columns_;
    const std::vector<SheetColumn> &cells_;
    QString name_;
    int rowsPerSheet_;
    lxw_worksheet *ws_ = nullptr;
    lxw_row_t row_ = 0;
    int sheets_ = 0;
};

} // namespace

QString xlsxSheetName(const QString &title, const QString &suffix) {
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    QString name;
    for (const QChar c : title)
        if (!forbidden.contains(c) && c.isPrint())
            name += c;
    // Runs of blanks, and a dash or comma left dangling at the end by a cut, go; so do apostrophes at the
    // ends.
    const auto tidy = [&name] {
        name = name.simplified();
        while (name.startsWith(QLatin1Char('\'')))
            name.remove(0, 1);
        while (!name.isEmpty() && QStringView(u"'-–,; ").contains(name.back()))
            name.chop(1);
    };
    tidy();
    const qsizetype room = MaxSheetName - suffix.size();
    if (name.size() > room) {
        // Cut at the last blank that leaves a whole word; a single word too long is cut where it must.
        const qsizetype blank = room > 0 ? name.lastIndexOf(QLatin1Char(' '), room) : -1;
        if (blank > 0)
            name.truncate(blank);
        else
            name.truncate(room > 0 && name.at(room - 1).isHighSurrogate() ? room - 1 : room);
        tidy();
    }
    if (name.isEmpty())
        name = QStringLiteral("Planilha");
    return name + suffix;
}

int writeXlsx(const std::vector<GridColumn> &columns, dataset::DataSet *ds, const QString &sheetName,
              const QString &fileName, int rowsPerSheet) {
    std::vector<GridColumn> shown;
    for (const GridColumn &c : columns)
        if (c.visible)
            shown.push_back(c);
    const bool rows = ds && ds->isActive();
    std::vector<SheetColumn> cells;
    for (const GridColumn &c : shown) {
        const dataset::Field *f = rows ? ds->findField(c.field) : nullptr;
        cells.push_back({f, kindOf(f)});
    }

    // The workbook is written under a temporary name beside the file, then takes the file's place.
    RunFiles files(QFileInfo(fileName).absolutePath());
    int sheets = 0;
    files.writeFile(QFileInfo(fileName).fileName(), [&](const QString &temporary) {
        const CNumbers cNumbers;
        Workbook wb(fileName, temporary);
        SheetWriter sheet(wb, shown, cells, sheetName, rowsPerSheet);
        if (rows) {
            dataset::QuietWalk quiet(*ds);
            for (ds->first(); !ds->eof(); ds->next())
                sheet.row();
        }
        sheets = sheet.finish();
        wb.close();
    });
    files.commit();
    return sheets;
}

namespace {

// A caption without the "&" that marks its key ("&&" is an ampersand).
QString withoutKeyMark(const QString &caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

// What tells a grid apart from the other grids of its window: its accessible name, or the caption of the
// tab page it is on; empty when nothing does.
QString gridCaption(const DataGrid &grid) {
    if (!grid.accessibleName().trimmed().isEmpty())
        return grid.accessibleName().trimmed();
    // A tab page sits in the tab widget's stack of pages.
    for (QWidget *w = const_cast<DataGrid *>(&grid); w && !w->isWindow(); w = w->parentWidget()) {
        QWidget *stack = w->parentWidget();
        if (auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr)) {
            if (const int i = tabs->indexOf(w); i >= 0)
                return withoutKeyMark(tabs->tabText(i));
        }
    }
    return {};
}

QString gridSheetName(const DataGrid &grid) {
    QString title = grid.window()->windowTitle();
    if (title.trimmed().isEmpty())
        title = grid.objectName();
    const QList<DataGrid *> grids = grid.window()->findChildren<DataGrid *>();
    if (grids.size() < 2)
        return xlsxSheetName(title);
    // Several grids in the window: each by what tells it apart, the window's title where nothing does;
    // names that still meet are numbered in the window's order.
    QStringList names;
    int mine = -1;
    for (const DataGrid *g : grids) {
        if (g == &grid)
            mine = int(names.size());
        const QString caption = gridCaption(*g);
        names << xlsxSheetName(caption.isEmpty() ? title : caption);
    }
    const QString name = names[mine];
    const int before = int(names.mid(0, mine).count(name));
    if (before == 0)
        return name;
    return xlsxSheetName(name, QLatin1Char(' ') + QString::number(before + 1));
}

} // namespace

int writeGridXlsxFile(const DataGrid &grid, const QString &fileName) {
    std::vector<GridColumn> columns = grid.columns();
    const int defaultWidth = grid.horizontalHeader()->defaultSectionSize();
    for (GridColumn &c : columns)
        if (c.width <= 0)
            c.width = defaultWidth;
    return writeXlsx(columns, grid.dataSet(), gridSheetName(grid), fileName);
}
