#pragma once
// The demo shop: a shop database filled with about two years of realistic sales, purchases, invoices and
// events ending today, with every awkward case the reports must survive. Deterministic for a seed.

#include "engine/sql/connection.h"

#include <QDate>
#include <QtGlobal>

struct DemoOptions {
    int receipts = 20000;
    quint64 seed = 1;
    QDate today; // invalid: the current date
};

// Fills an empty shop database (the shop schema is created when missing). Everything is written in one
// transaction; an error leaves the database as it was. Throws sql::Error when the shop already has receipts.
void createDemoShop(sql::Connection &shop, const DemoOptions &o);

// Whether the database holds any of the shop tables.
bool hasShopTables(sql::Connection &db);

// The demo shop on a PostgreSQL server, in one transaction: the shop tables there are dropped and made
// anew, filled in bulk and analysed. An error leaves the database as it was.
void createServerDemoShop(sql::Connection &server, const DemoOptions &o);

// The demo's manager, who holds the right 500 (this module's login). Login and password are upper case, as
// the login dialog turns what is typed into upper case; the badge is a GTIN-13 beginning with "56".
namespace demo {
inline constexpr const char *ManagerLogin = "GERENTE";
inline constexpr const char *ManagerPassword = "1234";
inline constexpr const char *ManagerBadge = "5600000000014";
} // namespace demo
