#pragma once
// Opening the employee, group and product searches on the data module's shared tables, and the
// employee search behind the employee code fields ("0" and Enter).

// Each shows its dialog modally; true when the user chose a record, on which the table is left.
// After a cancel the table holds no record.
bool pesquisafuncionario();
bool pesquisagrupo();
bool pesquisaproduto();

// The employee code fields open pesquisafuncionario. Called once by the program's entry.
void registerOtherSearches();
