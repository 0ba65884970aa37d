#pragma once
// A written workbook read back as a spreadsheet program reads it: the zip's XML parts (unzip -p) through
// the Qt XML reader. Each cell comes with its type, its value as the file holds it, its number format
// code and whether it is bold. A part that cannot be read, or a number or width that is not one as XML
// writes numbers ("21,4" is not), leaves `error` saying why.

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace xlsxfile {

struct Cell {
    QString type;   // "n" (a number), "inlineStr" or "s" (a text), "b", "str"...
    QString value;  // the number as written, or the text
    QString format; // "General", "0", "#,##0.00", "dd/mm/yyyy"...
    bool bold = false;
};

struct Sheet {
    QString name;
    std::map<QString, Cell> cells; // by reference ("A1")
    QString autoFilter;            // the range, "A1:D8"
    QString frozenRows;            // the pane's ySplit
    std::vector<double> widths;    // per column from A, in Excel's width units (0: not set)
    int rows = 0;                  // the last row holding a cell
};

struct Book {
    QString error;
    std::vector<Sheet> sheets;
};

inline QByteArray part(const QString &file, const QString &name, QString &error) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        error += QStringLiteral("<unzip -p %1 %2 falhou: %3>")
                     .arg(file, name, QString::fromLocal8Bit(p.readAllStandardError()));
    return p.readAllStandardOutput();
}

// The text of a shared string item (<si>): its <t> pieces.
inline QString itemText(QXmlStreamReader &x) {
    QString text;
    while (x.readNext() != QXmlStreamReader::Invalid &&
           !(x.isEndElement() && x.name() == QLatin1String("si")))
        if (x.isStartElement() && x.name() == QLatin1String("t"))
            text += x.readElementText();
    return text;
}

inline Book read(const QString &file) {
    Book book;
    QStringList names;
    QXmlStreamReader wb(part(file, QStringLiteral("xl/workbook.xml"), book.error));
    while (!wb.atEnd())
        if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == QLatin1String("sheet"))
            names << wb.attributes().value(QLatin1String("name")).toString();

    // Styles: number format and boldness per cell style index.
    QHash<int, QString> formats{{0, QStringLiteral("General")}, {1, QStringLiteral("0")}};
    std::vector<bool> boldFonts;
    std::vector<std::pair<QString, bool>> styles;
    QXmlStreamReader st(part(file, QStringLiteral("xl/styles.xml"), book.error));
    bool inXfs = false;
    while (!st.atEnd()) {
        st.readNext();
        if (st.isStartElement() && st.name() == QLatin1String("numFmt"))
            formats[st.attributes().value(QLatin1String("numFmtId")).toInt()] =
                st.attributes().value(QLatin1String("formatCode")).toString();
        else if (st.isStartElement() && st.name() == QLatin1String("font"))
            boldFonts.push_back(false);
        else if (st.isStartElement() && st.name() == QLatin1String("b") && !boldFonts.empty())
            boldFonts.back() = true;
        else if (st.name() == QLatin1String("cellXfs"))
            inXfs = st.isStartElement();
        else if (inXfs && st.isStartElement() && st.name() == QLatin1String("xf")) {
            const size_t font = st.attributes().value(QLatin1String("fontId")).toUInt();
            styles.emplace_back(formats.value(st.attributes().value(QLatin1String("numFmtId")).toInt(),
                                              QStringLiteral("builtin")),
                                font < boldFonts.size() && boldFonts[font]);
        }
    }

    QStringList shared;
    // (unzip reads "[" as a pattern.)
    if (part(file, QStringLiteral("\\[Content_Types\\].xml"), book.error).contains("sharedStrings")) {
        QXmlStreamReader ss(part(file, QStringLiteral("xl/sharedStrings.xml"), book.error));
        while (!ss.atEnd())
            if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == QLatin1String("si"))
                shared << itemText(ss);
    }

    for (int i = 0; i < names.size(); ++i) {
        Sheet sheet;
        sheet.name = names[i];
        QXmlStreamReader x(part(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), book.error));
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto a = x.attributes();
            if (x.name() == QLatin1String("pane")) {
                sheet.frozenRows = a.value(QLatin1String("ySplit")).toString();
            } else if (x.name() == QLatin1String("autoFilter")) {
                sheet.autoFilter = a.value(QLatin1String("ref")).toString();
            } else if (x.name() == QLatin1String("col")) {
                const int first = a.value(QLatin1String("min")).toInt(),
                          last = a.value(QLatin1String("max")).toInt();
                if (sheet.widths.size() < size_t(last))
                    sheet.widths.resize(size_t(last));
                bool number = false;
                const double width = a.value(QLatin1String("width")).toDouble(&number);
                if (!number)
                    book.error +=
                        QStringLiteral("<%1: largura %2>").arg(sheet.name, a.value(QLatin1String("width")));
                for (int c = first; c <= last; ++c)
                    sheet.widths[size_t(c - 1)] = width;
            } else if (x.name() == QLatin1String("row")) {
                sheet.rows = a.value(QLatin1String("r")).toInt();
            } else if (x.name() == QLatin1String("c")) {
                const QString ref = a.value(QLatin1String("r")).toString();
                Cell cell;
                cell.type = a.hasAttribute(QLatin1String("t")) ? a.value(QLatin1String("t")).toString()
                                                               : QStringLiteral("n");
                const size_t style = a.value(QLatin1String("s")).toUInt();
                if (style < styles.size()) {
                    cell.format = styles[style].first;
                    cell.bold = styles[style].second;
                }
                // The value: <v> for numbers and shared-string indexes, <is><t> for inline texts.
                while (x.readNext() != QXmlStreamReader::Invalid &&
                       !(x.isEndElement() && x.name() == QLatin1String("c"))) {
                    if (x.isStartElement() && x.name() == QLatin1String("v"))
                        cell.value = x.readElementText();
                    else if (x.isStartElement() && x.name() == QLatin1String("t"))
                        cell.value += x.readElementText();
                }
                if (cell.type == QLatin1String("s"))
                    cell.value = shared.value(cell.value.toInt());
                bool number = true;
                if (cell.type == QLatin1String("n"))
                    cell.value.toDouble(&number); // the C locale's number, whatever the environment's
                if (!number)
                    book.error += QStringLiteral("<%1!%2: número %3>").arg(sheet.name, ref, cell.value);
                sheet.cells[ref] = cell;
            }
        }
        if (x.hasError())
            book.error += QStringLiteral("<%1: %2>").arg(sheet.name, x.errorString());
        book.sheets.push_back(sheet);
    }
    return book;
}

} // namespace xlsxfile
