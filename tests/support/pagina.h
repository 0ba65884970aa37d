#pragma once
// What the tests read on a laid-out page beyond single texts: the value printed beside a caption.

#include "engine/report/document.h"

// The nearest text to the right of `legenda` on its line (the same top), or null.
inline const report::Item *aDireitaDe(const report::Document &d, int pagina, const report::Item &legenda) {
    const report::Item *valor = nullptr;
    for (const report::Item &i : d.pages.at(size_t(pagina)).items)
        if (i.kind == report::ItemKind::Text && i.rect.top() == legenda.rect.top() &&
            i.rect.left() > legenda.rect.left() && (!valor || i.rect.left() < valor->rect.left()))
            valor = &i;
    return valor;
}
