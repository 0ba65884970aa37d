// Grid export speed: a synthetic result set of 500 000 rows by 60 columns (numbers with the money
// rule, plain numbers, repeated texts with accents, dates, booleans) written through the export's
// own writer to /dev/null. Prints the seconds to build the set and to export it, elapsed and of
// processor time (the build machines are shared: the processor time is the export's own cost).
// Usage: bench_export [rows] [output file]

#include "base/ufuncoes.h"
#include "engine/dataset/query.h"
#include "engine/dataset/quietwalk.h"
#include "output/gridcsv.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
struct Stopwatch {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    void print(const char *what, int rows, int columns) const {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        std::printf("%s %d x %d: %.2f s elapsed, %.2f s of processor\n", what, rows, columns, elapsed,
                    double(std::clock() - cpu) / CLOCKS_PER_SEC);
    }
};
} // namespace

int main(int argc, char **argv) {
    const int rows = argc > 1 ? std::atoi(argv[1]) : 500'000;
    const QString target = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/dev/null");
    constexpr int Columns = 60;

    using sql::ColumnType;
    std::vector<dataset::FieldSpec> specs;
    std::vector<GridColumn> columns;
    const ColumnType kinds[] = {ColumnType::Float, ColumnType::Text, ColumnType::Integer,
                                ColumnType::Float, ColumnType::Date, ColumnType::Text};
    for (int c = 0; c < Columns; ++c) {
        const QString name = QStringLiteral("campo%1").arg(c);
        specs.push_back({name, kinds[c % 6], 0});
        columns.push_back({name, QStringLiteral("Título %1").arg(c), 80, c % 10 != 9});
    }
    dataset::MemTable table(QStringLiteral("bench"), specs);
    for (int c = 0; c < Columns; ++c)
        if (kinds[c % 6] == ColumnType::Float)
            table.setDisplayRule(specs[size_t(c)].name,
                                 [](const dataset::Field &f) { return formata2(f.asFloat()); });

    const QString texts[] = {QStringLiteral("Açúcar cristal"), QStringLiteral("Pão francês"),
                             QStringLiteral("Café; torrado"), QStringLiteral("Feijão carioca 1kg")};
    const Stopwatch building;
    table.open();
    {
        const dataset::QuietWalk quiet(table);
        for (int r = 0; r < rows; ++r) {
            table.append();
            for (int c = 0; c < Columns; ++c) {
                dataset::Field &f = table.field(c);
                switch (kinds[c % 6]) {
                case ColumnType::Float:
                    f.setFloat((r * 37 + c) % 100000 / 7.0);
                    break;
                case ColumnType::Integer:
                    f.setInteger(r + c);
                    break;
                case ColumnType::Date:
                    f.setDate(QDate(2024, 1, 1).addDays((r + c) % 700));
                    break;
                default:
                    f.setString(texts[(r + c) % 4]);
                }
            }
            table.post();
        }
    }
    building.print("built", rows, Columns);

    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(target));
        return 1;
    }
    const Stopwatch exporting;
    writeCsv(columns, &table, out);
    out.close();
    exporting.print("exported", rows, Columns);
    return 0;
}
