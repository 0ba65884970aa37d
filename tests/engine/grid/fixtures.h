/*
 * Builds an opened in-memory products table from plain row structs, and supplies a three-row
 * sample for the grid tests. products() declares six typed fields, gives the total a display rule,
 * then appends and posts each row in turn. It returns the table positioned on its first record.
 * The sample covers a leap-day date, a null date, a deleted flag, a negative total and text with a
 * semicolon.
 */
#pragma once
// Small in-memory data sets for the grid and export tests.

#include "base/ufuncoes.h"
#include "engine/dataset/query.h"

#include <QDate>

#include <memory>
#include <vector>

// One record of the table; a default QDate in data leaves that record's date field null.
struct Product {
    qint64 codigo;
    QString nome;
    double total;
    QDate data;
    bool excluido;
    QString obs;
};

// codigo, nome, total (money display rule), data, excluido, obs.
inline std::unique_ptr<dataset::MemTable> products(const std::vector<Product> &rows) {
    using sql::ColumnType;
    auto t = std::make_unique<dataset::MemTable>(
        QStringLiteral("produtos"),
        std::vector<dataset::FieldSpec>{{QStringLiteral("codigo"), ColumnType::Integer, 0},
                                        {QStringLiteral("nome"), ColumnType::Text, 40},
                                        {QStringLiteral("total"), ColumnType::Float, 0},
                                        {QStringLiteral("data"), ColumnType::Date, 0},
                                        {QStringLiteral("excluido"), ColumnType::Boolean, 0},
                                        {QStringLiteral("obs"), ColumnType::Text, 40}});
    // Cells of total show the text formata2 makes from the float instead of the raw number.
    t->setDisplayRule(QStringLiteral("total"), [](const dataset::Field &f) { return formata2(f.asFloat()); });
    t->open();
    for (const auto &p : rows) {
        t->append();
        t->fieldByName(QStringLiteral("codigo")).setInteger(p.codigo);
        t->fieldByName(QStringLiteral("nome")).setString(p.nome);
        t->fieldByName(QStringLiteral("total")).setFloat(p.total);
        // Only a valid date is written, so a QDate() row keeps its date field null.
        if (p.data.isValid())
            t->fieldByName(QStringLiteral("data")).setDate(p.data);
        t->fieldByName(QStringLiteral("excluido")).setBoolean(p.excluido);
        t->fieldByName(QStringLiteral("obs")).setString(p.obs);
        t->post();
    }
    // Tests rely on the cursor starting here, reading it as recNo 0.
    t->first();
    return t;
}

inline std::vector<Product> threeProducts() {
    return {{1, QStringLiteral("Açúcar"), 1234.56, QDate(2024, 2, 29), false, QStringLiteral("ok")},
            {2, QStringLiteral("Pão"), 0.5, QDate(), true, QString()},
            {3, QStringLiteral("Café"), -7, QDate(2023, 12, 1), false, QStringLiteral("a;b")}};
}
