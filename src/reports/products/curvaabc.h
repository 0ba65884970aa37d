#pragma once
// The ABC curve of the products sold: the per-product rows of the last synthetic sales Apply
// (rmovprod) classified into "A", "B" and "C" by their cumulative share of the sales value, in the
// scratch table movabc; and the window's filter over it (class, brand prefix, product group).
// It touches no widget.

#include "base/progresso.h"
#include "engine/dataset/filter.h"

#include <QString>

class Tdm;

namespace abc {

// The items of rgcurva, in their order.
enum class Curva { A, B, C, Tudo };

// The filter fields as typed.
struct Filtro {
    QString classe;      // edtclasse: brands that begin with it
    QString codigoGrupo; // edtcodigo_grupo: one group code
    Curva curva = Curva::Tudo;
};

// The class of a product from the cumulative share after it and before it (percent): up to 80 % "A",
// up to 95 % "B", "C" beyond; a product that carries the sum past a threshold stays in the class it
// started in, and one that carries it from below 80 % past 95 % is "B".
QChar classe(double acumulado, double anterior);

// Rebuilds movabc from rmovprod: one row per product, in the curve's order (quantity sold, largest
// first, ties by product code), with the product's register fields (bar code, similar, group, cost,
// price, markup), its share of the sum of all sales values (the shares add up to 100; a sum of 0 gives
// shares of 0), the running sum of the sales values and of the shares, and its class. The products'
// register is read in one query; movabc is written in one go. Leaves movabc in the curve's order,
// unfiltered, on its first row.
void curvaabc(Tdm &dm, Progresso &progresso);

// The filter of movabc for the fields; empty when every product shows. A group code that is no whole
// number is refused (FiltroRecusado on edtcodigo_grupo).
dataset::Filter filtroCurva(const Filtro &filtro);

// Applies the filter to movabc (switching filtering off when it is empty) and moves to the first row.
void aplicaFiltro(Tdm &dm, const Filtro &filtro);

// Every product again, in the curve's order, from the first row (the window's activation).
void mostraTudo(Tdm &dm);

} // namespace abc
