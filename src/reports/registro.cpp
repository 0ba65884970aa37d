/*
 * Fills the report registry: each registerReport call ties a menu letter to a lambda that builds
 * that letter's window under the given parent. The single registerFollowUp call ties the name
 * "ABC" to report C, and its lambda gets C's open window rather than a parent. The letters follow
 * the menu and skip some, such as H to L, N, O.
 */
#include "registro.h"

#include "app/kit/registry.h"
#include "reports/fiscal/ufrmrelatorioformas.h"
#include "reports/fiscal/ufrmresumomovprod.h"
#include "reports/fiscal/ufrmvendacfop.h"
#include "reports/products/ufrmabc.h"
#include "reports/products/ufrmrelvendaprod.h"
#include "reports/products/ufrmresumoprodvenda.h"
#include "reports/purchases/ufrmcompras.h"
#include "reports/purchases/ufrmprodcompras.h"
#include "reports/sales/ufrmcomissao.h"
#include "reports/sales/ufrmreceitas.h"
#include "reports/services/ufrmlistaserv.h"
#include "reports/services/ufrmmonitoramento.h"
#include "reports/stock/ufrminventario.h"
#include "reports/stock/ufrmprevisaoestoque.h"

#include <QLineEdit>

void registraRelatorios() {
    registerReport(u'A', [](QWidget *parent) { return new Tfrmreceitas(parent); });
    registerReport(u'B', [](QWidget *parent) { return new Tfrmrelvendaprod(parent); });
    registerReport(u'C', [](QWidget *parent) { return new Tfrmresumoprodvenda(parent); });
    // The ABC curve of C's rows, as its "F9 - Curva ABC" opens it.
    registerFollowUp(QStringLiteral("ABC"), u'C', [](ReportWindow &c) {
        // A default Progresso is handed in, so the curve has no progress bar of its own. It runs
        // on the dates as typed in C's period edits, with C's window as the curve's parent.
        Progresso semBarra;
        return curvaAbc(c.edtdti->text(), c.edtdtf->text(), semBarra, &c);
    });
    registerReport(u'D', [](QWidget *parent) { return new TFrmcompras(parent); });
    // E is the purchased-products window, whose pages and totals Tfrmprodcompras declares.
    registerReport(u'E', [](QWidget *parent) { return new Tfrmprodcompras(parent); });
    registerReport(u'F', [](QWidget *parent) { return new Tfrmcomissao(parent); });
    registerReport(u'G', [](QWidget *parent) { return new Tfrmmonitoramento(parent); });
    registerReport(u'M', [](QWidget *parent) { return new Tfrmlistaserv(parent); });
    registerReport(u'P', [](QWidget *parent) { return new Tfrmprevisaoestoque(parent); });
    registerReport(u'Q', [](QWidget *parent) { return new Tfrminventario(parent); });
    registerReport(u'R', [](QWidget *parent) { return new Tfrmrelatorioformas(parent); });
    registerReport(u'S', [](QWidget *parent) { return new Tfrmresumomovprod(parent); });
    registerReport(u'T', [](QWidget *parent) { return new Tfrmvendacfop(parent); });
}
