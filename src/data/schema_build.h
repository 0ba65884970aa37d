#pragma once
// Short constructors for the table lists of shop_tables.cpp and local_tables.cpp (private to src/data).

#include "schema.h"

namespace schema::build {

using sql::ColumnType;

inline FieldDef key(const char *n) {
    return {n, ColumnType::Integer, 0, true};
}
inline FieldDef integer(const char *n) {
    return {n, ColumnType::Integer};
}
inline FieldDef real(const char *n) {
    return {n, ColumnType::Float};
}
inline FieldDef text(const char *n, int size) {
    return {n, ColumnType::Text, size};
}
// Blank-padded by the programs that write it; stored like any text (the readers trim nothing).
inline FieldDef fixed(const char *n, int size) {
    return {n, ColumnType::Text, size};
}
inline FieldDef boolean(const char *n) {
    return {n, ColumnType::Boolean};
}
inline FieldDef date(const char *n) {
    return {n, ColumnType::Date};
}
inline FieldDef time(const char *n) {
    return {n, ColumnType::Time};
}
inline FieldDef dateTime(const char *n) {
    return {n, ColumnType::DateTime};
}
inline FieldDef memo(const char *n) {
    return {n, ColumnType::Text, 0, false, true};
}

// An index named after the one field it orders by.
inline IndexDef by(const char *field) {
    return {field, {{field, false}}};
}
// A named index on one field, in either direction.
inline IndexDef named(const char *name, const char *field, bool descending) {
    return {name, {{field, descending}}};
}
// A named index on one field, in either direction, its ties broken by the product code, ascending.
inline IndexDef namedByCode(const char *name, const char *field, bool descending) {
    return {name, {{field, descending}, {"codigo", false}}};
}

} // namespace schema::build
