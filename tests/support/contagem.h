#pragma once

#include "base/progresso.h"

#include <QList>

// A progress that keeps the lengths of the passes it was told of and the last position it reached; it
// stops at a given position (0: never).
struct Contagem : Progresso {
    QList<int> passes;
    int ultima = -1;
    int paraEm = 0;
    void inicio(int total) override { passes << total; }
    bool passo(int posicao) override {
        ultima = posicao;
        return paraEm == 0 || posicao < paraEm;
    }
};
