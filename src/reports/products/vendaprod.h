#pragma once
// Analytic product sales: the items sold in a period, one row per item, and the panel's totals.
// It touches no widget.

class Tdm;

namespace vendaprod {

class VendaProd {
public:
    explicit VendaProd(Tdm &dm) : dm_(dm) {}

private:
    Tdm &dm_;
};

} // namespace vendaprod
