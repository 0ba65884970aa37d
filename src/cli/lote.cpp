#include "lote.h"

#include "dialogs/errorbox.h"
#include "app/kit/chartview.h"
#include "app/kit/registry.h"
#include "app/kit/reportwindow.h"
#include "base/filtrorecusado.h"
#include "dialogs/ualerta.h"
#include "arguments.h"
#include "commands.h"
#include "complain.h"
#include "controlvalue.h"
#include "periodoption.h"
#include "base/clock.h"
#include "data/acesso.h"
#include "data/udm.h"
#include "data/udms.h"
#include "engine/dataset/quietwalk.h"
#include "engine/grid/datagrid.h"
#include "output/gridcsv.h"
#include "output/gridxlsx.h"
#include "output/runfiles.h"
#include "output/windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// Each file written, one line on standard output.
void written(const QString &file) {
    std::fprintf(stdout, "%s\n", QDir::toNativeSeparators(file).toUtf8().constData());
}

// A step of the batch that cannot go on, with its exit status.
struct Stop {
    int status;
    QString message;
};

void writeTotals(ReportWindow &w, RunFiles &files) {
    QString text;
    for (QLineEdit *e : w.totalEdits())
        text += e->objectName() + QLatin1Char(';') + e->text() + QStringLiteral(";\r\n");
    QByteArray bytes;
    Windows1252().append(text, bytes);
    files.write(QStringLiteral("totais.csv"), [&](QIODevice &out) { out.write(bytes); });
}

// Which files each grid gives: <grid objectName>.csv, .xlsx or both.
struct GridFiles {
    bool csv = true;
    bool xlsx = false;
};

void writeGrids(ReportWindow &w, RunFiles &files, GridFiles kinds) {
    for (DataGrid *g : w.findChildren<DataGrid *>()) {
        // The export leaves the cursor on the last record; the next grids (a detail of this one) are
        // written as Apply left the window.
        // (Its details are told once, back on that record, not re-read for the last one first.)
        const dataset::QuietWalk quiet(g->dataSet(), dataset::QuietWalk::Cursor::Restore);
        if (kinds.csv)
            files.write(g->objectName() + QStringLiteral(".csv"),
                        [&](QIODevice &out) { writeGridCsv(*g, out); });
        if (kinds.xlsx)
            files.writeFile(g->objectName() + QStringLiteral(".xlsx"),
                            [&](const QString &file) { writeGridXlsxFile(*g, file); });
    }
}

// Each chart the window declares, as "<chart name>.png", drawn from its grid's rows as Apply left them.
void writeCharts(ReportWindow &w, RunFiles &files) {
    for (ChartView *c : w.charts())
        files.write(c->objectName() + QStringLiteral(".png"), [&](QIODevice &out) {
            if (!c->writePng(out))
                throw std::runtime_error(QStringLiteral("Não foi possível gravar o gráfico %1")
                                             .arg(c->objectName())
                                             .toStdString());
        });
}

void login(Tdm &data) {
    bool asks;
    try {
        asks = pedeSenhaConfigurada(data);
    } catch (const std::exception &e) {
        throw Stop{
            3, QStringLiteral("A configuração de senha (tabela configs de local.db) não pôde ser lida: ") +
                   QString::fromUtf8(e.what())};
    }
    if (!asks)
        return;
    const QString user = qEnvironmentVariable("RELATORIOS_USUARIO").toUpper();
    const QString password = qEnvironmentVariable("RELATORIOS_SENHA").toUpper();
    bool allowed;
    try {
        allowed = autenticar(data, user, password, acessoRelatorios).has_value();
    } catch (const std::exception &e) {
        throw Stop{3, QStringLiteral("O acesso não pôde ser verificado no banco de dados da loja: ") +
                          QString::fromUtf8(e.what())};
    }
    if (!allowed)
        throw Stop{4, QStringLiteral("Usuário não autorizado a realizar a operação ! "
                                     "(RELATORIOS_USUARIO e RELATORIOS_SENHA)")};
}

int run(const QStringList &args) {
    const Arguments a(args, {QStringLiteral("pdf"), QStringLiteral("xlsx"), QStringLiteral("sem-csv"),
                             QStringLiteral("grafico"), QStringLiteral("help")});
    if (a.has(QStringLiteral("help")) || a.positional() == QStringList{QStringLiteral("-h")})
        return comandoAjuda();
    if (a.positional().size() != 1)
        throw Stop{2, QStringLiteral("Use: relatorios lote LETRA [--de DD/MM/AAAA] [--ate DD/MM/AAAA | "
                                     "--periodo NOME] [--NOME VALOR]... --saida DIR [--pdf] [--xlsx] "
                                     "[--sem-csv] [--grafico]")};
    const QString letter = a.positional().first();
    if (!a.has(QStringLiteral("saida")))
        throw Stop{2, QStringLiteral("Falta a opção --saida DIR.")};
    // A name of several letters is a window reached from another one (ABC: the curve of C's rows).
    const FollowUp *chain = letter.size() > 1 ? followUp(letter) : nullptr;
    if (!chain && (letter.size() != 1 || !hasReport(letter.at(0))))
        throw Stop{
            2, QStringLiteral("O relatório da letra %1 ainda não está disponível no modo lote.").arg(letter)};
    const QDir out(QDir::current().absoluteFilePath(a.value(QStringLiteral("saida"))));
    const std::vector<std::pair<QString, QString>> options = withPeriodDates(a.ordered(), appclock::today());

    // Messages a window would show go to standard error; an engine error stops the run.
    QString error;
    // An alert once the filters are being set is a refused filter (a code that is no code, say): the window
    // ran nothing, so nothing is written.
    bool filtering = false;
    QString refused;
    setAlertAnswer([&](const QString &m, int) {
        complain(QStringLiteral("Alerta: ") + m);
        if (filtering && refused.isEmpty())
            refused = m;
        return true;
    });
    setErrorAnswer([&error](const QString &m) { error = m; });

    std::unique_ptr<Tdm> data;
    try {
        data = std::make_unique<Tdm>(QDir::currentPath());
    } catch (const std::exception &e) {
        throw Stop{3, QString::fromUtf8(e.what())};
    }
    dm = data.get();
    Tdms results;
    dms = &results;
    login(*data);

    std::unique_ptr<ReportWindow> first;
    try {
        first.reset(createReport(chain ? chain->from : letter.at(0), nullptr));
    } catch (const std::exception &e) {
        throw Stop{3, QString::fromUtf8(e.what())};
    }
    first->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<ReportWindow> opened; // the window the first one opens, in a chain
    ReportWindow *w = first.get();        // the window written out
    try {
        first->activate();
        filtering = true;
        // Sets the options whose control the window has (all of them when `rest` is null); the others go
        // to `rest`. Then runs the window.
        auto run = [&](ReportWindow &window, std::vector<std::pair<QString, QString>> options,
                       std::vector<std::pair<QString, QString>> *rest) {
            std::vector<GivenText> given;
            for (const auto &[name, value] : options) {
                if (name == QLatin1String("saida"))
                    continue;
                const QString control = name == QLatin1String("de")        ? QStringLiteral("edtdti")
                                        : name == QLatin1String("ate")     ? QStringLiteral("edtdtf")
                                        : name == QLatin1String("produto") ? QStringLiteral("edtproduto")
                                                                           : name;
                if (rest && !window.findChild<QWidget *>(control)) {
                    rest->emplace_back(name, value);
                    continue;
                }
                const QString option = QStringLiteral("--") + name;
                if (QLineEdit *edit = setControl(window, option, control, value))
                    given.push_back({option, edit, value});
                // The window refused the value as its field was left (a code it does not know): nothing
                // more is set or run.
                if (!refused.isEmpty())
                    throw Stop{2, QStringLiteral("A opção %1: %2 Nada foi executado.").arg(option, refused)};
            }
            checkKept(given);
            window.applyOrThrow();
            window.applyOtherPages();
        };
        std::vector<std::pair<QString, QString>> rest;
        run(*first, options, chain ? &rest : nullptr);
        if (chain && error.isEmpty() && refused.isEmpty()) {
            opened.reset(chain->next(*first));
            opened->setAttribute(Qt::WA_DeleteOnClose, false);
            opened->activate();
            run(*opened, std::move(rest), nullptr);
            w = opened.get();
        }
        if (!error.isEmpty())
            throw Stop{3, error};
        if (!refused.isEmpty())
            throw Stop{2, QStringLiteral("Filtro recusado pela janela; nada foi gravado.")};
        if (!QDir().mkpath(out.path()))
            throw Stop{3, QStringLiteral("Não foi possível criar a pasta %1.")
                              .arg(QDir::toNativeSeparators(out.path()))};
        // The run's files take their names together, once all are complete: a failure part-way (a full
        // disk) or a kill leaves the folder's earlier files as they were, never half of each run.
        RunFiles files(out.path());
        writeGrids(*w, files, {!a.has(QStringLiteral("sem-csv")), a.has(QStringLiteral("xlsx"))});
        writeTotals(*w, files);
        if (a.has(QStringLiteral("pdf")))
            for (const QString &layout : w->listings())
                files.write(layout + QStringLiteral(".pdf"),
                            [&](QIODevice &pdf) { w->printToPdf(layout, pdf); });
        if (a.has(QStringLiteral("grafico")))
            writeCharts(*w, files);
        for (const QString &file : files.commit())
            written(file);
    } catch (const Stop &) {
        throw;
    } catch (const ArgumentError &) {
        throw;
    } catch (const FiltroRecusado &e) {
        throw Stop{2, QStringLiteral("Filtro recusado pela janela (%1): %2 Nada foi gravado.")
                          .arg(e.controle, e.mensagem())};
    } catch (const std::exception &e) {
        throw Stop{3, QString::fromUtf8(e.what())};
    }
    if (!error.isEmpty())
        throw Stop{3, error};
    return 0;
}

} // namespace

int comandoLote(const QStringList &args) {
    int status;
    try {
        status = run(args);
    } catch (const Stop &s) {
        complain(s.message);
        status = s.status;
    } catch (const ArgumentError &e) {
        complain(QString::fromUtf8(e.what()));
        status = 2;
    } catch (const std::exception &e) {
        // Whatever step it came from, an error ends the run with its message, never an abort.
        complain(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        status = 3;
    }
    setAlertAnswer({});
    setErrorAnswer({});
    dms = nullptr;
    dm = nullptr;
    return status;
}
