#pragma once
// A pass over the rows of a period moves its progress by their dates, not by a count of them: counting
// would read the rows twice. The bar shows the furthest day of the period the rows have reached, whatever
// their order, and a pass read to its end fills it.

#include "progresso.h"

#include <QDate>

#include <string>
#include <string_view>

class ProgressoPorDia {
public:
    // Begins the pass: the bar's length is the period's days (none when the period is empty).
    ProgressoPorDia(Progresso &progresso, const QDate &inicio, const QDate &fim);
    // A row dated `data` ("yyyy-mm-dd", as the engines give a date); false when the computation must stop.
    bool passo(std::string_view data);
    // The day (Julian day number) of the date last passed; 0 when its text is no date.
    qint64 dia() const { return dia_; }
    // The rows are all read: the bar at its end; false when the computation must stop.
    bool fim();

private:
    Progresso &progresso_;
    qint64 primeiro_, dias_;
    int posicao_ = 0;
    qint64 dia_ = 0;
    std::string dataLida_; // rows of one day come together: their date is read once
};
