#include "vendacfop.h"

#include "base/dinheiro.h"
#include "base/progressopordia.h"
#include "base/ufuncoes.h"
#include "data/udm.h"
#include "engine/sql/connection.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace vendacfop {

namespace {

// The items are read once, forward, straight from the cursor: nothing but the running sums is kept.
enum Coluna { Codigo, Ref, Barra, Descricao, Un, Cfop, Cst, Qtde, Valor, Data, Cliente };

std::string_view texto(const sql::Cursor &c, int coluna) {
    return c.isNull(coluna) ? std::string_view() : c.textValue(coluna);
}
QString qtexto(std::string_view t) {
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

struct Linha {
    QString ref, barra, descricao, un;
    double qtde = 0, valor = 0;
};

// A row's key: product code (none reads 0), the CFOP's first digit ('5' within the state, '6' outside),
// the item's CFOP and the tax code.
struct Chave {
    int64_t codigo;
    char prefixo;
    std::string cfop, cst;
    bool operator==(const Chave &o) const = default;
    auto ordem() const { return std::tie(codigo, prefixo, cfop, cst); }
};
struct HashChave {
    size_t operator()(const Chave &k) const {
        const std::hash<std::string_view> h;
        return size_t(k.codigo) * 1000003u ^ size_t(k.prefixo) * 131u ^ h(k.cfop) ^ (h(k.cst) << 1);
    }
};

class Acumulo {
public:
    void soma(const sql::Cursor &item, char prefixo) {
        const double qtde = item.floatOrZero(Qtde), valor = item.floatOrZero(Valor); // a null counts 0
        chave_.codigo = item.isNull(Codigo) ? 0 : item.intValue(Codigo);
        chave_.prefixo = prefixo;
        chave_.cfop.assign(texto(item, Cfop));
        chave_.cst.assign(texto(item, Cst));
        auto it = linhas_.find(chave_);
        if (it == linhas_.end()) {
            linhas_.emplace(chave_, Linha{qtexto(texto(item, Ref)), qtexto(texto(item, Barra)),
                                          qtexto(texto(item, Descricao)), qtexto(texto(item, Un)), qtde,
                                          qtde * valor});
            return;
        }
        // The stored figures are read back as shown; the item's enter with all their digits.
        it->second.qtde = valorexibido2(it->second.qtde) + qtde;
        it->second.valor = valorexibido2(it->second.valor) + qtde * valor;
    }
    // The rows by product code, then CFOP and code: rows of one description keep this order.
    std::vector<std::pair<Chave, Linha>> ordenadas() const {
        std::vector<std::pair<Chave, Linha>> v(linhas_.begin(), linhas_.end());
        std::sort(v.begin(), v.end(),
                  [](const auto &a, const auto &b) { return a.first.ordem() < b.first.ordem(); });
        return v;
    }

private:
    std::unordered_map<Chave, Linha, HashChave> linhas_;
    Chave chave_; // reused: no allocation per item once its texts have grown
};

// One pass over the items of the period (the condition's two parameters), the progress moving by their
// dates; false when the progress asked to stop.
template <class PorLinha>
bool percorre(sql::Connection &c, const std::string &select, const std::string &condicao, const QDate &inicio,
              const QDate &fim, Progresso &progresso, PorLinha porLinha) {
    auto item = c.query(select + " from " + condicao, {inicio, fim});
    ProgressoPorDia porDia(progresso, inicio, fim);
    while (item->next()) {
        if (!porDia.passo(texto(*item, Data)))
            return false;
        porLinha(*item);
    }
    porDia.fim();
    return true;
}

void grava(dataset::Table &t, const std::vector<std::pair<Chave, Linha>> &linhas) {
    auto campo = [&t](const char *nome) -> dataset::Field & {
        return t.fieldByName(QString::fromLatin1(nome));
    };
    for (const auto &[chave, l] : linhas) {
        t.append();
        campo("codigo").setInteger(chave.codigo);
        campo("ref").setString(l.ref);
        campo("barra").setString(l.barra);
        campo("descricao").setString(l.descricao);
        campo("un").setString(l.un);
        campo("cfop").setString(QChar::fromLatin1(chave.prefixo) + qtexto(chave.cfop));
        campo("cst_csosn").setString(qtexto(chave.cst));
        campo("qtde").setFloat(l.qtde);
        campo("valor").setFloat(l.valor);
        t.post();
    }
}

// The state of every client, read once: the invoices' CFOP prefix compares it with the company's.
std::unordered_map<int64_t, std::string> estados(sql::Connection &c) {
    std::unordered_map<int64_t, std::string> uf;
    auto cur = c.query("select codigo, uf from cliente where codigo is not null");
    while (cur->next())
        uf.try_emplace(cur->intValue(0), texto(*cur, 1));
    return uf;
}

} // namespace

Totais VendaCfop::aplica(const Filtro &filtro, Progresso &progresso) {
    dataset::Table &mov = dm_.tblmovfiscalnf();
    dm_.esvazia(mov);
    Totais totais;
    totais.dti = datavalida(filtro.dti) ? filtro.dti : primeirodiames();
    totais.dtf = datavalida(filtro.dtf) ? filtro.dtf : ultimodiames();
    const QDate inicio = textodata(totais.dti), fim = textodata(totais.dtf);

    dataset::Table &sistema = *dm_.shopTable(QStringLiteral("tblsistema"));
    if (!sistema.isActive())
        sistema.open();
    const std::string ufEmpresa = sistema.isEmpty()
                                      ? std::string()
                                      : sistema.fieldByName(QStringLiteral("uf")).asString().toStdString();

    Acumulo acumulo;
    bool seguiu = true;
    {
        sql::Connection &c = dm_.dbdados().connection();
        sql::ReadSnapshot snapshot(c);
        // Consumer sales are sales within the state.
        seguiu = percorre(c,
                          "select nfce1.codigo,nfce1.ref,nfce1.barra,nfce1.descricao,nfce1.un,nfce1.cfop,"
                          "nfce1.cst_csosn,nfce1.qtde,nfce1.valor_liquido_unitario,nfce.nfce_data_emissao",
                          "nfce1,nfce where nfce.numero=nfce1.numero and nfce.NFCe_Transmitida is true and "
                          "nfce.nfce_cancelada is not true and nfce.nfce_data_emissao>=? and "
                          "nfce.nfce_data_emissao<=?",
                          inicio, fim, progresso, [&](const sql::Cursor &item) { acumulo.soma(item, '5'); });
        // Invoices: within the state when the client's state is the company's. Only items with a product
        // code.
        if (seguiu) {
            const auto uf = estados(c);
            seguiu = percorre(
                c,
                "select anfe1.codigo,anfe1.ref,anfe1.barra,anfe1.descricao,anfe1.un,anfe1.cfop,anfe1.st,"
                "anfe1.qtde,anfe1.valor,anfe.dEmi,anfe.codigo cliente",
                "anfe1,anfe where anfe.numero=anfe1.numero and anfe.enviada is true and anfe.cancelada is not true "
                "and anfe1.codigo is not null and anfe.dEmi>=? and anfe.dEmi<=?",
                inicio, fim, progresso, [&](const sql::Cursor &item) {
                    const auto it = item.isNull(Cliente) ? uf.end() : uf.find(item.intValue(Cliente));
                    const bool noEstado = it != uf.end() ? it->second == ufEmpresa : ufEmpresa.empty();
                    acumulo.soma(item, noEstado ? '5' : '6');
                });
        }
    }
    SomaDinheiro total;
    if (seguiu) {
        const auto linhas = acumulo.ordenadas();
        for (const auto &linha : linhas)
            total += valorexibido2(linha.second.valor);
        grava(mov, linhas);
    }
    totais.total = formata2(total.valor());
    mov.setIndexName(QStringLiteral("descricao"));
    mov.first();
    return totais;
}

} // namespace vendacfop
