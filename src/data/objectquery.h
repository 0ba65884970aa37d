#pragma once
// A query object of a data module, whose fields are those its design names:
// - its lookup and calculated fields are part of the design, so a result column of the same name
//   (cupom1.* brings a stored qtde_devolvida) is left out and the name shows the derived value
//   (as on every data set);
// - a name the result repeats is the last column of that name: the sold-items query lists cupom1.*
//   and then the product's current ref, descricao, custo, venda..., and its fields are the product's.

#include "engine/dataset/query.h"

class ObjectQuery : public dataset::Query {
public:
    using dataset::Query::Query;

protected:
    void loadRows() override;
};
