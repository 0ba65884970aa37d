#include "resumofiscal.h"

#include "base/ufuncoes.h"
#include "data/udm.h"
#include "engine/sql/connection.h"

#include <QDate>
#include <QHash>

#include <optional>
#include <vector>

namespace resumofiscal {

namespace {

// The value a stored money field gives back: its display text (two decimals) read again.
double exibido(const std::optional<double> &v) {
    return v ? valorexibido2(*v) : 0.0;
}

// One row of rfiscal while it is being summed, in memory: the running values are what the table would
// hold, so each addition reads the stored value as shown, as the rows of the table are read.
struct Linha {
    QString cfop, cst_csosn, modelo, uf, descricao;
    std::optional<double> nfce_venda, nfe_valor_entrada, nfe_valor_saida, valor_compras;
};

class Linhas {
public:
    // The row of the key, made by `nova` when there is none yet; `achou` tells which.
    Linha &de(const QString &cfop, const QString &cst, const QString &modelo, bool &achou) {
        const QString chave = cfop + QChar(0) + cst + QChar(0) + modelo;
        const auto it = indice_.constFind(chave);
        achou = it != indice_.constEnd();
        if (achou)
            return linhas_[*it];
        indice_.insert(chave, linhas_.size());
        linhas_.push_back({cfop, cst, modelo, {}, {}, {}, {}, {}, {}});
        return linhas_.back();
    }
    void acrescenta(Linha l) { linhas_.push_back(std::move(l)); }
    const std::vector<Linha> &todas() const { return linhas_; }

private:
    std::vector<Linha> linhas_;
    QHash<QString, qsizetype> indice_;
};

// Adds a group's total (column `coluna`) to a stored value; a null total changes nothing.
void soma(std::optional<double> &campo, const sql::Cursor &cur, int coluna) {
    if (!cur.isNull(coluna))
        campo = exibido(campo) + cur.floatValue(coluna);
}

void consumidor(sql::Connection &c, const QDate &i, const QDate &f, Linhas &linhas) {
    auto cur = c.query(
        "select sum(nfce1.valor_liquido_unitario*nfce1.qtde) total, nfce1.cfop, nfce1.cst_csosn "
        "from nfce1, nfce where nfce.NFCe_Transmitida is true and nfce.nfce_cancelada is not true "
        "and nfce.numero=nfce1.numero and nfce.nfce_data_emissao>=? and nfce.nfce_data_emissao<=? "
        "group by nfce1.cfop, nfce1.cst_csosn order by nfce1.cfop nulls first, nfce1.cst_csosn nulls first",
        {i, f});
    while (cur->next()) {
        const QString cfop = cur->text(1), cst = cur->text(2);
        if (cfop.isEmpty() || cst.isEmpty())
            continue;
        bool achou = false;
        Linha &l = linhas.de(cfop, cst, QStringLiteral("65"), achou);
        if (achou) {
            soma(l.nfce_venda, *cur, 0);
        } else {
            if (!cur->isNull(0))
                l.nfce_venda = cur->floatValue(0);
            l.descricao = QStringLiteral("Venda a Consumo NFCe");
        }
    }
}

// Invoices of sale (entrada false) or of entry. Grouped by the client's state too: the state chooses the
// CFOP's "5" or "6", so invoices of clients of different states in one CFOP and code are told apart.
void notas(sql::Connection &c, const QDate &i, const QDate &f, bool entrada, const QString &ufEmpresa,
           Linhas &linhas) {
    const std::string efeito = entrada ? "anfe.efeitonf<>0" : "anfe.efeitonf=0";
    auto cur =
        c.query("select anfe1.cfop, anfe1.st, sum(anfe1.valor*anfe1.qtde) total, cliente.uf "
                "from anfe1, anfe, cliente where anfe.numero=anfe1.numero and cliente.codigo=anfe.codigo "
                "and anfe.enviada is true and anfe.cancelada is not true and " +
                    efeito +
                    " and anfe.demi>=? and anfe.demi<=? "
                    "group by anfe1.cfop, anfe1.st, cliente.uf "
                    "order by anfe1.cfop nulls first, anfe1.st nulls first, cliente.uf nulls first",
                {i, f});
    while (cur->next()) {
        const QString uf = cur->text(3), st = cur->text(1);
        const QString cfop = (uf == ufEmpresa ? QStringLiteral("5") : QStringLiteral("6")) + cur->text(0);
        if (st.isEmpty())
            continue;
        bool achou = false;
        Linha &l = linhas.de(cfop, st, QStringLiteral("55"), achou);
        std::optional<double> &valor = entrada ? l.nfe_valor_entrada : l.nfe_valor_saida;
        if (achou) {
            soma(valor, *cur, 2);
        } else {
            if (!cur->isNull(2))
                valor = cur->floatValue(2);
            l.uf = uf;
            l.descricao = entrada ? QStringLiteral("NFe de entrada") : QStringLiteral("Vendas por NFe");
        }
    }
}

std::optional<double> compras(sql::Connection &c, const QDate &i, const QDate &f) {
    auto cur =
        c.query("select sum(compra1.qtde*compra1.custoreal) total from compra1, compra "
                "where compra1.data_compra>=? and compra1.data_compra<=? and compra.numero=compra1.numero "
                "and compra.lctofiscal is true",
                {i, f});
    if (cur->next() && !cur->isNull(0))
        return cur->floatValue(0);
    return std::nullopt;
}

void grava(dataset::Table &t, const std::vector<Linha> &linhas) {
    auto campo = [&t](const char *nome) -> dataset::Field & {
        return t.fieldByName(QString::fromLatin1(nome));
    };
    auto valor = [&](const char *nome, const std::optional<double> &v) {
        if (v)
            campo(nome).setFloat(*v);
    };
    for (const Linha &l : linhas) {
        t.append();
        campo("cfop").setString(l.cfop);
        campo("cst_csosn").setString(l.cst_csosn);
        campo("modelo").setString(l.modelo);
        if (!l.uf.isEmpty())
            campo("uf").setString(l.uf);
        campo("descricao").setString(l.descricao);
        valor("nfce_venda", l.nfce_venda);
        valor("nfe_valor_entrada", l.nfe_valor_entrada);
        valor("nfe_valor_saida", l.nfe_valor_saida);
        valor("valor_compras", l.valor_compras);
        t.post();
    }
    t.first();
}

} // namespace

Totais ResumoFiscal::aplica(const Filtro &filtro) {
    dataset::Table &rfiscal = dm_.tblrfiscal();
    dm_.esvazia(rfiscal);
    const QDate i = textodata(filtro.dti), f = textodata(filtro.dtf);

    dataset::Table &sistema = *dm_.shopTable(QStringLiteral("tblsistema"));
    if (!sistema.isActive())
        sistema.open();
    const QString ufEmpresa =
        sistema.isEmpty() ? QString() : sistema.fieldByName(QStringLiteral("uf")).asString();

    Linhas linhas;
    std::optional<double> p;
    {
        // The point of sale keeps writing: every query of the summary reads one snapshot.
        sql::Connection &c = dm_.dbdados().connection();
        sql::ReadSnapshot snapshot(c);
        consumidor(c, i, f, linhas);
        notas(c, i, f, false, ufEmpresa, linhas);
        notas(c, i, f, true, ufEmpresa, linhas);
        p = compras(c, i, f);
    }
    Linha comprasLinha{QStringLiteral("x102"),
                       QStringLiteral("zzz"),
                       QStringLiteral("XX"),
                       {},
                       QStringLiteral("COMPRAS"),
                       {},
                       {},
                       {},
                       p};
    linhas.acrescenta(comprasLinha);
    grava(rfiscal, linhas.todas());

    // The sales as the rows show them, each value read back from its display text.
    double nfe = 0, nfce = 0;
    for (const Linha &l : linhas.todas()) {
        nfe += exibido(l.nfe_valor_saida) - exibido(l.nfe_valor_entrada);
        nfce += exibido(l.nfce_venda);
    }
    const double compras = p.value_or(0.0);
    return {formata2(compras), formata2(nfe + nfce), formata2(compras - (nfe + nfce)), formata2(nfe),
            formata2(nfce)};
}

} // namespace resumofiscal
