/*
 * Builds the printed stock forecast Tqrprevisao over dms's tblprevisao exactly as the last
 * Previsao::aplica filled it. Each heading column names its own field and alignment, so no
 * separate field list is needed. The period line appends the span's day count and the typed
 * purchase days to the Accented period wording. No summary is set, so the listing prints no
 * totals.
 */
#include "listaprevisao.h"

#include "output/pageframe.h"

#include "base/ufuncoes.h"
#include "data/udm.h"
#include "data/udms.h"

namespace previsao {

namespace {

// Whole days from the start to the end of the period as typed; 0 when either is no date.
QString diasDoPeriodo(const Filtro &f) {
    // The dates are checked first, so textodata never receives a text that is not a date; an empty
    // or half-typed bound prints "0".
    if (!datavalida(f.dti) || !datavalida(f.dtf))
        return QStringLiteral("0");
    // daysTo without +1: 01/03 to 31/03 gives 30. previsao::periodo counts the same dates
    // inclusive and gives 31, so the header figure and the row figures count days differently.
    return QString::number(textodata(f.dti).daysTo(textodata(f.dtf)));
}

} // namespace

using report::Align;

// The days text is concatenated exactly as typed, so "  30" prints "Compras para   30 dias" with
// its blanks, and the period line can show a value other than the one aplica reformatted.
report::Layout listagem(Tdm &dm, Tdms &dms, const Filtro &filtro) {
    pageframe::Listing l;
    l.frame.layoutName = QStringLiteral("Tqrprevisao");
    l.frame.title = QStringLiteral("Previsão de estoque / Compras");
    l.frame.orientation = report::Orientation::Landscape;
    l.frame.periodWidth = 180.4;
    l.frame.columnsHeight = 9.5;
    // With the fields taken from the columns, this inset positions each value inside its heading
    // column, as listainventario does explicitly with its 0.4 offsets.
    l.detail.inset = 0.4;
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Código"),               0.0,   12.0, "codigo",                  Align::Right},
        {QStringLiteral("Cód.Barras"),           12.0,  21.0, "barra",                   Align::Left},
        {QStringLiteral("Referência"),           33.0,  18.0, "ref",                     Align::Left},
        {QStringLiteral("Descrição do Produto"), 51.0,  57.0, "descricao",               Align::Left},
        {QStringLiteral("UN"),                   108.0, 7.0,  "un",                      Align::Center},
        {QStringLiteral("Marca / Fábrica"),      115.0, 22.0, "marca",                   Align::Left},
        {QStringLiteral("Grupo / Linha"),        137.0, 22.0, "grupo",                   Align::Left},
        {QStringLiteral("Estoque"),              159.0, 15.0, "estoque",                 Align::Right},
        {QStringLiteral("Qtde.\nVendida"),       174.0, 15.0, "qtde_vendida",            Align::Right},
        {QStringLiteral("Média\ndiária"),        189.0, 15.0, "qtde_venda_diaria",       Align::Right},
        {QStringLiteral("Média\nMensal"),        204.0, 15.0, "media_mensal",            Align::Right},
        {QStringLiteral("Previsão\nem dias"),    219.0, 15.0, "qtde_previsao_para_dias", Align::Right},
        {QStringLiteral("Qtde.\nA comprar"),     234.0, 15.0, "qtde_para_comprar",       Align::Right},
        {QStringLiteral("Data\n1º Venda"),       249.0, 14.0, "dti",                     Align::Center},
        {QStringLiteral("Data\nUlt.Venda"),      263.0, 14.0, "dtf",                     Align::Center},
    };
    // clang-format on
    l.period = pageframe::period(pageframe::Wording::Accented, filtro.dti, filtro.dtf) +
               QStringLiteral("   Período de ") + diasDoPeriodo(filtro) +
               QStringLiteral(" dias.  Compras para ") + filtro.dias + QStringLiteral(" dias");
    // The forecast table is passed by address from dms, so the listing reflects whatever rows it
    // holds when printed, including an empty set after a stopped run.
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dms.tblprevisao());
}

} // namespace previsao
