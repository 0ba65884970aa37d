#pragma once
// Opening the employee, group and product searches on the data module's shared tables, and these
// searches behind the code fields (the employee's "0", the group's "*", the "..." buttons).

// Each shows its dialog modally; true when the user chose a record, on which the table is left.
// After a cancel the table holds no record.
bool pesquisafuncionario();
bool pesquisagrupo();
bool pesquisaproduto();

// The employee, group and product code fields open these. Called once by the program's entry.
void registerOtherSearches();
