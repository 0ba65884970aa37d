#pragma once
// How a long computation tells its progress and learns that it must stop (the window closing). The
// window gives one that moves its progress bar and keeps the screen alive; tests and the batch mode
// give the default, which shows nothing and never stops.

class Progresso {
public:
    virtual ~Progresso() = default;
    // A pass over `total` rows begins.
    virtual void inicio(int /*total*/) {}
    // The row `posicao` (1-based) of the pass; false when the computation must stop where it is.
    virtual bool passo(int /*posicao*/) { return true; }
};
