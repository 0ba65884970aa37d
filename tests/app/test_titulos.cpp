// Window titles as the X window system shows them (under a virtual display): each stands alone, with
// nothing of the application's name appended, while the application keeps its title.
#include "app/conventions/controls.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The window's _NET_WM_NAME, the title window managers and task bars show.
QString titleOnScreen(const QWidget *w) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return QStringLiteral("(not on X11)");
    xcb_connection_t *c = x11->connection();
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        c, 0, xcb_window_t(w->winId()), atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    QString title;
    if (reply)
        title = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
    std::free(reply);
    return title;
}

} // namespace

class TestTitulos : public QObject {
    Q_OBJECT
private slots:
    void titlesStandAlone_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("menu") << "Relatórios v. 1.0.0.1";
        QTest::newRow("alert") << "A T E N Ç Ã O";
        QTest::newRow("report window") << "Receitas Realizadas";
        QTest::newRow("search") << "Pesquisa no Cadastro de Clientes";
    }
    void titlesStandAlone() {
        QFETCH(QString, caption);
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Módulo de Relatórios"));
        QDialog w;
        conventions::fixedDialog(&w, "janela", caption, {300, 200}, true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(titleOnScreen(&w), caption);
    }
};

QTEST_MAIN(TestTitulos)
#include "test_titulos.moc"
