#pragma once
// The first-activation pattern of the windows whose activation steps run once:
//     void activate() override { if (!conventions::primeiraativacao(entrou)) return; ... }

namespace conventions {

// True at the first call for that flag (and sets it); false ever after.
inline bool primeiraativacao(bool &entrou) {
    if (entrou)
        return false;
    entrou = true;
    return true;
}

} // namespace conventions
