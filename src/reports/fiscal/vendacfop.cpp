#include "vendacfop.h"

#include "base/ufuncoes.h"
#include "data/udm.h"
#include "engine/sql/connection.h"

#include <QDate>

#include <map>
#include <tuple>

namespace vendacfop {

namespace {

// The value a stored field gives back: its display text (two decimals) read again.
double exibido(double v) { return valortexto(formata2(v)); }

struct Linha {
    QString ref, barra, descricao, un;
    double qtde = 0, valor = 0;
};

// By product code, CFOP and tax code: the order the rows are written in, so that rows of one
// description follow the product code, then the CFOP.
using Chave = std::tuple<qlonglong, QString, QString>;

class Acumulo {
public:
    void soma(const dataset::DataSet &item, const QString &cfop, const QString &cst, double qtde, double valor) {
        const qlonglong codigo = item.fieldByName(QStringLiteral("codigo")).asInteger(); // none reads 0
        auto [it, novo] = linhas_.try_emplace({codigo, cfop, cst});
        Linha &l = it->second;
        if (novo) {
            l.ref = item.fieldByName(QStringLiteral("ref")).asString();
            l.barra = item.fieldByName(QStringLiteral("barra")).asString();
            l.descricao = item.fieldByName(QStringLiteral("descricao")).asString();
            l.un = item.fieldByName(QStringLiteral("un")).asString();
            l.qtde = qtde;
            l.valor = qtde * valor;
        } else {
            // The stored figures are read back as shown; the item's enter with all their digits.
            l.qtde = exibido(l.qtde) + qtde;
            l.valor = exibido(l.valor) + qtde * valor;
        }
    }
    const std::map<Chave, Linha> &linhas() const { return linhas_; }

private:
    std::map<Chave, Linha> linhas_;
};

// One pass over a query's rows; false when the progress asked to stop.
template <class PorLinha> bool percorre(dataset::Query &q, Progresso &progresso, PorLinha porLinha) {
    q.open();
    const int total = q.recordCount();
    progresso.inicio(total);
    q.disableControls();
    int n = 0;
    bool seguiu = true;
    for (q.first(); !q.eof(); q.next()) {
        if (!progresso.passo(++n)) {
            seguiu = false;
            break;
        }
        porLinha(q);
    }
    q.first();
    q.enableControls();
    return seguiu;
}

double numero(const dataset::DataSet &ds, const char *campo) {
    return ds.fieldByName(QString::fromLatin1(campo)).asFloat(); // a null counts 0
}

void grava(dataset::Table &t, const std::map<Chave, Linha> &linhas) {
    auto campo = [&t](const char *nome) -> dataset::Field & { return t.fieldByName(QString::fromLatin1(nome)); };
    for (const auto &[chave, l] : linhas) {
        t.append();
        campo("codigo").setInteger(std::get<0>(chave));
        campo("ref").setString(l.ref);
        campo("barra").setString(l.barra);
        campo("descricao").setString(l.descricao);
        campo("un").setString(l.un);
        campo("cfop").setString(std::get<1>(chave));
        campo("cst_csosn").setString(std::get<2>(chave));
        campo("qtde").setFloat(l.qtde);
        campo("valor").setFloat(l.valor);
        t.post();
    }
}

} // namespace

Totais VendaCfop::aplica(const Filtro &filtro, Progresso &progresso) {
    dataset::Table &mov = dm_.tblmovfiscalnf();
    dm_.esvazia(mov);
    Totais periodo{datavalida(filtro.dti) ? filtro.dti : primeirodiames(),
                   datavalida(filtro.dtf) ? filtro.dtf : ultimodiames()};
    const QDate i = textodata(periodo.dti), f = textodata(periodo.dtf);

    dataset::Table &sistema = *dm_.shopTable(QStringLiteral("tblsistema"));
    if (!sistema.isActive())
        sistema.open();
    const QString ufEmpresa = sistema.isEmpty() ? QString() : sistema.fieldByName(QStringLiteral("uf")).asString();

    Acumulo acumulo;
    bool seguiu = true;
    {
        sql::ReadSnapshot snapshot(dm_.dbdados().connection());
        dataset::Query &nfce = dm_.qrresumonfce();
        nfce.close();
        nfce.setSql(QStringLiteral("select nfce1.codigo,nfce1.ref,nfce1.barra,nfce1.descricao,nfce1.un,nfce1.cfop,"
                                   "nfce1.cst_csosn,nfce1.qtde,nfce1.valor_liquido_unitario from nfce1,nfce "
                                   "where nfce.numero=nfce1.numero and nfce.NFCe_Transmitida is true and "
                                   "nfce.nfce_cancelada is not true\n"
                                   " and nfce.nfce_data_emissao>=? and nfce.nfce_data_emissao<=?"),
                    {i, f});
        // Consumer sales are sales within the state.
        seguiu = percorre(nfce, progresso, [&](const dataset::DataSet &item) {
            acumulo.soma(item, QStringLiteral("5") + item.fieldByName(QStringLiteral("cfop")).asString(),
                         item.fieldByName(QStringLiteral("cst_csosn")).asString(), numero(item, "qtde"),
                         numero(item, "valor_liquido_unitario"));
        });

        dataset::Query &nfe = dm_.qrresumonfe();
        nfe.close();
        // Only items that have a product code.
        nfe.setSql(QStringLiteral("select anfe1.codigo,anfe1.ref,anfe1.barra,anfe1.descricao,anfe1.un,anfe1.cfop,"
                                  "anfe1.st,anfe1.qtde,anfe1.valor,anfe.codigo cliente from anfe1,anfe "
                                  "where anfe.numero=anfe1.numero and anfe.enviada is true and "
                                  "anfe.cancelada is not true\n"
                                  " and anfe1.codigo is not null and anfe.dEmi>=? and anfe.dEmi<=?"),
                   {i, f});
        if (seguiu)
            seguiu = percorre(nfe, progresso, [&](const dataset::DataSet &item) {
                const bool noEstado = item.fieldByName(QStringLiteral("uf")).asString() == ufEmpresa;
                acumulo.soma(item,
                             (noEstado ? QStringLiteral("5") : QStringLiteral("6")) +
                                 item.fieldByName(QStringLiteral("cfop")).asString(),
                             item.fieldByName(QStringLiteral("st")).asString(), numero(item, "qtde"),
                             numero(item, "valor"));
            });
    }
    if (seguiu)
        grava(mov, acumulo.linhas());
    mov.setIndexName(QStringLiteral("descricao"));
    mov.first();
    return periodo;
}

} // namespace vendacfop
