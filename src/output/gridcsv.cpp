/*
 * Writes a grid's titles and records as semicolon-terminated Windows-1252 lines to a device. An
 * Output object encodes each value straight into a byte buffer and flushes it in chunks. writeCsv
 * drives it, reading each column's field once, and the file wrapper adds opening and final-flush
 * checks.
 */
#include "gridcsv.h"

#include "engine/grid/datagrid.h"
#include "windows1252.h"

#include "engine/dataset/dataset.h"
#include "engine/dataset/quietwalk.h"

#include <QFile>

#include <stdexcept>

namespace {
// The bytes are gathered and written in pieces of this size: few device writes.
constexpr qsizetype ChunkBytes = 256 * 1024;

[[noreturn]] void fail(const QString &what, const QIODevice &out) {
    throw std::runtime_error((what + QStringLiteral(": ") + out.errorString()).toStdString());
}

// Values go straight from their display text into the code page's bytes.
class Output {
public:
    explicit Output(QIODevice &out) : out_(out) { buffer_.resize(ChunkBytes); }
    void value(QStringView text) {
        // room() reserves one byte per UTF-16 unit plus the separator. The encoder returns the end
        // of what it wrote, and used_ is recomputed from that before the ";" is added.
        used_ = encoder_.write(text, room(text.size() + 1)) - buffer_.data();
        buffer_[used_++] = ';';
    }
    void lineEnd() {
        char *d = room(2);
        d[0] = '\r';
        d[1] = '\n';
        used_ += 2;
    }
    void flush() {
        if (used_ > 0 && out_.write(buffer_.constData(), used_) != used_)
            fail(QStringLiteral("Não foi possível gravar os dados exportados"), out_);
        used_ = 0;
    }

private:
    // With 262,000 bytes used of 262,144, a 201-byte request flushes first and starts again at 0.
    // The buffer grows only when one request alone exceeds its size.
    char *room(qsizetype bytes) {
        if (used_ + bytes > buffer_.size()) {
            flush();
            if (bytes > buffer_.size())
                buffer_.resize(bytes);
        }
        return buffer_.data() + used_;
    }

    QIODevice &out_;
    Windows1252 encoder_;
    QByteArray buffer_;
    qsizetype used_ = 0;
};
} // namespace

void writeCsv(const std::vector<GridColumn> &columns, dataset::DataSet *ds, QIODevice &out) {
    Output o(out);
    for (const auto &c : columns)
        o.value(c.title);
    o.lineEnd();
    if (ds && ds->isActive()) {
        // Fields are looked up once per column, not per record. A null entry yields an empty value
        // on every line.
        std::vector<const dataset::Field *> fields;
        for (const auto &c : columns)
            fields.push_back(ds->findField(c.field));
        dataset::QuietWalk quiet(*ds);
        for (ds->first(); !ds->eof(); ds->next()) {
            for (const auto *f : fields)
                o.value(f ? f->displayText() : QString());
            o.lineEnd();
        }
    }
    o.flush();
}

void writeGridCsv(const DataGrid &grid, QIODevice &out) {
    writeCsv(grid.columns(), grid.dataSet(), out);
}

void writeGridCsvFile(const DataGrid &grid, const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("Não foi possível criar o arquivo ") + fileName, file);
    writeGridCsv(grid, file);
    // close() reports no error, so the buffered bytes are flushed and checked first; a failed
    // final write then still raises.
    if (!file.flush())
        fail(QStringLiteral("Não foi possível gravar o arquivo ") + fileName, file);
    file.close();
}
