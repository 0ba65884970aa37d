#pragma once
// The demo shop as the manager first meets it: made on SQLite as `relatorios demo` makes it, dated up to
// `hoje`, installed as the program's data, with the working directory in its folder (where the windows
// keep their layout files and the batch mode its scratch).

#include "lojadb.h"

#include "demo/demo.h"

#include <QDate>
#include <QDir>

struct LojaDemo : LojaDb {
    explicit LojaDemo(QDate hoje) : LojaDb(QStringLiteral("sqlite")) {
        DemoOptions o;
        o.today = hoje;
        createDemoShop(*shop, o);
        instala();
        QDir::setCurrent(dir.path());
    }
};
