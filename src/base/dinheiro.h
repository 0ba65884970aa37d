#pragma once
// Money summed exactly. Amounts of money carry cents; added as binary doubles they pick up noise that a
// text of 15 significant digits shows ("7201521,00000001" for receipts whose cents add up to 7201521).
// Sums that reach the screen or a file are taken in whole cents.

// A running sum of amounts, each taken to its cents, kept as a whole number of cents (amounts beyond a
// hundred thousand million, no money of a shop, are left out).
class SomaDinheiro {
public:
    SomaDinheiro &operator+=(double valor);
    // The sum, the double nearest to its cents.
    double valor() const;

private:
    long long centavos_ = 0;
};

// A sum of amounts the database added (sum() over values that carry cents), to those cents: the exact sum
// without the noise of the engine's binary additions. Non-finite values are returned as they are.
double somaEmCentavos(double soma);
