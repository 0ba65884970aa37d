#include "reports/products/vendaprod.h"

#include <QtTest>

class TestVendaProd : public QObject {
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TestVendaProd)
#include "test_vendaprod.moc"
