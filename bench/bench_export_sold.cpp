// Exports the sold items of a period, as the analytic sales window's grid shows them (all its columns,
// the computed values included), to CSV (or, with "xlsx", to a workbook) through the data module and the
// grid export's writers: the whole process, to be set against the sqlite3 shell writing the same base
// query as CSV, and the workbook against the CSV. Prints the memory after reading (the grid's own) and
// the process's peak, in KB.
// Usage: bench_export_sold SHOPDIR FROM TO OUTPUT [csv|xlsx]   (SHOPDIR holds loja.db; dates YYYY-MM-DD)
#include "data/schema.h"
#include "data/udm.h"
#include "output/gridcsv.h"
#include "output/gridxlsx.h"
#include "sold_items.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {
// CPU seconds of the calling thread: the export's own cost, apart from what other processes take.
double threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The resident memory now and its peak (since the last reset), in KB, from /proc/self/status.
long statusKb(const char *key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return -1;
}
// From here on the peak counts only what follows (the reading's own peak is left out).
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
} // namespace

int main(int argc, char **argv) {
    if (argc < 5) {
        std::fprintf(stderr, "uso: %s DIRETORIO_DA_LOJA DE ATE SAIDA [csv|xlsx]\n", argv[0]);
        return 2;
    }
    // A working directory of its own whose configuration points at the shop.
    QTemporaryDir work;
    {
        auto local = sql::openSqlite(work.filePath(QStringLiteral("local.db")));
        schema::ensureLocalSchema(*local);
        local->execute("INSERT INTO path (local, dados, preview) VALUES (?, ?, ?)",
                       {true, QDir(QString::fromLocal8Bit(argv[1])).absolutePath(), false});
    }
    const auto start = std::chrono::steady_clock::now();
    Tdm data(work.path());
    dataset::Query &q = data.qrlistavenda();
    q.setSql(SOLD_ITEMS_SQL, {QString::fromLatin1(argv[2]), QString::fromLatin1(argv[3])});
    q.open();
    const auto read = std::chrono::steady_clock::now();
    const long gridKb = statusKb("VmRSS:");
    resetPeak();

    // The columns of the analytic sales grid, in its order.
    const std::pair<const char *, const char *> grid[] = {
        {"numero", "Nr.Venda"},
        {"data_venda", "Data"},
        {"hora_venda", "Hora"},
        {"ref", "Referência"},
        {"descricao", "Descrição"},
        {"un", "UN"},
        {"qtde", "Qtde."},
        {"valor_liquido_unitario", "Vl.líq.Unit. R$"},
        {"valor_liquido_total", "Tot.Líquido"},
        {"custo", "Custo R$"},
        {"valor", "Valor R$"},
        {"desconto", "Desconto %"},
        {"venda", "Preço R$"},
        {"atendente", "Atendente"},
        {"vendedor", "Vendedor"},
        {"nome_vendedor", "Nome do Vendedor"},
        {"codigo_cliente", "Cliente"},
        {"nome_cliente", "Nome do Cliente"},
        {"codigo", "Cód.Produto"},
        {"classe", "Marca / Fábrica"},
        {"codigo_grupo", "Cod.Grupo"},
        {"linha", "Linha / Grupo"},
        {"qtde_devolvida", "Devolução"},
        {"saldo_venda", "Qtde.Venda"},
        {"qtde_estoque", "Estoque"},
        {"total_custo", "Tot.Custo R$"},
        {"lucro", "Lucro R$"},
    };
    std::vector<GridColumn> columns;
    for (const auto &[field, title] : grid)
        columns.push_back({QString::fromLatin1(field), QString::fromUtf8(title), 80, true});
    const double cpu0 = threadCpu();
    const QString output = QString::fromLocal8Bit(argv[4]);
    if (argc > 5 && std::strcmp(argv[5], "xlsx") == 0) {
        try {
            writeXlsx(columns, &q, QStringLiteral("Vendas por produto"), output);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 3;
        }
    } else {
        QFile out(output);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "%s\n", qPrintable(out.errorString()));
            return 3;
        }
        writeCsv(columns, &q, out);
        out.close();
    }
    const auto done = std::chrono::steady_clock::now();
    const long peakKb = statusKb("VmHWM:");
    std::printf(
        "%d linhas: leitura %.2f s, exportação %.2f s (CPU %.2f s); memória com a grade %ld KB, pico na "
        "exportação %ld KB (+%ld KB)\n",
        q.recordCount(), std::chrono::duration<double>(read - start).count(),
        std::chrono::duration<double>(done - read).count(), threadCpu() - cpu0, gridKb, peakKb,
        peakKb - gridKb);
    return 0;
}
